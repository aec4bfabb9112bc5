// Queries of a table's grid: its dimension, the number of points and the first and last index on an axis
// (also of the points inside an argument interval), indices and arguments of each other, and the argument
// bounds. The index range and the bounds can be assigned.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Kind up to 10: children table, axis, and the interval for the operations 2, 4 and 6; the operation is
// Kind. Kind above 10: a table of one argument, children table and interval; the operation is Kind - 10.
// Operations: 1 count, 3 first index, 5 last index; 2, 4, 6 the same for the points inside the interval (an
// interval node of Kind 1 with the ends a and b, of Kind 2 the whole axis).
class TIndFncNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    long double GetReal() override;
    // Moves the index range (operations 3 and 5); the points stay as they are.
    void AssignReal(long double value) override;
};

// Children table, axis (Kind up to 10) and the argument or index; operation 1 gives the fractional index
// of an argument, 2 the argument of an index.
class TArgFncNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Children table and axis (Kind up to 10); operation 1 is the argument of the first point, 2 of the last.
class TBndFncNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    long double GetReal() override;
    // Sets the bound and recomputes the step; the other bound may not be given.
    void AssignReal(long double value) override;
};

// 2 for a table of two arguments, else 1.
class TDimNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* TblIndFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* TblArgFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* TblBndFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* TDimFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
