#include "Cp1251.h"
#include "Utils_WWW.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace qarven;

namespace {

class Carrier : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("qarven-carrier-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string file(const std::string& name, const std::string& bytes = {}) const
    {
        const std::string path = (folder_ / name).string();
        if (!bytes.empty())
            std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string lower(std::string s)
    {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        return s;
    }
    static std::string upper(std::string s)
    {
        for (char& c : s)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        return s;
    }

    std::filesystem::path folder_;
};

const std::string payload("QARVEN\0\x01\x02 binary \xFF body", 24);

}  // namespace

TEST_F(Carrier, CutsThePayloadOutWhateverTheLetterCase)
{
    const std::string page = file("page.html", "<HTML><HEAD>" + lower(CarrierOpening()) + payload +
                                                   upper(EnglishCarrierClosing()) + "</BODY></HTML>");
    EXPECT_TRUE(CarriesApplication(page));
    const std::string app = file("app.qvx");
    EXPECT_TRUE(ExtractCarriedApplication(page, app, true));
    EXPECT_EQ(read(app), payload);
    EXPECT_FALSE(std::filesystem::exists(page));
}

TEST_F(Carrier, TheRussianNoticeWinsAndAnEmptyPayloadIsWritten)
{
    const std::string page = file("both.html", CarrierOpening() + payload + RussianCarrierClosing() + "x" +
                                                   EnglishCarrierClosing());
    const std::string app = file("app.qvx");
    ASSERT_TRUE(ExtractCarriedApplication(page, app, false));
    EXPECT_EQ(read(app), payload);
    EXPECT_TRUE(std::filesystem::exists(page));

    const std::string empty = file("empty.html", CarrierOpening() + EnglishCarrierClosing());
    ASSERT_TRUE(ExtractCarriedApplication(empty, app, false));
    EXPECT_EQ(read(app), "");
}

TEST_F(Carrier, PagesWithoutAWholeCarrierAreRefused)
{
    const std::string app = file("app.qvx");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no opening marker", "<html>" + payload + EnglishCarrierClosing()},
        {"no closing notice", CarrierOpening() + payload},
        {"the Russian notice before the opening marker",
         RussianCarrierClosing() + CarrierOpening() + payload + EnglishCarrierClosing()},
        // A notice that begins inside the opening marker must not give a negative length.
        {"overlapping markers", "<QARVEN><!" + EnglishCarrierClosing().substr(0) },
    };
    for (const Case& c : cases) {
        const std::string page = file("page.html", c.bytes);
        EXPECT_FALSE(ExtractCarriedApplication(page, app, true)) << c.what;
        EXPECT_TRUE(std::filesystem::exists(page)) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(app));
    EXPECT_FALSE(ExtractCarriedApplication(file("missing.html"), app, true));
}
