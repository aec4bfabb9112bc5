// The roots and the integral of a table of one argument plus a constant, over an argument interval or the
// table's whole range.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// The range node that follows the table, by its Kind: 1 the ends a, b; 2 the constant c and the ends a, b;
// 3 the constant c over the whole range; 4 the whole range. Ends lie within half a step of the table's range.

// Children: table, range, and k for Kind 2. Kind 1 gives the argument of the first crossing of table + c
// through 0, counted from the end a, Kind 2 of the k-th, Kind 3 the number of crossings.
class TRootNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Children: table, range. The integral of table + c: by Simpson's rule over the whole range, of the
// interpolated table over an interval.
class TIntegralNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* TablRootFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* TablIntegralFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
