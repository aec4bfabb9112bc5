// The grammar actions of application windows.
#pragma once

#include "SyntaxGraph.h"

namespace qarven {

// Argument 0 itself when it names a form (a Boxx), else nothing.
TNode* Form(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

void RegisterFormActions();

}  // namespace qarven
