/*
 * Evaluates conditions as trees of boolean nodes: each GetBool asks its children for booleans,
 * reals or strings and combines the answers. The action functions at the end build these nodes,
 * placing each at one of its arguments and leaving the text position alone. Kind selects real or
 * string comparison, or which interval ends count, and is read at evaluation.
 */
#include "QNodes_Logic.h"

#include <algorithm>
#include <cmath>

namespace qarven {

namespace {

// Codes 1 to 6 follow the operator's Kind; any other code gives false rather than an error.
template <class Relation>
bool relate(int32_t op, const Relation& a, const Relation& b)
{
    switch (op) {
    case 1: return a < b;
    case 2: return a > b;
    case 3: return a == b;
    case 4: return a <= b;
    case 5: return a >= b;
    case 6: return a != b;
    default: return false;
    }
}

// The tolerance grows with the larger magnitude: around 1000 it is 1e-13, while 0 matches only 0.
bool sameReal(long double a, long double b)
{
    const long double largest = std::max(std::fabs(a), std::fabs(b));
    // With an infinity the tolerance would be infinite too and even 5 would match it, so only
    // equal infinities pass.
    if (std::isinf(largest))
        return a == b;
    return std::fabs(a - b) <= 1e-16L * largest;
}

// Binary operators take the position of their right operand; the others that of their first argument.
template <class NodeClass>
TNode* atRight(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[count - 1]->Pos, args, count, data);
}
// The operators of logic combine booleans only: anything else is no match.
template <class NodeClass>
TNode* logicAtRight(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    for (int32_t i = 0; i < count; ++i)
        if (!dynamic_cast<TBooleanNode*>(args[i]))
            return nullptr;
    return count > 0 ? atRight<NodeClass>(text, args, count, data) : nullptr;
}
template <class NodeClass>
TNode* atFirst(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[0]->Pos, args, count, data);
}

}  // namespace

bool TAndNode::GetBool() { return Child(0)->GetBool() && Child(1)->GetBool(); }
bool TOrNode::GetBool() { return Child(0)->GetBool() || Child(1)->GetBool(); }

bool TXorNode::GetBool()
{
    // Reading the left side into a variable fixes the order. Both sides are evaluated, unlike in
    // "and" and "or", which skip the right side once the left decides.
    const bool left = Child(0)->GetBool();
    return left != Child(1)->GetBool();
}

bool TNotNode::GetBool() { return !Child(0)->GetBool(); }

bool TCompNode::GetBool()
{
    const int32_t op = Child(1)->Kind.value;
    // Reals are compared exactly here, without the tolerance that list membership allows.
    if (Kind.value == 1) {
        const long double left = Child(0)->GetReal();
        return relate(op, left, Child(2)->GetReal());
    }
    const std::string left = StringOf(Child(0));
    // std::string compares bytes as unsigned values, a proper prefix first.
    const int order = left.compare(StringOf(Child(2)));
    // The sign stands in for the strings in relate: "ab" against "abc" gives -1, so "<", "<=" and
    // "<>" hold.
    const int sign = order < 0 ? -1 : order > 0 ? 1 : 0;
    return relate(op, sign, 0);
}

bool TIntervalNode::GetBool()
{
    // All three are evaluated before any test. For a = 3, b = 1, c = 3, Kinds 1 and 3 hold while 2
    // and 4 do not; with b above c no Kind holds.
    const long double a = Child(0)->GetReal();
    const long double b = Child(1)->GetReal();
    const long double c = Child(2)->GetReal();
    switch (Kind.value) {
    case 1: return b <= a && a <= c;
    case 2: return b <= a && a < c;
    case 3: return b < a && a <= c;
    case 4: return b < a && a < c;
    default: return false;
    }
}

bool TInRListNode::GetBool()
{
    // Items are evaluated in order only until one matches; a list without items gives false.
    if (Kind.value == 1) {
        const long double value = Child(0)->GetReal();
        for (int32_t i = 1; i < Count(); ++i)
            if (sameReal(value, Child(i)->GetReal()))
                return true;
        return false;
    }
    const std::string value = StringOf(Child(0));
    for (int32_t i = 1; i < Count(); ++i)
        if (value == StringOf(Child(i)))
            return true;
    return false;
}

TNode* AndNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return logicAtRight<TAndNode>(text, args, count, data); }
TNode* OrNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return logicAtRight<TOrNode>(text, args, count, data); }
TNode* XorNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return logicAtRight<TXorNode>(text, args, count, data); }
TNode* CompNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TCompNode>(text, args, count, data); }
TNode* NotNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return count == 1 && dynamic_cast<TBooleanNode*>(args[0]) ? atFirst<TNotNode>(text, args, count, data) : nullptr;
}
TNode* IntervalNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TIntervalNode>(text, args, count, data); }
TNode* InList(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TInRListNode>(text, args, count, data); }

}  // namespace qarven
