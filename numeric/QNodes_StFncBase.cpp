/*
 * Raises error 14 for a node, out of line, for EvaluateFunction and the case expression.
 */
#include "QNodes_StFncBase.h"

namespace qarven {

void RaiseFunctionUndefined(const TNode& node)
{
    RaiseError(*node.Text, node.Pos, MathCode::FunctionUndefined);
}

}  // namespace qarven
