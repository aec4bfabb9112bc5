/*
 * Fills the two error dialogs through SetContent and checks what reaches their child widgets:
 * texts, selection, alignment, sizes and focus. Widgets are found by object name, so the names in
 * the tests must match those the dialogs set. Expected sizes are worked out from the font in use
 * and the current screen, which lets the tests run with different fonts and displays. SetContent
 * may be called again on the same dialog, and some tests rely on its widgets staying in place
 * between calls.
 */
#include "ErrorForm.h"
#include "ExpectedForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

using namespace qarven;

namespace {

class ErrorWindowsTest : public testing::Test {
protected:
    template <class T>
    static T& child(const QWidget& window, const char* name)
    {
        // The lookup goes through all nested children and needs both the type and the object name
        // to match, so a widget of another class under the same name counts as missing.
        T* widget = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
};

// Looks at the first paragraph alone, which is enough for texts whose paragraphs share one
// alignment.
bool centred(const QTextEdit& box) { return box.document()->begin().blockFormat().alignment() & Qt::AlignHCenter; }

ExpectedWindowContent expectedContent(std::vector<std::string> entries)
{
    // The number of entries picks both the caption and the alignment, so it is read before the
    // entries are moved out. The excerpt offset counts from zero: position 5 of "if x tehn y" is
    // the "t" of "tehn".
    ExpectedWindowContent content;
    content.heading = "Error: Invalid symbol";
    content.listCaption = entries.size() == 1 ? "Expected:" : "Expected one of the following:";
    content.centred = entries.size() == 1;
    content.entries = std::move(entries);
    content.excerpt = {"if x tehn y", 5, 1};
    return content;
}

}  // namespace

TEST_F(ErrorWindowsTest, ErrorWindowShowsCaptionMessageAndSelectedCharacter)
{
    TFError window;
    // Offset 8 with length 1 covers the last character of "a = b / 0", the zero.
    window.SetContent({"Error", {"a = b / 0", 8, 1}, "Dividing by zero"});
    window.show();
    EXPECT_EQ(window.windowTitle(), "Error");
    EXPECT_EQ(child<QLabel>(window, "message").text(), "Dividing by zero");
    QTextEdit& excerpt = child<QTextEdit>(window, "excerpt");
    EXPECT_EQ(excerpt.toPlainText(), "a = b / 0");
    EXPECT_EQ(excerpt.textCursor().selectedText(), "0");
    EXPECT_TRUE(centred(excerpt));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ErrorWindowsTest, ErrorWindowConvertsLanguageTextsAndCountsLineBreakPairsOnce)
{
    TFError window;
    // "Ошибка" in Windows-1251; the selection is the "c" after the CR LF pair.
    window.SetContent({"", {"ab\r\ncd", 4, 1}, "\xCE\xF8\xE8\xE1\xEA\xE0"});
    EXPECT_EQ(window.windowTitle(), "");
    EXPECT_EQ(child<QLabel>(window, "message").text(), QStringLiteral("Ошибка"));
    QTextEdit& excerpt = child<QTextEdit>(window, "excerpt");
    EXPECT_EQ(excerpt.toPlainText(), "ab\ncd");
    // The offset counts CR and LF separately, but the document keeps one break for the pair: 4 in
    // the input becomes position 3 in "ab\ncd".
    EXPECT_EQ(excerpt.textCursor().selectedText(), "c");
}

TEST_F(ErrorWindowsTest, ErrorWindowHeightsFollowTheFont)
{
    TFError window;
    window.SetContent({"Error", {"one line", 1, 1}, "Invalid symbol"});
    const QTextEdit& excerpt = child<QTextEdit>(window, "excerpt");
    const QLabel& message = child<QLabel>(window, "message");
    const QPushButton& ok = child<QPushButton>(window, "ok");
    // One text line is the font's pixel size plus 5; at 13 pixels that makes 18, so the message
    // label gets 36.
    const int line = QFontInfo(window.font()).pixelSize() + 5;
    EXPECT_EQ(excerpt.height(), line);
    EXPECT_EQ(message.height(), 2 * line);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the first row
    // below it.
    EXPECT_EQ(message.y(), excerpt.geometry().bottom() + 1);
    EXPECT_EQ(ok.y(), message.geometry().bottom() + 1 + 10);
    EXPECT_EQ(window.height(), ok.geometry().bottom() + 1 + 10);

    // The references taken above must still be valid here: a second SetContent resizes the same
    // widgets.
    window.SetContent({"Error", {"first\r\nsecond", 1, 1}, ""});
    EXPECT_EQ(excerpt.height(), 2 * line);
}

TEST_F(ErrorWindowsTest, OkTakesTheFocusAndClosesEitherWindow)
{
    TFError error;
    error.SetContent({"Error", {"x", 0, 1}, "Invalid symbol"});
    TExpectedForm expected;
    expected.SetContent(expectedContent({"\"then\""}));
    for (QDialog* window : {static_cast<QDialog*>(&error), static_cast<QDialog*>(&expected)}) {
        window->show();
        QPushButton& ok = child<QPushButton>(*window, "ok");
        // focusWidget() names the child that holds the focus within its window, even when the
        // window itself is not active.
        EXPECT_EQ(window->focusWidget(), &ok);
        ok.click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
}

TEST_F(ErrorWindowsTest, ExpectedWindowShowsHeadingListAndSelection)
{
    TExpectedForm window;
    window.SetContent(expectedContent({"\"and\"", "\"do\"", "\"then\""}));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ошибка"));
    EXPECT_EQ(child<QLabel>(window, "heading").text(), "Error: Invalid symbol");
    EXPECT_EQ(child<QLabel>(window, "listCaption").text(), "Expected one of the following:");
    const QTextEdit& list = child<QTextEdit>(window, "list");
    EXPECT_EQ(list.toPlainText(), "\"and\"\n\"do\"\n\"then\"");
    EXPECT_FALSE(centred(list));
    EXPECT_EQ(child<QTextEdit>(window, "excerpt").textCursor().selectedText(), "t");
}

TEST_F(ErrorWindowsTest, ExpectedWindowCentresASingleEntryUnderATwoLineCaption)
{
    TExpectedForm window;
    window.SetContent(expectedContent({"\"then\""}));
    const QLabel& caption = child<QLabel>(window, "listCaption");
    EXPECT_EQ(caption.text(), "Expected:");
    EXPECT_EQ(caption.height(), 2 * (QFontInfo(caption.font()).pixelSize() + 2));
    EXPECT_TRUE(centred(child<QTextEdit>(window, "list")));
}

TEST_F(ErrorWindowsTest, ExpectedWindowGrowsWithTheListUpToHalfTheScreen)
{
    TExpectedForm window;
    window.SetContent(expectedContent({"a", "b", "c"}));
    const int threeLines = window.height();
    window.SetContent(expectedContent({"a", "b", "c", "d"}));
    const int h = QFontInfo(child<QLabel>(window, "listCaption").font()).pixelSize() + 2;
    // One entry more must add exactly one list line, here the font's pixel size plus 2.
    EXPECT_EQ(window.height(), threeLines + h);

    std::vector<std::string> many;
    // Two hundred lines are meant to pass the limit on an ordinary screen, so the height stops at
    // half of it.
    for (int i = 0; i < 200; ++i)
        many.push_back(std::to_string(1000 + i));
    window.SetContent(expectedContent(many));
    window.show();
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.frameGeometry().height(), screen.height() / 2);
    // The window is centred vertically with its frame: on a screen 600 high it takes 300 and
    // starts 150 below the top.
    EXPECT_EQ(window.frameGeometry().top(), screen.top() + (screen.height() - screen.height() / 2) / 2);
}
