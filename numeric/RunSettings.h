// The run-time settings that applications change and that every run starts from afresh: the recursion limit
// (kept by the core, which checks it), the evaluation limit and the noise settings.
#pragma once

#include <cstdint>
#include <string>

namespace qarven {

// The limit behind "evaluationLimit"; applications set and read it, nothing else in the system does.
int32_t& MalLimit();
inline constexpr int32_t DefaultMalLimit = 1000000;

struct TNoiseSettings {
    bool On = true;
    long double Scale = 1.0L;
    std::string Type = "uniform";  // "gauss" draws normal deviates, any other name uniform ones
};
TNoiseSettings& NoiseSettings();

// Writes the values every run of an application starts from: recursion limit 1000, evaluation limit 1000000,
// noise on, noise scale 1 and noise type "uniform". The random generator carries on across runs.
void ResetRunSettings();

}  // namespace qarven
