// The Simpson integral and the bisection root of an expression in one variable.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: expression, variable (its GetRef is a long double), a, b, n. Kind 1: the Simpson integral from a
// to b over n intervals (an odd n counts as n + 1); Kind 2: the root in [a, b] after n halvings (error 43 when
// the ends do not bracket one). A floating-point fault inside, the expression's included, is error 89 at the
// node. The variable keeps its bytes.
class TIntNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;

private:
    template <class F>
    long double simpson(F&& f, long double a, long double b, int64_t n);
    template <class F>
    long double bisection(F&& f, long double a, long double b, int64_t n);
};

TNode* IntFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
