// Subprograms: procedures and functions with value and reference parameters, locals and imports, kept as
// source text and compiled on their first use; their signatures, frames and the nodes that read parameters.
#pragma once

#include "QArg_Complex.h"
#include "QArg_Module.h"
#include "QEnuType.h"
#include "QNodes.h"
#include "QNodes_Element.h"
#include "SyntaxGraph.h"

#include <memory>
#include <string>
#include <vector>

namespace qarven {

// Codes of parameters and locals: odd is a value or a local, even the same type by reference.
namespace ParamCode {
inline constexpr uint8_t RealRef = 0, Real = 1, StringRef = 2, String = 3, BooleanRef = 4, Boolean = 5,
                         RealArrayRef = 6, RealArray = 7, StringArrayRef = 8, StringArray = 9, TableRef = 10,
                         Table = 11, ComplexRef = 12, Complex = 13, Word = 14, Import = 15, ProcedureParam = 16,
                         FunctionParam = 17, ExpressionParam = 18, NamedRef = 20, Enumeration = 21,
                         ComplexArrayRef = 22, ComplexArray = 23;
// A parameter with a signature of its own: procedure p(real x) in a parameter list.
inline bool IsProcedural(uint8_t code) { return code == ProcedureParam || code == FunctionParam || code == ExpressionParam; }
}

class ProcType;

struct SgnParameter {
    std::string Name;  // for a word: its text
    uint8_t Code = 0;
    TQarvRef<ProcType> Type;     // codes 16-18: its own signature; 20: the procedural type
    TQarvRef<Enum> Enumeration;  // code 20 of an enumeration type, 21
};

// Kind 1 procedure, 2 function, 3 expression function; ResultCode 0 none, 1 real, 3 string, 5 boolean,
// 13 complex, 21 enumeration (of ResultType); Params in call order. A word is a fixed text of the call; with words the
// arguments need no commas.
struct Signature {
    uint8_t Kind = 1;
    uint8_t ResultCode = 0;
    TQarvRef<Enum> ResultType;
    std::vector<SgnParameter> Params;
    bool HasWords() const;
    // Parameter codes and the result count, names and the Kind do not: an expression function fits a
    // function type with real parameters.
    bool SameAs(const Signature& other) const;
};

// One parameter or local of an activation. A by-reference slot designates the caller's argument node as
// the caller's frame sees it.
struct TFrameSlot {
    long double Real = 0;
    std::string Str;
    bool Bool = false;
    TNode* RefTarget = nullptr;
    struct TFrame* RefFrame = nullptr;
    int32_t RefElement = 0;  // an array element argument: the element chosen when the call began
    TQarvRef<EnumItm> Item;    // an enumeration value
    TQarvRef<TQarvObj> Object;  // an array, table or complex local: the frame's own, unlisted
    // The value of a complex local or value parameter.
    TComplex& Complex() const { return static_cast<Compl*>(Object.Get())->Value; }
};
struct TFrame {
    std::vector<TFrameSlot> Slots;
};

namespace detail {
extern constinit TFrame* currentFrame;
}
// The frame of the running activation (none outside subprograms); read by every parameter access.
inline TFrame*& CurrentFrame() { return detail::currentFrame; }

// A parameter, a local or an import entry in a subprogram's private module.
class SubPrgVar : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new SubPrgVar; }
    SubPrgVar* Clone(TQarvList* list) const override;
    // A replacement must have the same code (error 25).
    TQarvObj* Resolve(const std::string& text, int32_t pos) override;

    uint8_t Code = 0;
    int32_t Slot = 0;
    TQarvRef<ProcType> Type;      // codes 16-18, 20: the signature of the subprograms it stands for
    TQarvRef<Enum> Enumeration;   // codes 20, 21 and the result 21: the declared type
    TQarvRef<TQarvObj> Imported;  // import entries: the object named; none for "!" (the home module's names)
};

// A named procedural type: the signature that subprograms passed for a parameter of the type must have.
class ProcType : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new ProcType; }
    // The copy has the text only: it compiles on its first use.
    ProcType* Clone(TQarvList* list) const override;
    std::string GetText() const override { return Text; }
    // A replacement must have the same signature (error 25).
    TQarvObj* Resolve(const std::string& text, int32_t pos) override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    // Re-parses Text as a declaration in the owning module.
    void Compile();
    void EnsureCompiled()
    {
        if (!Compiled && !Compiling)
            Compile();
    }

    std::string Text;  // "type N=procedure ..." or "type N=function ...", normalised
    Signature Sig;
    uint8_t Compiled = 0;
    uint8_t Compiling = 0;
};

class Subprog : public TQarvObj {
public:
    Subprog();
    ~Subprog() override;

    TQarvObj* CreateSameClass() const override { return new Subprog; }
    // The copy has the source only: it compiles on its first use.
    Subprog* Clone(TQarvList* list) const override;
    std::string GetText() const override { return Source; }
    // A replacement must have the same signature and result (error 25).
    TQarvObj* Resolve(const std::string& text, int32_t pos) override;
    // Refused with error 104 while an activation runs.
    void Delete() override;
    Modl* ReplacementLocalModule() override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    // Re-parses Source as a declaration in the home module; the declaration rebuilds signature and body.
    void Compile();
    // Compiles when there is no body yet, unless the body is being parsed right now.
    void EnsureCompiled();
    Modl* Home() const;
    // Drops the signature and every parameter, local and import entry.
    void ClearSignature();
    SubPrgVar* AddLocal(const std::string& name, uint8_t code);
    // A frame for one activation: every slot empty, array, table and complex locals with objects of their own.
    void NewFrame(TFrame& frame) const;
    // A frame for an activation below the outermost one, and its return once the activation has emptied it:
    // recursion reuses the frames of earlier calls.
    std::unique_ptr<TFrame> TakeSpareFrame();
    void ReturnSpareFrame(std::unique_ptr<TFrame> frame);

    std::string Source;  // "procedure ...", "function ..." or (expression functions) "name(...) = ...", normalised
    std::unique_ptr<TNode> Body;
    uint8_t Compiling = 0;
    Signature Sig;
    TQarvList LocalList;  // holds Locals; its Owner is this subprogram
    Modl* Locals = nullptr;
    int32_t SlotCount = 0;
    int32_t ActiveCalls = 0;
    TFrame Frame;  // used by the outermost activation; deeper ones get their own
    std::vector<std::unique_ptr<TFrame>> SpareFrames;

private:
    void clearFrames();
};

// The subprogram whose declaration is being parsed.
Subprog*& SubprogBeingCompiled();
// After a failed declaration: a subprogram that it was creating goes again.
void ForgetSubprogBeingCompiled();

// Children: the element reference of the local (Kind = its slot).
class TSubpElementNode : public TElementNode {
public:
    using TElementNode::TElementNode;
    int32_t Slot() const { return Kind.value; }
};

// For a parameter of the running subprogram that passes the caller's array or table (code, by reference),
// or an array or table local of that type: a node whose GetRef is that object, as the element reference of
// an array or table gives it. None for anything else.
TNode* ObjectParameter(const SourceText& text, TNode* element, uint8_t code);

// An item named name of the home module of the subprogram being compiled, when the subprogram sees one of
// the item's enumerations (imported by name, or every name of the home module); none otherwise.
EnumItm* VisibleHomeItem(const std::string& name);

// Lets application files hold subprograms and procedural types.
void RegisterSubprogramRecord();

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(SubpSignat)
QARVEN_ACTION(FCSubProgram)
QARVEN_ACTION(SubpLocal)
QARVEN_ACTION(SubpLocalArr)
QARVEN_ACTION(SubpLocalTabl)
QARVEN_ACTION(SubpLocalEnumVar)
QARVEN_ACTION(SubpLocalCompl)
QARVEN_ACTION(ComplSubpElem)
QARVEN_ACTION(CplFncSubroutine)
QARVEN_ACTION(FSubpCompl)
QARVEN_ACTION(EnumVarSubpElem)
QARVEN_ACTION(EnFncSubroutine)
QARVEN_ACTION(FSubpEnum)
QARVEN_ACTION(ImportSubp)
QARVEN_ACTION(SubpElement)
QARVEN_ACTION(RSubpElem)
QARVEN_ACTION(SSubpElem)
QARVEN_ACTION(Subroutine)
QARVEN_ACTION(RFncSubroutine)
QARVEN_ACTION(SFncSubroutine)
QARVEN_ACTION(BlFncSubroutine)
QARVEN_ACTION(BoolSubpElem)
QARVEN_ACTION(FuncSignat)
QARVEN_ACTION(FSubp)
QARVEN_ACTION(FCProcType)
QARVEN_ACTION(ProceduralType)
#undef QARVEN_ACTION

}  // namespace qarven
