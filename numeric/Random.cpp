#include "Random.h"

#include "FloatPolicy.h"
#include "RunSettings.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace qarven {

namespace {

uint32_t clockSeed() { return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

uint32_t& seed()
{
    static uint32_t value = clockSeed();
    return value;
}

}  // namespace

long double NextRandom()
{
    seed() = seed() * 134775813u + 1u;  // unsigned arithmetic wraps modulo 2^32
    return static_cast<long double>(seed()) * 0x1p-32L;
}

void RandomizeFromClock() { seed() = clockSeed(); }

void SetRandomSeed(uint32_t value) { seed() = value; }

long double NoiseValue(long double x)
{
    const TNoiseSettings& noise = NoiseSettings();
    if (x == 0 || !noise.On)
        return 0;
    if (noise.Type == "gauss") {
        const long double u1 = NextRandom();
        const long double u2 = NextRandom();
        // u2 = 0 is the one draw whose logarithm fails: division by zero, passed on as it is.
        const long double logarithm = CheckedFloat([&] { return std::log(u2); });
        return x * noise.Scale * std::sin(2 * std::numbers::pi_v<long double> * u1) * std::sqrt(-2 * logarithm);
    }
    return (2 * x * NextRandom() - x) * noise.Scale;
}

}  // namespace qarven
