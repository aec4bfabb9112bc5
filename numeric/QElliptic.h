// The Jacobi elliptic functions and the complete elliptic integrals of a parameter m in [0, 1], by the
// arithmetic-geometric mean (Abramowitz and Stegun 16.4 and 17.6). The callers check the range of m.
#pragma once

namespace qarven {

enum class JacobiKind {
    Sn = 1,
    Cn = 2,
    Dn = 3,
};

long double JacobiElliptic(JacobiKind kind, long double u, long double m);
// K(m), infinite (the special functions' InfiniteValue) at m = 1.
long double EllipticK(long double m);
// E(m), 1 at m = 1.
long double EllipticE(long double m);
long double Sech(long double x);

}  // namespace qarven
