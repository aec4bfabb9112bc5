// Bit expressions: arithmetic on unsigned 32-bit words, wrapping modulo 2^32, the first operand evaluated
// before the second.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// A numeric operand in [0, 4294967295] (error 18 outside), rounded to a word.
class TBitsSimpl : public TBitsArithm {
public:
    using TBitsArithm::TBitsArithm;
    uint32_t BitsValue() override;
};

class TBitsNot : public TBitsArithm {
public:
    using TBitsArithm::TBitsArithm;
    uint32_t BitsValue() override;
};

// Kind 1 or, 2 exclusive or, 3 addition, 4 subtraction.
class TBitsOR : public TBitsArithm {
public:
    using TBitsArithm::TBitsArithm;
    uint32_t BitsValue() override;
};

// Kind 1 and, 2 shift left, 3 logical shift right (0 for shifts of 32 or more), 4 multiplication, 5 unsigned
// division (by 0 a foreign error, as the processor's integer fault is).
class TBitsAnd : public TBitsArithm {
public:
    using TBitsArithm::TBitsArithm;
    uint32_t BitsValue() override;
};

// Children: a bit expression, a width in [1, 32] (read first): the word's low bits of that width.
class TBitsCalc : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(BitsSimpl)
QARVEN_ACTION(BitsNot)
QARVEN_ACTION(BitsOR)
QARVEN_ACTION(BitsAnd)
QARVEN_ACTION(BitsCalc)
// Parse-time check: the argument itself when its value is 8, 16 or 32, else no match.
QARVEN_ACTION(CheckBits)
#undef QARVEN_ACTION

}  // namespace qarven
