/*
 * Builds and evaluates expression trees over 32-bit words. The action functions create the nodes
 * for the parser; BitsValue then descends recursively from operator to operands, with TBitsSimpl
 * turning real numbers into words at the leaves. TBitsCalc is the way back: it cuts a word to a
 * width and returns it as a real.
 */
#include "QNodes_BitExpr.h"

#include "Errors.h"
#include "FloatPolicy.h"

#include <stdexcept>

namespace qarven {

namespace {

constexpr uint32_t AllBits = 0xFFFFFFFFu;
constexpr int32_t WordWidth = 32;

// The cast is unchecked: the node must be a TBitsArithm.
uint32_t wordOf(TNode* node) { return static_cast<TBitsArithm*>(node)->BitsValue(); }

uint32_t shifted(uint32_t word, uint32_t by, bool left)
{
    // C++ leaves a shift by the full width or more undefined, so it is settled here; TBitsCalc
    // relies on the 0 for width 32.
    if (by >= WordWidth)
        return 0;
    return left ? word << by : word >> by;
}

// Bit nodes stand where their first operand does.
template <class NodeClass>
TNode* atFirstArgument(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[0]->Pos, args, count, data);
}

}  // namespace

uint32_t TBitsSimpl::BitsValue()
{
    // The range check comes before the rounding, which needs 64 bits because the upper bound
    // exceeds int32_t.
    return static_cast<uint32_t>(RoundToInt64(GetRealInRange(Child(0), 0, AllBits)));
}

uint32_t TBitsNot::BitsValue() { return ~wordOf(Child(0)); }

uint32_t TBitsOR::BitsValue()
{
    // Separate statements fix the order of evaluation, which a single expression such as a | b
    // would leave to the compiler.
    const uint32_t a = wordOf(Child(0));
    const uint32_t b = wordOf(Child(1));
    switch (Kind.value) {
    case 1:
        return a | b;
    case 2:
        return a ^ b;
    case 3:
        return a + b;
    default:
        return a - b;
    }
}

uint32_t TBitsAnd::BitsValue()
{
    const uint32_t a = wordOf(Child(0));
    const uint32_t b = wordOf(Child(1));
    switch (Kind.value) {
    case 1:
        return a & b;
    case 2:
        return shifted(a, b, true);
    case 3:
        return shifted(a, b, false);
    case 4:
        return a * b;
    default:
        if (b == 0)
            throw std::domain_error("Division by zero");
        return a / b;
    }
}

long double TBitsCalc::GetReal()
{
    const int32_t width = RoundToInt32(GetRealInRange(Child(1), 1, WordWidth));
    // Width 8 shifts to 0xFFFFFF00, whose complement 0xFF keeps the low byte; width 32 shifts to
    // 0, whose complement keeps the whole word.
    const uint32_t mask = ~shifted(AllBits, static_cast<uint32_t>(width), true);
    return wordOf(Child(0)) & mask;
}

TNode* BitsSimpl(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirstArgument<TBitsSimpl>(text, args, count, data); }
TNode* BitsNot(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirstArgument<TBitsNot>(text, args, count, data); }
TNode* BitsOR(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirstArgument<TBitsOR>(text, args, count, data); }
TNode* BitsAnd(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirstArgument<TBitsAnd>(text, args, count, data); }
TNode* BitsCalc(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirstArgument<TBitsCalc>(text, args, count, data); }

TNode* CheckBits(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count < 1)
        return nullptr;
    // The comparison below is exact, so 8.5 is no match.
    const long double width = args[0]->GetReal();
    return width == 8 || width == 16 || width == 32 ? args[0] : nullptr;
}

}  // namespace qarven
