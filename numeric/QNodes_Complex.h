// Complex numbers in the language: the declaration of a complex variable, the complex assignment, the type
// check of complex operands, and the two actions that reserve the name "i" for the imaginary unit while a
// complex expression is read. The variables and array elements themselves are nodes of the core.
#pragma once

#include "QArg_Complex.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// The value of a complex node (a TComplexArithm).
TComplex ComplexValue(TNode* node);

// Children: target (a TComplLeftNode), value; the value is complete before the target is touched.
class FEqCmplxNode : public TNode {
public:
    using TNode::TNode;
    void Execute() override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCCmplx)
QARVEN_ACTION(FEqCmplx)
QARVEN_ACTION(CheckComplType)
QARVEN_ACTION(SetComplex)
QARVEN_ACTION(ResetComplex)
#undef QARVEN_ACTION

}  // namespace qarven
