/*
 * Makes the functions of the core known by name to the name registry and adds one reset for the
 * recursion limit. The entries are grouped by the kind of language construct they serve, and all
 * pass through one local macro that derives the text name from the function itself. The functions
 * come from the QNodes headers and their neighbours included here; nothing is called at this
 * point, only addresses are handed over.
 */
#include "CoreActions.h"

#include "NameRegistry.h"
#include "QCommands.h"
#include "QNodes_Access.h"
#include "QNodes_Arith.h"
#include "QNodes_Assign.h"
#include "QNodes_Bool.h"
#include "QNodes_Check.h"
#include "QNodes_Decl.h"
#include "QNodes_Element.h"
#include "QNodes_Enum.h"
#include "QNodes_Export.h"
#include "QNodes_Logic.h"
#include "QNodes_Module.h"
#include "QNodes_Scanner.h"
#include "QNodes_Sequence.h"
#include "QNodes_Statements.h"
#include "QNodes_Strings.h"
#include "QSubPr.h"
#include "RunResets.h"

namespace qarven {

// No record is kept of having run, so a second call repeats every registration and adds the reset
// again. An action that is missing from this list is not registered here, however it is declared,
// so a new one needs its own line.
void RegisterCoreActions()
{
// Passes the address together with the identifier as text: REGISTER(Mult) becomes
// RegisterName(&Mult, "Mult"). Address and name thus cannot drift apart, and a misspelt entry does
// not compile. Renaming a function also changes the text it is registered under, so whatever looks
// it up by that text must change with it.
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
    REGISTER(CheckCompl);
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
    REGISTER(CheckBooleanType);
    REGISTER(CheckEnumVarLeftType);
    REGISTER(CheckEnumVarRightType);
    REGISTER(CheckNewEnumVar);
    // The registered text follows the function's spelling letter for letter, here
    // "ChekNewBoolean"; upper and lower case are kept too, as in getTColor below.
    REGISTER(ChekNewBoolean);
    // element access
    REGISTER(CopyTab);
    REGISTER(CopyArr);
    REGISTER(CalcTable);
    REGISTER(FRleftTab);
    REGISTER(SLeftArray);
    REGISTER(RLeftArray);
    REGISTER(RLeftArrayElement);
    REGISTER(SLeftArrayElement);
    REGISTER(CLeftArray);
    REGISTER(CLeftArrayElement);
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
    // declarations
    REGISTER(FCVar);
    REGISTER(FCStr);
    REGISTER(FCTab);
    REGISTER(FCArr);
    REGISTER(FCMdl);
    // statements
    REGISTER(IfCmd);
    REGISTER(DoCmd);
    REGISTER(WhileCmd);
    REGISTER(ForCmd);
    REGISTER(BreakCmd);
    REGISTER(ContinueCmd);
    REGISTER(TryCmd);
    REGISTER(RaiseCmd);
    REGISTER(ActCmd);
    REGISTER(QuitCmd);
    REGISTER(DeleteCmd);
    REGISTER(ModuleCmd);
    REGISTER(ModuleReturn);
    REGISTER(CreateMdl);
    // commands
    REGISTER(FCCmd);
    REGISTER(FCmd);
    REGISTER(Command);
    REGISTER(ReturnCmd);
    // subprograms and export lists
    REGISTER(SubpSignat);
    REGISTER(FCSubProgram);
    REGISTER(SubpLocal);
    REGISTER(ImportSubp);
    REGISTER(SubpElement);
    REGISTER(RSubpElem);
    REGISTER(SSubpElem);
    REGISTER(Subroutine);
    REGISTER(RFncSubroutine);
    REGISTER(SFncSubroutine);
    REGISTER(BlFncSubroutine);
    REGISTER(BoolSubpElem);
    REGISTER(FuncSignat);
    REGISTER(FSubp);
    REGISTER(FCProcType);
    REGISTER(ProceduralType);
    REGISTER(SubpLocalArr);
    REGISTER(SubpLocalTabl);
    REGISTER(SubpLocalEnumVar);
    REGISTER(EnumVarSubpElem);
    REGISTER(EnFncSubroutine);
    REGISTER(FSubpEnum);
    REGISTER(SubpLocalCompl);
    REGISTER(ComplSubpElem);
    REGISTER(CplFncSubroutine);
    REGISTER(FSubpCompl);
    REGISTER(FCExport);
    // enumerations and booleans
    REGISTER(FCEnum);
    REGISTER(FCEnumVar);
    REGISTER(FCBoolVar);
    REGISTER(EnumType);
    REGISTER(CheckSystemEnumType);
    REGISTER(NewEnumVar);
    REGISTER(CopyEnumVar);
    REGISTER(EnumVar);
    REGISTER(EnumItem);
    REGISTER(RightEnum);
    REGISTER(FEqEnum);
    REGISTER(CompEnum);
    REGISTER(GetIndexEnum);
    REGISTER(GetNextEnum);
    REGISTER(GetPrevEnum);
    REGISTER(GetFirstEnum);
    REGISTER(GetLastEnum);
    REGISTER(GetElemEnum);
    REGISTER(GetCountEnum);
    REGISTER(StrEnum);
    REGISTER(StrEnumType);
    REGISTER(InEnumList);
    REGISTER(NewBoolVar);
    REGISTER(BoolVar);
    REGISTER(EnumBool);
    REGISTER(EnumTrue);
    REGISTER(EnumFalse);
    REGISTER(FEqBool);
    REGISTER(FileExist);
    REGISTER(FolderExist);
#undef REGISTER
    // The limit is assigned when the reset is run, not here. The lambda captures nothing, so it
    // stays valid after this function has returned.
    AddRunReset([] { RecursionLimit() = DefaultRecursionLimit; });
}

}  // namespace qarven
