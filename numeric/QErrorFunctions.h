// The error function, its complement and the scaled complement of a real argument: a power series near 0,
// W. J. Cody's rational Chebyshev approximations (CALERF) beyond. Their ranges keep every real argument free
// of floating-point faults.
#pragma once

namespace qarven {

enum class ErrorFunctionKind {
    Erf = 0,    // erf(x)
    Erfc = 1,   // erfc(x) = 1 - erf(x)
    Erfcx = 2,  // erfcx(x) = exp(x²)·erfc(x)
};

long double ErrorFunction(ErrorFunctionKind kind, long double x);
// The last step of the rational approximations: from r, computed for |x|, the value of the kind at x.
long double ErrorFunctionFinish(ErrorFunctionKind kind, long double r, long double x);

}  // namespace qarven
