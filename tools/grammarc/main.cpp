#include "GrammarCompiler.h"
#include <fstream>
int main(int argc, char** argv) { std::ofstream(argv[2], std::ios::binary) << qarven::grammarc::CompileGrammar({}); }
