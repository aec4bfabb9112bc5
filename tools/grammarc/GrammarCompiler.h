#pragma once
#include <string>
#include <vector>
namespace qarven::grammarc {
struct SourceFile { std::string name; std::string text; };
std::string CompileGrammar(const std::vector<SourceFile>& sources);
}
