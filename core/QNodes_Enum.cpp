/*
 * Implements enumeration types, items and variables. A type is an ordered list of item pointers,
 * and one item may belong to several types, so values are compared by identity while types are
 * compared either by identity or by their items. The actions check classes and types during
 * parsing, and the nodes then cast their children unchecked when evaluated. An argument of the
 * wrong class is merely no match, but a value of the wrong type fills the list of expected entries
 * and raises error 253.
 */
#include "QNodes_Enum.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "QArg_Module.h"
#include "QSubPr.h"

#include <algorithm>
#include <typeinfo>

namespace qarven {

namespace {

constexpr long double MaxIndex = 2147483647;

// Gives the zero-based place of the item, or -1 when the type does not hold it.
int32_t indexOf(const Enum& type, const EnumItm* item)
{
    const auto found = std::find(type.Items.begin(), type.Items.end(), item);
    return found == type.Items.end() ? -1 : static_cast<int32_t>(found - type.Items.begin());
}

// The item k places away from the value in its type, going round; a value not in the type stays.
EnumItm* stepFrom(Enum* type, EnumItm* value, int32_t k)
{
    const int32_t at = type ? indexOf(*type, value) : -1;
    // This also covers an empty type, so the remainder below never divides by zero.
    if (at < 0)
        return value;
    const auto count = static_cast<int32_t>(type->Items.size());
    // Adding count keeps the dividend from going negative for a step of -1. With three items,
    // stepping back from place 0 gives (0 - 1 + 3) % 3 = 2, the last; stepping on from place 2
    // gives (2 + 1 + 3) % 3 = 0, the first.
    return type->Items[static_cast<size_t>((at + k + count) % count)];
}

bool contains(const std::vector<Enum*>& types, const Enum* type)
{
    // Types are compared by pointer, so a different type with equal items does not count as
    // contained.
    return std::find(types.begin(), types.end(), type) != types.end();
}

void expect(const std::string& entry)
{
    ErrorStateRecord& state = ErrorState();
    // Entries beyond the capacity of the array are dropped silently.
    if (state.expectedCount < ErrorStateRecord::MaxExpected)
        state.expectedNames[static_cast<size_t>(state.expectedCount++)] = entry;
}

void expectType(const Enum* type)
{
    expect("enumeration variable of type \"" + EnumTypePrefix(type) + type->Name + "\" to the left from cursor");
}

void expectTypeAndItems(const Enum* type)
{
    // The type goes in before its items, so it is kept even when a long item list fills the array.
    expectType(type);
    for (const EnumItm* item : type->Items)
        expect("\"" + EnumTypePrefix(type) + item->Name + "\"");
}

// Must run before the first expect of an error, or entries left from an earlier one would be
// reported too. Only the count is reset; old names are overwritten as new ones arrive.
void startExpected() { ErrorState().expectedCount = 0; }

constexpr int32_t TypeMismatch = 253;

TEVLeftNode* leftOf(TNode* node) { return dynamic_cast<TEVLeftNode*>(node); }
TEVRightNode* rightOf(TNode* node) { return dynamic_cast<TEVRightNode*>(node); }
TEnumTypeNode* typeOf(TNode* node) { return dynamic_cast<TEnumTypeNode*>(node); }

TEnumTypeNode* typeNode(const SourceText& text, int32_t pos, TNode* argument, Enum* type)
{
    // Takes over the argument and deletes it, so the caller must fetch the type from it beforehand
    // and must not use the argument afterwards.
    auto* node = new TEnumTypeNode(text, pos, {1, nullptr}, type);
    delete argument;
    return node;
}

template <class NodeClass>
TNode* make(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, pos, args, count, data);
}

}  // namespace

std::string EnumTypePrefix(const Enum* type)
{
    // Types of the system module, or of no module, are shown unqualified; a type in a module named
    // Shapes gets the prefix "Shapes::".
    return !type->Module || type->Module == SystemModule ? std::string() : type->Module->Name + "::";
}

std::vector<Enum*> TEnumItemNode::GetEnumTypes()
{
    // An item can yield several types here, which is why the type checks below work on lists.
    std::vector<Enum*> types;
    for (const EnumItm::TypeEntry& entry : Item->Types)
        types.push_back(entry.Type);
    return types;
}

// Computes the neighbouring item from the variable's present value and leaves the variable itself
// unchanged. The next item after the last is the first.
EnumItm* TGetNextEnumNode::GetEnumValue() { return stepFrom(target()->GetEnumType(), target()->GetEnumValue(), 1); }
EnumItm* TGetPrevEnumNode::GetEnumValue() { return stepFrom(target()->GetEnumType(), target()->GetEnumValue(), -1); }

EnumItm* TGetFirstEnumNode::GetEnumValue()
{
    const std::vector<EnumItm*>& items = type()->Items;
    // A type without items has no first item, and the callers get a null value.
    return items.empty() ? nullptr : items.front();
}

EnumItm* TGetLastEnumNode::GetEnumValue()
{
    const std::vector<EnumItm*>& items = type()->Items;
    return items.empty() ? nullptr : items.back();
}

EnumItm* TGetElemEnumNode::GetEnumValue()
{
    const std::vector<EnumItm*>& items = type()->Items;
    // The symmetric bounds keep the rounded number within int32_t.
    int32_t n = RoundToInt32(GetRealInRange(Child(1), -MaxIndex, MaxIndex));
    const auto count = static_cast<int32_t>(items.size());
    // This test must precede the remainder, which would otherwise divide by zero.
    if (count == 0)
        return nullptr;
    // Indexes count from 1 and go round in both directions. With three items, 1 gives place 0, 0
    // gives place 2 and -2 gives place 0, all without reduction. An index of 5 is reduced to 2 and
    // gives place 1; 6 is reduced to 0 and gives place 2, the last.
    if (n > count || n < 1 - count)
        n %= count;
    return items[static_cast<size_t>(n > 0 ? n - 1 : n + count - 1)];
}

long double TGetCountEnumNode::GetReal()
{
    return static_cast<long double>(static_cast<TEnumTypeNode*>(Child(0))->Type()->Items.size());
}

long double TGetIndexEnumNode::GetReal()
{
    Enum* type = static_cast<TEnumTypeNode*>(Child(0))->Type();
    EnumItm* value = static_cast<TEVRightNode*>(Child(1))->GetEnumValue();
    // One is added so that the result counts from 1, as TGetElemEnumNode expects; a null value
    // gives 0.
    return value ? value->IndexIn(type) + 1 : 0;
}

void TFEqEnum::Execute()
{
    // The source is evaluated before the target is set, so a variable can be assigned the item
    // that follows its own value.
    EnumItm* value = static_cast<TEVRightNode*>(Child(1))->GetEnumValue();
    static_cast<TEVLeftNode*>(Child(0))->SetEnumValue(value);
}

bool TCompEnumNode::GetBool()
{
    EnumItm* left = static_cast<TEVRightNode*>(Child(0))->GetEnumValue();
    EnumItm* right = static_cast<TEVRightNode*>(Child(2))->GetEnumValue();
    // The middle child is the operator: Kind 1 tests equality, any other Kind inequality. Two null
    // values count as equal.
    return Child(1)->Kind.value == 1 ? left == right : left != right;
}

bool TIneListNode::GetBool()
{
    EnumItm* value = static_cast<TEVRightNode*>(Child(0))->GetEnumValue();
    // The first child is sought among the rest, and evaluation stops at the first match. A lone
    // child gives false.
    for (int32_t i = 1; i < Count(); ++i)
        if (static_cast<TEVRightNode*>(Child(i))->GetEnumValue() == value)
            return true;
    return false;
}

void TStrEnumNode::GetString(std::string& out)
{
    // The cast has to agree with the class that StrEnum tested for the same user value.
    EnumItm* value = Kind.value == 1 ? static_cast<TEVLeftNode*>(Child(0))->GetEnumValue()
                                     : static_cast<TEVRightNode*>(Child(0))->GetEnumValue();
    out = value ? value->Name : std::string();
}

void TStrEnumTypeNode::GetString(std::string& out)
{
    out.clear();
    for (const EnumItm* item : static_cast<TEnumTypeNode*>(Child(0))->Type()->Items)
        out += (out.empty() ? "" : ",") + item->Name;
}

TNode* EnumType(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData)
{
    if (count == 0)
        return nullptr;
    // A node that is already a type passes through unchanged, so applying the action again does no
    // harm.
    if (typeOf(args[0]))
        return args[0];
    TQarvObj* target = ElementTarget(args[0]);
    if (!target || typeid(*target) != typeid(Enum))
        return nullptr;
    return typeNode(text, pos, args[0], static_cast<Enum*>(target));
}

TNode* CheckSystemEnumType(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData)
{
    if (count == 0)
        return nullptr;
    // Only the system module is searched, so a type of the current module does not match here.
    TQarvObj* found = FindObject(SystemModule->Members, StringOf(args[0]));
    if (!found || typeid(*found) != typeid(Enum))
        return nullptr;
    return typeNode(text, pos, args[0], static_cast<Enum*>(found));
}

// With a value, the value must be able to belong to the declared type.
TNode* NewEnumVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    TEnumTypeNode* type = count > 0 ? typeOf(args[0]) : nullptr;
    if (!type)
        return nullptr;
    Enum* declared = type->Type();
    // Without a given value the variable starts as the first item of its type, or as null when the
    // type is empty.
    EnumItm* value = declared->Items.empty() ? nullptr : declared->Items.front();
    if (count > 1) {
        TEVRightNode* given = rightOf(args[1]);
        if (!given)
            return nullptr;
        // The declared type itself must be among the value's types; unlike in FEqEnum, another
        // type with equal items is not enough.
        if (!contains(given->GetEnumTypes(), declared)) {
            startExpected();
            expectType(declared);
            RaiseError(*text, args[1]->Pos, TypeMismatch);
        }
        // The initial value is evaluated now, during parsing, and the node keeps the resulting
        // item.
        value = given->GetEnumValue();
    }
    auto* node = new TNewEnumVarNode(text, pos, args, count, data);
    node->Value.Reset(value);
    return node;
}

TNode* CopyEnumVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && leftOf(args[0]) ? make<TCopyEnumVarNode>(text, pos, args, count, data) : nullptr;
}

// Enumeration locals and parameters of subprograms too.
TNode* EnumVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // An argument that is no element reference gives a null target, fails this cast and goes on to
    // the subprogram lookup.
    if (count > 0 && dynamic_cast<EnumVrbl*>(ElementTarget(args[0])))
        return make<TELeftVrbl>(text, pos, args, 1, data);
    return EnumVarSubpElem(text, pos, args, count, data);
}

// User value 1: a bare name, found in "$" first, then in the home module of a subprogram that sees its type,
// then in the current module; otherwise a module and a name.
TNode* EnumItem(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count == 0)
        return nullptr;
    const std::string name = StringOf(args[count - 1]);
    EnumItm* item = nullptr;
    if (data.value == 1) {
        item = FindItem(*SystemModule, name);
        if (!item)
            item = VisibleHomeItem(name);
        if (!item)
            item = FindItem(*CurrentModule, name);
    } else if (count >= 2) {
        // An argument that names no module leaves the item null, which ends as no match.
        if (auto* module = dynamic_cast<Modl*>(ElementTarget(args[0])))
            item = FindItem(*module, name);
    }
    if (!item)
        return nullptr;
    auto* node = make<TEnumItemNode>(text, pos, args, count, data);
    static_cast<TEnumItemNode*>(node)->Item.Reset(item);
    return node;
}

TNode* RightEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Wraps a variable in a node of its own, so that it can stand where a value is required.
    return count > 0 && leftOf(args[0]) ? make<TRightEnumNode>(text, pos, args, count, data) : nullptr;
}

// The value fits the target when its one type has the target type's items in the same order, or when the
// target type is among its several types.
TNode* FEqEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    TEVLeftNode* target = count == 2 ? leftOf(args[0]) : nullptr;
    TEVRightNode* value = count == 2 ? rightOf(args[1]) : nullptr;
    if (!target || !value)
        return nullptr;
    Enum* type = target->GetEnumType();
    const std::vector<Enum*> types = value->GetEnumTypes();
    // For example, a variable of another type with items A, B can be assigned to a target with
    // items A, B, but not to one with items B, A.
    const bool fits = types.size() == 1 ? types.front()->SameItems(*type) : contains(types, type);
    if (!fits) {
        startExpected();
        expectTypeAndItems(type);
        RaiseError(*text, pos - 1, TypeMismatch);
    }
    return make<TFEqEnum>(text, pos, args, count, data);
}

// Two values compare when some type of the one has the same items as some type of the other.
TNode* CompEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    TEVRightNode* left = count == 3 ? rightOf(args[0]) : nullptr;
    TEVRightNode* right = count == 3 ? rightOf(args[2]) : nullptr;
    if (!left || !right)
        return nullptr;
    const std::vector<Enum*> leftTypes = left->GetEnumTypes();
    const std::vector<Enum*> rightTypes = right->GetEnumTypes();
    // One matching pair is enough. If the left item belongs to types P and Q and the right value
    // has a type with the items of Q, the two are comparable although P does not fit. A value with
    // no types is comparable to nothing.
    const bool comparable = std::any_of(leftTypes.begin(), leftTypes.end(), [&](const Enum* a) {
        return std::any_of(rightTypes.begin(), rightTypes.end(), [&](const Enum* b) { return a->SameItems(*b); });
    });
    if (!comparable) {
        startExpected();
        // The items are listed only when the left value has a single type; otherwise the types
        // alone are named.
        if (leftTypes.size() == 1)
            expectTypeAndItems(leftTypes.front());
        else
            for (const Enum* type : leftTypes)
                expectType(type);
        RaiseError(*text, pos, TypeMismatch);
    }
    return make<TCompEnumNode>(text, pos, args, count, data);
}

TNode* GetIndexEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    TEnumTypeNode* type = count == 2 ? typeOf(args[0]) : nullptr;
    TEVRightNode* value = count == 2 ? rightOf(args[1]) : nullptr;
    if (!type || !value)
        return nullptr;
    // The value must belong to this very type, since its index is later sought there.
    if (!contains(value->GetEnumTypes(), type->Type())) {
        startExpected();
        expectTypeAndItems(type->Type());
        RaiseError(*text, pos, TypeMismatch);
    }
    return make<TGetIndexEnumNode>(text, pos - 1, args, count, data);
}

TNode* GetNextEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // A variable is required because stepping needs one definite type, while a bare item may
    // belong to several.
    return count > 0 && leftOf(args[0]) ? make<TGetNextEnumNode>(text, pos, args, count, data) : nullptr;
}

TNode* GetPrevEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && leftOf(args[0]) ? make<TGetPrevEnumNode>(text, pos, args, count, data) : nullptr;
}

TNode* GetFirstEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && typeOf(args[0]) ? make<TGetFirstEnumNode>(text, pos, args, count, data) : nullptr;
}

TNode* GetLastEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && typeOf(args[0]) ? make<TGetLastEnumNode>(text, pos, args, count, data) : nullptr;
}

TNode* GetElemEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // An index outside the type is not refused here, as evaluation wraps it round.
    return count == 2 && typeOf(args[0]) ? make<TGetElemEnumNode>(text, pos, args, count, data) : nullptr;
}

TNode* GetCountEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && typeOf(args[0]) ? make<TGetCountEnumNode>(text, pos - 1, args, count, data) : nullptr;
}

TNode* StrEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // User value 1 asks for a variable, any other for a value; the node receives it as its Kind
    // and chooses its cast by it.
    const bool fits = count > 0 && (data.value == 1 ? leftOf(args[0]) != nullptr : rightOf(args[0]) != nullptr);
    return fits ? make<TStrEnumNode>(text, pos - 1, args, count, data) : nullptr;
}

TNode* StrEnumType(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && typeOf(args[0]) ? make<TStrEnumTypeNode>(text, pos - 1, args, count, data) : nullptr;
}

TNode* InEnumList(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The loop lets an empty list pass, so the count is tested separately below.
    for (int32_t i = 0; i < count; ++i)
        if (!rightOf(args[i]))
            return nullptr;
    return count > 0 ? make<TIneListNode>(text, pos, args, count, data) : nullptr;
}

}  // namespace qarven
