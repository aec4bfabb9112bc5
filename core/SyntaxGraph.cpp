/*
 * Turns the bytes of a syntax file into a linked graph of grammar nodes and points the global
 * grammar objects at the nodes bound to them. The bytes hold a string table, a node count and then
 * tagged records, which are read in one pass; links between nodes stay numbers until the pass is
 * over and are then turned into pointers. Names are looked up in the registry, so it has to be
 * filled before a load. A format error undoes the whole load.
 */
#include "SyntaxGraph.h"

#include "GrammarEngine.h"
#include "ModalService.h"
#include "NameRegistry.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qarven {

// GrammarNames.def is included with the object macro defining one global pointer per name and the
// action macro expanding to nothing; UnloadSyntax includes the same list to null them.
#define QARVEN_GRAMMAR_OBJECT(name) TMetaNode* name = nullptr;
#define QARVEN_GRAMMAR_ACTION(name, folder)
#include "GrammarNames.def"
#undef QARVEN_GRAMMAR_OBJECT
#undef QARVEN_GRAMMAR_ACTION

namespace {

TPColl<TMetaNode>& nodeTable()
{
    static TPColl<TMetaNode> table;
    return table;
}

std::vector<std::string>& stringTable()
{
    static std::vector<std::string> table;
    return table;
}

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Node links are kept as numbers until every record has been read.
struct PendingLinks {
    uint16_t successor = 0, alternative = 0, entry = 0;
    std::vector<uint16_t> args;
};

class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    uint8_t byte()
    {
        if (atEnd())
            throw FormatError("the syntax file ends inside a record");
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint16_t word()
    {
        // Low byte first: the bytes 34 12 give 0x1234. Reading the low byte in a statement of its
        // own fixes the order of the two reads.
        uint16_t low = byte();
        return static_cast<uint16_t>(low | (byte() << 8));
    }
    std::string text(size_t length)
    {
        // at_ never passes the size, so this subtraction can't wrap below zero.
        if (bytes_.size() - at_ < length)
            throw FormatError("the syntax file ends inside a string");
        std::string s = bytes_.substr(at_, length);
        at_ += length;
        return s;
    }

private:
    // Only a reference, so the bytes have to outlive the reader.
    const std::string& bytes_;
    size_t at_ = 0;
};

// Indexes count from 1, and 0 is an error here rather than a sign for no string.
const std::string& stringAt(uint16_t index)
{
    if (index == 0 || index > stringTable().size())
        throw FormatError("string index out of range: " + std::to_string(index));
    return stringTable()[index - 1u];
}

// Ends a line at CR, LF or the pair CR LF: "a\r\n\nb" gives a, an empty line and b. A line break
// at the very end adds no empty line.
KeywordList splitLines(const std::string& text)
{
    KeywordList lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

TPointer* registered(const std::string& name, GrammarNameKind kind)
{
    TPointer* entry = FindRegistered(name);
    if (!entry)
        throw FormatError("Unregistered identifier: \"" + name + "\"");
    if (entry->kind() != kind)
        throw FormatError(std::string(kind == GrammarNameKind::Action ? "not an action: \"" : "not a grammar object: \"") +
                          name + "\"");
    return entry;
}

void readGraph(const std::string& bytes)
{
    Reader in(bytes);
    const uint16_t stringCount = in.word();
    stringTable().reserve(stringCount);
    for (uint16_t i = 0; i < stringCount; ++i)
        stringTable().push_back(in.text(in.word()));

    const uint16_t nodeCount = in.word();
    nodeTable().SetCount(nodeCount);
    // Slot 0 stays unused so that links[k] belongs to node k. The vector is never resized, so the
    // references newNode returns stay valid.
    std::vector<PendingLinks> links(nodeCount + 1u);
    uint16_t counter = 0;

    // Nodes get their numbers from the order of their records. A refused node is deleted here
    // because the table, from which UnloadSyntax frees nodes, doesn't have it yet.
    auto newNode = [&](TMetaNode* node) -> PendingLinks& {
        if (counter == nodeCount) {
            delete node;
            throw FormatError("more node records than the file announces");
        }
        nodeTable().Put(++counter, node);
        return links[counter];
    };

    while (!in.atEnd()) {
        const uint8_t tag = in.byte();
        if (tag == SyntaxTag::End)
            break;
        switch (tag) {
        case SyntaxTag::Empty: {
            PendingLinks& l = newNode(new TMetaSymbol);
            in.word();  // not used
            l.alternative = in.word();
            l.successor = in.word();
            break;
        }
        case SyntaxTag::Block: {
            auto* node = new TMetaBlock;
            PendingLinks& l = newNode(node);
            node->Name = stringAt(in.word());
            l.alternative = in.word();
            l.successor = in.word();
            l.entry = in.word();
            break;
        }
        case SyntaxTag::Terminal: {
            auto* node = new TMetaChars;
            PendingLinks& l = newNode(node);
            node->Name = stringAt(in.word());
            l.alternative = in.word();
            l.successor = in.word();
            node->Keyword = stringAt(in.word());
            break;
        }
        case SyntaxTag::Action: {
            auto* node = new TMetaFnc;
            PendingLinks& l = newNode(node);
            node->Name = stringAt(in.word());
            l.alternative = in.word();
            l.successor = in.word();
            const std::string& actionName = stringAt(in.word());
            if (node->Name.empty())
                node->Name = actionName;
            node->Action = registered(actionName, GrammarNameKind::Action)->Action;
            const std::string& keywordText = stringAt(in.word());
            const uint8_t userByte = in.byte();
            if (!keywordText.empty()) {
                node->Keywords = splitLines(keywordText);
                // Points at the node's own member, so it is valid as long as the node lives at its
                // address.
                node->UserData.keywords = &node->Keywords;
            } else {
                node->UserData.value = userByte;
            }
            const uint16_t argCount = in.word();
            l.args.reserve(argCount);
            for (uint16_t i = 0; i < argCount; ++i)
                l.args.push_back(in.word());
            break;
        }
        case SyntaxTag::Binding: {
            const uint16_t number = in.word();
            TPointer* entry = registered(stringAt(in.word()), GrammarNameKind::Object);
            if (number > nodeCount)
                throw FormatError("binding names node " + std::to_string(number) + " of " + std::to_string(nodeCount));
            // Only a node record that stands before the binding is there to bind.
            *entry->Object = number ? nodeTable().At(number) : nullptr;
            break;
        }
        default:
            break;  // a record of any other tag carries nothing
        }
    }
    if (counter < nodeCount)
        throw FormatError("fewer node records than the file announces");

    // Every node exists by now, so links may lead forward or back; 0 gives a null link.
    auto node = [&](uint16_t number) -> TMetaNode* {
        if (number > nodeCount)
            throw FormatError("node number out of range: " + std::to_string(number));
        return number ? nodeTable().At(number) : nullptr;
    };
    for (uint16_t k = 1; k <= nodeCount; ++k) {
        TMetaNode* n = nodeTable().At(k);
        n->Alternative = node(links[k].alternative);
        n->Successor = node(links[k].successor);
        if (n->Kind == 'b')
            static_cast<TMetaBlock*>(n)->Entry = node(links[k].entry);
        else if (n->Kind == 'f')
            for (uint16_t a : links[k].args)
                static_cast<TMetaFnc*>(n)->ArgNodes.push_back(node(a));
    }
}

}  // namespace

// Returns 1, or -1 with the reason in the parse record's Message. The tables are emptied first
// because reading appends strings to them, and again after a format error so that no half-linked
// graph or bound object stays behind.
int LoadSyntaxBytes(const std::string& bytes)
{
    UnloadSyntax();
    try {
        readGraph(bytes);
    } catch (const FormatError& e) {
        UnloadSyntax();
        CurrentParseRecord().Message = e.what();
        return -1;
    }
    return 1;
}

// A file that can't be opened leaves the graph loaded before in place, whereas bad contents leave
// none and show no box here.
int LoadSyntaxFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Modal().MessageBox("  Critical error!!!\n\nCan't load file\n" + path, "");
        return -1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return LoadSyntaxBytes(bytes);
}

// The objects are nulled as they point at nodes about to be deleted. The nodes must be deleted
// before Clear empties the table that is used to find them.
void UnloadSyntax()
{
#define QARVEN_GRAMMAR_OBJECT(name) name = nullptr;
#define QARVEN_GRAMMAR_ACTION(name, folder)
#include "GrammarNames.def"
#undef QARVEN_GRAMMAR_OBJECT
#undef QARVEN_GRAMMAR_ACTION
    for (int32_t k = 1; k <= nodeTable().Count(); ++k)
        delete nodeTable().At(k);
    nodeTable().Clear();
    stringTable().clear();
}

const TPColl<TMetaNode>& SyntaxNodes() { return nodeTable(); }

}  // namespace qarven
