/*
 * Turns the rules of a parsed grammar into one graph of numbered nodes, linked by successor (what
 * follows) and alternative (what else to try at this place). Node numbers start at 1, and 0 means
 * no node. The compile methods call each other along the nesting of the grammar; each takes the
 * number of the node that follows and returns the entry of what it built. Faults are collected
 * without stopping the work, so one run can report several.
 */
#include "CompiledGraph.h"

#include "NameRegistry.h"

#include <map>

namespace qarven::grammarc {

namespace {

// Compiles back to front: every element is compiled knowing the node that follows it.
class Builder {
public:
    // Only references are kept, and pendingArgs_ points into the grammar, so both arguments must
    // outlive the Builder.
    Builder(const Grammar& grammar, std::vector<Diagnostic>& diagnostics)
        : grammar_(grammar), diagnostics_(diagnostics)
    {
        graph_.ruleEntry.assign(grammar.rules.size(), 0);
    }

    // May run only once per Builder, as it moves the graph out at the end.
    CompiledGraph build()
    {
        checkRuleNames();
        for (size_t r = 0; r < grammar_.rules.size(); ++r) {
            rule_ = static_cast<int>(r);
            // Labels and open arguments belong to one rule; left standing, they would let an
            // action name elements of another rule.
            labels_.clear();
            pendingArgs_.clear();
            const Rule& rule = grammar_.rules[r];
            graph_.ruleEntry[r] = choice(rule.body, 0);
            // Has to wait for the whole body: in n:CheckName Node(n), Node is compiled first, when
            // n has no node yet.
            resolveArgs(rule);
            GrammarNameKind kind;
            if (SharedGrammarName(rule.name, &kind) && kind == GrammarNameKind::Object)
                graph_.bindings.push_back({graph_.ruleEntry[r], rule.name});
        }
        return std::move(graph_);
    }

private:
    void fault(const Location& where, const std::string& message) { diagnostics_.push_back({where, message}); }

    void checkRuleNames()
    {
        std::map<std::string, const Rule*> seen;
        for (const Rule& rule : grammar_.rules) {
            GrammarNameKind kind;
            if (SharedGrammarName(rule.name, &kind) && kind == GrammarNameKind::Action)
                fault(rule.where, "rule " + rule.name + " has the name of a grammar action");
            // A failed emplace leaves the first definition in the map, so the message can point to
            // it. Calls go to the first definition too, through ruleIndex.
            if (!seen.emplace(rule.name, &rule).second)
                fault(rule.where, "rule " + rule.name + " is defined twice (first at " + seen[rule.name]->where.describe() + ")");
        }
    }

    int add(GraphNode node, int successor)
    {
        node.successor = successor;
        node.rule = rule_;
        graph_.nodes.push_back(std::move(node));
        return graph_.count();
    }

    int emptyNode(int successor, const Location& where)
    {
        GraphNode m;
        m.where = where;
        return add(std::move(m), successor);
    }

    // An entry may already have alternatives from a nested group, option or loop, so new ones go
    // to the end of its chain. For ["a"] "b" | "c" the chain is "a", then the empty exit of the
    // option, then "c".
    int lastAlternative(int node) const
    {
        while (graph_.nodes[static_cast<size_t>(node)].alternative)
            node = graph_.nodes[static_cast<size_t>(node)].alternative;
        return node;
    }

    void chainAlternative(int entry, int alternative)
    {
        graph_.nodes[static_cast<size_t>(lastAlternative(entry))].alternative = alternative;
    }

    // All alternatives share the same successor, where they meet again.
    int choice(const Choice& c, int successor)
    {
        int first = 0;
        for (const Sequence& s : c) {
            const int entry = sequence(s, successor);
            if (first)
                chainAlternative(first, entry);
            else
                first = entry;
        }
        return first;
    }

    int sequence(const Sequence& s, int successor)
    {
        if (s.empty())
            return emptyNode(successor, {});  // a fresh node, so that chaining never touches a shared one
        // Runs from the last element to the first; the entry of each becomes the successor of the
        // one before it.
        for (auto e = s.rbegin(); e != s.rend(); ++e)
            successor = element(*e, successor);
        return successor;
    }

    int element(const Element& e, int successor)
    {
        if (!e.label.empty() && e.kind != Element::Kind::Call)
            fault(e.where, "only a rule call or an action can carry a label");
        switch (e.kind) {
        case Element::Kind::Terminal: {
            GraphNode s;
            s.kind = 's';
            s.keyword = e.text;
            s.name = e.shown.value_or("");
            s.where = e.where;
            return add(std::move(s), successor);
        }
        case Element::Kind::Empty:
            return emptyNode(successor, e.where);
        case Element::Kind::Group:
            return choice(e.body, successor);
        case Element::Kind::Optional: {
            // The exit is tried when no alternative of the body fits. With successor 4, ["a"]
            // makes exit 5 and "a" as node 6; both lead to 4, and 6 has 5 as its alternative.
            const int exit = emptyNode(successor, e.where);
            const int entry = choice(e.body, successor);
            chainAlternative(entry, exit);
            return entry;
        }
        case Element::Kind::Repeat:
            return repeat(e, successor);
        case Element::Kind::Call:
            break;
        }
        return call(e, successor);
    }

    // The body loops back to its own entry; its last alternative leaves the loop.
    int repeat(const Element& e, int successor)
    {
        const int exit = emptyNode(successor, e.where);
        const int placeholder = -(++loops_);
        const int firstNew = graph_.count() + 1;
        const int entry = choice(e.body, placeholder);
        // For { "," x } with successor 5, the exit is node 6, x is 7 with successor -1 and "," is
        // 8. The loop sets the successor of 7 to 8, and 8 then gets 6 as its alternative. Only
        // nodes from firstNew on can hold this placeholder.
        for (int k = firstNew; k <= graph_.count(); ++k)
            if (graph_.nodes[static_cast<size_t>(k)].successor == placeholder)
                graph_.nodes[static_cast<size_t>(k)].successor = entry;
        chainAlternative(entry, exit);
        return entry;
    }

    int call(const Element& e, int successor)
    {
        GraphNode n;
        n.where = e.where;
        const auto ruleIt = ruleIndex(e.text);
        GrammarNameKind kind;
        // Rules are looked up before actions. The node stores the rule's index and not its entry,
        // which may still be 0 for a later rule or for the one being compiled.
        if (ruleIt >= 0) {
            if (e.hasArgs || e.hasKeywords || e.userByte)
                fault(e.where, "rule " + e.text + " takes no arguments or data");
            n.kind = 'b';
            n.calledRule = ruleIt;
            // A name given at the call goes before the one given at the rule.
            n.name = e.shown.value_or(grammar_.rules[static_cast<size_t>(ruleIt)].shown.value_or(""));
        } else if (SharedGrammarName(e.text, &kind) && kind == GrammarNameKind::Action) {
            n.kind = 'f';
            n.action = e.text;
            n.userByte = e.userByte;
            n.keywords = e.keywords;
            n.name = e.shown.value_or("");
        } else {
            fault(e.where, "unknown name " + e.text + ": neither a rule nor a grammar action");
            // The empty node keeps the chain whole, so that the rest of the rule is still checked.
            // A label on the unknown name is not recorded, so an argument using it gives a fault
            // of its own.
            return emptyNode(successor, e.where);
        }
        const int id = add(std::move(n), successor);
        // Because of the backward order, a label used twice stays with its later element in the
        // source, and the fault is placed at the earlier one.
        if (!e.label.empty() && !labels_.emplace(e.label, id).second)
            fault(e.where, "label " + e.label + " is used twice in rule " + grammar_.rules[static_cast<size_t>(rule_)].name);
        if (e.hasArgs)
            pendingArgs_.push_back({id, &e});
        return id;
    }

    // Arguments name elements of the same rule: the action's block.
    void resolveArgs(const Rule& rule)
    {
        for (const auto& [id, e] : pendingArgs_) {
            for (const std::string& arg : e->args) {
                int target = 0;
                // The word self stands for the action's own node, as in Plus(n, m, self), and goes
                // before a label of the same name.
                if (arg == "self") {
                    target = id;
                } else if (auto it = labels_.find(arg); it != labels_.end()) {
                    target = it->second;
                } else {
                    fault(e->where, "argument " + arg + " of " + e->text + " names no element of rule " + rule.name);
                    continue;
                }
                graph_.nodes[static_cast<size_t>(id)].args.push_back(target);
            }
        }
    }

    // Gives -1 for an unknown name, as 0 is the index of the first rule.
    int ruleIndex(const std::string& name) const
    {
        for (size_t r = 0; r < grammar_.rules.size(); ++r)
            if (grammar_.rules[r].name == name)
                return static_cast<int>(r);
        return -1;
    }

    const Grammar& grammar_;
    std::vector<Diagnostic>& diagnostics_;
    CompiledGraph graph_;
    int rule_ = -1;
    // Counts through the whole grammar and is not reset between rules.
    int loops_ = 0;
    std::map<std::string, int> labels_;
    std::vector<std::pair<int, const Element*>> pendingArgs_;
};

}  // namespace

// New faults are appended to diagnostics. The graph is returned in any case, so the caller has to
// look at the diagnostics before using it.
CompiledGraph BuildGraph(const Grammar& grammar, std::vector<Diagnostic>& diagnostics)
{
    return Builder(grammar, diagnostics).build();
}

}  // namespace qarven::grammarc
