#include "QSubPr.h"

#include "Errors.h"
#include "QCommands.h"
#include "QInOut.h"
#include "QInOut_Bytes.h"
#include "QInOut_Records.h"
#include "QArg_Values.h"
#include "QNodes_Decl.h"
#include "QNodes_Enum.h"
#include "QNodes_Scanner.h"

#include <algorithm>
#include <new>
#include <typeinfo>

namespace qarven {

namespace {

// The result node has Kind = the result code; an enumeration result has the type node as its child.
void setResult(Signature& sig, TNode* result)
{
    sig.ResultCode = static_cast<uint8_t>(result->Kind.value);
    if (sig.ResultCode == ParamCode::Enumeration)
        sig.ResultType.Reset(static_cast<TEnumTypeNode*>(result->Child(0))->Type());
}

TQarvRef<ProcType> ownSignature(TNode& group, uint8_t code);

// Fills the parameters from the groups args[first..last) (Kind = code + 1, children = names; a group of a
// named type has the type first; a parameter with a signature of its own has its name first, then its
// signature), checking each name with checkName.
template <class Check>
void buildSignature(Signature& sig, TNode** args, int32_t first, int32_t last, Check&& checkName)
{
    for (int32_t g = first; g < last; ++g) {
        TNode& group = *args[g];
        const auto code = static_cast<uint8_t>(group.Kind.value - 1);
        if (ParamCode::IsProcedural(code)) {
            const std::string name = StringOf(group.Child(0));
            checkName(*group.Child(0), name);
            sig.Params.push_back({name, code, ownSignature(group, code), {}});
            continue;
        }
        SgnParameter shape{{}, code, {}, {}};
        size_t firstName = 0;
        if (code == ParamCode::NamedRef || code == ParamCode::Enumeration) {
            if (auto* enumeration = dynamic_cast<TEnumTypeNode*>(group.Child(0)))
                shape.Enumeration.Reset(enumeration->Type());
            else
                shape.Type.Reset(static_cast<ProcType*>(ElementTarget(group.Child(0))));
            firstName = 1;
        }
        for (size_t i = firstName; i < group.Children.size(); ++i) {
            TNode* nameNode = group.Children[i];
            const std::string name = StringOf(nameNode);
            if (code != ParamCode::Word)
                checkName(*nameNode, name);
            SgnParameter& parameter = sig.Params.emplace_back(shape);
            parameter.Name = name;
        }
    }
}

// An unlisted type that lives as long as the parameters that hold it. Children of the group after the name:
// parameter groups, and for a function its result; for an expression function the names of its real
// parameters.
TQarvRef<ProcType> ownSignature(TNode& group, uint8_t code)
{
    auto* type = new ProcType;
    type->Listed = 0;
    type->Compiled = 1;
    TQarvRef<ProcType> held(type);
    Signature& sig = type->Sig;
    TNode** children = group.Children.data();
    auto last = static_cast<int32_t>(group.Children.size());
    if (code == ParamCode::ExpressionParam) {
        sig.Kind = 3;
        sig.ResultCode = ParamCode::Real;
        for (int32_t i = 1; i < last; ++i)
            sig.Params.push_back({StringOf(children[i]), ParamCode::Real, {}, {}});
        return held;
    }
    sig.Kind = code == ParamCode::ProcedureParam ? 1 : 2;
    if (sig.Kind == 2)
        setResult(sig, children[--last]);
    buildSignature(sig, children, 1, last, [](TNode&, const std::string&) {});
    return held;
}

bool sameEnumeration(const Enum* a, const Enum* b) { return a == b || (a && b && a->SameItems(*b)); }

std::string declarationText(const SourceText& text, const TNode& from, int32_t pos, const char* prefix)
{
    std::string source = text->substr(static_cast<size_t>(from.Pos - 1), static_cast<size_t>(pos - from.Pos));
    NormalizeSource(source);
    while (!source.empty() && source.back() == ' ')
        source.pop_back();
    return prefix + source;
}

Modl* homeOf(const TQarvObj& object)
{
    auto* module = dynamic_cast<Modl*>(object.Owner());
    return module ? module : CurrentModule;
}

// Runs the initialisers of the locals, then the statements.
class TSubpBodyNode : public TNode {
public:
    using TNode::TNode;
    void Execute() override
    {
        for (TNode* child : Children)
            child->Execute();
    }
};

// Sets a local to its initial value at the start of every activation (Kind = its code): a real, string,
// boolean or complex local to the value of child 1, an enumeration local to its item; arrays and tables
// start empty.
class TSubpLocalNode : public TNode {
public:
    TSubpLocalNode(const SourceText& text, int32_t pos, TNode* const* args, int32_t count, TUserData kind, int32_t slot)
        : TNode(text, pos, args, count, kind), slot_(slot)
    {
    }
    void Execute() override
    {
        TFrameSlot& slot = CurrentFrame()->Slots[static_cast<size_t>(slot_)];
        switch (Kind.value) {
        case ParamCode::Real: slot.Real = Child(1)->GetReal(); break;
        case ParamCode::Boolean: slot.Bool = Child(1)->GetBool(); break;
        case ParamCode::String: Child(1)->GetString(slot.Str); break;
        case ParamCode::Complex: static_cast<TComplexArithm*>(Child(1))->CplValue(slot.Complex()); break;
        case ParamCode::RealArray:
        case ParamCode::StringArray:
        case ParamCode::ComplexArray: static_cast<Arrr*>(slot.Object.Get())->FreeData(); break;
        case ParamCode::Table: TablReset(*static_cast<Tabl*>(slot.Object.Get())); break;
        default: slot.Item = Initial;
        }
    }
    TQarvRef<EnumItm> Initial;

private:
    int32_t slot_;
};

// What the declaration of a subprogram's signature hands on to the end of the declaration.
class TSubProgNode : public TNode {
public:
    TSubProgNode(const SourceText& text, int32_t pos, Subprog* subprog)
        : TNode(text, pos, nullptr, 0, {}), Subprogram(subprog)
    {
    }
    TQarvRef<Subprog> Subprogram;
    // The reservation of "i" around the declaration: a procedure or function compiled while a complex
    // expression is parsed has names of its own.
    bool KeptImaginaryUnit = false;
};

// An import entry: it does nothing when the subprogram runs.
class TDeclaredNode : public TNode {
public:
    using TNode::TNode;
    void Execute() override {}
};

// The import entries that make every name of the home module, and every module, visible (expression
// functions have both).
const char* const HomeNames = "!";
const char* const AllModules = "@";

// The subprogram whose private module is current (none outside subprograms).
Subprog* currentSubprog() { return CurrentModule ? dynamic_cast<Subprog*>(CurrentModule->Owner()) : nullptr; }

SubPrgVar* findLocal(const Subprog& subprog, const std::string& name)
{
    return dynamic_cast<SubPrgVar*>(FindObject(subprog.Locals->Members, name));
}

// A parameter or local may take neither the name of a system object nor one the subprogram already has.
void checkLocalName(const Subprog& subprog, TNode& nameNode, const std::string& name)
{
    if (FindObject(SystemModule->Members, name) || findLocal(subprog, name))
        RaiseDuplicate(nameNode, name);
}

// Declares the local args[0] of the subprogram being compiled (type: of an enumeration local); the node
// sets its initial value.
TSubpLocalNode* declareLocal(const SourceText& text, TNode** args, int32_t count, uint8_t code, Enum* type = nullptr)
{
    Subprog* subprog = SubprogBeingCompiled();
    if (!subprog)
        return nullptr;
    const std::string name = StringOf(args[0]);
    if (name == "result") {
        ErrorState().errorName = name;
        RaiseError(*text, args[0]->Pos, 15);
    }
    checkLocalName(*subprog, *args[0], name);
    SubPrgVar* local = subprog->AddLocal(name, code);
    local->Enumeration.Reset(type);
    return new TSubpLocalNode(text, args[0]->Pos, args, count, {code, nullptr}, local->Slot);
}

// The named type of a parameter or the result becomes visible under its name.
void importType(Subprog& subprog, TQarvObj* type)
{
    if (type && !findLocal(subprog, type->Name))
        subprog.AddLocal(type->Name, ParamCode::Import)->Imported.Reset(type);
}

Subprog* declaredSubprog(TNode& nameNode, const std::string& name)
{
    TQarvObj* found = FindObject(CurrentModule->Members, name);
    auto* subprog = dynamic_cast<Subprog*>(found);
    if (FindObject(SystemModule->Members, name) || (found && (!subprog || !subprog->Compiling)))
        RaiseDuplicate(nameNode, name);
    if (!subprog)
        subprog = CreateObject<Subprog>(&CurrentModule->Members, name);
    return subprog;
}

}  // namespace

constinit TFrame* detail::currentFrame = nullptr;

Subprog*& SubprogBeingCompiled()
{
    static Subprog* subprog = nullptr;
    return subprog;
}

void ForgetSubprogBeingCompiled()
{
    Subprog* subprog = std::exchange(SubprogBeingCompiled(), nullptr);
    if (subprog && !subprog->Compiling && subprog->Listed)
        subprog->Delete();
}

bool Signature::SameAs(const Signature& other) const
{
    if (ResultCode != other.ResultCode || !sameEnumeration(ResultType.Get(), other.ResultType.Get()) ||
        Params.size() != other.Params.size())
        return false;
    for (size_t i = 0; i < Params.size(); ++i) {
        const SgnParameter& a = Params[i];
        const SgnParameter& b = other.Params[i];
        if (a.Code != b.Code || (a.Code == ParamCode::Word && a.Name != b.Name))
            return false;
        if (a.Type.Get() != b.Type.Get() && (!a.Type || !b.Type || !a.Type->Sig.SameAs(b.Type->Sig)))
            return false;
        if (!sameEnumeration(a.Enumeration.Get(), b.Enumeration.Get()))
            return false;
    }
    return true;
}

bool Signature::HasWords() const
{
    return std::any_of(Params.begin(), Params.end(), [](const SgnParameter& p) { return p.Code == ParamCode::Word; });
}

ProcType* ProcType::Clone(TQarvList* list) const
{
    auto* copy = static_cast<ProcType*>(TQarvObj::Clone(list));
    copy->Text = Text;
    return copy;
}

TQarvObj* ProcType::Resolve(const std::string& text, int32_t pos)
{
    auto* found = static_cast<ProcType*>(TQarvObj::Resolve(text, pos));
    if (found != this) {
        found->EnsureCompiled();
        if (!found->Sig.SameAs(Sig))
            RaiseError(text, pos, 25);
    }
    return found;
}

void ProcType::SaveTo(TByteWriter& out) const
{
    out.Byte('y');
    TQarvObj::SaveTo(out);
    out.String(Text);
}

void ProcType::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Text = in.String();
}

void ProcType::Compile()
{
    const std::string text = Text;
    Sig = {};
    Compiled = 0;
    try {
        CompileStoredText(text, homeOf(*this), Compiling);
    } catch (...) {
        Text = text;
        throw;
    }
    if (!Compiled)
        RaiseError(text, 1, 3);
}

SubPrgVar* SubPrgVar::Clone(TQarvList* list) const
{
    auto* copy = static_cast<SubPrgVar*>(TQarvObj::Clone(list));
    copy->Code = Code;
    copy->Slot = Slot;
    copy->Type = Type;
    copy->Enumeration = Enumeration;
    copy->Imported = Imported;
    return copy;
}

TQarvObj* SubPrgVar::Resolve(const std::string& text, int32_t pos)
{
    auto* found = static_cast<SubPrgVar*>(TQarvObj::Resolve(text, pos));
    if (found->Code != Code)
        RaiseError(text, pos, 25);
    return found;
}

Subprog::Subprog()
{
    LocalList.Owner = this;
    Locals = CreateObject<Modl>(&LocalList, "");
    // The private module lives exactly as long as the subprogram: it must not keep the subprogram alive.
    --RefCount;
}

Subprog::~Subprog()
{
    // The private module goes with the subprogram; it must not release it while it goes.
    Body.reset();
    LocalList.Owner = nullptr;
    LocalList.Clear();
}

Subprog* Subprog::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Subprog*>(TQarvObj::Clone(list));
    copy->Source = Source;
    return copy;
}

TQarvObj* Subprog::Resolve(const std::string& text, int32_t pos)
{
    auto* found = static_cast<Subprog*>(TQarvObj::Resolve(text, pos));
    if (found != this) {
        found->EnsureCompiled();
        if (!found->Sig.SameAs(Sig))
            RaiseError(text, pos, 25);
    }
    return found;
}

void Subprog::Delete()
{
    if (ActiveCalls > 0) {
        ErrorState().errorName = Name;
        RaiseError(Source, 1, 104);
    }
    Body.reset();
    clearFrames();
    // The signature stays: a call compiled against it checks a replacement by it.
    ClearList(Locals->Members);
    TQarvObj::Delete();
}

Modl* Subprog::ReplacementLocalModule()
{
    auto* replacement = static_cast<Subprog*>(Resolve(Source, 1));
    replacement->EnsureCompiled();
    return replacement->Locals;
}

void Subprog::SaveTo(TByteWriter& out) const
{
    out.Byte('p');
    TQarvObj::SaveTo(out);
    out.String(Source);
}

void Subprog::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Source = in.String();
}

void RegisterSubprogramRecord()
{
    RegisterObjectRecord('p', []() -> TQarvObj* { return new Subprog; });
    RegisterObjectRecord('y', []() -> TQarvObj* { return new ProcType; });
}

Modl* Subprog::Home() const { return homeOf(*this); }

void Subprog::ClearSignature()
{
    Sig = {};
    ClearList(Locals->Members);
    SlotCount = 0;
    clearFrames();
}

void Subprog::clearFrames()
{
    Frame.Slots.clear();
    SpareFrames.clear();
}

std::unique_ptr<TFrame> Subprog::TakeSpareFrame()
{
    if (SpareFrames.empty()) {
        auto frame = std::make_unique<TFrame>();
        NewFrame(*frame);
        return frame;
    }
    std::unique_ptr<TFrame> frame = std::move(SpareFrames.back());
    SpareFrames.pop_back();
    return frame;
}

void Subprog::ReturnSpareFrame(std::unique_ptr<TFrame> frame)
{
    try {
        SpareFrames.push_back(std::move(frame));
    } catch (const std::bad_alloc&) {
        // Without room to keep it the frame goes; the next deep call makes a new one.
    }
}

SubPrgVar* Subprog::AddLocal(const std::string& name, uint8_t code)
{
    auto* local = CreateObject<SubPrgVar>(&Locals->Members, name);
    local->Code = code;
    if (code != ParamCode::Import)
        local->Slot = SlotCount++;
    return local;
}

void Subprog::NewFrame(TFrame& frame) const
{
    frame.Slots.assign(static_cast<size_t>(SlotCount), {});
    for (TMember* member = Locals->Members.Head; member; member = member->Next) {
        const auto* local = static_cast<const SubPrgVar*>(member);
        TQarvObj* own = nullptr;
        if (local->Code == ParamCode::RealArray || local->Code == ParamCode::StringArray ||
            local->Code == ParamCode::ComplexArray) {
            auto* array = new Arrr;
            array->Kind = local->Code == ParamCode::RealArray     ? Arrr::RealKind
                          : local->Code == ParamCode::StringArray ? Arrr::StringKind
                                                                  : Arrr::ComplexKind;
            own = array;
        } else if (local->Code == ParamCode::Table) {
            own = new Tabl;
        } else if (local->Code == ParamCode::Complex) {
            own = new Compl;
        }
        if (own) {
            own->Name = local->Name;
            own->Listed = 0;  // freed with the frame
            frame.Slots[static_cast<size_t>(local->Slot)].Object.Reset(own);
        }
    }
}

void Subprog::EnsureCompiled()
{
    if (!Body && this != SubprogBeingCompiled())
        Compile();
}

void Subprog::Compile()
{
    Subprog* const outer = std::exchange(SubprogBeingCompiled(), nullptr);
    struct Outer {
        Subprog* kept;
        ~Outer() { SubprogBeingCompiled() = kept; }
    } restoreOuter{outer};
    const std::string source = Source;
    ClearSignature();
    try {
        CompileStoredText(source, Home(), Compiling);
    } catch (...) {
        // A failed compilation leaves no body, so that the next use compiles again.
        Body.reset();
        Source = source;
        throw;
    }
    // A source that declares some other name, or nothing, leaves no body to run.
    if (!Body)
        RaiseError(source, 1, 3);
}

// Arguments: the name, the parameter groups (Kind = code + 1, children = names), for functions the result
// (Kind = result code). User value 1: a procedure.
TNode* SubpSignat(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 1)
        return nullptr;
    const bool procedure = data.value == 1;
    const std::string name = StringOf(args[0]);
    Subprog* subprog = declaredSubprog(*args[0], name);
    SubprogBeingCompiled() = subprog;
    subprog->ClearSignature();
    subprog->Body.reset();
    subprog->Sig.Kind = procedure ? 1 : 2;
    const int32_t groupsEnd = procedure ? count : count - 1;
    if (!procedure) {
        setResult(subprog->Sig, args[count - 1]);
        subprog->AddLocal("result", subprog->Sig.ResultCode)->Enumeration = subprog->Sig.ResultType;
    }
    buildSignature(subprog->Sig, args, 1, groupsEnd, [&](TNode& nameNode, const std::string& parameter) {
        checkLocalName(*subprog, nameNode, parameter);
        subprog->AddLocal(parameter, ParamCode::Real);  // the slot is taken now, so that a duplicate is found
    });
    // The locals made while checking get their real codes and types.
    for (const SgnParameter& parameter : subprog->Sig.Params) {
        if (parameter.Code == ParamCode::Word)
            continue;
        SubPrgVar* local = findLocal(*subprog, parameter.Name);
        local->Code = parameter.Code;
        local->Type = parameter.Type;
        local->Enumeration = parameter.Enumeration;
    }
    // The body sees the named types of its parameters and result.
    importType(*subprog, subprog->Sig.ResultType.Get());
    for (const SgnParameter& parameter : subprog->Sig.Params) {
        importType(*subprog, parameter.Enumeration.Get());
        if (parameter.Code == ParamCode::NamedRef)
            importType(*subprog, parameter.Type.Get());
    }
    CurrentModule = subprog->Locals;
    auto* node = new TSubProgNode(text, args[0]->Pos, subprog);
    node->KeptImaginaryUnit = std::exchange(ImaginaryUnitReserved(), false);
    for (int32_t i = 0; i < count; ++i)
        delete args[i];
    return node;
}

// An expression function: arguments the name and the names of its real parameters. It sees every name of
// its home module.
TNode* FuncSignat(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 1)
        return nullptr;
    Subprog* subprog = declaredSubprog(*args[0], StringOf(args[0]));
    SubprogBeingCompiled() = subprog;
    subprog->ClearSignature();
    subprog->Body.reset();
    subprog->Sig.Kind = 3;
    subprog->Sig.ResultCode = ParamCode::Real;
    for (int32_t i = 1; i < count; ++i) {
        const std::string parameter = StringOf(args[i]);
        checkLocalName(*subprog, *args[i], parameter);
        subprog->Sig.Params.push_back({parameter, ParamCode::Real, {}, {}});
        subprog->AddLocal(parameter, ParamCode::Real);
    }
    subprog->AddLocal(HomeNames, ParamCode::Import);
    subprog->AddLocal(AllModules, ParamCode::Import);
    CurrentModule = subprog->Locals;
    auto* node = new TSubProgNode(text, args[0]->Pos, subprog);
    node->KeptImaginaryUnit = ImaginaryUnitReserved();
    for (int32_t i = 0; i < count; ++i)
        delete args[i];
    return node;
}

// Arguments: the node of the signature, import entries and locals, the body.
TNode* FCSubProgram(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* signature = count >= 2 ? dynamic_cast<TSubProgNode*>(args[0]) : nullptr;
    if (!signature)
        return nullptr;
    Subprog* subprog = signature->Subprogram.Get();
    ImaginaryUnitReserved() = signature->KeptImaginaryUnit;
    SubprogBeingCompiled() = nullptr;
    CurrentModule = subprog->Home();
    const uint8_t kind = subprog->Sig.Kind;
    subprog->Source = declarationText(text, *signature, pos, kind == 1 ? "procedure " : kind == 2 ? "function " : "");
    if (kind == 3)
        subprog->Body.reset(args[1]);  // the expression
    else
        subprog->Body.reset(new TSubpBodyNode(text, signature->Pos, args + 1, count - 1, {}));
    subprog->SpareFrames.clear();
    subprog->NewFrame(subprog->Frame);
    delete args[0];
    return new TNode(text, pos, nullptr, 0, data);
}

// Arguments: the name, the initial value. User value: the local's code.
TNode* SubpLocal(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return count == 2 ? declareLocal(text, args, count, static_cast<uint8_t>(data.value)) : nullptr;
}

// Argument: the name. User value 1: a real array, 2: a string array, 3: a complex array.
TNode* SubpLocalArr(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    static constexpr uint8_t codes[] = {ParamCode::RealArray, ParamCode::StringArray, ParamCode::ComplexArray};
    if (count != 1 || data.value < 1 || data.value > 3)
        return nullptr;
    return declareLocal(text, args, count, codes[data.value - 1]);
}

// Arguments: the name, the initial value (a complex expression).
TNode* SubpLocalCompl(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count != 2 || !dynamic_cast<TComplexArithm*>(args[1]))
        return nullptr;
    return declareLocal(text, args, count, ParamCode::Complex);
}

// Argument: the name.
TNode* SubpLocalTabl(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    return count == 1 ? declareLocal(text, args, count, ParamCode::Table) : nullptr;
}

// Arguments: the name, the type with the initial item (NewEnumVar has checked that the item fits).
TNode* SubpLocalEnumVar(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    auto* initial = count == 2 ? dynamic_cast<TNewEnumVarNode*>(args[1]) : nullptr;
    if (!initial)
        return nullptr;
    Enum* type = initial->GetEnumType();
    EnumItm* item = initial->GetEnumValue();
    TSubpLocalNode* node = declareLocal(text, args, count, ParamCode::Enumeration, type);
    if (node)
        node->Initial.Reset(item);
    return node;
}

// Argument: the name. User value 1: a name of the home module; 2: a module; without argument 3: every
// module, 4: every name of the home module.
TNode* ImportSubp(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    Subprog* subprog = SubprogBeingCompiled();
    if (!subprog)
        return nullptr;
    if (data.value == 3 || data.value == 4) {
        const char* entry = data.value == 3 ? AllModules : HomeNames;
        if (!findLocal(*subprog, entry))
            subprog->AddLocal(entry, ParamCode::Import);
        return new TDeclaredNode(text, pos, args, count, data);
    }
    if (count != 1)
        return nullptr;
    const std::string name = StringOf(args[0]);
    TQarvObj* target = data.value == 2 ? FindModule(name) : FindObject(subprog->Home()->Members, name);
    if (!target) {
        ErrorState().errorName = name;
        RaiseError(*text, args[0]->Pos, 8);
    }
    const std::string entry = data.value == 2 ? ":" + name : name;
    checkLocalName(*subprog, *args[0], entry);
    subprog->AddLocal(entry, ParamCode::Import)->Imported.Reset(target);
    return new TDeclaredNode(text, pos, args, count, data);
}

// A name inside a subprogram: a parameter or local, an imported object, or the subprogram itself.
TNode* SubpElement(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    Subprog* subprog = currentSubprog();
    if (count != 1 || !subprog)
        return nullptr;
    const std::string name = StringOf(args[0]);
    TQarvObj* target = nullptr;
    TNode* node = nullptr;
    if (SubPrgVar* local = findLocal(*subprog, name); local && local->Code != ParamCode::Import) {
        node = new TSubpElementNode(text, args[0]->Pos, {local->Slot, nullptr}, local);
    } else if (local) {
        target = local->Imported.Get();
    } else if (SubPrgVar* module = findLocal(*subprog, ":" + name)) {
        target = module->Imported.Get();
    } else if (name == subprog->Name) {
        target = subprog;  // for recursion
    } else {
        if (findLocal(*subprog, HomeNames))
            target = FindObject(subprog->Home()->Members, name);
        if (!target && findLocal(*subprog, AllModules))
            target = FindModule(name);
    }
    if (target)
        node = new TElementNode(text, args[0]->Pos, {1, nullptr}, target);
    if (node)
        delete args[0];
    return node;
}

// Arguments: the name, the parameter groups, for functions the result; for expression functions the names
// of the real parameters. User value 1: a procedure type, 2: a function type, 3: an expression function type.
TNode* FCProcType(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 1)
        return nullptr;
    TDefinitionScope definition;
    const std::string name = StringOf(args[0]);
    TQarvObj* found = FindObject(CurrentModule->Members, name);
    auto* type = dynamic_cast<ProcType*>(found);
    if (FindObject(SystemModule->Members, name) || (found && (!type || !type->Compiling)))
        RaiseDuplicate(*args[0], name);
    Signature sig;
    sig.Kind = static_cast<uint8_t>(data.value);
    std::vector<std::string> names;
    const auto checkName = [&](TNode& nameNode, const std::string& parameter) {
        if (std::find(names.begin(), names.end(), parameter) != names.end())
            RaiseDuplicate(nameNode, parameter);
        names.push_back(parameter);
    };
    if (sig.Kind == 3) {
        sig.ResultCode = ParamCode::Real;
        for (int32_t i = 1; i < count; ++i) {
            checkName(*args[i], StringOf(args[i]));
            sig.Params.push_back({names.back(), ParamCode::Real, {}, {}});
        }
    } else {
        if (sig.Kind == 2)
            setResult(sig, args[count - 1]);
        buildSignature(sig, args, 1, sig.Kind == 1 ? count : count - 1, checkName);
    }
    if (!type)
        type = CreateObject<ProcType>(&CurrentModule->Members, name);
    type->Sig = std::move(sig);
    type->Text = declarationText(text, *args[0], pos, "type ");
    type->Compiled = 1;
    return new TNode(text, pos, args, count, data);
}

EnumItm* VisibleHomeItem(const std::string& name)
{
    Subprog* subprog = currentSubprog();
    EnumItm* item = subprog ? FindItem(*subprog->Home(), name) : nullptr;
    if (!item)
        return nullptr;
    const bool allNames = findLocal(*subprog, HomeNames) != nullptr;
    for (const EnumItm::TypeEntry& entry : item->Types) {
        const SubPrgVar* imported = findLocal(*subprog, entry.Type->Name);
        if (allNames || (imported && imported->Code == ParamCode::Import))
            return item;
    }
    return nullptr;
}

TNode* ProceduralType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    TQarvObj* target = count > 0 ? ElementTarget(args[0]) : nullptr;
    if (!target || typeid(*target) != typeid(ProcType))
        return nullptr;
    static_cast<ProcType*>(target)->EnsureCompiled();
    return args[0];
}

}  // namespace qarven
