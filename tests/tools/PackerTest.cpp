/*
 * Packs a small application of two modules and checks the file from both sides: its bytes against
 * ModuleFileBody, and its listing against a fixed text. The fixture sets up the global modules and
 * a folder of its own for each test, and a test calls makeApplication before it packs. One test
 * works through the library, another runs the built qarven-pack program and looks at its output
 * and exit status. The conversion of line ends needs neither modules nor files and stands outside
 * the fixture.
 */
#include "Packer.h"

#include "Compression.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "QInOut.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

using namespace qarven;
using qarven::packer::PackOptions;

namespace {

class PackerTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitModules();
        std::string pattern = GetTempFolder() + "qarven-packer-XXXXXX";
        // mkdtemp replaces the X characters in place, so the string must be writable and is used
        // for dir only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override
    {
        FreeModules();
        std::error_code error;
        // With the error argument, a folder that cannot be removed does not throw out of the
        // tear-down.
        std::filesystem::remove_all(dir, error);
    }

    // "main" with a real and a string, and "lib" with a table and an array.
    static void makeApplication()
    {
        CreateObject<Varr>(&MainModule->Members, "x")->Value = 1.5L;
        // The text is in Windows-1251 bytes, one per letter.
        CreateObject<Strn>(&MainModule->Members, "greeting")->Value = "\xCF\xF0\xE8\xE2\xE5\xF2";
        Modl* lib = CreateObject<Modl>(ModuleList, "lib");
        CreateObject<Tabl>(&lib->Members, "t");
        auto* a = CreateObject<Arrr>(&lib->Members, "a");
        a->Kind = Arrr::StringKind;
        a->Lower = {1};
        a->Upper = {2};
        a->Strings = {"p", "q"};
    }

    // Collects only standard output; a command that should give its error text too must add 2>&1.
    // The status is the raw one from pclose, so an exit code other than 0 has to be taken out with
    // WEXITSTATUS.
    static std::string output(const std::string& command, int& status)
    {
        std::string text;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, got);
        status = pclose(pipe);
        return text;
    }

    std::string dir;
};

const char* const Listing =
    "main\n"
    "  x= 1.5\n"
    "  greeting='\xCF\xF0\xE8\xE2\xE5\xF2'\n"
    "lib\n"
    "  TABLE:t(x),x[0..1]:0..1,2\n"
    "  a=array[1..2]of strings\n";

TEST_F(PackerTest, PacksWithOrWithoutBannerAndCompressionAndListsWhatTheFileHolds)
{
    makeApplication();
    // Taken before any packing, as the reference for all four combinations.
    const std::string body = ModuleFileBody({MainModule, FindModule("lib")});
    for (const PackOptions options : {PackOptions{false, false}, PackOptions{true, false}, PackOptions{false, true},
                                      PackOptions{true, true}}) {
        // The trace shows the banner digit first: "10" is a file with banner and without
        // compression.
        SCOPED_TRACE(std::to_string(options.banner) + std::to_string(options.compress));
        const std::string file = dir + "app.qvx";
        packer::PackModules(file, options);

        std::string bytes = ReadFileToString(file);
        EXPECT_EQ(bytes.starts_with(ApplicationFileBanner), options.banner);
        // The banner stands uncompressed in front, so it has to go before the rest can be
        // decompressed.
        if (options.banner)
            bytes.erase(0, ApplicationFileBanner.size());
        EXPECT_EQ(options.compress ? DecompressString(bytes) : bytes, body);

        EXPECT_EQ(packer::ListApplicationFile(file), Listing);
        // Module lib is looked up by name again, since the listing has loaded modules from the
        // file. The next pass then packs these loaded modules, so an incomplete load would show
        // there as well.
        EXPECT_EQ(ModuleFileBody({MainModule, FindModule("lib")}), body);  // the listing loaded it whole
    }
}

TEST_F(PackerTest, TheCommandListsInUtf8AndRefusesWhatItCannotRead)
{
    makeApplication();
    const std::string file = dir + "app.qvx";
    packer::PackModules(file, {});
    const std::string packer = std::string(QARVEN_BIN_DIR) + "/qarven-pack";

    int status = 0;
    // The program writes the greeting in UTF-8, whereas ListApplicationFile gives the Windows-1251
    // bytes found in Listing.
    EXPECT_EQ(output(packer + " --list " + file, status),
              "main\n  x= 1.5\n  greeting='Привет'\nlib\n  TABLE:t(x),x[0..1]:0..1,2\n  a=array[1..2]of strings\n");
    EXPECT_EQ(status, 0);

    output(packer + " --list " + dir + "missing.qvx 2>&1", status);
    // A file that cannot be read ends with 1, a wrong option with 2.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    output(packer + " --unknown 2>&1", status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace

TEST(Packer, LoneLineFeedsBecomeCrLf)
{
    // The pair that is already complete must stay as it is and not gain a second carriage return.
    EXPECT_EQ(packer::WithCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(packer::WithCrLf("\n"), "\r\n");
}
