// Natural cubic splines through tables of one argument, and cubic B-splines over them.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// The table of second derivatives of the natural spline through a value table, on its uniform grid, or for
// Kind 1 on the abscissae of a first table (children: abscissae, values; otherwise: values). It takes the
// grid of its first table.
class TBuildSplineTbl : public TTabNode {
public:
    using TTabNode::TTabNode;
    void EvaluateInto(Tabl& table) override;
};

// The spline at an argument. Children for Kind 3: abscissae, values, second derivatives, argument; otherwise
// values, second derivatives, argument. Beyond the ends the end pieces go on.
class TCalcSplineFnc : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// The cubic B-spline over a table at an argument (children: table, argument): Kind 1 with the values as
// coefficients, otherwise with coefficients that make the curve follow the values.
class TCalcBSplineFnc : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* BuildSplineTbl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* CalcSplineFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* CalcBSplineFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
