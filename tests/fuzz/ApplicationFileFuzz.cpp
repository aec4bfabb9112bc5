// Feeds arbitrary bytes to the application-file reader as a whole file; what it reads must read back.
#include "FileHelpers.h"
#include "QArg_Module.h"
#include "QInOut.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::vector<qarven::TQarvObj*> allModules()
{
    std::vector<qarven::TQarvObj*> modules;
    for (qarven::TMember* m = qarven::ModuleList->Head; m; m = m->Next)
        modules.push_back(static_cast<qarven::TQarvObj*>(m));
    return modules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        qarven::InitModules();
        return true;
    }();
    (void)ready;
    try {
        qarven::LoadModuleBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const qarven::EInOutError&) {
        return 0;
    }
    // The list is written out while its modules are still loaded, and the second load then has
    // just this string to work from.
    const std::string written = qarven::ModuleFileBody(allModules());
    qarven::ClearModules();
    try {
        qarven::LoadModuleBytes(written);
    } catch (const qarven::EInOutError&) {
        // A refusal of the program's own output ends in a trap, which the fuzzer records as a
        // crash, whereas a refusal in the first load merely means unusable input.
        __builtin_trap();
    }
    qarven::ClearModules();
    return 0;
}
