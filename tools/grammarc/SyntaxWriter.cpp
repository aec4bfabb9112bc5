/*
 * Produces the binary syntax file and a readable dump from the same graph. The writer encodes the
 * node records and bindings into a buffer first, collecting strings as it meets them, and only
 * then puts the finished string table and node count in front. Faults do not stop it, so a caller
 * must look at the diagnostics before using the bytes.
 */
#include "SyntaxWriter.h"

#include "SyntaxGraph.h"

#include <map>
#include <sstream>

namespace qarven::grammarc {

namespace {

// Counts, lengths and node numbers take two bytes in the file, which makes this the largest value
// they can hold.
constexpr size_t Limit16 = 65535;

class Writer {
public:
    // Interned first, this string gets number 1 ahead of those from the graph.
    Writer(std::vector<Diagnostic>& diagnostics) : diagnostics_(diagnostics) { intern(""); }

    // Gives equal strings one number, counted from 1 in order of first use: the third distinct
    // string gets 3. That order is also the order of the table in the file.
    uint16_t intern(const std::string& s)
    {
        if (auto it = index_.find(s); it != index_.end())
            return it->second;
        if (s.size() > Limit16)
            fault("a string of " + std::to_string(s.size()) + " bytes is longer than the syntax file allows");
        // Tested before the push: with 65535 strings held, the next number would no longer fit in
        // 16 bits.
        if (strings_.size() >= Limit16)
            fault("more than 65535 strings");
        strings_.push_back(s);
        return index_[s] = static_cast<uint16_t>(strings_.size());
    }

    void fault(const std::string& message) { diagnostics_.push_back({{"Qarven.syn", 0}, message}); }

    void byte(std::string& out, unsigned v) { out += static_cast<char>(v & 0xFF); }
    // Low byte first: 259 is written as 3, 1. Higher bits are dropped, which is why the limits are
    // checked separately.
    void word(std::string& out, size_t v)
    {
        byte(out, static_cast<unsigned>(v));
        byte(out, static_cast<unsigned>(v >> 8));
    }

    std::string write(const CompiledGraph& graph)
    {
        // This one test also covers the successors, alternatives, entries and arguments below, as
        // they are node numbers.
        if (static_cast<size_t>(graph.count()) > Limit16)
            fault("more than 65535 nodes");
        std::string records;
        // A record does not hold its own number; its position gives it, so nodes must be written
        // in order and without gaps.
        for (int k = 1; k <= graph.count(); ++k) {
            const GraphNode& n = graph.nodes[static_cast<size_t>(k)];
            switch (n.kind) {
            case 'm':
                byte(records, SyntaxTag::Empty);
                // An empty node has no name, but the word is still written so that all node
                // records begin alike: tag, name, alternative, successor.
                word(records, 0);
                break;
            case 'b':
                byte(records, SyntaxTag::Block);
                word(records, intern(n.name));
                break;
            case 's':
                byte(records, SyntaxTag::Terminal);
                word(records, intern(n.name));
                break;
            default:
                byte(records, SyntaxTag::Action);
                word(records, intern(n.name));
                break;
            }
            word(records, static_cast<size_t>(n.alternative));
            word(records, static_cast<size_t>(n.successor));
            // What follows the common part depends on the kind; an empty node ends here.
            if (n.kind == 'b') {
                word(records, static_cast<size_t>(graph.entryOf(n)));
            } else if (n.kind == 's') {
                word(records, intern(n.keyword));
            } else if (n.kind == 'f') {
                word(records, intern(n.action));
                // The keywords travel as one string with a line end after each, the last included:
                // a and b become a\r\nb\r\n.
                std::string list;
                for (const std::string& k : n.keywords)
                    list += k + "\r\n";
                word(records, intern(list));
                byte(records, static_cast<unsigned>(n.userByte));
                if (n.args.size() > Limit16)
                    fault("an action with more than 65535 arguments");
                word(records, n.args.size());
                for (int a : n.args)
                    word(records, static_cast<size_t>(a));
            }
        }
        // Bindings come after every node, so each names a node that stands before it.
        for (const Binding& b : graph.bindings) {
            byte(records, SyntaxTag::Binding);
            word(records, static_cast<size_t>(b.node));
            word(records, intern(b.object));
        }
        byte(records, SyntaxTag::End);

        std::string out;
        // Has to come after all the records, since each of them may still have added strings.
        word(out, strings_.size());
        for (const std::string& s : strings_) {
            word(out, s.size());
            out += s;
        }
        // Counts nodes only; bindings are not included and run up to the End tag.
        word(out, static_cast<size_t>(graph.count()));
        return out + records;
    }

private:
    std::vector<Diagnostic>& diagnostics_;
    std::vector<std::string> strings_;
    std::map<std::string, uint16_t> index_;
};

// Escapes line breaks so that each node stays on one line of the dump; other characters pass
// unchanged.
std::string printable(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string WriteSyntaxFile(const CompiledGraph& graph, std::vector<Diagnostic>& diagnostics)
{
    return Writer(diagnostics).write(graph);
}

std::string DumpGraph(const Grammar& grammar, const CompiledGraph& graph)
{
    std::ostringstream out;
    int rule = -1;
    for (int k = 1; k <= graph.count(); ++k) {
        const GraphNode& n = graph.nodes[static_cast<size_t>(k)];
        // A heading is printed whenever the rule changes, so a rule appears once as long as its
        // nodes stand together.
        if (n.rule != rule) {
            rule = n.rule;
            const Rule& r = grammar.rules[static_cast<size_t>(rule)];
            out << "rule " << r.name << " (entry " << graph.ruleEntry[static_cast<size_t>(rule)] << ")\n";
        }
        out << "  " << k << ' ' << n.kind << " succ=" << n.successor << " alt=" << n.alternative;
        switch (n.kind) {
        case 's':
            out << " \"" << printable(n.keyword) << '"';
            break;
        case 'b':
            out << " call " << grammar.rules[static_cast<size_t>(n.calledRule)].name << " (entry " << graph.entryOf(n) << ')';
            break;
        case 'f': {
            out << ' ' << n.action << " args=[";
            for (size_t a = 0; a < n.args.size(); ++a)
                out << (a ? "," : "") << n.args[a];
            out << ']';
            // Keywords take precedence over the user byte, and a byte of 0 is not shown.
            if (!n.keywords.empty()) {
                out << " keywords={";
                for (size_t i = 0; i < n.keywords.size(); ++i)
                    out << (i ? " " : "") << '"' << printable(n.keywords[i]) << '"';
                out << '}';
            } else if (n.userByte) {
                out << " data=" << n.userByte;
            }
            break;
        }
        default:
            break;
        }
        if (!n.name.empty())
            out << " as \"" << printable(n.name) << '"';
        out << '\n';
    }
    for (const Binding& b : graph.bindings)
        out << "bind " << b.object << " = " << b.node << '\n';
    return out.str();
}

}  // namespace qarven::grammarc
