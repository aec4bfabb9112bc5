/*
 * Gives a freshly reset table at each evaluation; whatever the target held before is discarded.
 */
#include "QNodes_TabNew.h"

#include "QArg_Values.h"

namespace qarven {

void TNewTable::EvaluateInto(Tabl& table) { TablReset(table); }

TNode* NewTable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TNewTable(text, pos, args, count, data);
}

}  // namespace qarven
