/*
 * Gives an axis whose two limits coincide a span other than zero, changing both numbers through
 * the references.
 */
#include "GraphArea_Limits.h"

#include <cmath>

namespace qarven {

void WidenEqualLimits(long double& min, long double& max)
{
    if (min != max)
        return;
    if (min == 0) {
        min = -1e-4000L;
        max = 1e-4000L;
        return;
    }
    const long double a = min, b = max;
    min = a - std::fabs(a) * 1e-6L;
    max = b + std::fabs(b) * 1e-6L;
}

}  // namespace qarven
