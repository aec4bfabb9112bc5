#include "FilePaths.h"
#include "NameRegistry.h"
#include "RecordingModal.h"
#include "RegisterActions.h"
#include "Startup.h"
#include "SyntaxGraph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace qarven;

namespace {

const std::string twoReasons =
    "There are two possible reasons for this error.\n\n1.You are trying to run QARVEN file from archive.\n"
    " You must extract all files from archive before it!\n\n2. You have no file \"Qarven.syn\" in the QARVEN folder.\n"
    " Copy \"Qarven.syn\" to the QARVEN folder!";

const std::string shippedFolder = std::string(QARVEN_BIN_DIR) + "/";

class Startup : public ::testing::Test {
protected:
    void TearDown() override
    {
        UnloadSyntax();
        ClearRegistry();
    }
};

}  // namespace

TEST_F(Startup, TheSharedListHoldsEveryGrammarName)
{
    EXPECT_EQ(SharedGrammarNameCount(), 638);
    int objects = 0;
    GrammarNameKind kind;
    for (const char* name : {"QSLeft", "QMainSyntax", "Par22", "FormsDeclare", "QSimpExpression"}) {
        EXPECT_TRUE(SharedGrammarName(name, &kind)) << name;
        objects += kind == GrammarNameKind::Object;
    }
    EXPECT_EQ(objects, 5);
    for (const char* name : {"CheckName", "OpenGlFnc", "NewToolButton", "RunDllCmd", "CheckBits", "SimpRandomFnc", "getEigenValue"}) {
        EXPECT_TRUE(SharedGrammarName(name, &kind)) << name;
        EXPECT_EQ(kind, GrammarNameKind::Action) << name;
    }
    EXPECT_FALSE(SharedGrammarName("checkname"));
}

TEST_F(Startup, RegistrationRefusesNamesOffTheListTwiceOrOfTheWrongKind)
{
    RegisterGrammarObjects();
    EXPECT_EQ(Registry().Count, 32);
    static TMetaNode* stray = nullptr;
    auto action = [](const SourceText&, int32_t&, TNode**, int32_t, TUserData) -> TNode* { return nullptr; };
    EXPECT_THROW(RegisterName(&stray, "QMainSyntax"), std::logic_error);  // twice
    EXPECT_THROW(RegisterName(&stray, "Node"), std::logic_error);         // an action's name
    EXPECT_THROW(RegisterName(+action, "QExpression"), std::logic_error); // a grammar object's name
    EXPECT_THROW(RegisterName(+action, "NoSuchAction"), std::logic_error);
    RegisterName(+action, "Node");
    EXPECT_EQ(FindRegistered("Node")->Action, +action);
    EXPECT_EQ(FindRegistered("node"), nullptr);
    EXPECT_EQ(FindRegistered("QMainSyntax")->Object, &QMainSyntax);
}

TEST_F(Startup, TheShippedSyntaxFileBindsOnlyRegisteredNames)
{
    test::RecordingModal modal;
    ASSERT_TRUE(StartupRegistration("", shippedFolder, RegisterAllActions)) << (modal.messages.empty() ? "" : modal.messages[0]);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(Registry().Count, 0);  // emptied once the file is bound
}

TEST_F(Startup, StartFoldersFollowTheFirstArgument)
{
    struct Case {
        std::string argument;
        std::string folder;
    } cases[] = {
        {"/apps/demo.qvx", "/apps/"},
        {"C:\\apps\\demo.qvx", "C:\\apps\\"},
        {"", GetProgramFolder()},
        {"demo.qvx", std::filesystem::current_path().string() + "/"},
    };
    for (const Case& c : cases) {
        test::RecordingModal modal;
        ASSERT_TRUE(StartupRegistration(c.argument, shippedFolder, RegisterAllActions));
        EXPECT_EQ(ApplicationFolder(), c.folder) << c.argument;
        EXPECT_EQ(CurrentFolder(), c.folder) << c.argument;
        UnloadSyntax();
    }
}

TEST_F(Startup, AMissingSyntaxFileGivesBothMessages)
{
    test::RecordingModal modal;
    EXPECT_FALSE(StartupRegistration("", "/nonexistent/", RegisterAllActions));
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(modal.messages[0], "  Critical error!!!\n\nCan't load file\n/nonexistent/Qarven.syn");
    EXPECT_EQ(modal.messages[1], twoReasons);
}

TEST_F(Startup, AnUnregisteredNameGivesTheTwoReasonsOnly)
{
    const auto folder = std::filesystem::temp_directory_path() / ("qarven-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // Strings "", "Minus"; one action node calling Minus, which is not registered: no actions are.
        std::ofstream out(folder / "Qarven.syn", std::ios::binary);
        const char bytes[] = {2, 0, 0, 0, 5, 0, 'M', 'i', 'n', 'u', 's', 1, 0,
                              4, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0};
        out.write(bytes, sizeof bytes);
    }
    test::RecordingModal modal;
    EXPECT_FALSE(StartupRegistration("", folder.string() + "/", nullptr));
    std::filesystem::remove_all(folder);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], twoReasons);
}
