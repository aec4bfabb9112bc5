/*
 * Turns declaration text into modules on the global ModuleList, and writes that list out as an
 * application file or prints it. Packing runs WithCrLf, then DeclareModules, then PackModules,
 * which takes whatever the list holds at that moment. Listing fills the same list from a file
 * instead.
 */
#include "Packer.h"

#include "Compression.h"
#include "Errors.h"
#include "FrontDoor.h"
#include "QArg_Module.h"
#include "QInOut.h"
#include "TextUtils.h"

#include <vector>

namespace qarven::packer {

std::string ApplicationFileBytes(const std::string& body, const PackOptions& options)
{
    // The banner stays outside the compressed stream, readable as plain bytes.
    std::string bytes = options.banner ? std::string(ApplicationFileBanner) : std::string();
    return bytes + (options.compress ? CompressString(body) : body);
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks back in the input, not the output: "a\n\nb\r\n" becomes "a\r\n\r\nb\r\n", and
        // existing pairs stay as they are.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

bool DeclareModules(const std::string& text)
{
    CurrentModule = MainModule;
    DeclareText(text);
    return !ErrorPending();
}

void PackModules(const std::string& file, const PackOptions& options)
{
    std::vector<TQarvObj*> modules;
    for (TMember* m = ModuleList->Head; m; m = m->Next)
        modules.push_back(static_cast<TQarvObj*>(m));
    SaveStringToFile(file, ApplicationFileBytes(ModuleFileBody(modules), options));
}

std::string ListApplicationFile(const std::string& file)
{
    LoadApplication(file);
    std::string listing;
    for (const TMember* m = ModuleList->Head; m; m = m->Next) {
        // Unchecked cast: everything on ModuleList must be a Modl.
        const auto* module = static_cast<const Modl*>(m);
        listing += module->Name + "\n";
        for (const TMember* member = module->Members.Head; member; member = member->Next)
            listing += "  " + static_cast<const TQarvObj*>(member)->GetText() + "\n";
    }
    return listing;
}

}  // namespace qarven::packer
