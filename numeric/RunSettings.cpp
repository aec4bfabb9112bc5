/*
 * Both settings live in function-local statics returned by reference, so the reset changes what
 * every holder of a reference sees.
 */
#include "RunSettings.h"

#include "QCommands.h"

namespace qarven {

int32_t& MalLimit()
{
    static int32_t limit = DefaultMalLimit;
    return limit;
}

TNoiseSettings& NoiseSettings()
{
    static TNoiseSettings settings;
    return settings;
}

void ResetRunSettings()
{
    RecursionLimit() = DefaultRecursionLimit;
    MalLimit() = DefaultMalLimit;
    NoiseSettings() = TNoiseSettings();
}

}  // namespace qarven
