// The scanner actions: numbers, names and string literals.
#pragma once

#include "SyntaxGraph.h"

namespace qarven {

// While on, the name scanner refuses "i" once (error 153): the complex-number grammar turns it on and off, and
// the player turns it off before each run.
bool& ImaginaryUnitReserved();

TNode* CheckNumber(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* CheckName(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* CheckString(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
