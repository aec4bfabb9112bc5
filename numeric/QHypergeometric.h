// The generalized hypergeometric series pFq(a_1..a_p; b_1..b_q; z) = Σ_n Π(a_i)_n / Π(b_j)_n · z^n/n!.
#pragma once

#include <optional>
#include <vector>

namespace qarven {

// The sum, to a relative term size of 1e-15; nothing when it diverges (a large sum of alternating terms, or no
// convergence within 2000 terms). A floating-point fault in a term raises EMathError at once, as a trap would.
std::optional<long double> HypergeometricSeries(const std::vector<long double>& a, const std::vector<long double>& b,
                                                long double z);

}  // namespace qarven
