/*
 * Builds concatenated strings and substrings, and replaces part of a string variable. Positions
 * count from 1 and include both ends. Reading and assigning share selectedRange, which checks the
 * positions against the current length and turns them into a 0-based start and a length.
 */
#include "QNodes_Strings.h"

#include "Errors.h"
#include "FloatPolicy.h"

namespace qarven {

namespace {

struct Range {
    size_t first;  // 0-based
    size_t length;
};

// The range of characters that children 1 (and 2 with two indexes) select in s.
Range selectedRange(TNode& node, const std::string& s, bool twoIndexes)
{
    const auto length = static_cast<long double>(s.size());
    const long double i = GetRealInRange(node.Child(1), 1, length);
    const long double j = twoIndexes ? GetRealInRange(node.Child(2), i, length) : i;
    const int32_t first = RoundToInt32(i);
    const int32_t last = RoundToInt32(j);
    // For "abcdef" with indexes 2 and 4 this is {1, 3}, the characters "bcd". The second index is
    // at least the first, so the length is never 0.
    return {static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)};
}

std::string& targetString(TNode& node) { return *static_cast<std::string*>(node.Child(0)->GetRef()); }

}  // namespace

void TStringsNode::GetString(std::string& out)
{
    const std::string right = StringOf(Child(1));
    Child(0)->GetString(out);
    out += right;
}

void TSIntNode::GetString(std::string& out)
{
    const std::string& s = targetString(*this);
    const Range r = selectedRange(*this, s, Kind.value != 1);
    out = s.substr(r.first, r.length);
}

void TEqsIntNode::Execute()
{
    const Range r = selectedRange(*this, targetString(*this), Count() > 3);
    const std::string source = StringOf(Child(Count() - 1));
    // Evaluating the source may have shortened the variable: the range is checked again against it.
    std::string& target = targetString(*this);
    // first + length is the 1-based last position: characters 2 to 4 give 1 + 3 = 4, too far for a
    // target that is now 3 long.
    if (r.first + r.length > target.size()) {
        ErrorStateRecord& state = ErrorState();
        state.errorValue1 = 1;
        state.errorValue2 = static_cast<long double>(target.size());
        state.errorValue3 = static_cast<long double>(r.first + r.length);
        RaiseError(*Text, Pos + 1, 18);
    }
    // A source of another length moves the rest: "abcdef" with 2 to 4 replaced by "X" becomes
    // "aXef".
    if (source.size() == r.length)
        target.replace(r.first, r.length, source);
    else
        target.erase(r.first, r.length).insert(r.first, source);
}

TNode* FStrings(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return new TStringsNode(text, args[0]->Pos, args, count, data);
}

TNode* SIntNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return new TSIntNode(text, args[0]->Pos, args, count, data);
}

TNode* EqsIntNode(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return new TEqsIntNode(text, args[0]->Pos, args, count, data);
}

}  // namespace qarven
