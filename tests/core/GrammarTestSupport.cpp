/*
 * Supplies the test actions and the helpers that compile, load and run small grammars.
 * RegisterTestActions binds functions to the names used in the grammars, and the engine calls them
 * with the text, the position, the collected nodes and the user data. Scanning actions consume
 * text, combining ones only wrap their arguments, and the raising ones throw. TestParse runs one
 * parse and on destruction frees whatever the shared parse record lists at that moment, so one
 * should be gone before the next is made.
 */
#include "GrammarTestSupport.h"

#include "Errors.h"

#include <stdexcept>

namespace qarven::test {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <bool (*Accept)(char)>
TNode* scan(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    const int32_t start = pos;
    // No length check is needed: at the end of the text the string yields a null character, which
    // neither test accepts. For "12" at position 1 pos ends at 3 and two characters are taken.
    while (Accept((*text)[static_cast<size_t>(pos - 1)]))
        ++pos;
    // Returning null with pos unmoved tells the engine that nothing fits here.
    if (pos == start)
        return nullptr;
    return new ShowNode(text->substr(static_cast<size_t>(start - 1), static_cast<size_t>(pos - start)), text, start,
                        args, count, data);
}

template <const char* Name>
TNode* combine(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    std::string show = Name;
    show += "(";
    for (int32_t i = 0; i < count; ++i)
        show += (i ? "," : "") + Show(args[i]);
    // Keywords win over a number, and a number of 0 is not shown. One argument "1" with the number
    // 3 would give "Node(1;#3)".
    if (data.keywords)
        show += (count ? ";" : "") + std::to_string(data.keywords->size()) + " keywords";
    else if (data.value)
        show += (count ? ";" : "") + std::string("#") + std::to_string(data.value);
    return new ShowNode(show + ")", text, pos, args, count, data);
}

constexpr char plusName[] = "Plus", multName[] = "Mult", nodeName[] = "Node";

TNode* raiseMessage(const SourceText&, int32_t& pos, TNode**, int32_t, TUserData)
{
    throw std::runtime_error("bad value");
}

TNode* raiseRecorded(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData)
{
    RaiseError(*text, pos, 99);
}

TNode* nested(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData)
{
    if ((*text)[static_cast<size_t>(pos - 1)] != '[')
        return nullptr;
    // pos counts from 1, so used as an index it already points behind the "[". In "1 [(2)]" pos is
    // 3 and close is 6, which cuts out "(2)" and leaves pos at 8, behind the "]".
    const size_t close = text->find(']', static_cast<size_t>(pos));
    auto inner = std::make_shared<const std::string>(text->substr(static_cast<size_t>(pos), close - static_cast<size_t>(pos)));
    int32_t innerPos = 1;
    TNode* node = ParseText(inner, innerPos, Par1);
    // Par1 must build a node, as a match of keywords alone also gives null and would count as a
    // failure here.
    if (!node)
        throw std::runtime_error(TransMessage);
    pos = static_cast<int32_t>(close) + 2;
    return node;
}

}  // namespace

std::string Show(const TNode* node)
{
    if (!node)
        return "none";
    auto* shown = dynamic_cast<const ShowNode*>(node);
    return shown ? shown->show : "?";
}

void RegisterTestActions()
{
    // Clearing has to come first, or it would wipe out the names registered below.
    ClearRegistry();
    RegisterGrammarObjects();
    RegisterName(&scan<isDigit>, "CheckNumber");
    RegisterName(&scan<isLetter>, "CheckName");
    RegisterName(&combine<plusName>, "Plus");
    RegisterName(&combine<multName>, "Mult");
    RegisterName(&combine<nodeName>, "Node");
    RegisterName(&raiseMessage, "FEqs");
    RegisterName(&raiseRecorded, "FEqv");
    RegisterName(&nested, "Element");
}

void LoadTestGrammar(const std::string& source)
{
    const auto compiled = grammarc::CompileGrammar({{"test.grm", source}}, /*lint=*/false);
    for (const auto& fault : compiled.faults)
        ADD_FAILURE() << fault.describe();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(LoadSyntaxBytes(compiled.syntaxFile), 1) << ParseMessage();
}

TestParse::TestParse(const std::string& text, TMetaNode* entry, int32_t start) : pos(start)
{
    result = ParseText(std::make_shared<const std::string>(text), pos, entry);
}

TestParse::~TestParse()
{
    // The result and every further node of a parse are the caller's; leftovers of a failed parse too.
    for (int32_t i = 0; i < ParseLeftoverCount(); ++i)
        delete ParseLeftovers()[i];
    // The pointers are dead after the loop and must not be found by the next reader of the record.
    CurrentParseRecord().Leftovers.Clear();
}

}  // namespace qarven::test
