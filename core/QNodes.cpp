/*
 * Supplies the behaviour that the node families share: assignment through the address a node's
 * GetRef returns, the values of keyword and colour nodes, and the range and keyword checks. A
 * failed check first stores its details in the shared error state (bounds and value, or the
 * expected keywords) and then raises the error. Keyword indexes count from 1, which leaves 0 to
 * mean that no index was fixed while parsing.
 */
#include "QNodes.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "GrammarEngine.h"
#include "QArg_Complex.h"

#include <cmath>

namespace qarven {

namespace {

[[noreturn]] void rangeError(const TNode& node, long double lo, long double hi, long double value)
{
    ErrorStateRecord& state = ErrorState();
    state.errorValue1 = lo;
    state.errorValue2 = hi;
    state.errorValue3 = value;
    RaiseError(*node.Text, node.Pos + 1, 18);
}

// Colour constants of the GUI toolkit the applications were written for; system colours carry the top bit.
constexpr NamedColor colorTable[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clActiveBorder", 0x8000000A}, {"clActiveCaption", 0x80000002}, {"clAppWorkSpace", 0x8000000C},
    {"clBackground", 0x80000001}, {"clBtnFace", 0x8000000F}, {"clBtnHighlight", 0x80000014},
    {"clBtnShadow", 0x80000010}, {"clBtnText", 0x80000012}, {"clCaptionText", 0x80000009},
    {"clDefault", 0x20000000}, {"clGrayText", 0x80000011}, {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E}, {"clInactiveBorder", 0x8000000B}, {"clInactiveCaption", 0x80000003},
    {"clInactiveCaptionText", 0x80000013}, {"clInfoBk", 0x80000018}, {"clInfoText", 0x80000017},
    {"clMenu", 0x80000004}, {"clMenuText", 0x80000007}, {"clNone", 0x1FFFFFFF}, {"clScrollBar", 0x80000000},
    {"cl3DDkShadow", 0x80000015}, {"cl3DLight", 0x80000016}, {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006}, {"clWindowText", 0x80000008},
};

}  // namespace

// GetRef is untyped, so a derived class must return the address of a long double or override this
// method.
void TRLeftNode::AssignReal(long double value) { *static_cast<long double*>(GetRef()) = value; }

void TRLeftNode::CheckRange(long double value, long double lo, long double hi) const
{
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
    // rejected as well.
    if (!(lo <= value && value <= hi))
        rangeError(*this, lo, hi, value);
}

void TSLeftNode::AssignString(std::string value) { *static_cast<std::string*>(GetRef()) = std::move(value); }

void TComplLeftNode::CplValue(TComplex& out) { out = *static_cast<TComplex*>(GetRef()); }

void TComplLeftNode::CplAssign(const TComplex& value) { *static_cast<TComplex*>(GetRef()) = value; }

void TSLeftConst::AssignString(std::string value)
{
    // FEqs sets FixedIndex once a literal has been looked up; from then on value is ignored and
    // the search is skipped.
    Index = FixedIndex > 0 ? FixedIndex : KeywordIndex(*Text, Pos, value, *Kind.keywords);
}

long double TKeyWord::GetReal()
{
    // With FixedIndex at 0 the child string is evaluated and searched for again on each call.
    if (FixedIndex > 0)
        return FixedIndex;
    return KeywordIndex(*Text, Pos, StringOf(Child(0)), *Kind.keywords);
}

// The cast to a signed type makes the system colours negative: clWindow, 0x80000005, yields
// -2147483643.
long double TQvColorNode::GetReal() { return static_cast<int32_t>(colorTable[Index].value); }

void TQvColorNode::GetString(std::string& out) { out = colorTable[Index].identifier; }

long double TColorNode::GetReal()
{
    TNode* group = Child(0);
    if (group->Kind.value == 1) {
        const auto rgb = static_cast<uint32_t>(RoundToInt32(GetRealInRange(group->Child(0), 0, 16777215)));
        // Swaps red and blue, because colour values hold red in the lowest byte (clRed is
        // 0x0000FF): 0xFF8000 becomes 0x0080FF.
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    // No range check here, so negative system colours pass through; a fraction of one half goes to
    // the even neighbour.
    if (group->Kind.value == 2)
        return RoundHalfEven(group->Child(0)->GetReal());
    return 0;
}

const NamedColor* ColorTable() { return colorTable; }
int ColorTableSize() { return static_cast<int>(std::size(colorTable)); }

long double GetRealInRange(TNode* node, long double lo, long double hi)
{
    // Evaluated once and kept, so the value that was checked is the one returned. It comes back
    // unrounded; callers that need an integer round it themselves.
    const long double value = node->GetReal();
    if (!(lo <= value && value <= hi))
        rangeError(*node, lo, hi, value);
    return value;
}

long double GetRealBetween(TNode* node, long double a, long double b)
{
    return GetRealInRange(node, a > b ? b : a, a >= b ? a : b);
}

int32_t KeywordIndex(const std::string& text, int32_t pos, const std::string& s, const KeywordList& list)
{
    // The comparison is exact, including case, and the first match wins. The function needs no
    // return after the loop because ReportKeywordExpected does not return.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == s)
            return static_cast<int32_t>(i + 1);
    ReportKeywordExpected(text, pos, list);
}

// An n of 0 wraps to a huge size_t, so at() throws std::out_of_range for it just as for an n
// beyond the list.
const std::string& KeywordAt(int32_t n, const KeywordList& list) { return list.at(static_cast<size_t>(n - 1)); }

void ReportKeywordExpected(const std::string& text, int32_t pos, const KeywordList& list)
{
    ErrorStateRecord& state = ErrorState();
    // The expected names have a fixed capacity: keywords past MaxExpected are left out of the
    // report, and expectedCount counts only the stored ones.
    const size_t count = std::min(list.size(), static_cast<size_t>(ErrorStateRecord::MaxExpected));
    for (size_t i = 0; i < count; ++i)
        state.expectedNames[i] = "\"" + list[i] + "\"";
    state.expectedCount = static_cast<int32_t>(count);
    RaiseError(text, pos, 253);
}

void RaiseNestedParseError(const std::string& text)
{
    RecordFailedParse(text);
    throw EQarvenError(TransMessage);
}

std::string StringOf(TNode* node)
{
    std::string s;
    node->GetString(s);
    return s;
}

}  // namespace qarven
