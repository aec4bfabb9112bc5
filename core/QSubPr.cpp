#include "QSubPr.h"

#include "Errors.h"
#include "QCommands.h"
#include "QInOut.h"
#include "QInOut_Bytes.h"
#include "QInOut_Records.h"
#include "QNodes_Decl.h"

#include <algorithm>
#include <typeinfo>

namespace qarven {

namespace {

// Fills the parameters from the groups args[first..last) (Kind = code + 1, children = names; a group of a
// procedural type has the type's element first), checking each name with checkName.
template <class Check>
void buildSignature(Signature& sig, TNode** args, int32_t first, int32_t last, Check&& checkName)
{
    for (int32_t g = first; g < last; ++g) {
        const auto code = static_cast<uint8_t>(args[g]->Kind.value - 1);
        ProcType* type = nullptr;
        size_t firstName = 0;
        if (code == ParamCode::Procedural) {
            type = static_cast<ProcType*>(ElementTarget(args[g]->Child(0)));
            firstName = 1;
        }
        for (size_t i = firstName; i < args[g]->Children.size(); ++i) {
            TNode* nameNode = args[g]->Children[i];
            const std::string name = StringOf(nameNode);
            if (code != ParamCode::Word)
                checkName(*nameNode, name);
            sig.Params.push_back({name, code, TQarvRef<ProcType>(type)});
        }
    }
}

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

// Sets a real, string or boolean local to its initial value at the start of every activation.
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
        default: Child(1)->GetString(slot.Str);
        }
    }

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
};

// An import entry: it does nothing when the subprogram runs.
class TDeclaredNode : public TNode {
public:
    using TNode::TNode;
    void Execute() override {}
};

// The import entry that makes every name of the home module visible (expression functions have it).
const char* const HomeNames = "!";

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

TFrame*& CurrentFrame()
{
    static TFrame* frame = nullptr;
    return frame;
}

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
    if (ResultCode != other.ResultCode || Params.size() != other.Params.size())
        return false;
    for (size_t i = 0; i < Params.size(); ++i) {
        const SgnParameter& a = Params[i];
        const SgnParameter& b = other.Params[i];
        if (a.Code != b.Code || (a.Code == ParamCode::Word && a.Name != b.Name))
            return false;
        if (a.Code == ParamCode::Procedural && a.Type.Get() != b.Type.Get() && !a.Type->Sig.SameAs(b.Type->Sig))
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
    Frame.Slots.clear();
}

SubPrgVar* Subprog::AddLocal(const std::string& name, uint8_t code)
{
    auto* local = CreateObject<SubPrgVar>(&Locals->Members, name);
    local->Code = code;
    if (code != ParamCode::Import) {
        local->Slot = SlotCount++;
        Frame.Slots.resize(static_cast<size_t>(SlotCount));
    }
    return local;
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
        subprog->Sig.ResultCode = static_cast<uint8_t>(args[count - 1]->Kind.value);
        subprog->AddLocal("result", subprog->Sig.ResultCode);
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
    }
    CurrentModule = subprog->Locals;
    auto* node = new TSubProgNode(text, args[0]->Pos, subprog);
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
        subprog->Sig.Params.push_back({parameter, ParamCode::Real, {}});
        subprog->AddLocal(parameter, ParamCode::Real);
    }
    subprog->AddLocal(HomeNames, ParamCode::Import);
    CurrentModule = subprog->Locals;
    auto* node = new TSubProgNode(text, args[0]->Pos, subprog);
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
    SubprogBeingCompiled() = nullptr;
    CurrentModule = subprog->Home();
    const uint8_t kind = subprog->Sig.Kind;
    subprog->Source = declarationText(text, *signature, pos, kind == 1 ? "procedure " : kind == 2 ? "function " : "");
    if (kind == 3)
        subprog->Body.reset(args[1]);  // the expression
    else
        subprog->Body.reset(new TSubpBodyNode(text, signature->Pos, args + 1, count - 1, {}));
    delete args[0];
    return new TNode(text, pos, nullptr, 0, data);
}

// Arguments: the name, the initial value. User value: the local's code.
TNode* SubpLocal(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    Subprog* subprog = SubprogBeingCompiled();
    if (count != 2 || !subprog)
        return nullptr;
    const std::string name = StringOf(args[0]);
    if (name == "result") {
        ErrorState().errorName = name;
        RaiseError(*text, args[0]->Pos, 15);
    }
    checkLocalName(*subprog, *args[0], name);
    const int32_t slot = subprog->AddLocal(name, static_cast<uint8_t>(data.value))->Slot;
    return new TSubpLocalNode(text, args[0]->Pos, args, count, data, slot);
}

// Argument: the name. User value 1: a name of the home module; 2: a module; 4 (no argument): every name of
// the home module.
TNode* ImportSubp(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    Subprog* subprog = SubprogBeingCompiled();
    if (!subprog)
        return nullptr;
    if (data.value == 4) {
        if (!findLocal(*subprog, HomeNames))
            subprog->AddLocal(HomeNames, ParamCode::Import);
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
    } else if (findLocal(*subprog, HomeNames)) {
        target = FindObject(subprog->Home()->Members, name);
    }
    if (target)
        node = new TElementNode(text, args[0]->Pos, {1, nullptr}, target);
    if (node)
        delete args[0];
    return node;
}

// Arguments: the name, the parameter groups, for functions the result. User value 1: a procedure type.
TNode* FCProcType(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 1)
        return nullptr;
    TDefinitionScope definition;
    const bool procedure = data.value == 1;
    const std::string name = StringOf(args[0]);
    TQarvObj* found = FindObject(CurrentModule->Members, name);
    auto* type = dynamic_cast<ProcType*>(found);
    if (FindObject(SystemModule->Members, name) || (found && (!type || !type->Compiling)))
        RaiseDuplicate(*args[0], name);
    Signature sig;
    sig.Kind = procedure ? 1 : 2;
    if (!procedure)
        sig.ResultCode = static_cast<uint8_t>(args[count - 1]->Kind.value);
    std::vector<std::string> names;
    buildSignature(sig, args, 1, procedure ? count : count - 1, [&](TNode& nameNode, const std::string& parameter) {
        if (std::find(names.begin(), names.end(), parameter) != names.end())
            RaiseDuplicate(nameNode, parameter);
        names.push_back(parameter);
    });
    if (!type)
        type = CreateObject<ProcType>(&CurrentModule->Members, name);
    type->Sig = std::move(sig);
    type->Text = declarationText(text, *args[0], pos, "type ");
    type->Compiled = 1;
    return new TNode(text, pos, args, count, data);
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
