// Small grammars for tests: compiled by the grammar compiler, with test routines registered under some of the
// shared action names, so that parses show what the engine handed to each action.
#pragma once

#include "GrammarCompiler.h"
#include "GrammarEngine.h"
#include "NameRegistry.h"
#include "SyntaxGraph.h"

#include <gtest/gtest.h>

#include <string>

namespace qarven::test {

// A node that shows how it was built: "Plus(1,2)".
struct ShowNode : TNode {
    ShowNode(const std::string& show, const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData kind)
        : TNode(text, pos, args, count, kind), show(show)
    {
    }
    std::string show;
};

std::string Show(const TNode* node);

// Registers the grammar objects and the test actions:
//   CheckNumber  digits                      CheckName  ASCII letters
//   Plus, Mult, Node  a node over all their arguments, named after the action
//   FEqs   raises std::runtime_error("bad value")   FEqv  raises EQarvenError (empty message)
//   Element  parses the text in brackets after it with Par1 and raises "trans" when that fails
void RegisterTestActions();

// Compiles grammar source text without the lint (engine tests walk grammars it would refuse), expecting no
// faults, and loads it.
void LoadTestGrammar(const std::string& source);

// Parses text with a grammar object; owns what the parse produced.
struct TestParse {
    TestParse(const std::string& text, TMetaNode* entry, int32_t start = 1);
    ~TestParse();
    TNode* result = nullptr;
    int32_t pos = 1;
    std::string show() const { return Show(result); }
};

class GrammarTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestActions(); }
    void TearDown() override
    {
        UnloadSyntax();
        ClearRegistry();
    }
};

}  // namespace qarven::test
