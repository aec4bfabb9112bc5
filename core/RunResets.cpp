/*
 * Keeps the resets in one function-local list, built on first use, and runs them in the order they
 * were added.
 */
#include "RunResets.h"

#include <vector>

namespace qarven {

namespace {
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void AddRunReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetRunLimits()
{
    for (const auto& reset : resets())
        reset();
}

}  // namespace qarven
