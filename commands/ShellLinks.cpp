/*
 * Keeps one global pointer to the installed links, null until set, without owning it.
 */
#include "ShellLinks.h"

#include <utility>

namespace qarven {

namespace {
ShellLinks* links = nullptr;
}

ShellLinks* Links() { return links; }

ShellLinks* SetShellLinks(ShellLinks* newLinks) { return std::exchange(links, newLinks); }

}  // namespace qarven
