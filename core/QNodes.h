// The node families every node class of the player derives from, the leaf nodes of the scanner, keyword
// and colour nodes, and the range and keyword checks that built-ins of every subsystem share.
#pragma once

#include "Node.h"

#include <cstdint>
#include <string>

namespace qarven {

class Tabl;
class Arrr;
struct TMatrixRec;
struct TComplex;

// Markers that the type-check actions test by class membership.
class TNumericNode : public TNode { public: using TNode::TNode; };
class TStringNode : public TNode { public: using TNode::TNode; };
class TCommandNode : public TNode { public: using TNode::TNode; };
class TBooleanNode : public TNode { public: using TNode::TNode; };
class TEnumNode : public TNode { public: using TNode::TNode; };
class TModuleNode : public TNode { public: using TNode::TNode; };

// An assignable real: GetRef is the address of a long double.
class TRLeftNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    virtual void AssignReal(long double value);
    // Raises error 18 one character behind the node unless lo <= value <= hi.
    void CheckRange(long double value, long double lo, long double hi) const;
};

// An assignable string: GetRef is the address of a std::string.
class TSLeftNode : public TStringNode {
public:
    using TStringNode::TStringNode;
    // By value: an assignment hands over the string it computed instead of copying it.
    virtual void AssignString(std::string value);
};

// A string target that stores the index of a keyword of its list (the list is in Kind).
class TSLeftConst : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void AssignString(std::string value) override;
    int32_t FixedIndex = 0;
    int32_t Index = 0;
};

class TTabNode : public TNode {
public:
    using TNode::TNode;
    virtual void EvaluateInto(Tabl& table) = 0;
};

class TArrayNode : public TNode {
public:
    using TNode::TNode;
    virtual void EvaluateInto(Arrr& array) = 0;
    uint8_t ElemKind = 0;  // 1 real, 2 string, 3 complex
};

class TArrArithm : public TNode {
public:
    using TNode::TNode;
    virtual void MatrixValue(TMatrixRec& out) = 0;
};

// A complex-valued node: the value comes out through out.
class TComplexArithm : public TNode {
public:
    using TNode::TNode;
    virtual void CplValue(TComplex& out) = 0;
};

// An assignable complex: GetRef is the address of a TComplex.
class TComplLeftNode : public TComplexArithm {
public:
    using TComplexArithm::TComplexArithm;
    void CplValue(TComplex& out) override;
    virtual void CplAssign(const TComplex& value);
};

class TBitsArithm : public TNode {
public:
    using TNode::TNode;
    virtual uint32_t BitsValue() = 0;
};

class TNmbNode : public TNode {
public:
    TNmbNode(const SourceText& text, int32_t pos, long double value)
        : TNode(text, pos, nullptr, 0, {1, nullptr}), Value(value)
    {
    }
    long double GetReal() override { return Value; }
    long double Value;
};

// A name or the contents of a string literal.
class TStrNode : public TNode {
public:
    TStrNode(const SourceText& text, int32_t pos, std::string value)
        : TNode(text, pos, nullptr, 0, {1, nullptr}), Value(std::move(value))
    {
    }
    void GetString(std::string& out) override { out = Value; }
    std::string Value;
};

// The index of a keyword: fixed while parsing when the keyword is a literal, else looked up at run time.
class TKeyWord : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override;
    int32_t FixedIndex = 0;
};

// One of the named colours of the colour table.
class TQvColorNode : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override;
    void GetString(std::string& out) override;
    int32_t Index = 0;
};

// A colour given as a number: 0xRRGGBB (Kind 1 of the grouping child) or a colour value as it is (Kind 2).
class TColorNode : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override;
};

struct NamedColor {
    const char* identifier;
    uint32_t value;
};
// The colour table, searched from index 0.
const NamedColor* ColorTable();
int ColorTableSize();

// The value of node when lo <= value <= hi; else error 18 one character behind the node.
long double GetRealInRange(TNode* node, long double lo, long double hi);
// The same with the bounds in either order.
long double GetRealBetween(TNode* node, long double a, long double b);

// The 1-based index of s in list; when absent, error 253 at text and pos with the list as the expected names.
int32_t KeywordIndex(const std::string& text, int32_t pos, const std::string& s, const KeywordList& list);
const std::string& KeywordAt(int32_t n, const KeywordList& list);
[[noreturn]] void ReportKeywordExpected(const std::string& text, int32_t pos, const KeywordList& list);

// After a nested parse of text failed: frees its leftovers, records code 1 or 107 at its stop position unless
// an error is pending, and raises EQarvenError with the message that makes the engine report the nested parse.
[[noreturn]] void RaiseNestedParseError(const std::string& text);

// The value of a node as a string, for callers that want it returned.
std::string StringOf(TNode* node);

}  // namespace qarven
