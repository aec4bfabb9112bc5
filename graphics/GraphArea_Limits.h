// Axis limits that a mapping can use: equal limits are moved apart before the layout.
#pragma once

namespace qarven {

// Equal non-zero limits are moved apart by a millionth of their magnitude, two zeros become ∓1e-4000; unequal or
// reversed limits stay as they are.
void WidenEqualLimits(long double& min, long double& max);

}  // namespace qarven
