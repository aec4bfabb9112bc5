// The program's one pseudo-random generator, shared by the random functions, the random terms of symbolic
// expressions and the noise, and the noise built on it.
#pragma once

#include <cstdint>

namespace qarven {

// The next number of the sequence, uniform in [0, 1): seed := seed * 134775813 + 1 modulo 2^32, and the value
// is seed / 2^32. The seed comes from the clock when the program starts.
long double NextRandom();
// Starts the sequence again from the clock, or from a given seed (so that a sequence can be repeated).
void RandomizeFromClock();
void SetRandomSeed(uint32_t seed);

// A random perturbation of size x by the noise settings: uniform in [-|x|·scale, |x|·scale), or for the type
// "gauss" normal with standard deviation |x|·scale. 0 without a draw when x is 0 or the noise is off.
long double NoiseValue(long double x);

}  // namespace qarven
