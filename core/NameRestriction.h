// The names a text may refer to while the parser restricts them (a restricted text sees only what it lists).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qarven {

struct TNameRestriction {
    // The entry kind of a name that may be used.
    static constexpr int32_t VisibleName = 10;

    struct Entry {
        int32_t Kind = 0;
        std::string Name;
    };

    bool Active = false;
    std::vector<Entry> Entries;
};

// The parser's record, inactive until the grammar engine fills it; calls of commands and subprograms clear it
// for their duration.
namespace detail {
extern constinit TNameRestriction nameRestriction;
}
// Inline: every call of a command or a subprogram sets it aside.
inline TNameRestriction& NameRestriction() { return detail::nameRestriction; }

// True without a record or with an inactive one; otherwise only for a visible entry of exactly that name, or
// when an entry is named "@" (everything visible).
bool NameAllowed(const TNameRestriction* restriction, const std::string& name);

}  // namespace qarven
