// Registers the grammar actions of the numeric built-ins by name.
#pragma once

namespace qarven {

void RegisterNumericActions();

}  // namespace qarven
