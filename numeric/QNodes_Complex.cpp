/*
 * Connects complex values to the parser and to execution. The factories check operand types with
 * dynamic_cast, and the unchecked casts in ComplexValue and Execute depend on such a check. A
 * declaration takes effect during parsing, an assignment only when its node is executed.
 * SetComplex and ResetComplex switch one shared flag on and off.
 */
#include "QNodes_Complex.h"

#include "QArg_Module.h"
#include "QNodes_Decl.h"
#include "QNodes_Scanner.h"

namespace qarven {

TComplex ComplexValue(TNode* node)
{
    TComplex value;
    static_cast<TComplexArithm*>(node)->CplValue(value);
    return value;
}

void FEqCmplxNode::Execute()
{
    const TComplex value = ComplexValue(Child(1));
    static_cast<TComplLeftNode*>(Child(0))->CplAssign(value);
}

// The initial value is evaluated before the name is checked, so that its error wins over a duplicate name.
TNode* FCCmplx(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2 || !dynamic_cast<TComplexArithm*>(args[1]))
        return nullptr;
    TComplex value;
    {
        // The scope covers the evaluation alone: it is closed before the name check, and also when
        // the evaluation throws.
        TDefinitionScope definition;
        value = ComplexValue(args[1]);
    }
    CheckNameFree(args[0]);
    CreateObject<Compl>(&CurrentModule->Members, StringOf(args[0]))->Value = value;
    // The variable already exists with its value by now, so a plain node is enough.
    return new TNode(text, pos, args, count, data);
}

TNode* FEqCmplx(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2 || !dynamic_cast<TComplLeftNode*>(args[0]) || !dynamic_cast<TComplexArithm*>(args[1]))
        return nullptr;
    return new FEqCmplxNode(text, pos, args, count, data);
}

TNode* CheckComplType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    return count > 0 && dynamic_cast<TComplexArithm*>(args[0]) ? args[0] : nullptr;
}

TNode* SetComplex(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    ImaginaryUnitReserved() = true;
    return new TNode(text, pos, args, count, data);
}

TNode* ResetComplex(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count < 2)
        return nullptr;
    // args[0] is destroyed and args[1] handed back alone, so the caller must not use args[0]
    // again.
    delete args[0];
    ImaginaryUnitReserved() = false;
    return args[1];
}

}  // namespace qarven
