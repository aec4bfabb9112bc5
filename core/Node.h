// The base of every node of the tree that grammar actions build while the engine walks a text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qarven {

// The whole source text a tree was parsed from, shared by all its nodes. It is NUL-terminated
// (std::string guarantees it), which the scanner actions rely on.
using SourceText = std::shared_ptr<const std::string>;

// A keyword list of the syntax file, in file order; a keyword's value is its 1-based index.
using KeywordList = std::vector<std::string>;

// What the syntax file attaches to an action node: a byte, or a reference to a keyword list.
struct TUserData {
    int32_t value = 0;
    const KeywordList* keywords = nullptr;
};

class TNode {
public:
    // Takes ownership of the argCount children at args (the array itself stays the caller's).
    TNode(SourceText text, int32_t pos, TNode* const* args, int32_t argCount, TUserData kind);
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;
    virtual ~TNode();

    virtual void Execute();
    virtual long double GetReal();
    virtual void GetString(std::string& out);
    virtual bool GetBool();
    // The storage behind an assignable value (a long double, a std::string, ...) or, for element references,
    // the run-time object itself; each family says which. The base records error 121 and raises.
    virtual void* GetRef();

    int32_t Count() const { return static_cast<int32_t>(Children.size()); }
    TNode* Child(int32_t i) const { return Children[static_cast<size_t>(i)]; }

    std::vector<TNode*> Children;  // owned
    SourceText Text;
    int32_t Pos;
    TUserData Kind;
};

}  // namespace qarven
