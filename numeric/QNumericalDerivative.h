// The derivative of a real function by a central difference, one-sided where the function fails on a side.
#pragma once

#include <functional>

namespace qarven {

// (f(x + h) - f(x - h)) / 2h. A side on which f fails (any exception) is replaced by x itself, evaluated
// without a guard, and leaves no error pending; a span of 0 (h = 0, or both sides failed) is error 42.
long double CentralDiff(const std::function<long double(long double)>& f, long double x, long double h);

}  // namespace qarven
