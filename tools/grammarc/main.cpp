// qarven-grammarc: compiles the grammar sources into the syntax file.
//   qarven-grammarc [--dump] [--no-lint] -o Qarven.syn source.grm...
#include "GrammarCompiler.h"

#include <fstream>
#include <iostream>
#include <iterator>

// Exit status is 2 for bad usage and 1 for an unreadable source, a failed compile or an output
// that cannot be written.
int main(int argc, char** argv)
{
    std::string output;
    bool dump = false, lint = true;
    std::vector<qarven::grammarc::SourceFile> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dump") {
            dump = true;
        } else if (arg == "--no-lint") {
            // An -o with nothing after it fails this test and falls through to the usage message.
            lint = false;
        } else if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "usage: qarven-grammarc [--dump] [--no-lint] -o Qarven.syn source.grm...\n";
            return 2;
        } else {
            // Sources are read while the arguments are parsed, and binary mode hands their line
            // ends to the compiler unchanged.
            std::ifstream in(arg, std::ios::binary);
            if (!in) {
                std::cerr << arg << ": cannot be read\n";
                return 1;
            }
            sources.push_back({arg, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
        }
    }
    const auto result = qarven::grammarc::CompileGrammar(sources, lint);
    for (const auto& fault : result.faults)
        std::cerr << fault.describe() << '\n';
    // Returning before the output is opened keeps a failed compile from truncating an existing
    // syntax file.
    if (!result.ok())
        return 1;
    if (dump)
        std::cout << result.dump;
    // Without -o the sources are still compiled and their faults reported, but no file is written.
    if (!output.empty()) {
        std::ofstream out(output, std::ios::binary);
        out << result.syntaxFile;
        if (!out) {
            std::cerr << output << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
