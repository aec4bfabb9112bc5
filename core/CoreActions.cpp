#include "CoreActions.h"

#include "NameRegistry.h"
#include "QNodes_Access.h"
#include "QNodes_Arith.h"
#include "QNodes_Assign.h"
#include "QNodes_Check.h"
#include "QNodes_Element.h"
#include "QNodes_Logic.h"
#include "QNodes_Scanner.h"
#include "QNodes_Sequence.h"
#include "QNodes_Strings.h"

namespace qarven {

void RegisterCoreActions()
{
#define REGISTER(name) RegisterName(&name, #name)
    // scanner and element lookup
    REGISTER(CheckName);
    REGISTER(CheckNumber);
    REGISTER(CheckString);
    REGISTER(Node);
    REGISTER(FModule);
    REGISTER(Element);
    REGISTER(Rvariable);
    REGISTER(Svariable);
    REGISTER(Rarray);
    REGISTER(Sarray);
    REGISTER(Carray);
    REGISTER(Table);
    // expressions
    REGISTER(FStrings);
    REGISTER(FStrExpr);
    REGISTER(FNumExpr);
    REGISTER(FSstrnum);
    REGISTER(FRstrnum);
    REGISTER(FEqs);
    REGISTER(FEqv);
    REGISTER(FEqt);
    REGISTER(FEqa);
    REGISTER(Mult);
    REGISTER(Divide);
    REGISTER(Plus);
    REGISTER(Minus);
    REGISTER(MinusM);
    REGISTER(AndNode);
    REGISTER(OrNode);
    REGISTER(XorNode);
    REGISTER(Power);
    REGISTER(SequenceNode);
    // checks
    REGISTER(CheckNumericType);
    REGISTER(CheckStrType);
    REGISTER(CheckComType);
    REGISTER(ExecuteNode);
    REGISTER(FDefineAct);
    REGISTER(CheckTabType);
    REGISTER(CheckRLeftType);
    REGISTER(CheckSLeftType);
    REGISTER(CheckMdlType);
    REGISTER(CheckArrType);
    // element access
    REGISTER(CopyTab);
    REGISTER(CopyArr);
    REGISTER(CalcTable);
    REGISTER(FRleftTab);
    REGISTER(SLeftArray);
    REGISTER(RLeftArray);
    REGISTER(RLeftArrayElement);
    REGISTER(SLeftArrayElement);
    REGISTER(EqsIntNode);
    REGISTER(SIntNode);
    // logic
    REGISTER(IntervalNode);
    REGISTER(InList);
    REGISTER(CompNode);
    REGISTER(NotNode);
    REGISTER(KeyWord);
    REGISTER(QvColor);
    REGISTER(getTColor);
#undef REGISTER
}

}  // namespace qarven
