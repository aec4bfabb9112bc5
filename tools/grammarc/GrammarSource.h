// The grammar notation as read from the sources, before it becomes a graph.
//
//   rule     = Name [as "shown"] "=" choice ";"
//   choice   = sequence { "|" sequence }
//   sequence = { element }
//   element  = [label ":"] primary [as "shown"]
//   primary  = "text"                                  a terminal
//            | Name ["(" [arg {"," arg}] ")"] [data]   a rule call (a block) or a grammar action; the
//                                                      argument list follows the name with no blank between
//            | "(" choice ")" | "[" choice "]" | "{" choice "}"   group, optional, zero or more
//            | empty                                   an empty node
//   arg      = label | self                            the elements whose results the action takes
//   data     = "#" number | "#" "{" "text" {[","] "text"} "}"   user byte or keyword list
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qarven::grammarc {

struct Location {
    std::string file;
    int line = 0;
    std::string describe() const { return file + ":" + std::to_string(line); }
};

struct Element;
using Sequence = std::vector<Element>;
using Choice = std::vector<Sequence>;

struct Element {
    enum class Kind { Terminal, Call, Group, Optional, Repeat, Empty };

    Kind kind = Kind::Empty;
    Location where;
    std::string label;
    std::optional<std::string> shown;  // the name in expected lists
    // Terminal: the keyword (Windows-1251). Call: the rule or action name.
    std::string text;
    // Call of an action.
    bool hasArgs = false;
    std::vector<std::string> args;
    int userByte = 0;
    bool hasKeywords = false;
    std::vector<std::string> keywords;
    // Group, Optional, Repeat.
    Choice body;
};

struct Rule {
    std::string name;
    std::optional<std::string> shown;
    Choice body;
    Location where;
};

struct Grammar {
    std::vector<Rule> rules;
    const Rule* find(const std::string& name) const
    {
        for (const Rule& r : rules)
            if (r.name == name)
                return &r;
        return nullptr;
    }
};

// A fault in the sources: where, and what.
struct Diagnostic {
    Location where;
    std::string message;
    std::string describe() const { return where.describe() + ": " + message; }
};

}  // namespace qarven::grammarc
