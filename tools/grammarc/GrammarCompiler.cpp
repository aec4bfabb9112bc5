#include "GrammarCompiler.h"
namespace qarven::grammarc {
std::string CompileGrammar(const std::vector<SourceFile>&) { return std::string("\0\0\0\0\0", 5); }
}
