/*
 * Two analyses look for constructs that a walk without backtracking would get wrong. StartAnalysis
 * works on the grammar as read: it computes what can match empty and what can come first, then
 * compares the alternatives of each choice. YieldAnalysis follows the paths of the compiled graph
 * and tracks what they leave on the result stack. LintGrammar runs the first over all rules and
 * the second for rules that hold bound nodes. Both expect a grammar whose graph was built without
 * faults, because rule and node numbers serve directly as indexes.
 */
#include "GrammarLint.h"

#include <algorithm>
#include <map>
#include <set>

namespace qarven::grammarc {

namespace {

bool isWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// What can come first: terminals as "\"kw\"", actions by name and data.
struct First {
    std::set<std::string> items;
    // The bare texts are kept beside the quoted items because the prefix check in checkChoice
    // compares them character by character.
    std::set<std::string> terminals;
    void add(const First& other)
    {
        items.insert(other.items.begin(), other.items.end());
        terminals.insert(other.terminals.begin(), other.terminals.end());
    }
};

// Data is part of the key, so calls of one action clash only when their data agree: X#3 and X#4
// differ, while X and X#0 give the same key.
std::string actionKey(const Element& e)
{
    std::string key = e.text;
    if (e.hasKeywords)
        for (const std::string& k : e.keywords)
            key += " \"" + k + "\"";
    else if (e.userByte)
        key += "#" + std::to_string(e.userByte);
    return key;
}

class StartAnalysis {
public:
    StartAnalysis(const Grammar& grammar, std::vector<Diagnostic>& diagnostics)
        : grammar_(grammar), diagnostics_(diagnostics)
    {
    }

    void run()
    {
        for (const Rule& rule : grammar_.rules) {
            if (startsEmpty(rule.body))
                fault(rule.where, "rule " + rule.name + " can start empty, so a call of it never fails cleanly");
            checkChoice(rule.body, "rule " + rule.name);
        }
    }

private:
    void fault(const Location& where, const std::string& message) { diagnostics_.push_back({where, message}); }

    // Null for a call that names no rule; the analyses then treat the call as a grammar action.
    const Rule* rule(const Element& e) const { return e.kind == Element::Kind::Call ? grammar_.find(e.text) : nullptr; }

    // Whole: the construct can match without consuming anything. Start: its first node can match that way, so
    // that the walk commits to it whatever follows (an empty node stands in its alternative chain).
    enum class Reach { Whole, Start };

    bool canBeEmpty(const Choice& c, Reach reach)
    {
        return std::any_of(c.begin(), c.end(), [&](const Sequence& s) { return canBeEmpty(s, reach); });
    }
    // The two readings part here: for [a] "x" Start looks at the option alone and says true, while
    // Whole also asks the terminal and says false. A sequence without elements is true under both.
    bool canBeEmpty(const Sequence& s, Reach reach)
    {
        if (reach == Reach::Start)
            return s.empty() || canBeEmpty(s.front(), reach);
        return std::all_of(s.begin(), s.end(), [&](const Element& e) { return canBeEmpty(e, reach); });
    }
    bool canBeEmpty(const Element& e, Reach reach)
    {
        switch (e.kind) {
        case Element::Kind::Empty:
        case Element::Kind::Optional:
        case Element::Kind::Repeat:
            return true;
        case Element::Kind::Group:
            return canBeEmpty(e.body, reach);
        case Element::Kind::Terminal:
            return false;
        case Element::Kind::Call:
            break;
        }
        const Rule* r = rule(e);
        // The answers differ by reading, so they need separate memos: a rule with the body [a] "x"
        // is stored as 1 in one and 0 in the other.
        auto& memo = reach == Reach::Whole ? nullableMemo_ : startsEmptyMemo_;
        // An action has no rule to look into and counts as consuming something.
        return r && guarded(memo, r, [&] { return canBeEmpty(r->body, reach); });
    }

    template <class T>
    bool nullable(const T& construct) { return canBeEmpty(construct, Reach::Whole); }
    template <class T>
    bool startsEmpty(const T& construct) { return canBeEmpty(construct, Reach::Start); }

    // Memoised per rule; a rule met again while it is being looked at counts as false.
    template <class F>
    bool guarded(std::map<const Rule*, int>& memo, const Rule* r, F compute)
    {
        // The placeholder -1 goes in before compute runs, so a recursive question finds an entry
        // and gets false instead of descending without end.
        auto [it, fresh] = memo.emplace(r, -1);
        if (!fresh)
            return it->second == 1;
        const bool value = compute();
        memo[r] = value ? 1 : 0;
        return value;
    }

    First first(const Choice& c)
    {
        First f;
        for (const Sequence& s : c)
            f.add(first(s));
        return f;
    }
    // An element that can be skipped lets the next one come first as well, so the union goes on up
    // to and including the first element that must consume. For [a] "b" "c" it holds what a starts
    // with and "b", but not "c".
    First first(const Sequence& s)
    {
        First f;
        for (const Element& e : s) {
            f.add(first(e));
            if (!nullable(e))
                break;
        }
        return f;
    }
    First first(const Element& e)
    {
        First f;
        switch (e.kind) {
        case Element::Kind::Terminal:
            f.items.insert("\"" + e.text + "\"");
            f.terminals.insert(e.text);
            return f;
        case Element::Kind::Empty:
            return f;
        case Element::Kind::Group:
        case Element::Kind::Optional:
        case Element::Kind::Repeat:
            return first(e.body);
        case Element::Kind::Call:
            break;
        }
        const Rule* r = rule(e);
        if (!r) {
            f.items.insert(actionKey(e));
            return f;
        }
        // Finished rules are answered here, before the recursion test, so a rule used in many
        // places is expanded once.
        if (auto it = firstMemo_.find(r); it != firstMemo_.end())
            return it->second;
        // Meeting a rule whose own first set is still being computed means it can reach itself
        // with nothing consumed before it. The empty set returned here ends the descent, and
        // reportedRecursion_ limits the fault to one per rule.
        if (inProgress_.count(r)) {
            if (reportedRecursion_.insert(r).second)
                fault(r->where, "rule " + r->name + " is left-recursive: the walk would never end");
            return f;
        }
        inProgress_.insert(r);
        f = first(r->body);
        inProgress_.erase(r);
        firstMemo_[r] = f;
        return f;
    }

    // Compares each alternative with those after it, then descends into nested bodies. Called
    // rules are not entered, since run checks each rule in its own turn; where is handed down
    // unchanged, so a message about a nested choice names the enclosing rule.
    void checkChoice(const Choice& c, const std::string& where)
    {
        for (size_t i = 0; i < c.size(); ++i) {
            const Location at = c[i].empty() ? Location{} : c[i].front().where;
            // The last alternative may start empty, because nothing stands after it that could be
            // missed.
            if (i + 1 < c.size() && startsEmpty(c[i]))
                fault(at, "alternative " + std::to_string(i + 1) + " of " + where +
                              " can start empty: the alternatives after it are never tried");
            const First fi = first(c[i]);
            for (size_t j = i + 1; j < c.size(); ++j) {
                const First fj = first(c[j]);
                for (const std::string& item : fi.items)
                    if (fj.items.count(item))
                        fault(c[j].empty() ? at : c[j].front().where,
                              "alternatives " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " of " + where +
                                  " both start with " + item);
                // Order matters: "<" before "<=" is reported, since "<=" is longer and begins with
                // "<", but "<=" before "<" is not. Terminals that begin with a letter or
                // underscore are exempt, so "in" before "int" passes. Reading t[0] relies on the
                // parser refusing empty terminals.
                for (const std::string& t : fi.terminals)
                    for (const std::string& u : fj.terminals)
                        if (u.size() > t.size() && u.compare(0, t.size(), t) == 0 && !isWordStart(t[0]))
                            fault(c[j].empty() ? at : c[j].front().where,
                                  "\"" + t + "\" is tried before \"" + u + "\" in " + where + ", so \"" + u +
                                      "\" never matches");
            }
            for (const Element& e : c[i])
                checkElement(e, where);
        }
    }

    // A group gets no emptiness test of its own, because canBeEmpty looks through it when the
    // surrounding choice is judged.
    void checkElement(const Element& e, const std::string& where)
    {
        if (e.kind == Element::Kind::Optional || e.kind == Element::Kind::Repeat) {
            const char* what = e.kind == Element::Kind::Repeat ? "a loop" : "an option";
            if (startsEmpty(e.body))
                fault(e.where, std::string("the body of ") + what + " in " + where +
                                   (e.kind == Element::Kind::Repeat ? " can start empty: the loop never ends"
                                                                    : " can start empty: the option never fails"));
        }
        if (e.kind == Element::Kind::Group || e.kind == Element::Kind::Optional || e.kind == Element::Kind::Repeat)
            checkChoice(e.body, where);
    }

    // The memos below are keyed by the addresses of rules inside this grammar, so its rule list
    // must not change while the analysis runs.
    const Grammar& grammar_;
    std::vector<Diagnostic>& diagnostics_;
    std::map<const Rule*, int> nullableMemo_, startsEmptyMemo_;
    std::map<const Rule*, First> firstMemo_;
    std::set<const Rule*> inProgress_, reportedRecursion_;
};

// How many nodes a walk of a rule leaves on the result stack, found by following every path of its graph with
// an abstract stack of producers (a run of one producer folds into one entry marked "many").
class YieldAnalysis {
public:
    // Bits, so that differing paths can be combined: a rule that leaves one node on one path and
    // nothing on another gives None | One, which is 3.
    enum Yield { None = 1, One = 2, Many = 4 };

    explicit YieldAnalysis(const CompiledGraph& graph) : graph_(graph) {}

    // Explores pairs of a node and the stack on arrival from a work list. A pair already seen is
    // dropped, which ends loops once another round no longer changes the stack; the outcomes at
    // the ends of paths are joined with OR.
    int yields(int rule)
    {
        if (auto it = memo_.find(rule); it != memo_.end())
            return it->second;
        memo_[rule] = One;  // a rule met again inside itself is taken to yield one node
        int result = 0;
        std::set<std::pair<int, Stack>> seen;
        std::vector<std::pair<int, Stack>> work{{graph_.ruleEntry[static_cast<size_t>(rule)], {}}};
        while (!work.empty() && seen.size() < 100000) {
            auto [node, stack] = std::move(work.back());
            work.pop_back();
            if (!seen.insert({node, stack}).second)
                continue;
            const GraphNode& n = graph_.nodes[static_cast<size_t>(node)];
            // Successor 0 ends the rule, so the stack at that point is one of its outcomes.
            auto matched = [&](Stack s) {
                if (n.successor)
                    work.push_back({n.successor, std::move(s)});
                else
                    result |= classify(s);
            };
            // A node that fails hands over to its alternative with the stack untouched. An empty
            // node cannot fail, so its alternative is not followed.
            if (n.alternative && n.kind != 'm')
                work.push_back({n.alternative, stack});
            switch (n.kind) {
            case 'm':
            case 's':
                matched(stack);
                break;
            case 'b': {
                // Each possible outcome of the called rule is followed separately. Whatever it
                // leaves is recorded under this call node, not under the nodes inside the called
                // rule.
                const int inner = yields(n.calledRule);
                if (inner & None)
                    matched(stack);
                if (inner & One)
                    matched(push(stack, node, false));
                if (inner & Many)
                    matched(push(stack, node, true));
                break;
            }
            default: {
                Stack s = stack;
                // An action takes entries from the top for as long as their producers are among
                // its arguments, then leaves one result of its own. With arguments 4 and 7 and
                // producers 2, 4, 7 on the stack, 7 and 4 go and 2 stays below the new entry.
                while (!s.empty() && std::find(n.args.begin(), n.args.end(), s.back().first) != n.args.end())
                    s.pop_back();
                matched(push(s, node, false));
                break;
            }
            }
        }
        memo_[rule] = result;
        return result;
    }

private:
    using Stack = std::vector<std::pair<int, bool>>;

    // Stacks deeper than this fold their top into one entry marked "many": a loop that leaves results of
    // several producers in turn would otherwise make the number of states grow without end.
    static constexpr size_t MaxDepth = 8;

    static Stack push(Stack s, int producer, bool many)
    {
        // Folding repeats keeps loops finite: node 5 pushed twice in a row is one entry marked
        // many, and a third push changes nothing.
        if (!s.empty() && s.back().first == producer)
            s.back().second = true;
        else if (s.size() >= MaxDepth)
            s.back() = {producer, true};
        else
            s.push_back({producer, many});
        return s;
    }

    static int classify(const Stack& s)
    {
        if (s.empty())
            return None;
        // A single entry still counts as Many when it is marked, because it then stands for a run
        // of results.
        return s.size() == 1 && !s.front().second ? One : Many;
    }

    const CompiledGraph& graph_;
    std::map<int, int> memo_;
};

}  // namespace

void LintGrammar(const Grammar& grammar, const CompiledGraph& graph, std::vector<Diagnostic>& diagnostics)
{
    StartAnalysis(grammar, diagnostics).run();
    // One analysis serves all bindings, so its memo spares walking shared rules again.
    YieldAnalysis yields(graph);
    for (const Binding& b : graph.bindings) {
        const int rule = graph.nodes[static_cast<size_t>(b.node)].rule;
        const Rule& r = grammar.rules[static_cast<size_t>(rule)];
        const int y = yields.yields(rule);
        // The bits are tested separately, so one object can receive both faults.
        if (y & YieldAnalysis::None)
            diagnostics.push_back({r.where, "grammar object " + b.object + " can yield no node"});
        if (y & YieldAnalysis::Many)
            diagnostics.push_back({r.where, "grammar object " + b.object + " can yield more than one node"});
    }
}

}  // namespace qarven::grammarc
