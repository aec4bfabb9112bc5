/*
 * Decides whether a name may be used under a restriction record.
 */
#include "NameRestriction.h"

namespace qarven {

constinit TNameRestriction detail::nameRestriction;

bool NameAllowed(const TNameRestriction* restriction, const std::string& name)
{
    if (!restriction || !restriction->Active)
        return true;
    // An entry named "@" matches whatever its Kind; with no entries, an active record refuses
    // every name.
    for (const TNameRestriction::Entry& entry : restriction->Entries)
        if ((entry.Kind == TNameRestriction::VisibleName && entry.Name == name) || entry.Name == "@")
            return true;
    return false;
}

}  // namespace qarven
