/*
 * Parses text by walking a linked syntax graph: a matched node leads to its Successor, a failed
 * one to its Alternative, and an earlier choice is not taken back. Actions build nodes on a result
 * stack and take the newest ones as arguments; a parallel stack remembers which grammar node
 * produced each. ParseText gives every walk its own record and installs it only at the end,
 * because an action may run a nested parse that replaces the current one. The accessors read the
 * current record, so what they return holds only until a later parse replaces it.
 */
#include "GrammarEngine.h"

#include <algorithm>
#include <stdexcept>

namespace qarven {

namespace {

std::unique_ptr<TProcessRecord>& currentRecord()
{
    // Starts with an empty record, so the accessors work before the first parse.
    static std::unique_ptr<TProcessRecord> record = std::make_unique<TProcessRecord>();
    return record;
}

// Leaves all nested blocks at once; ParseText catches it and stores the message in the record.
struct ESyntaxError {
    std::string message;
};
// Stands for an action that failed with TransMessage: the current record already describes the
// fault, so ParseText keeps that one and drops its own.
struct ETransError {};

bool isAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isWordStart(unsigned char c) { return isAsciiLetter(c) || c == '_'; }
bool isWordChar(unsigned char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }

// The state of one parse.
class Walker {
public:
    Walker(const SourceText& text, int32_t& pos, TProcessRecord& record)
        : text_(text), s_(*text), pos_(pos), record_(record)
    {
    }

    // Gives false only when nothing matched, so that the caller can try an alternative. A failure
    // after a match throws instead, since the matched part cannot be undone: in a chain of A then
    // B without alternatives, a text with neither gives false, and A without B is a syntax error.
    bool walk(TMetaNode* node)
    {
        skipBlanks();
        bool matched = false;
        bool lastFailed = false;
        while (node) {
            if (tryNode(node)) {
                matched = true;
                lastFailed = false;
                if (record_.ExpectedCount > 0 && pos_ > record_.ErrorPos)
                    record_.ExpectedCount = 0;  // progress past the last failure forgets it
                node = node->Successor;
                skipBlanks();
            } else {
                lastFailed = true;
                if (record_.ExpectedCount < TProcessRecord::MaxExpected)
                    record_.ExpectedNodes[static_cast<size_t>(record_.ExpectedCount++)] = node;
                record_.ErrorPos = pos_;
                node = node->Alternative;
            }
        }
        if (lastFailed && matched) {
            record_.ErrorPos = pos_;
            throw ESyntaxError{"Invalid symbol"};
        }
        return matched;
    }

    TPColl<TNode> results;

private:
    unsigned char at(int32_t p) const
    {
        // The 0 outside the text lets callers look ahead without a bounds test and stops the loops
        // of skipBlanks.
        return p >= 1 && static_cast<size_t>(p) <= s_.size() ? static_cast<unsigned char>(s_[static_cast<size_t>(p - 1)]) : 0;
    }

    void skipBlanks()
    {
        for (;;) {
            while (at(pos_) >= 1 && at(pos_) <= 32)
                ++pos_;
            if (at(pos_) != '/' || at(pos_ + 1) != '/')
                return;
            // A comment runs to the next CR LF pair; a lone LF does not end it.
            while (at(pos_) != 0 && !(at(pos_) == '\r' && at(pos_ + 1) == '\n'))
                ++pos_;
        }
    }

    bool tryNode(TMetaNode* node)
    {
        switch (node->Kind) {
        case 'm':
            return true;
        case 's':
            return matchTerminal(static_cast<TMetaChars*>(node)->Keyword);
        case 'b':
            return callBlock(static_cast<TMetaBlock*>(node));
        default:
            // Every kind not listed above is cast to an action node without a check, so Kind has
            // to agree with the node's real type.
            return callAction(static_cast<TMetaFnc*>(node));
        }
    }

    bool matchTerminal(const std::string& keyword)
    {
        const size_t start = static_cast<size_t>(pos_ - 1);
        // The test of start comes before the subtraction, which would wrap round for a position
        // past the end.
        if (keyword.empty() || start > s_.size() || s_.size() - start < keyword.size())
            return false;
        if (s_.compare(start, keyword.size(), keyword) != 0)
            return false;
        const int32_t after = pos_ + static_cast<int32_t>(keyword.size());
        // The keyword "if" fails on "iffy" but matches "if("; a keyword such as "(" is not tested
        // this way.
        if (isWordStart(static_cast<unsigned char>(keyword[0])) && isWordChar(at(after)))
            return false;  // a word keyword never matches the start of a longer identifier
        pos_ = after;
        return true;
    }

    bool callBlock(TMetaBlock* block)
    {
        const int32_t keptExpected = record_.ExpectedCount;
        const int32_t keptBase = base_;
        // Actions inside the block cannot take results that were there before it.
        base_ = results.Count() + 1;
        bool matched;
        try {
            matched = walk(block->Entry);
        } catch (...) {
            base_ = keptBase;
            throw;
        }
        if (matched) {
            // What the block leaves now counts as its product, so an outer action finds these
            // nodes by listing the block in ArgNodes, not the nodes inside it.
            for (int32_t i = base_; i <= producers_.Count(); ++i)
                producers_.Put(i, block);
        } else if (!block->Name.empty()) {
            record_.ExpectedCount = keptExpected;  // listed under its name, not its inner alternatives
        }
        base_ = keptBase;
        return matched;
    }

    bool callAction(TMetaFnc* fnc)
    {
        // Walks back over the newest results whose producers the action accepts. With producers X,
        // E, E, base_ 2 and E accepted, first goes from 4 to 2 and the action gets the second and
        // third results.
        int32_t first = results.Count() + 1;
        while (first - 1 >= base_ &&
               std::find(fnc->ArgNodes.begin(), fnc->ArgNodes.end(), producers_.At(first - 1)) != fnc->ArgNodes.end())
            --first;
        const int32_t argCount = results.Count() - first + 1;
        TNode* result;
        try {
            result = fnc->Action(text_, pos_, results.Data() + (first - 1), argCount, fnc->UserData);
        } catch (const std::exception& e) {
            // The action's message replaces the list of expected symbols.
            record_.ExpectedCount = 0;
            record_.ErrorPos = pos_;
            if (std::string(e.what()) == TransMessage)
                throw ETransError{};
            throw ESyntaxError{std::string("Error: ") + e.what()};
        }
        // The arguments stay on the stack and pos_ is not put back, so an action that declines
        // must leave both as it found them.
        if (!result)
            return false;
        // Goes from the back so that the remaining indices stay valid. The walker loses sight of
        // the arguments here, so the action must have taken them over.
        for (int32_t i = results.Count(); i >= first; --i) {
            results.Remove(i);
            producers_.Remove(i);
        }
        results.Add(result);
        producers_.Add(fnc);
        return true;
    }

    const SourceText& text_;
    const std::string& s_;
    int32_t& pos_;
    TProcessRecord& record_;
    TPColl<TMetaNode> producers_;
    int32_t base_ = 1;
};

// Turns the expected nodes into distinct names, and ExpectedCount from a count of nodes into a
// count of names. Nodes for ";", a block named "term" and ";" again give two names. Unnamed blocks
// and actions add nothing.
void collectExpectedNames(TProcessRecord& record)
{
    int32_t names = 0;
    auto add = [&](const std::string& name) {
        if (std::find(record.ExpectedNames.begin(), record.ExpectedNames.begin() + names, name) ==
            record.ExpectedNames.begin() + names)
            record.ExpectedNames[static_cast<size_t>(names++)] = name;
    };
    for (int32_t i = 0; i < record.ExpectedCount; ++i) {
        TMetaNode* node = record.ExpectedNodes[static_cast<size_t>(i)];
        if (std::find(record.ExpectedNodes.begin(), record.ExpectedNodes.begin() + i, node) !=
            record.ExpectedNodes.begin() + i)
            continue;
        if (!node->Name.empty())
            add(node->Name);
        else if (node->Kind == 's')
            add("\"" + static_cast<TMetaChars*>(node)->Keyword + "\"");
    }
    record.ExpectedCount = names;
}

}  // namespace

TNode* ParseText(const SourceText& text, int32_t& pos, TMetaNode* entry)
{
    auto record = std::make_unique<TProcessRecord>();
    Walker walker(text, pos, *record);
    TNode* result = nullptr;
    bool own = true;
    try {
        if (walker.walk(entry)) {
            result = walker.results.Count() > 0 ? walker.results.At(1) : nullptr;
            // The list includes the returned node, which belongs to the caller.
            record->Leftovers.AddAll(walker.results);
        } else {
            record->ErrorPos = pos;
            record->Message = "Invalid symbol";
        }
    } catch (const ESyntaxError& e) {
        record->Leftovers.AddAll(walker.results);
        record->Message = e.message;
    } catch (const ETransError&) {
        TProcessRecord& nested = *currentRecord();
        nested.Leftovers.Clear();
        // Handed to the nested record, so that whoever frees the leftovers of the failed parse
        // reaches the outer nodes too.
        nested.Leftovers.AddAll(walker.results);
        own = false;
    } catch (...) {
        // Nothing else can reach the nodes built so far.
        walker.results.FreeItems();
        throw;
    }
    if (!own)
        return nullptr;
    // After a success the names stay unfilled, so they mean something only when no node came back.
    if (!result)
        collectExpectedNames(*record);
    currentRecord() = std::move(record);
    return result;
}

TProcessRecord& CurrentParseRecord() { return *currentRecord(); }
int32_t ParseErrorPos() { return currentRecord()->ErrorPos; }
const std::string& ParseMessage() { return currentRecord()->Message; }
const std::array<std::string, TProcessRecord::MaxExpected>& ParseExpectedNames() { return currentRecord()->ExpectedNames; }
int32_t ParseExpectedCount() { return currentRecord()->ExpectedCount; }
TNode* const* ParseLeftovers() { return currentRecord()->Leftovers.Data(); }
int32_t ParseLeftoverCount() { return currentRecord()->Leftovers.Count(); }

}  // namespace qarven
