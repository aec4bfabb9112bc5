// The front door of the interpreter: every text that enters it at run time, statements, declarations,
// expressions and variable references, goes through these routines.
#pragma once

#include "SyntaxGraph.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qarven {

// Parses text from pos with a grammar object, keeping the caller's current module. A failed parse frees
// what it built and records code 1 (a syntax error) or 107 (an action's message) unless an action recorded
// an error of its own.
TNode* ParseWith(const std::string& text, int32_t& pos, TMetaNode* grammarObject);
// After a parse of text gave no node: frees what it left over and records code 1 or 107 as ParseWith does.
void RecordFailedParse(const std::string& text);

// Runs a statement text in the current module: true when it ran without error or ended with a quiet code
// (input pause, quit); a stop runs the module's "onBreak" command when it has one (a stop while "onBreak" runs
// is not handed to it again).
bool ExecuteText(const std::string& text);
// ExecuteText, showing the pending error when it gives false.
bool ExecuteTextReport(const std::string& text);
// Declarations take effect while they are parsed; text after them is error 49.
void DeclareText(const std::string& text);
// The value of a real expression; 0 with the error pending when it fails.
long double EvaluateText(const std::string& text);

// A failure that is no language error becomes code 154 at position 1 with its message as the error name.
void RecordForeignError(const std::exception& e);

// References to string and real variables, as nodes or as the address of their storage.
TNode* ParseStringRef(const std::string& text);
TNode* ParseRealRef(const std::string& text);
std::string* GetStringVarRef(const std::string& text);
long double* GetRealVarRef(const std::string& text);

}  // namespace qarven
