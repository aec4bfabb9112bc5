// The plot statements: tables, expressions and their variables turned into curves and grids on the current
// plot pane, and the statements that clear and repaint it. Every execution samples afresh; swept variables
// get their values back however the statement ends.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TClearNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

class TReplotNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table, its argument's name, the range variable's name, two bounds: the table's points within the range.
class TPlotCom1 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table of one argument: the whole table.
class TPlotCom2a : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table of two arguments (then the names of its arguments, which it does not read): the whole table as a grid.
class TPlotCom2b : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Two tables on the same grid: the values of the first against those of the second.
class TPlotCom3 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table, variable, expression, the same variable, two bounds: the expression at the table's grid points within
// the range against the table's values there.
class TPlotCom4 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table, variable, expression: the same over the whole table.
class TPlotCom5 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Table of two arguments, the names of both arguments, then each range's variable name and bounds: the part
// of the table within both ranges as a grid.
class TPlotCom6 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Expression, variable, from, to, points: the expression over a sweep of the variable.
class TPlotCom7 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Expression, then variable, from, to, points for each of two variables: the expression over both as a grid.
class TPlotCom8 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Expressions of x and y, the parameter variable, from, to, points: a parametric curve.
class TPlotCom9 : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

TNode* ClearCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* ReplotCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom1(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom2a(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom2b(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom3(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom4(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom5(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom6(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom7(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom8(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* PlotCom9(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
