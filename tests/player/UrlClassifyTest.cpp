#include "FakeWeb.h"
#include "TestFiles.h"
#include "UrlClassify.h"
#include "Utils_WWW.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qarven;

namespace {

class Classify : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& bytes) const { return folder_.File(name, bytes); }
    test::TempFolder folder_{"qarven-classify-"};
};

}  // namespace

TEST_F(Classify, NamesByBeginningRemotenessAndExtension)
{
    const std::string plainPage = file("plain.html", "<html>no application</html>");
    struct Case {
        std::string name;
        int code;
    } cases[] = {
        {"mailto:someone@example.org", MailUrl}, {"News:comp.lang", NewsUrl}, {"about:blank", AboutUrl},
        {"res://x.dll/page", ResourceUrl},       {"http://example.org/a.pdf", RemoteOther},
        {"/apps/demo.QvX", LocalApplication},   {"/apps/notes.txt", LocalOther},
        {plainPage, LocalPage},                  {"file:///" + plainPage.substr(1), LocalPage},
        {"/apps/v1.2/readme", LocalOther},  // a point in a folder is no extension
    };
    for (const Case& c : cases) {
        std::string place;
        EXPECT_EQ(ClassifyUrl(c.name, place), c.code) << c.name;
        EXPECT_EQ(place, c.name) << c.name;
    }
}

TEST_F(Classify, ALocalCarryingPageIsCutOutIntoThePrivateFolder)
{
    const std::string page = file("carrier.htm", CarrierOpening() + "APP" + EnglishCarrierClosing());
    std::string place;
    EXPECT_EQ(ClassifyUrl("file://" + page, place), LocalCarryingPage);
    EXPECT_EQ(test::ReadFile(place), "APP");
    EXPECT_EQ(ClassifyUrl(page + "?level=2", place), LocalCarryingPage);
    EXPECT_EQ(place.rfind(DownloadTempFolder(), 0), 0u);
    EXPECT_EQ(test::ReadFile(place), "APP");
    EXPECT_EQ(Urls().query, "level=2");
    EXPECT_TRUE(Urls().fromUrl);
    EXPECT_TRUE(std::filesystem::exists(page));  // a local page is never deleted
    EXPECT_EQ(std::filesystem::status(DownloadTempFolder()).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
}

TEST_F(Classify, RemoteApplicationsAndPagesAreDownloaded)
{
    test::FakeWeb web;
    web.pages["http://example.org/run.qvx?x=1"] = "QVX";
    web.pages["http://example.org/page.html"] = CarrierOpening() + "CUT" + RussianCarrierClosing();
    web.pages["http://example.org/plain.html"] = "<html></html>";
    std::string place;

    EXPECT_EQ(ClassifyUrl("http://example.org/run.qvx?x=1", place), RemoteApplication);
    EXPECT_EQ(test::ReadFile(place), "QVX");
    EXPECT_EQ(Urls().query, "x=1");
    EXPECT_EQ(Urls().sourceUrl, "http://example.org/run.qvx?x=1");

    EXPECT_EQ(ClassifyUrl("http://example.org/page.html?y=2", place), RemoteCarryingPage);
    EXPECT_EQ(web.requested.back(), "http://example.org/page.html");  // the page without its query
    EXPECT_EQ(test::ReadFile(place), "CUT");

    EXPECT_EQ(ClassifyUrl("http://example.org/plain.html", place), RemotePage);
    EXPECT_EQ(place, "http://example.org/plain.html");

    EXPECT_THROW(ClassifyUrl("http://example.org/missing.qvx", place), EURLTypeAnalyzeException);
    EXPECT_EQ(place, "http://example.org/missing.qvx");
    // The temporary folder keeps only the cut-out and downloaded applications.
    for (const auto& entry : std::filesystem::directory_iterator(DownloadTempFolder()))
        EXPECT_EQ(entry.path().extension(), ".qvx") << entry.path();
}
