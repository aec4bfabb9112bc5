// The run-time limits and settings that every run of an application starts from (recursion limit, noise
// settings, ...). Each subsystem that keeps such a setting adds its reset when it registers its actions.
#pragma once

#include <functional>

namespace qarven {

void AddRunReset(std::function<void()> reset);
// Runs every reset, before each application run.
void ResetRunLimits();

}  // namespace qarven
