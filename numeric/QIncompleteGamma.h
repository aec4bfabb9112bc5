// The lower and upper incomplete gamma functions. Floating-point faults (x < 0, s = 0, a pole of Γ) are left
// in the flags or raised by the helpers, for the calling node to judge.
#pragma once

namespace qarven {

// γ(s, x) = ∫_0^x t^(s-1)·e^(-t) dt by its power series (Abramowitz and Stegun 6.5.29).
long double LowerGamma(long double s, long double x);
// Γ(s, x) = ∫_x^∞ t^(s-1)·e^(-t) dt: the asymptotic series (6.5.32) where it reaches 1e-10, else
// Γ(s) - γ(s, x).
long double UpperGamma(long double s, long double x);

}  // namespace qarven
