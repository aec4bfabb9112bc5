// Registers the grammar actions of the built-in commands.
#pragma once

namespace qarven {

void RegisterCommandActions();

}  // namespace qarven
