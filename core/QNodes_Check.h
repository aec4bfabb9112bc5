// Actions that group, check or classify nodes already built, and the keyword and colour actions.
#pragma once

#include "SyntaxGraph.h"

namespace qarven {

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(Node)
QARVEN_ACTION(CheckNumericType)
QARVEN_ACTION(CheckStrType)
QARVEN_ACTION(CheckComType)
QARVEN_ACTION(CheckRLeftType)
QARVEN_ACTION(CheckSLeftType)
QARVEN_ACTION(CheckTabType)
QARVEN_ACTION(CheckMdlType)
QARVEN_ACTION(CheckArrType)
QARVEN_ACTION(CheckBooleanType)
QARVEN_ACTION(CheckEnumVarLeftType)
QARVEN_ACTION(CheckEnumVarRightType)
QARVEN_ACTION(CheckNewEnumVar)
QARVEN_ACTION(ChekNewBoolean)
QARVEN_ACTION(ExecuteNode)
QARVEN_ACTION(FDefineAct)
QARVEN_ACTION(KeyWord)
QARVEN_ACTION(QvColor)
QARVEN_ACTION(getTColor)
#undef QARVEN_ACTION

}  // namespace qarven
