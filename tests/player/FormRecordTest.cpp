// Form records in application files: every element kind written and read back, older versions, damaged
// records.
#include "FileHelpers.h"
#include "FormsFixture.h"
#include "QElements_Array.h"
#include "QElements_Buttons.h"
#include "QElements_Containers.h"
#include "QInOut.h"
#include "QInOut_Bytes.h"
#include "QMenuItems.h"

#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <memory>
#include <typeinfo>

namespace qarven::test {
namespace {

// Saves the main module to bytes and loads it again, so forms can be compared before and after, or
// the bytes altered in between.
class FormRecords : public Forms {
protected:
    static std::string body() { return ModuleFileBody({MainModule}); }
    // Reads body into an emptied application.
    static void reload(const std::string& bytes)
    {
        // Clearing the modules makes earlier Boxx and element pointers stale, so the tests look
        // the form up again after each reload.
        ClearModules();
        LoadModuleBytes(bytes);
    }
    // The kinds and names of the form's elements, in list order, with their containers' names.
    static std::vector<std::string> layout(Boxx* box)
    {
        std::vector<std::string> out;
        for (TMember* m = box->Form->Elements.Head; m; m = m->Next) {
            auto* element = static_cast<TQElement*>(m);
            // A control whose parent widget belongs to no element, such as one placed directly on
            // the form, is listed with "?" as its container.
            const TQElement* container = ElementOf(element->Control()->parentWidget());
            out.push_back(std::string(typeid(*element).name()) + " " + element->Name + " in " +
                          (container ? container->Name : std::string("?")));
        }
        return out;
    }
};


TEST_F(FormRecords, EveryElementKindRoundTrips)
{
    DeclareText(EveryElementKind);
    ASSERT_FALSE(ErrorPending());
    // Taken as strings before the reload, because the box it describes does not outlive it.
    const std::vector<std::string> before = layout(declared("calc"));
    const std::string written = body();
    reload(written);
    Boxx* box = declared("calc");
    ASSERT_TRUE(box);
    EXPECT_EQ(body(), written);  // every field came back as it was
    EXPECT_EQ(box->Form->Elements.Count, 16);
    EXPECT_EQ(window(box)->windowTitle(), "Calculator");
    EXPECT_EQ(window(box)->NoClose, 1);
    ASSERT_TRUE(window(box)->MainMenu);
    auto* more = static_cast<TQMenuItem*>(window(box)->MainMenu->actions()[1]);
    EXPECT_EQ(static_cast<TQMenuItem*>(more->Items()->actions()[0])->Command, "x := 3");
    // Nested panels come back in the same containers (the file orders each container's elements).
    std::vector<std::string> after = layout(box);
    std::vector<std::string> sortedBefore = before;
    // Both lists are sorted, so the comparison covers kinds, names and containers but not their
    // order.
    std::sort(after.begin(), after.end());
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(after, sortedBefore);
}

TEST_F(FormRecords, ACloneCopiesTheWholeForm)
{
    DeclareText(EveryElementKind);
    Boxx* box = declared("calc");
    // The clone is made without an owner, so the unique_ptr has to delete it.
    std::unique_ptr<Boxx> copy(box->Clone(nullptr));
    EXPECT_EQ(copy->Name, "calc");
    EXPECT_EQ(layout(copy.get()).size(), layout(box).size());
    TByteWriter original, copied;
    box->SaveTo(original);
    copy->SaveTo(copied);
    // Comparing the saved bytes covers all the fields that are written, without naming them one by
    // one.
    EXPECT_EQ(copied.Bytes(), original.Bytes());
    EXPECT_NE(window(copy.get()), window(box));
}

TEST_F(FormRecords, UnusedToolBarImagesAreDroppedAndButtonsKeepTheirPictures)
{
    DeclareText("form w toolBar in w (name = bar) toolButton in w on bar (name = a) "
                "toolButton in w on bar (name = b) _form");
    Boxx* box = declared("w");
    // Elements are linked in the order of their declaration, bar, a, b, and the casts here and
    // after the reload count on it.
    auto* bar = static_cast<TQvsToolBar*>(box->Form->Elements.Head);
    auto* a = static_cast<TQvsToolButton*>(bar->Next);
    auto* b = static_cast<TQvsToolButton*>(a->Next);
    for (Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue}) {
        QPixmap picture(16, 16);
        picture.fill(colour);
        bar->Images.append(QIcon(picture));
    }
    // Red, green and blue have indices 0, 1 and 2. Button a uses blue and b red, so green is
    // dropped on saving and blue moves from 2 to 1, while red stays at 0.
    a->SetImageIndex(2);
    b->SetImageIndex(0);
    reload(body());
    box = declared("w");
    bar = static_cast<TQvsToolBar*>(box->Form->Elements.Head);
    ASSERT_EQ(bar->Images.size(), 2);
    a = static_cast<TQvsToolButton*>(bar->Next);
    b = static_cast<TQvsToolButton*>(a->Next);
    EXPECT_EQ(a->ImageIndex, 1);
    EXPECT_EQ(b->ImageIndex, 0);
    // The index alone could be right with the wrong picture, so a pixel in the middle of the icon
    // is checked as well.
    EXPECT_EQ(a->ToolButton()->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

// Items without caption or command are the smallest a menu can hold; a menu of many of them at the end of the
// file must not look longer than the bytes left.
TEST_F(FormRecords, AMenuOfBareItemsAtTheEndOfTheFileReadsBack)
{
    std::string declaration = "form w menu main";
    for (int i = 0; i < 10; ++i)
        declaration += " item i" + std::to_string(i) + " \"\" = \"\"";
    DeclareText(declaration + " _menu _form");
    ASSERT_FALSE(ErrorPending());
    reload(body());
    Boxx* box = declared("w");
    ASSERT_TRUE(box);
    ASSERT_TRUE(window(box)->MainMenu);
    EXPECT_EQ(window(box)->MainMenu->actions().size(), 10);
}

TEST_F(FormRecords, ATableWithoutColumnWidthsKeepsItsColumnCount)
{
    DeclareText("form w textTable in w (name = t, columnWidths = none) _form");
    reload(body());
    // The cast gives null for an element of another kind, which the assertion then catches.
    auto* table = dynamic_cast<TQvsArray*>(declared("w")->Form->Elements.Head);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->ColWidths.empty());
    EXPECT_EQ(table->Grid()->columnCount(), 5);
}

// A form of an older file: one button with a font of its own.
std::string oldFile(int32_t version)
{
    // Writes the bytes by hand, since the current writer is not asked for old layouts. The order
    // of the calls is the file layout, and the version decides which fields are present, so a
    // field in the wrong place would shift all that follow.
    TByteWriter out;
    out.Int32(version);
    auto font = [&out] {
        out.String("Arial");
        out.Real(1.2L);
        for (int i = 0; i < 4; ++i)
            out.Byte(0);
        out.Int32(204);
        out.Int32(0);
    };
    // The closing fields shared by the form and its button: bounds, texts and name, with one more
    // integer from version 854 on.
    auto tail = [&out, version](const char* name) {
        for (long double bound : {1.0L, 2.0L, 10.0L, 2.0L})
            out.Real(bound);
        out.String("");
        out.String("");
        out.String(name);
        out.String("");
        out.Byte(0);
        if (version >= 854)
            out.Int32(0);
    };
    if (version >= TaggedModulesVersion)
        out.Byte('m');
    else
        out.Byte(0);
    out.String("main");
    out.Byte('b');
    out.String("w");
    tail("");
    out.Byte(1);
    out.String("Old");
    out.String("");
    out.Int32(0);
    font();
    out.Byte(0);  // no menu
    out.String("k");
    out.String("");
    // The sizeable flag, absent before 854; the reader then takes it as 0, as the 800 case
    // expects.
    if (version >= 854)
        out.Byte(1);
    out.String("b");
    out.String("Press");
    out.String("");
    if (version >= 1007) {
        out.String("");
        out.String("");
    }
    out.Byte(0);
    font();
    if (version >= 933)
        out.Byte(0);
    tail("go");
    // Elements open with a string and module members with a byte, so their end marks are written
    // in the same two forms. Tagged versions close the module with a further mark.
    out.String("/");
    out.Byte('/');
    if (version >= TaggedModulesVersion)
        out.Byte('/');
    return out.Bytes();
}

TEST_F(FormRecords, OlderVersionsSkipTheirMissingFields)
{
    struct Case {
        int32_t version;
        // Both files store a font size of 1.2, yet version 800 must load as 1.0: the size in so
        // old a file is not taken over.
        long double fontSize;
        uint8_t sizeable;
    } cases[] = {{900, 1.2L, 1}, {800, 1.0L, 0}};
    for (const Case& c : cases) {
        reload(oldFile(c.version));
        Boxx* box = declared("w");
        ASSERT_TRUE(box) << c.version;
        EXPECT_EQ(box->Form->KeyDownCommand, "k") << c.version;
        EXPECT_EQ(box->Form->Sizeable, c.sizeable) << c.version;
        auto* button = dynamic_cast<TQvsButton*>(box->Form->Elements.Head);
        ASSERT_TRUE(button) << c.version;
        EXPECT_EQ(button->Name, "go");
        EXPECT_EQ(button->Button()->text(), "Press");
        // EXPECT_NEAR works on doubles, hence the casts; the tolerance absorbs the rounding of
        // 1.2.
        EXPECT_NEAR(static_cast<double>(button->FontSize), static_cast<double>(c.fontSize), 1e-12) << c.version;
    }
}

TEST_F(FormRecords, ADamagedRecordLoadsNothing)
{
    DeclareText(EveryElementKind);
    const std::string written = body();
    // Starts at 4 so that the version number is whole, then cuts at every 13th byte to hit many
    // different fields without trying each length.
    for (size_t cut = 4; cut < written.size(); cut += 13) {
        ClearModules();
        EXPECT_THROW(LoadModuleBytes(std::string_view(written).substr(0, cut)), std::exception) << cut;
        // Nothing may remain from the part read before the failure; a half-loaded form would be
        // worse than none.
        EXPECT_EQ(MainModule->Members.Count, 0) << cut;
    }
    // A position that no screen can show is a damaged record too.
    DeclareText("form far caption = \"Far\" button in far (name = b, left = 12345) _form");
    ASSERT_FALSE(ErrorPending());
    std::string huge = body();
    char normal[10], beyond[10];
    // The value 12345 acts as a marker: its packed form is searched for in the file to find where
    // the button's left position is stored.
    PackReal(12345, normal);
    // This number fits the ten-byte format but is far beyond any integer coordinate.
    PackReal(1e4000L, beyond);
    const size_t at = huge.find(std::string(normal, 10));
    ASSERT_NE(at, std::string::npos);
    // Ten bytes replace ten, so the rest of the file keeps its place and the position is the one
    // thing wrong.
    huge.replace(at, 10, beyond, 10);
    ClearModules();
    EXPECT_THROW(LoadModuleBytes(huge), EInOutError);
    EXPECT_EQ(MainModule->Members.Count, 0);

    std::string badFlag = oldFile(900);
    // A string is stored as a four-byte length and its characters, so the byte before it lies 4 +
    // 1 = 5 back from "Old". The value 7 is neither 0 nor 1 and must be refused as a flag.
    badFlag[badFlag.find("Old") - 5] = 7;  // the close-box byte before the caption
    ClearModules();
    EXPECT_THROW(LoadModuleBytes(badFlag), std::exception);
    EXPECT_EQ(MainModule->Members.Count, 0);
}

}  // namespace
}  // namespace qarven::test
