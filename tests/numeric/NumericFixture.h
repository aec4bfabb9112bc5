// Runs texts of the language through the front door with the shipped syntax file and every subsystem's actions.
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

#include <string>

namespace qarven::test {

class NumericLanguage : public ::testing::Test {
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
        ASSERT_TRUE(syntaxLoaded()) << "the shipped syntax file does not load: " << ParseMessage();
        ClearModules();
        ClearError();
    }

    static Varr* real(const std::string& name, long double value)
    {
        auto* v = CreateObject<Varr>(&MainModule->Members, name);
        v->Value = value;
        return v;
    }
    static Strn* string(const std::string& name) { return CreateObject<Strn>(&MainModule->Members, name); }
    static Tabl* table(const std::string& name) { return CreateObject<Tabl>(&MainModule->Members, name); }
    static int32_t code() { return ErrorPending() ? ErrorState().errorCode : 0; }
    static int32_t where() { return ErrorState().errorPos; }

private:
    static bool& syntaxLoaded()
    {
        static bool loaded = false;
        return loaded;
    }
};

}  // namespace qarven::test
