// Runs texts of the language through the front door with the shipped syntax file and the core's actions.
#pragma once

#include "Errors.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "GrammarEngine.h"
#include "NameRegistry.h"
#include "NumberText.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "RegisterActions.h"
#include "SyntaxGraph.h"

#include <gtest/gtest.h>

namespace qarven::test {

class Language : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitFloatEnvironment();
        InitModules();
        ClearRegistry();
        RegisterGrammarObjects();
        RegisterAllActions();
        syntaxLoaded() = LoadSyntaxFile(std::string(QARVEN_BIN_DIR) + "/Qarven.syn") == 1;
        ClearRegistry();
    }
    static void TearDownTestSuite()
    {
        UnloadSyntax();
        FreeModules();
    }
    void SetUp() override
    {
        // A failure in the suite's set-up only skips the tests; it must fail each of them.
        ASSERT_TRUE(syntaxLoaded()) << "the shipped syntax file does not load: " << ParseMessage();
        ClearModules();
        ClearError();
    }

    static bool& syntaxLoaded()
    {
        static bool loaded = false;
        return loaded;
    }
    static Varr* real(const std::string& name, long double value)
    {
        auto* v = CreateObject<Varr>(&MainModule->Members, name);
        v->Value = value;
        return v;
    }
    static Strn* string(const std::string& name, const std::string& value = "")
    {
        auto* s = CreateObject<Strn>(&MainModule->Members, name);
        s->Value = value;
        return s;
    }
    static Tabl* table(const std::string& name) { return CreateObject<Tabl>(&MainModule->Members, name); }
    static int32_t code() { return ErrorPending() ? ErrorState().errorCode : 0; }
    static int32_t where() { return ErrorState().errorPos; }
};

}  // namespace qarven::test
