// Natural cubic splines and uniform cubic B-splines over tabulated values.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace qarven {

// The second derivatives of the natural cubic spline through the values y at the abscissae x (ascending or
// descending), or on a uniform grid of step h; both ends are 0. At least 3 values.
std::vector<long double> NaturalSplineSecondDerivatives(std::span<const long double> x, std::span<const long double> y);
std::vector<long double> NaturalSplineSecondDerivatives(long double h, std::span<const long double> y);

// The piece i of the abscissae x that holds the argument by bisection: an inner abscissa belongs to the piece
// below it when x ascends, above it when x descends. At least 2 abscissae.
std::size_t SplinePieceOf(std::span<const long double> x, long double argument);

// The spline's cubic on a piece of width h with the values y0, y1 and second derivatives m0, m1 at its ends,
// at a = (right end - argument) and b = (argument - left end).
long double SplineOnPiece(long double y0, long double y1, long double m0, long double m1, long double a,
                          long double b, long double h);

// The uniform cubic B-spline over the values y on [x0, x1] at the argument x: with the values as coefficients
// (continued linearly beyond the ends), or with coefficients that make the curve follow the values (continued
// by the cubic through the four end values; at least 4 values). At least 2 values; an argument whose grid index
// leaves the 32-bit range gives 0.
long double BSplineValue(std::span<const long double> y, long double x0, long double x1, long double x,
                         bool followValues);

}  // namespace qarven
