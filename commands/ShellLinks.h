// What the commands ask of the player shell: its file dialog, the query of the address the running application
// was opened from, and the application file to run next. The player installs its links; without them the
// dialog cancels, no application has a query and nothing runs after a quit.
#pragma once

#include <cstdint>
#include <string>

namespace qarven {

class ShellLinks {
public:
    virtual ~ShellLinks() = default;
    // The chosen full name (the filter's extension added to a name without one), empty when cancelled.
    virtual std::string FileDialog(const std::string& filter, const std::string& title, int32_t filterIndex,
                                   const std::string& initialName, bool save) = 0;
    // The text after "?" of the address the application was opened from, empty when there is none.
    virtual std::string UrlQuery() = 0;
    // The application file that runs when the running one quits at position 1.
    virtual void RunNext(const std::string& fileName) = 0;
};

// The links in force, or none.
ShellLinks* Links();
// Installs the links (none: no shell) and gives back the previous ones.
ShellLinks* SetShellLinks(ShellLinks* links);

}  // namespace qarven
