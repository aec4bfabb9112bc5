// Registers the grammar actions of the interpreter core.
#pragma once

namespace qarven {

void RegisterCoreActions();

}  // namespace qarven
