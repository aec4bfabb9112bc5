// Feeds arbitrary bytes to the syntax-file loader.
#include "NameRegistry.h"
#include "SyntaxGraph.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initialiser of a static local runs once, so the grammar objects are registered on the
    // first input, before any file is loaded.
    static const bool registered = [] {
        qarven::RegisterGrammarObjects();
        return true;
    }();
    (void)registered;
    qarven::LoadSyntaxBytes(std::string(reinterpret_cast<const char*>(data), size));
    qarven::UnloadSyntax();
    return 0;
}
