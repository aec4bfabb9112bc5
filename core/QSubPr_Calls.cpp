/*
 * Parses calls of subprograms, runs them, and gives access to the parameters and locals of the
 * running one. The grammar actions choose nodes by parameter code or result code; parseCall builds
 * a call node with the subprogram's reference as child 0 and the arguments after it. Evaluating
 * that node enters runCall, which fills a frame from the arguments, makes it current, runs the
 * body and passes the result back. Parameter nodes find their slot through CurrentFrame(), so they
 * need a running activation; a by-reference slot keeps the argument node and the caller's frame,
 * and evaluates the one in the other.
 */
#include "QSubPr.h"

#include "Errors.h"
#include "GrammarEngine.h"
#include "NameRestriction.h"
#include "QEnuType.h"
#include "QNodes_Access.h"
#include "QNodes_Bool.h"
#include "QNodes_Enum.h"
#include "QCommands.h"
#include "StackGuard.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace qarven {

namespace {

// A text parsed inside a subprogram may be kept and run outside its activation: its locals are unknown there.
[[noreturn]] void raiseUnknownLocal(const TNode& node)
{
    // The name must be set before the error is raised: RaiseError gets only the text, the position
    // and the code.
    ErrorState().errorName = static_cast<TSubpElementNode*>(node.Child(0))->Target->Name;
    RaiseError(*node.Text, node.Pos, 8);
}

// Finds the slot in whichever frame is current, so one node serves every activation of its
// subprogram, recursive ones too. The reference is good only as long as that frame keeps its
// slots.
TFrameSlot& slotOf(const TNode& node)
{
    // The cast to an unsigned type turns a negative slot into a huge one, so the single range test
    // below catches both ends.
    const auto slot = static_cast<size_t>(static_cast<TSubpElementNode*>(node.Child(0))->Slot());
    TFrame* frame = CurrentFrame();
    if (!frame || slot >= frame->Slots.size())
        raiseUnknownLocal(node);
    return frame->Slots[slot];
}

// An array element argument keeps the element chosen when the call began, per activation.
template <class ElementNode>
bool restoreElement(TNode& argument, int32_t element)
{
    auto* node = dynamic_cast<ElementNode*>(&argument);
    // The argument node belongs to the calling code and is shared by its activations. A nested
    // call may have left another index in it, so the slot's own index is put back before each use.
    if (node)
        node->ElementIndex = element;
    return node;
}

// Evaluates the index while the caller's frame is still current and stores it in the slot. With
// a[i] passed while i is 3, the parameter stays bound to element 3 even if the body changes i.
template <class ElementNode>
bool fixElement(TNode& argument, TFrameSlot& slot)
{
    auto* node = dynamic_cast<ElementNode*>(&argument);
    if (node) {
        node->ComputeIndex();
        slot.RefElement = node->ElementIndex;
    }
    return node;
}

// Applies use to the caller's argument of a by-reference slot, with the caller's frame current.
template <class Use>
auto inCallerFrame(const TNode& node, Use&& use)
{
    // The slot is looked up before the frame is switched, as it belongs to the callee. If the
    // argument is itself a by-reference parameter of the caller, its node comes back here with the
    // caller's frame current, and so climbs one activation at a time: when p passes x to q and q
    // passes it on to r, an access in r takes two steps.
    TFrameSlot& slot = slotOf(node);
    if (!slot.RefTarget)
        raiseUnknownLocal(node);
    // At most one of the three types fits, and the chain stops there. For an argument that is no
    // array element, all three do nothing.
    restoreElement<TRLeftArrayElementNode>(*slot.RefTarget, slot.RefElement) ||
        restoreElement<TSLeftArrayElementNode>(*slot.RefTarget, slot.RefElement) ||
        restoreElement<TCLeftArrayElementNode>(*slot.RefTarget, slot.RefElement);
    // Names in the argument, such as the index or the caller's own locals, have slots in the
    // caller's frame; read in the callee's frame, the same slot numbers would give unrelated
    // values.
    TFrame* const kept = std::exchange(CurrentFrame(), slot.RefFrame);
    struct Restore {
        TFrame* frame;
        // Runs on an exception too, so an error in the argument leaves the callee's frame current
        // again.
        ~Restore() { CurrentFrame() = frame; }
    } restore{kept};
    return use(*slot.RefTarget);
}

// What the caller's argument gives as its GetRef, found in the caller's frame. For a variable this
// lets an assignment in the body reach the caller's storage.
void* referenceOf(const TNode& node)
{
    return inCallerFrame(node, [](TNode& argument) { return argument.GetRef(); });
}

// An array element as a by-reference argument chooses its element once, when the call begins.
template <class ArrayNode, class ElementNode>
TNode* withFixedElement(TNode* argument)
{
    // The exact type is compared, not a base: a node of a derived class, or one of another kind
    // such as a plain variable, comes back unchanged.
    if (typeid(*argument) != typeid(ArrayNode))
        return argument;
    auto* fixed = new ElementNode(argument->Text, argument->Pos, argument->Children.data(), argument->Count(), argument->Kind);
    // The new node has taken over the children, so the old one must let go of them before it is
    // deleted; otherwise they would be destroyed with it.
    argument->Children.clear();
    delete argument;
    return fixed;
}

// A real local or value parameter. GetRef gives the address of the slot's own number, so
// assignments change the frame and not the caller's argument.
class TRSubPrgNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override { return &slotOf(*this).Real; }
    long double GetReal() override { return slotOf(*this).Real; }
};

// A real parameter by reference: each read evaluates the caller's argument again, so it sees
// changes made to the variable since the call began.
class TRefRSubPrgNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override { return referenceOf(*this); }
    long double GetReal() override
    {
        return inCallerFrame(*this, [](TNode& argument) { return argument.GetReal(); });
    }
};

// A string local or value parameter, held in the slot like a real one; GetString copies it, so the
// slot keeps its text.
class TSSubPrgNode : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void* GetRef() override { return &slotOf(*this).Str; }
    void GetString(std::string& out) override { out = slotOf(*this).Str; }
};

// A string parameter by reference, read from and written to the caller's variable.
class TRefSSubPrgNode : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void* GetRef() override { return referenceOf(*this); }
    void GetString(std::string& out) override
    {
        inCallerFrame(*this, [&out](TNode& argument) { argument.GetString(out); });
    }
};

class TBoolSubPrgNode : public TBoolVarNode {
public:
    using TBoolVarNode::TBoolVarNode;
    // The value is a plain bool in the slot and there is no variable object behind it, so the
    // version of TBoolVarNode is passed over for that of the base node.
    void* GetRef() override { return TNode::GetRef(); }
    bool GetBool() override { return slotOf(*this).Bool; }
    // Compares identity with the one true item: any other item, null included, stores false.
    void SetBoolValue(EnumItm* item) override { slotOf(*this).Bool = item == TrueItem(); }
};

// The argument is the caller's boolean variable (FSubp checks it).
class TRefBoolSubPrgNode : public TBoolVarNode {
public:
    using TBoolVarNode::TBoolVarNode;
    void* GetRef() override { return referenceOf(*this); }
    bool GetBool() override
    {
        return inCallerFrame(*this, [](TNode& argument) { return argument.GetBool(); });
    }
    void SetBoolValue(EnumItm* item) override
    {
        // The cast relies on parseCall, which raises error 121 for a BooleanRef argument that is
        // no TBoolVarNode.
        inCallerFrame(*this, [item](TNode& argument) { static_cast<TBoolVarNode&>(argument).SetBoolValue(item); });
    }
};

// A complex local or value parameter: the frame's own Compl.
class TComplSubPrgNode : public TComplLeftNode {
public:
    using TComplLeftNode::TComplLeftNode;
    // The Compl is created with the frame, and clearSlots leaves it in place, so its address stays
    // the same from one activation to the next.
    void* GetRef() override { return &slotOf(*this).Complex(); }
};

// The argument is the caller's complex target (parseCall checks it): an array element keeps its test of
// undefined parts.
class TRefComplSubPrgNode : public TComplLeftNode {
public:
    using TComplLeftNode::TComplLeftNode;
    void* GetRef() override { return referenceOf(*this); }
    void CplValue(TComplex& out) override
    {
        inCallerFrame(*this, [&out](TNode& argument) { static_cast<TComplLeftNode&>(argument).CplValue(out); });
    }
    void CplAssign(const TComplex& value) override
    {
        // Goes through the argument's own CplAssign instead of writing to GetRef, so whatever the
        // target does on assignment still happens, in the caller's frame.
        inCallerFrame(*this, [&value](TNode& argument) { static_cast<TComplLeftNode&>(argument).CplAssign(value); });
    }
};

// The parameter or local that an element reference names, or null if the node is no such
// reference. It needs no frame, so it also works while a text is being parsed.
SubPrgVar* localOf(TNode* node)
{
    auto* element = dynamic_cast<TSubpElementNode*>(node);
    return element ? static_cast<SubPrgVar*>(element->Target.Get()) : nullptr;
}

// An enumeration local or value parameter: the slot holds the item. Its type is the declared one.
class TEnumLeftVrbl : public TEVLeftNode {
public:
    using TEVLeftNode::TEVLeftNode;
    // Null until something is assigned, because a frame's slots come empty; only a function's
    // result in slot 0 gets a first item from runCall.
    EnumItm* GetEnumValue() override { return slotOf(*this).Item.Get(); }
    Enum* GetEnumType() override { return localOf(Child(0))->Enumeration.Get(); }
    void SetEnumValue(EnumItm* item) override { slotOf(*this).Item.Reset(item); }
};

// The argument is the caller's enumeration target (FSubp checks it).
class TRefEnumLeftVrbl : public TEVLeftNode {
public:
    using TEVLeftNode::TEVLeftNode;
    void* GetRef() override { return referenceOf(*this); }
    EnumItm* GetEnumValue() override
    {
        return inCallerFrame(*this, [](TNode& argument) { return static_cast<TEVLeftNode&>(argument).GetEnumValue(); });
    }
    // The type comes from the parameter's declaration and not from the argument, so it is known at
    // parse time, when there is no caller's frame.
    Enum* GetEnumType() override { return localOf(Child(0))->Enumeration.Get(); }
    void SetEnumValue(EnumItm* item) override
    {
        inCallerFrame(*this, [item](TNode& argument) { static_cast<TEVLeftNode&>(argument).SetEnumValue(item); });
    }
};

// Chooses between the value node and the reference node by the parameter's code. It rests on the
// numbering in ParamCode, where the reference code is one below the value code: for Real, 1 gives
// the value node and 0 the reference node. Any other code gives null.
template <class ValueNode, class RefNode>
TNode* parameterNode(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data, uint8_t valueCode)
{
    SubPrgVar* local = count > 0 ? localOf(args[0]) : nullptr;
    if (!local)
        return nullptr;
    if (local->Code == valueCode)
        return new ValueNode(text, pos, args, 1, data);
    if (local->Code == valueCode - 1)
        return new RefNode(text, pos, args, 1, data);
    return nullptr;
}

// A parameter of a procedural type: GetRef is the subprogram bound to it in the running activation.
class TProcParamNode : public TNode {
public:
    using TNode::TNode;
    // If the caller passed on a procedural parameter of its own, the argument is again such a
    // node, and the search goes up the frames until it meets a subprogram's element reference.
    void* GetRef() override { return referenceOf(*this); }
    const Signature& Sig() const { return localOf(Child(0))->Type->Sig; }
};

// The subprogram an element reference names, compiled so that its signature is known.
Subprog* subprogOf(TNode* node)
{
    // The exact type is needed, since parameters, procedural types and other objects can be
    // targets of element references too.
    TQarvObj* target = ElementTarget(node);
    if (!target || typeid(*target) != typeid(Subprog))
        return nullptr;
    auto* subprog = static_cast<Subprog*>(target);
    // Does nothing while the body is being parsed, so a subprogram can call itself inside its own
    // declaration: the call is then read by the signature built so far.
    subprog->EnsureCompiled();
    return subprog;
}

// The signature of what a call node's child 0 stands for: a subprogram or a procedural parameter.
const Signature* signatureOf(TNode* node)
{
    // A procedural parameter is asked first: its signature is the declared one, the same for every
    // subprogram that may be bound to it, so calls in the body can be parsed before any binding
    // exists.
    if (auto* parameter = dynamic_cast<TProcParamNode*>(node))
        return &parameter->Sig();
    Subprog* subprog = subprogOf(node);
    return subprog ? &subprog->Sig : nullptr;
}

// Procedures have no result; a function or an expression function the given one.
TNode* subprogWithResult(const SourceText& text, TNode** args, int32_t count, uint8_t result)
{
    if (count < 1)
        return nullptr;
    SubPrgVar* local = localOf(args[0]);
    // A parameter is wrapped in a node that looks up its subprogram at run time; a subprogram
    // named directly keeps its element reference as it is. Parameters without a Type, such as a
    // real one, fall through to the second test and fail there.
    if (local && local->Type && local->Type->Sig.ResultCode == result)
        return new TProcParamNode(text, args[0]->Pos, args, 1, {});
    Subprog* subprog = subprogOf(args[0]);
    return subprog && subprog->Sig.ResultCode == result ? args[0] : nullptr;
}

// A function's value as the call gives it.
struct TCallResult {
    long double Real = 0;
    std::string Str;
    bool Bool = false;
    TQarvRef<EnumItm> Item;
    TComplex Complex;
};

// A value for an enumeration parameter: an item of another enumeration with the same names is taken by its
// name from the module of the parameter's type.
EnumItm* itemOfType(EnumItm* item, const Enum& type)
{
    // An item that already belongs to the type, a null item, or a type without a module is
    // returned unchanged. Otherwise the item of the same name in the type's module is taken, so
    // that comparisons inside the subprogram meet the items it knows; if there is none, the given
    // item stays.
    if (!item || item->IndexIn(&type) >= 0 || !type.Module)
        return item;
    EnumItm* named = FindItem(*type.Module, item->Name);
    return named ? named : item;
}

// Empties a frame's slots for the next activation; array and table locals keep their objects.
void clearSlots(TFrame& frame)
{
    // Object is left alone on purpose: NewFrame made it, and the frame goes on using it. Resetting
    // RefTarget and RefFrame matters because both point into the call that has just ended.
    for (TFrameSlot& slot : frame.Slots) {
        slot.Real = 0;
        slot.Str.clear();
        slot.Bool = false;
        slot.RefTarget = nullptr;
        slot.RefFrame = nullptr;
        slot.RefElement = 0;
        slot.Item.Reset();
    }
}

// Runs one activation of the subprogram that child 0 of call names; out (none for procedures) gets the
// function's value.
void runCall(TNode& call, int32_t& depth, TCallResult* out)
{
    // Depth belongs to the call node and counts the activations that this node has running. With a
    // limit of 3 the calls at depths 0 to 3 go through and the one at depth 4 raises error 102.
    // Recursion spread over several nodes raises each count more slowly, so the stack itself is
    // tested as well.
    if (depth > RecursionLimit() || StackNearlyExhausted()) {
        ErrorState().errorValue1 = RecursionLimit();
        RaiseError(*call.Text, call.Pos, 102);
    }
    // Must come before the frame is switched: for a procedural parameter GetRef reads the slot of
    // the caller's frame.
    auto* subprog = static_cast<Subprog*>(call.Child(0)->GetRef());
    if (!subprog->Body)
        subprog->Compile();
    std::unique_ptr<TFrame> deeper;
    TFrame* frame = &subprog->Frame;
    // The subprogram's own frame serves the outermost activation. If one is running, or its
    // arguments are being evaluated, this call needs another frame, or it would overwrite slots
    // still in use.
    if (subprog->ActiveCalls > 0) {
        deeper = subprog->TakeSpareFrame();
        frame = deeper.get();
    }
    // Declared before the guards that follow, so it is destroyed after them: the frame is emptied
    // and handed back once it is no longer current, and on errors too. The raw pointer stays valid
    // when the unique_ptr moves, as the frame itself does not.
    struct Release {
        Subprog& subprog;
        TFrame* frame;
        std::unique_ptr<TFrame> deeper;
        ~Release()
        {
            clearSlots(*frame);
            if (deeper)
                subprog.ReturnSpareFrame(std::move(deeper));
        }
    } release{*subprog, frame, std::move(deeper)};
    // Slot 0 of a function is its result, which starts cleared (every frame comes empty): an enumeration
    // result at its first item, a complex one at 0 (its Compl outlives the activations).
    const size_t firstParameter = subprog->Sig.Kind == 2 ? 1 : 0;
    // Only kind 2 keeps its result in a slot. An expression function (kind 3) has none, so its
    // first parameter is in slot 0, like that of a procedure.
    if (firstParameter) {
        if (const Enum* type = subprog->Sig.ResultType.Get(); type && !type->Items.empty())
            frame->Slots[0].Item.Reset(type->Items.front());
        if (subprog->Sig.ResultCode == ParamCode::Complex)
            frame->Slots[0].Complex() = {};
    }
    {
        // A call of the same subprogram in an argument must not share this frame.
        ++subprog->ActiveCalls;
        // In f(f(1)) the inner call runs while the outer one is filling its frame; the raised
        // count sends it to a spare frame. The count drops again at the end of this block, by an
        // exception too, and Activation raises it for the body.
        struct Count {
            int32_t& calls;
            ~Count() { --calls; }
        } count{subprog->ActiveCalls};
        size_t slotIndex = firstParameter;
        int32_t child = 1;
        for (const SgnParameter& parameter : subprog->Sig.Params) {
            // A word has neither a slot nor a child, so both counters stand still. For a function
            // with a real, a word and a real, the reals are in slots 1 and 2 and come from
            // children 1 and 2.
            if (parameter.Code == ParamCode::Word)
                continue;
            TFrameSlot& slot = frame->Slots[slotIndex++];
            TNode* argument = call.Child(child++);
            switch (parameter.Code) {
            case ParamCode::Real: slot.Real = argument->GetReal(); break;
            case ParamCode::String: argument->GetString(slot.Str); break;
            case ParamCode::Boolean: slot.Bool = argument->GetBool(); break;
            // The casts here and below hold because parseCall parsed each argument by the rule for
            // its parameter's code.
            case ParamCode::Complex: static_cast<TComplexArithm*>(argument)->CplValue(slot.Complex()); break;
            case ParamCode::Enumeration:
                slot.Item.Reset(itemOfType(static_cast<TEVRightNode*>(argument)->GetEnumValue(), *parameter.Enumeration.Get()));
                break;
            default:  // by reference, procedural parameters too
                // Nothing is read from the argument yet: the slot records the node and the frame
                // in which it must be evaluated. That frame is still the caller's, since the
                // switch comes after this loop.
                slot.RefTarget = argument;
                slot.RefFrame = CurrentFrame();
                // Runs the index expression now, once, in the caller's frame; inCallerFrame later
                // puts the stored index back.
                fixElement<TRLeftArrayElementNode>(*argument, slot) || fixElement<TSLeftArrayElementNode>(*argument, slot) ||
                    fixElement<TCLeftArrayElementNode>(*argument, slot);
            }
        }
    }
    // From here on, names resolve in the callee. This must wait until the last argument is
    // evaluated, because arguments read the caller's locals.
    TFrame* const callerFrame = std::exchange(CurrentFrame(), frame);
    TModuleScope module(subprog->Locals);
    struct Activation {
        Subprog& subprog;
        int32_t& depth;
        TFrame* callerFrame;
        // The body runs without the name restriction in force at the call; the destructor puts it
        // back.
        TNameRestriction restriction = std::exchange(NameRestriction(), {});
        Activation(Subprog& s, int32_t& d, TFrame* f) : subprog(s), depth(d), callerFrame(f)
        {
            ++depth;
            ++subprog.ActiveCalls;
        }
        ~Activation()
        {
            NameRestriction() = std::move(restriction);
            --depth;
            --subprog.ActiveCalls;
            CurrentFrame() = callerFrame;
        }
    } activation(*subprog, depth, callerFrame);
    // The body of an expression function is a numeric expression, not a command, so its value is
    // the result.
    if (subprog->Sig.Kind == 3) {
        out->Real = subprog->Body->GetReal();
        return;
    }
    try {
        subprog->Body->Execute();
    } catch (const EQarvenError&) {
        // A return command leaves the body as an exception with this code and counts as a normal
        // end, so its error state is cleared. Any other error goes on to the caller, and the
        // guards undo the activation on the way.
        if (ErrorState().errorCode != Code::Return)
            throw;
        ClearError();
    }
    // A procedure has no result slot: its slot 0, if it has one, is a parameter or a local.
    if (!out)
        return;
    TFrameSlot& result = frame->Slots[0];
    switch (subprog->Sig.ResultCode) {
    case ParamCode::Real: out->Real = result.Real; break;
    // Moving is enough, because the slot is cleared right after this call.
    case ParamCode::String: out->Str = std::move(result.Str); break;
    case ParamCode::Boolean: out->Bool = result.Bool; break;
    case ParamCode::Complex: out->Complex = result.Complex(); break;
    case ParamCode::Enumeration: out->Item = result.Item; break;
    }
}

// A procedure call as a command. Depth is a member and not a local, so that recursive passes
// through this same node add up; runCall tests and changes it.
class TSubroutNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override { runCall(*this, Depth, nullptr); }
    int32_t Depth = 0;
};

class TRFuncCallNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override
    {
        // A fresh result for each evaluation: the body may evaluate this same node again by
        // recursion, and the two values must not mix.
        TCallResult result;
        runCall(*this, Depth, &result);
        return result.Real;
    }
    int32_t Depth = 0;
};

class TSFuncCallNode : public TStringNode {
public:
    using TStringNode::TStringNode;
    void GetString(std::string& out) override
    {
        TCallResult result;
        runCall(*this, Depth, &result);
        out = std::move(result.Str);
    }
    int32_t Depth = 0;
};

// The types of its values are the function's result type.
class TFunctionEnumNode : public TEVRightNode {
public:
    using TEVRightNode::TEVRightNode;
    EnumItm* GetEnumValue() override
    {
        TCallResult result;
        runCall(*this, Depth, &result);
        // Kept in the node because the local result ends here while the caller receives a bare
        // pointer. The next evaluation of the node replaces it.
        Value = std::move(result.Item);
        return Value.Get();
    }
    // Taken from the signature, so the type is known without running the function; parseCall needs
    // that to check an enumeration argument.
    std::vector<Enum*> GetEnumTypes() override { return {signatureOf(Child(0))->ResultType.Get()}; }
    int32_t Depth = 0;

private:
    TQarvRef<EnumItm> Value;  // the last result, alive while it is used
};

class TFunctionComplNode : public TComplexArithm {
public:
    using TComplexArithm::TComplexArithm;
    void CplValue(TComplex& out) override
    {
        TCallResult result;
        runCall(*this, Depth, &result);
        out = result.Complex;
    }
    int32_t Depth = 0;
};

class TBFuncCallNode : public TBooleanNode {
public:
    using TBooleanNode::TBooleanNode;
    bool GetBool() override
    {
        TCallResult result;
        runCall(*this, Depth, &result);
        return result.Bool;
    }
    int32_t Depth = 0;
};

// The grammar rule by which an argument is parsed. Null means that no argument is possible, which
// parseCall reports as error 137.
TMetaNode* argumentRule(const SgnParameter& parameter)
{
    switch (parameter.Code) {
    case ParamCode::RealRef: return Par1;
    case ParamCode::StringRef: return Par2;
    case ParamCode::Real: return Par3;
    case ParamCode::String: return Par4;
    case ParamCode::BooleanRef: return Par11;
    case ParamCode::Boolean: return Par12;
    case ParamCode::RealArrayRef: return Par5;
    case ParamCode::StringArrayRef: return Par6;
    case ParamCode::TableRef: return Par7;
    case ParamCode::ComplexRef: return Par10;
    case ParamCode::Complex: return Par20;
    case ParamCode::ComplexArrayRef: return Par22;
    case ParamCode::Enumeration: return Par18;
    default:
        // Code 20 serves both enumerations and procedural types by reference, so the filled field
        // decides, and Enumeration must be tested before Type.
        if (parameter.Enumeration)
            return Par17;
        if (!parameter.Type)
            return nullptr;  // locals' codes: no argument can stand for them
        // Kind is tested before the result: an expression function has a real result too and would
        // otherwise get the rule for real functions.
        if (parameter.Type->Sig.Kind == 3)
            return Par9;
        switch (parameter.Type->Sig.ResultCode) {
        case ParamCode::Real: return Par14;
        case ParamCode::String: return Par15;
        case ParamCode::Boolean: return Par16;
        case ParamCode::Complex: return Par21;
        case ParamCode::Enumeration: return Par19;
        default: return Par13;
        }
    }
}

bool sameItemNames(const Enum& a, const Enum& b)
{
    // Order and number count as well as the names: (a, b) matches neither (b, a) nor (a, b, c).
    return std::equal(a.Items.begin(), a.Items.end(), b.Items.begin(), b.Items.end(),
                      [](const EnumItm* x, const EnumItm* y) { return x->Name == y->Name; });
}

// A variable for a by-reference parameter must be of the same items; a value may be of any of its types
// with the same item names.
bool fitsEnumeration(const SgnParameter& parameter, TNode& argument)
{
    const Enum& type = *parameter.Enumeration.Get();
    if (parameter.Code == ParamCode::NamedRef)
        return static_cast<TEVLeftNode&>(argument).GetEnumType()->SameItems(type);
    const std::vector<Enum*> types = static_cast<TEVRightNode&>(argument).GetEnumTypes();
    // A value may belong to several enumerations, and one that matches is enough; null entries are
    // skipped. itemOfType later swaps the item for the one of the parameter's type.
    return std::any_of(types.begin(), types.end(), [&](const Enum* t) { return t && sameItemNames(*t, type); });
}

// Declared ahead because expectWord uses it; positions in both are 1-based, so pos 1 is s[0].
void skipBlanks(const std::string& s, int32_t& pos);

bool isWordChar(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The words of a word parameter, each after blanks; a word that ends in a letter or "_" must not run on
// into a longer name.
void expectWord(const SourceText& text, int32_t& pos, const std::string& word)
{
    const std::string& s = *text;
    size_t i = 0;
    while (i < word.size()) {
        while (i < word.size() && static_cast<unsigned char>(word[i]) <= 32)
            ++i;
        size_t end = i;
        while (end < word.size() && static_cast<unsigned char>(word[end]) > 32)
            ++end;
        if (end == i)
            break;
        skipBlanks(s, pos);
        const std::string part = word.substr(i, end - i);
        const auto at = static_cast<size_t>(pos - 1);
        const unsigned char last = static_cast<unsigned char>(part.back());
        // A last digit does not count, so a word ending in a digit may be followed directly by
        // more letters or digits. For the word "to", the text "to 5" fits and "total" does not.
        const bool endsInName = isWordChar(last) && !(last >= '0' && last <= '9');
        // Letter case matters in the comparison. If a later part fails, pos has already moved past
        // the parts before it.
        if (s.compare(at, part.size(), part) != 0 ||
            (endsInName && at + part.size() < s.size() && isWordChar(static_cast<unsigned char>(s[at + part.size()]))))
            throw std::runtime_error("Expected \"" + word + "\"");
        pos += static_cast<int32_t>(part.size());
        i = end;
    }
}

void skipBlanks(const std::string& s, int32_t& pos)
{
    while (pos <= static_cast<int32_t>(s.size()) && static_cast<unsigned char>(s[static_cast<size_t>(pos - 1)]) <= 32)
        ++pos;
}

// Expects the character at pos (after blanks), else the error.
void expect(const SourceText& text, int32_t& pos, char c, int32_t code)
{
    // Moves pos even on failure, so the error points at the first character after the blanks, or
    // just past the end of the text.
    skipBlanks(*text, pos);
    if (pos > static_cast<int32_t>(text->size()) || (*text)[static_cast<size_t>(pos - 1)] != c)
        RaiseError(*text, pos, code);
    ++pos;
}

// The caller's array or table.
class TRefObjSubPrgNode : public TNode {
public:
    using TNode::TNode;
    void* GetRef() override { return referenceOf(*this); }
};

// An array or table local: the frame's own object.
class TObjSubPrgNode : public TNode {
public:
    using TNode::TNode;
    void* GetRef() override { return slotOf(*this).Object.Get(); }
};

}  // namespace

// The code is that of the reference form; the local form is one above it. Asked for RealArrayRef
// (6), a parameter with code 6 gives the caller's array and a local with code 7 the frame's own.
TNode* ObjectParameter(const SourceText& text, TNode* element, uint8_t code)
{
    SubPrgVar* local = localOf(element);
    if (local && local->Code == code)
        return new TRefObjSubPrgNode(text, element->Pos, &element, 1, {});
    if (local && local->Code == code + 1)
        return new TObjSubPrgNode(text, element->Pos, &element, 1, {});
    return nullptr;
}

TNode* RSubpElem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return parameterNode<TRSubPrgNode, TRefRSubPrgNode>(text, pos, args, count, data, ParamCode::Real);
}

TNode* SSubpElem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return parameterNode<TSSubPrgNode, TRefSSubPrgNode>(text, pos, args, count, data, ParamCode::String);
}

// These actions differ only in the result code they ask for; 0 stands for procedures. A subprogram
// or procedural parameter with another result gives null.
TNode* Subroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, 0); }
TNode* RFncSubroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, ParamCode::Real); }
TNode* SFncSubroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, ParamCode::String); }
TNode* BlFncSubroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, ParamCode::Boolean); }

TNode* BoolSubpElem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return parameterNode<TBoolSubPrgNode, TRefBoolSubPrgNode>(text, pos, args, count, data, ParamCode::Boolean);
}

// Argument: the subprogram's element reference or a procedural parameter; reads the argument list that
// follows it by the signature.
TNode* parseCall(const SourceText& text, int32_t& pos, TNode** args, const Signature& signature, TUserData data)
{
    const Signature* sig = &signature;
    const int32_t callPos = args[0]->Pos;
    std::vector<std::unique_ptr<TNode>> parsed;
    // Held here during parsing so that children keep their order, with the subprogram first;
    // runCall counts on child 0 being the subprogram and child 1 the first argument.
    parsed.emplace_back(args[0]);
    try {
        expect(text, pos, '(', 139);
        // One word anywhere in the signature turns off the commas for the whole call.
        const bool commas = !sig->HasWords();
        for (size_t i = 0; i < sig->Params.size(); ++i) {
            const SgnParameter& parameter = sig->Params[i];
            if (parameter.Code == ParamCode::Word) {
                expectWord(text, pos, parameter.Name);
                continue;
            }
            const int32_t start = pos;
            TMetaNode* rule = argumentRule(parameter);
            if (!rule) {
                ErrorState().errorName = parameter.Name;
                RaiseError(*text, start, 137);
            }
            TNode* argument = ParseText(text, pos, rule);
            if (!argument)
                RaiseNestedParseError(*text);
            // Done before the argument is stored, since the node may be replaced by a new one and
            // the old one deleted.
            if (parameter.Code == ParamCode::RealRef)
                argument = withFixedElement<TRLeftArrayNode, TRLeftArrayElementNode>(argument);
            else if (parameter.Code == ParamCode::StringRef)
                argument = withFixedElement<TSLeftArrayNode, TSLeftArrayElementNode>(argument);
            else if (parameter.Code == ParamCode::ComplexRef)
                argument = withFixedElement<TCLeftArrayNode, TCLeftArrayElementNode>(argument);
            parsed.emplace_back(argument);
            // For a procedural parameter the whole signature must match, because calls in the body
            // were parsed by the declared one and the bound subprogram will read its arguments by
            // position.
            if (parameter.Type && !signatureOf(argument)->SameAs(parameter.Type->Sig))
                RaiseError(*text, start, 124);
            if (parameter.Enumeration && !fitsEnumeration(parameter, *argument)) {
                ErrorState().errorName = EnumTypePrefix(parameter.Enumeration.Get()) + parameter.Enumeration->Name;
                RaiseError(*text, start, 145);
            }
            // The reference nodes for booleans and complex values cast the argument to these
            // classes without a test of their own, so other nodes must be turned away here.
            if ((parameter.Code == ParamCode::BooleanRef && !dynamic_cast<TBoolVarNode*>(argument)) ||
                (parameter.Code == ParamCode::ComplexRef && !dynamic_cast<TComplLeftNode*>(argument)))
                RaiseError(*text, start, 121);
            // No comma is expected after the last parameter: with three parameters, only after the
            // first and the second.
            if (commas && i + 1 < sig->Params.size())
                expect(text, pos, ',', 141);
        }
        expect(text, pos, ')', 140);
    } catch (...) {
        // Only the first node is released; the arguments parsed so far are deleted with the
        // vector.
        parsed.front().release();  // the engine still owns the argument it passed
        throw;
    }
    // From here the call node takes over the children. There is no failure path by error code
    // left, so the pointers are handed over as they are.
    std::vector<TNode*> children;
    for (auto& node : parsed)
        children.push_back(node.release());
    const auto size = static_cast<int32_t>(children.size());
    // The result code fixes the class of the call node and so the kind of expression the call can
    // stand in; without a result it is a command.
    switch (sig->ResultCode) {
    case ParamCode::Real: return new TRFuncCallNode(text, callPos, children.data(), size, data);
    case ParamCode::String: return new TSFuncCallNode(text, callPos, children.data(), size, data);
    case ParamCode::Boolean: return new TBFuncCallNode(text, callPos, children.data(), size, data);
    case ParamCode::Enumeration: return new TFunctionEnumNode(text, callPos, children.data(), size, data);
    case ParamCode::Complex: return new TFunctionComplNode(text, callPos, children.data(), size, data);
    default: return new TSubroutNode(text, callPos, children.data(), size, data);
    }
}

// Enumeration and complex results have call actions of their own.
TNode* FSubp(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The signature comes from a subprogram or from a procedural parameter, so both are called
    // through the same path.
    const Signature* sig = count > 0 ? signatureOf(args[0]) : nullptr;
    return sig && sig->ResultCode != ParamCode::Enumeration && sig->ResultCode != ParamCode::Complex
               ? parseCall(text, pos, args, *sig, data)
               : nullptr;
}

// A call of a complex function: a complex value.
TNode* FSubpCompl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    const Signature* sig = count > 0 ? signatureOf(args[0]) : nullptr;
    return sig && sig->ResultCode == ParamCode::Complex ? parseCall(text, pos, args, *sig, data) : nullptr;
}

TNode* CplFncSubroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, ParamCode::Complex); }

TNode* ComplSubpElem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return parameterNode<TComplSubPrgNode, TRefComplSubPrgNode>(text, pos, args, count, data, ParamCode::Complex);
}

// A call of an enumeration function: a value with the function's result type.
TNode* FSubpEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    const Signature* sig = count > 0 ? signatureOf(args[0]) : nullptr;
    return sig && sig->ResultCode == ParamCode::Enumeration ? parseCall(text, pos, args, *sig, data) : nullptr;
}

TNode* EnFncSubroutine(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData) { return subprogWithResult(text, args, count, ParamCode::Enumeration); }

TNode* EnumVarSubpElem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Not built on parameterNode, although the codes are neighbours too: code 20 also marks
    // parameters of a procedural type, so the local must have an Enumeration as well.
    SubPrgVar* local = count > 0 ? localOf(args[0]) : nullptr;
    if (!local || !local->Enumeration)
        return nullptr;
    if (local->Code == ParamCode::Enumeration)
        return new TEnumLeftVrbl(text, pos, args, 1, data);
    if (local->Code == ParamCode::NamedRef)
        return new TRefEnumLeftVrbl(text, pos, args, 1, data);
    return nullptr;
}

}  // namespace qarven
