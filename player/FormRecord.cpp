// The form record of application files: the window's properties, its font, its main menu, its key commands
// and its elements, panels nested, each kind with its own fields and a common tail. Files of older versions
// lack the fields that came later; the reader skips them by the file's version.
#include "QvsForm.h"

#include "FloatPolicy.h"
#include "GridUnits.h"
#include "QElements_Array.h"
#include "QElements_Buttons.h"
#include "QElements_Choice.h"
#include "QElements_Containers.h"
#include "QElements_Edit.h"
#include "QElements_Lists.h"
#include "QElements_Subwindow.h"
#include "QElements_Text.h"
#include "QInOut.h"
#include "QInOut_Records.h"
#include "QMenuItems.h"
#include "QNodes_QvForm_Properties.h"
#include "QUForm.h"
#include "QtColors.h"
#include "QtFonts.h"
#include "ScopedValue.h"

#include <QBuffer>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qarven {

namespace {

// The file versions from which the fields are present.
constexpr int32_t TableStringsFrom = 705, ReadOnlyFrom = 718, HintFrom = 723, MenuFrom = 736, KeysFrom = 774,
                  MouseCommandsFrom = 796, FourthCommandFrom = 799, DoubleClickFrom = 852, AlignFrom = 854,
                  ScrollBarsFrom = 856, BevelsFrom = 859, FontRowsFrom = 892, DefaultButtonFrom = 933,
                  TableRealsFrom = 933, TableFixedFrom = 941, FifthCommandFrom = 947, WordWrapFrom = 951,
                  ButtonMouseFrom = 1007, ItemTextFrom = 1063, SizeableFrom = 854;
// Older files kept font sizes 1.2 times larger.
constexpr long double OldFontScale = 1.2L;
// Written with each font; readFont reads the number and drops it.
constexpr int32_t CyrillicCharset = 204;
// The least space of a length or number and of a real, from which the reader works out the
// smallest size of an entry for Count.
constexpr size_t IntBytes = 4, RealBytes = 10;

// No case of readOwnFields has this letter, and that is how the reader notices the end of a
// container.
constexpr char EndTag = '/';

std::string hintOf(const TQElement& element) { return FromWidgetText(element.Control()->toolTip()); }
// Qt sets this attribute when a control gets a font through setFont; without it the font is
// inherited from the parent.
bool ownFont(const TQElement& element) { return element.Control()->testAttribute(Qt::WA_SetFont); }
int32_t textColorOf(const QWidget& control) { return FromQRgb(control.palette().color(QPalette::WindowText).rgb()); }
int32_t colorOf(const TQElement& element)
{
    // The form's record has no flag for an inherited colour, so the colour in effect is looked up
    // in the palette. After loading it is the form's own.
    return element.ParentColor ? FromQRgb(element.Control()->palette().color(QPalette::Window).rgb()) : element.Color;
}

// ---------------------------------------------------------------------------------------------------------
// Writing

void writeFont(TByteWriter& out, const TQElement& element)
{
    // readFont takes these fields back in the same order; a change here needs the same change
    // there.
    const QFont font = element.GetFont();
    out.String(FromWidgetText(font.family()));
    out.Real(element.GetFontSize());
    out.Byte(font.bold());
    out.Byte(font.italic());
    out.Byte(font.underline());
    out.Byte(font.strikeOut());
    out.Int32(CyrillicCharset);
    out.Int32(textColorOf(*element.Control()));
}

void writeFontChoice(TByteWriter& out, const TQElement& element)
{
    // The byte means "inherited": 1 stands alone, 0 is followed by the font.
    out.Byte(!ownFont(element));
    if (ownFont(element))
        writeFont(out, element);
}

void writeColor(TByteWriter& out, const TQElement& element)
{
    // Works like the font choice: after a 1 no colour follows.
    out.Byte(element.ParentColor);
    if (!element.ParentColor)
        out.Int32(element.Color);
}

void writeTail(TByteWriter& out, const TQElement& element)
{
    // The file does not say whether bounds are present. The reader asks the element it has just
    // made the same question, so both sides must get the same answer for a kind.
    if (!element.HasFixedBounds()) {
        out.Real(element.Left);
        out.Real(element.Top);
        out.Real(element.Width);
        out.Real(element.Height);
    }
    out.String(element.Command);
    out.String(element.ValueName);
    out.String(element.Name);
    out.String(element.Help);
    out.Byte(element.ActiveWhileRunning);
    out.Int32(element.Align);
}

void writeMenu(TByteWriter& out, const QWidget& menu)
{
    // Collected first because the number goes ahead of the items; actions of other classes, such
    // as plain Qt ones, are neither counted nor written.
    std::vector<const TQMenuItem*> items;
    for (QAction* action : menu.actions())
        if (auto* item = dynamic_cast<const TQMenuItem*>(action))
            items.push_back(item);
    out.Int32(static_cast<int32_t>(items.size()));
    for (const TQMenuItem* item : items) {
        out.String(item->ItemName);
        out.String(FromWidgetText(item->text()));
        out.String(item->Command);
        // An item closes with the number of its sub-items, 0 without a submenu. "File" holding
        // "Open" gives 1, File's three texts, 1, Open's three texts, 0.
        if (item->Items())
            writeMenu(out, *item->Items());
        else
            out.Int32(0);
    }
}

// Images that no button shows are dropped; the buttons' indexes follow.
void dropUnusedImages(TQvsToolBar& bar, const std::vector<TQvsToolButton*>& buttons)
{
    // Runs from the last image down, so a removal does not shift the images still to be tested.
    // With three images and buttons showing 0 and 2, image 1 goes and the second button then shows
    // 1. The bar itself is changed, not only its record.
    for (int32_t image = static_cast<int32_t>(bar.Images.size()) - 1; image >= 0; --image) {
        const bool used = std::any_of(buttons.begin(), buttons.end(),
                                      [image](const TQvsToolButton* b) { return b->ImageIndex == image; });
        if (used)
            continue;
        bar.Images.removeAt(image);
        for (TQvsToolButton* button : buttons)
            if (button->ImageIndex > image)
                button->SetImageIndex(button->ImageIndex - 1);
    }
}

std::vector<TQvsToolButton*> buttonsOf(const TQvsToolBar& bar)
{
    // The order comes from the bar's actions, so the buttons are written as they stand on the bar.
    // Actions whose widget is no tool button are passed over.
    std::vector<TQvsToolButton*> buttons;
    for (QAction* action : bar.Bar()->actions())
        if (auto* button = dynamic_cast<TQvsToolButton*>(ElementOf(bar.Bar()->widgetForAction(action))))
            buttons.push_back(button);
    return buttons;
}

std::string iconBytes(const QIcon& icon)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QPixmap picture = icon.pixmap(32, 32);
    // PNG steps in where Qt has no ICO writer. The reader names no format when it loads the bytes,
    // so it accepts either. An icon without a picture cannot be saved at all and gives an empty
    // string.
    if (!picture.save(&buffer, "ICO"))
        picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

void writeToolBar(TByteWriter& out, TQvsToolBar& bar)
{
    out.String(hintOf(bar));
    writeColor(out, bar);
    const std::vector<TQvsToolButton*> buttons = buttonsOf(bar);
    // Must come before the buttons are written, because it may lower their image indexes.
    dropUnusedImages(bar, buttons);
    out.Int32(static_cast<int32_t>(buttons.size()));
    for (const TQvsToolButton* button : buttons) {
        out.Int32(static_cast<int32_t>(button->Style));
        out.Int32(button->ImageIndex);
        out.String(hintOf(*button));
        writeTail(out, *button);
    }
    // The images follow the buttons that refer to them, so the reader has to hold the indexes back
    // until it has both.
    out.Int32(static_cast<int32_t>(bar.Images.size()));
    for (const QIcon& icon : bar.Images) {
        const std::string bytes = iconBytes(icon);
        out.Int32(static_cast<int32_t>(bytes.size()));
        out.Block(bytes);
    }
}

// Declared ahead because a panel's own fields include its elements, which makes the two functions
// call each other.
void writeElements(TByteWriter& out, const TQvsForm& form, const QWidget* container);

// The tag and the kind's own fields; false for a control of no kind that the record knows.
bool writeOwnFields(TByteWriter& out, TQElement& element)
{
    // The tag is written as a string of one character, length included, since the reader fetches
    // it as a string.
    auto tag = [&out](char t) { out.String(std::string(1, t)); };
    // The first class that fits decides, so a derived class with fields of its own would have to
    // be tested ahead of its base. The fields of a branch must keep the order of the case with the
    // same letter in readOwnFields.
    if (auto* button = dynamic_cast<TQvsButton*>(&element)) {
        tag('b');
        out.String(FromWidgetText(button->Button()->text()));
        out.String(hintOf(element));
        out.String(button->MouseDownCommand);
        out.String(button->MouseUpCommand);
        writeFontChoice(out, element);
        out.Byte(button->Button()->isDefault());
    } else if (auto* choice = dynamic_cast<TQvsChoice*>(&element)) {
        tag(dynamic_cast<TQvsCheckBox*>(choice) ? 'c' : 'r');
        out.String(FromWidgetText(choice->Button()->text()));
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
    } else if (auto* link = dynamic_cast<TQvsHyper*>(&element)) {
        tag('h');
        out.String(FromWidgetText(link->Panel()->text()));
        out.String(hintOf(element));
        writeFontChoice(out, element);
    } else if (auto* label = dynamic_cast<TQvsLabel*>(&element)) {
        tag('l');
        out.String(FromWidgetText(label->Label()->text()));
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
        const Qt::Alignment align = label->Label()->alignment();
        // Only the horizontal part is kept: 1 is right, 2 centred, 0 anything else. The reader
        // adds vertical centring in all three cases.
        out.Int32(align & Qt::AlignRight ? 1 : align & Qt::AlignHCenter ? 2 : 0);
    } else if (auto* field = dynamic_cast<TQvsEdit*>(&element)) {
        tag('e');
        out.String(FromWidgetText(field->Panel()->text()));
        out.String(hintOf(element));
        out.Byte(!ownFont(element));
        if (ownFont(element)) {
            writeFont(out, element);
            // The font already carries the text colour shown at present; this second one is the
            // field's normal colour, which may differ. It exists only together with an own font.
            out.Int32(FromQRgb(field->NormalFontColor.rgb()));
        }
        writeColor(out, element);
    } else if (auto* area = dynamic_cast<TQvsText*>(&element)) {
        tag('m');
        out.String(FromWidgetText(area->Memo()->toPlainText()));
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
        out.Byte(area->Memo()->isReadOnly());
        // Only a bar that is always on counts as scrolling; the as-needed policy is saved as 0.
        out.Byte(area->Memo()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        out.Byte(area->Memo()->lineWrapMode() != QPlainTextEdit::NoWrap);
    } else if (auto* panel = dynamic_cast<TQvsPanel*>(&element)) {
        tag('p');
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
        out.Byte(panel->InnerBevel);
        out.Byte(panel->OuterBevel);
        // The nested elements and their end tag stand between the panel's own fields and its tail,
        // which the caller writes afterwards.
        writeElements(out, *element.OwnerForm(), element.Control());
    } else if (auto* pane = dynamic_cast<TQvsSubwindow*>(&element)) {
        tag('f');
        out.String(hintOf(element));
        writeColor(out, element);
        // The order matters to the reader, which takes the first three under one version test and
        // the fourth and fifth under later ones.
        for (const std::string* command :
             {&pane->AxesDownCommand, &pane->DragCommand, &pane->AxesUpCommand, &pane->MoveCommand, &pane->ScaleCommand})
            out.String(*command);
    } else if (auto* table = dynamic_cast<TQvsArray*>(&element)) {
        tag('s');
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
        out.Byte(table->Grid()->FixedCols == 1);
        out.Byte(table->Grid()->FixedRows == 1);
        // Written in one run, although the reader takes the fifth name under a separate version
        // test: it was added behind the other four.
        for (const std::string* name : {&table->ValuesName, &table->ColTitlesName, &table->RowTitlesName,
                                        &table->TitleClickCommand, &table->SelectCommand})
            out.String(*name);
        out.Int32(static_cast<int32_t>(table->ColWidths.size()));
        for (long double width : table->ColWidths)
            out.Real(width);
        out.Real(table->ColWidth);
        out.Real(table->TitleColWidth);
        out.Byte(table->ReadOnly);
    } else if (auto* list = dynamic_cast<TQvsList*>(&element)) {
        tag(dynamic_cast<TQvsFallingList*>(list) ? 'x' : 'y');
        out.String(hintOf(element));
        writeFontChoice(out, element);
        writeColor(out, element);
        out.String(list->ItemsName);
    } else if (auto* bar = dynamic_cast<TQvsToolBar*>(&element)) {
        tag('q');
        writeToolBar(out, *bar);
    } else {
        // Nothing has been written at this point, and the caller then leaves out the tail too, so
        // the control takes no space in the record.
        return false;
    }
    return true;
}

void writeElements(TByteWriter& out, const TQvsForm& form, const QWidget* container)
{
    std::vector<TQElement*> inside;
    // Takes direct children of the container only; elements deeper down are written by the panel
    // that holds them.
    for (TMember* m = form.Elements.Head; m; m = m->Next)
        if (auto* element = static_cast<TQElement*>(m); element->Control()->parentWidget() == container)
            inside.push_back(element);
    // Sorted from top to bottom, then left to right: positions (50, 10), (0, 40) and (10, 10) are
    // written as (10, 10), (50, 10), (0, 40). Elements at the same place keep their order in the
    // form's list.
    std::stable_sort(inside.begin(), inside.end(), [](const TQElement* a, const TQElement* b) {
        const QPoint pa = a->Control()->pos(), pb = b->Control()->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (TQElement* element : inside)
        if (writeOwnFields(out, *element))
            writeTail(out, *element);
    // Also written for an empty container, since the reader goes on until it meets a tag it does
    // not know.
    out.String(std::string(1, EndTag));
}

// ---------------------------------------------------------------------------------------------------------
// Reading

class TFormReader {
public:
    TFormReader(TLoadBuffer& in, TQvsForm& form) : in_(in), form_(form), version_(in.Version) {}

    void Read()
    {
        // Follows Boxx::SaveTo field by field. The file has no field names, so a field read too
        // often or left out shifts the meaning of all that come after it.
        TQvForm& window = *form_.Form();
        readTail(form_);
        // The file stores whether the window may be closed, the window the opposite.
        window.NoClose = !flag();
        window.setWindowTitle(ToWidgetText(in_.String()));
        readHint(form_);
        form_.SetColor(in_.Int32());
        readFont(form_);
        // The version is tested first: in an older file the flag is absent, and reading it would
        // eat a byte of the next field.
        if (from(MenuFrom) && flag()) {
            QMenuBar* menu = EnsureMainMenu(window);
            menu->clear();
            readMenu(*menu);
        }
        if (from(KeysFrom)) {
            form_.KeyDownCommand = in_.String();
            form_.KeyUpCommand = in_.String();
        }
        if (from(SizeableFrom))
            form_.Sizeable = flag();
        readElements(&window);
        // Comes after the last field, so a read that fails and throws never activates the form.
        form_.Activate();
    }

private:
    bool from(int32_t version) const { return version_ >= version; }
    bool flag()
    {
        const uint8_t b = in_.Byte();
        // A byte other than 0 or 1 shows that the file is damaged or that the reader is out of
        // step, and stops the read here.
        if (b > 1)
            ThrowInputError();
        return b == 1;
    }
    // A small count that must lie in 0 to last.
    int32_t choice(int32_t last)
    {
        const int32_t value = in_.Int32();
        if (value < 0 || value > last)
            ThrowInputError();
        return value;
    }

    // Older files give an empty hint. Links, lists and tool bars do not use this method: their
    // hint is read whatever the version.
    void readHint(TQElement& element) { SetHint(*element.Control(), from(HintFrom) ? in_.String() : std::string()); }

    void readFont(TQElement& element)
    {
        QFont font = MakeQFont(TFont{in_.String()});
        long double size = in_.Real();
        // A size of 12 from such a file becomes 12 / 1.2 = 10.
        if (!from(FontRowsFrom))
            size /= OldFontScale;
        font.setBold(flag());
        font.setItalic(flag());
        font.setUnderline(flag());
        font.setStrikeOut(flag());
        in_.Int32();  // the character set: Qt fonts cover every script
        const int32_t color = in_.Int32();
        // setFont replaces the whole font, size included, so the size is set after it. A size that
        // is infinite or not a number is left out and the font keeps the one it was made with.
        element.Control()->setFont(font);
        if (std::isfinite(size))
            element.SetFontSize(size);
        SetTextColor(*element.Control(), color);
    }

    void readFontChoice(TQElement& element)
    {
        // A 1 means the font is inherited and no font data follows.
        if (!flag())
            readFont(element);
    }

    void readColor(TQElement& element)
    {
        if (flag())
            element.SetParentColor();
        else
            element.SetColor(in_.Int32());
    }

    void readTail(TQElement& element)
    {
        if (!element.HasFixedBounds()) {
            const long double left = in_.Real(), top = in_.Real(), width = in_.Real(), height = in_.Real();
            // Numbers that are infinite or not numbers are refused before they reach the grid
            // arithmetic of SetBoundsGrid.
            if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height))
                ThrowInputError();
            element.SetBoundsGrid(left, top, width, height);
        }
        element.Command = in_.String();
        element.SetValueName(in_.String());
        element.Name = in_.String();
        element.Help = in_.String();
        element.ActiveWhileRunning = flag();
        if (from(AlignFrom)) {
            // Read for tool buttons too, because the writer stores it for them as well; they only
            // ignore the value.
            const auto align = static_cast<uint8_t>(choice(5));
            if (!dynamic_cast<TQvsToolButton*>(&element))
                element.SetAlign(align);
        }
    }

    // The least an item takes: its extra text (newer files), caption and command, each at least a length, and
    // the count of its sub-items.
    size_t menuItemBytes() const { return (from(ItemTextFrom) ? 3 : 2) * IntBytes + IntBytes; }
    // Count is given the smallest size of an item: 4 * 4 = 16 bytes with the extra text, 3 * 4 =
    // 12 without it.
    void readMenu(QWidget& menu) { readMenuItems(menu, in_.Count(menuItemBytes())); }
    void readMenuItems(QWidget& menu, int32_t count);

    void readElements(QWidget* container)
    {
        // One such object lives per level of panels, since readOwnFields comes back here for the
        // contents of a panel.
        TLoadBuffer::TNested nested(in_);
        for (;;) {
            const std::string tag = in_.String();
            // An empty tag, a longer one or an unknown letter ends the level just as the end tag
            // does, and no tail is read for it.
            TQElement* element = tag.size() == 1 ? readOwnFields(tag[0], container) : nullptr;
            if (!element)
                return;
            readTail(*element);
        }
    }

    // Makes the element of tag with its defaults and reads its own fields; none for the end or an unknown tag.
    TQElement* readOwnFields(char tag, QWidget* container);

    void readToolBar(TQvsToolBar& bar)
    {
        SetHint(*bar.Control(), in_.String());
        readColor(bar);
        // The smallest button: style, image and hint length make 12 bytes, the tail's four text
        // lengths 16 and its flag 1, so 29. Bounds and alignment are not counted because they can
        // be absent.
        const int32_t count = in_.Count(3 * IntBytes + 4 * IntBytes + 1);
        // Keeps each button with its image index until the images, which come later in the file,
        // are loaded.
        std::vector<std::pair<TQvsToolButton*, int32_t>> buttons;
        for (int32_t i = 0; i < count; ++i) {
            const auto style = static_cast<ToolButtonStyle>(choice(static_cast<int32_t>(ToolButtonStyle::Divider)));
            const int32_t image = in_.Int32();
            constexpr int32_t AtTheEnd = 5000;
            auto* button = new TQvsToolButton(&bar, AtTheEnd, style, &form_);
            SetHint(*button->Control(), in_.String());
            readTail(*button);
            buttons.emplace_back(button, image);
        }
        const int32_t images = in_.Count(IntBytes);
        for (int32_t i = 0; i < images; ++i) {
            const std::string_view bytes = in_.Block(static_cast<size_t>(in_.Count(1)));
            QPixmap picture;
            // If the bytes are no picture that Qt can read, the pixmap stays empty but is still
            // appended, so the indexes of the following images remain right.
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
            bar.Images.append(QIcon(picture));
        }
        for (auto [button, image] : buttons)
            button->SetImageIndex(image);
    }

    TLoadBuffer& in_;
    TQvsForm& form_;
    const int32_t version_;
};

void TFormReader::readMenuItems(QWidget& menu, int32_t count)
{
    TLoadBuffer::TNested nested(in_);
    for (int32_t i = 0; i < count; ++i) {
        const std::string itemName = from(ItemTextFrom) ? in_.String() : std::string();
        const std::string caption = in_.String();
        const std::string command = in_.String();
        // Read before the item is made, because the constructor must be told whether to provide a
        // submenu.
        const int32_t subItems = in_.Count(menuItemBytes());
        auto* item = new TQMenuItem(&menu, itemName, caption, subItems > 0);
        item->Command = command;
        // The sub-items follow their item directly, and the recursion reads them before the next
        // item of this level.
        if (subItems > 0)
            readMenuItems(*item->Items(), subItems);
    }
}

TQElement* TFormReader::readOwnFields(char tag, QWidget* container)
{
    // A field that the file's version lacks is simply not assigned, so the element keeps what its
    // constructor gave it.
    switch (tag) {
    case 'b': {
        auto* button = new TQvsButton(container, &form_);
        button->Button()->setText(ToWidgetText(in_.String()));
        readHint(*button);
        if (from(ButtonMouseFrom)) {
            button->MouseDownCommand = in_.String();
            button->MouseUpCommand = in_.String();
        }
        readFontChoice(*button);
        if (from(DefaultButtonFrom))
            button->Button()->setDefault(flag());
        return button;
    }
    case 'c':
    case 'r': {
        // Inside this case the variable hides the method choice(), which the label's case calls to
        // read its alignment.
        TQvsChoice* choice = tag == 'c' ? static_cast<TQvsChoice*>(new TQvsCheckBox(container, &form_))
                                        : new TQvsRadioButton(container, &form_);
        choice->Button()->setText(ToWidgetText(in_.String()));
        readHint(*choice);
        readFontChoice(*choice);
        readColor(*choice);
        return choice;
    }
    case 'h': {
        auto* link = new TQvsHyper(container, &form_);
        link->Panel()->setText(ToWidgetText(in_.String()));
        SetHint(*link->Control(), in_.String());
        readFontChoice(*link);
        return link;
    }
    case 'l': {
        auto* label = new TQvsLabel(container, &form_);
        label->Label()->setText(ToWidgetText(in_.String()));
        readHint(*label);
        readFontChoice(*label);
        readColor(*label);
        const int32_t align = choice(2);
        label->Label()->setAlignment(align == 1   ? Qt::AlignRight | Qt::AlignVCenter
                                     : align == 2 ? Qt::AlignCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case 'e': {
        auto* field = new TQvsEdit(container, &form_);
        field->Panel()->setText(ToWidgetText(in_.String()));
        readHint(*field);
        // The starting value stays in force when the font is inherited, as no second colour
        // follows then.
        QColor fontColor = field->NormalFontColor;
        if (!flag()) {
            readFont(*field);
            fontColor = ToQColor(in_.Int32());
        }
        if (!flag())
            field->SetColor(in_.Int32());
        // Runs after both optional parts, so it takes the normal background as SetColor may have
        // left it and joins it with the font colour read above.
        field->SetColors(field->NormalColor, fontColor);
        return field;
    }
    case 'm': {
        auto* area = new TQvsText(container, &form_);
        {
            // Updating is 1 only while the text goes in; the block ends early so that the
            // remaining fields are read with the earlier value back in place.
            TScopedValue<uint8_t> updating(area->Updating, 1);
            area->Memo()->setPlainText(ToWidgetText(in_.String()));
        }
        readHint(*area);
        readFontChoice(*area);
        readColor(*area);
        if (from(ReadOnlyFrom))
            area->Memo()->setReadOnly(flag());
        // Read here because the file stores it before the word wrap, but applied after it, at the
        // end of the case. Older files count as scrolling.
        const bool scrolling = from(ScrollBarsFrom) ? flag() : true;
        if (from(WordWrapFrom))
            area->SetWordWrap(flag());
        area->SetScrolling(scrolling);
        return area;
    }
    case 'p': {
        auto* panel = new TQvsPanel(container, &form_);
        readHint(*panel);
        readFontChoice(*panel);
        readColor(*panel);
        if (from(BevelsFrom)) {
            const uint8_t inner = in_.Byte(), outer = in_.Byte();
            // Bevels are kept as one byte each, with 0 to 2 as the permitted values.
            if (inner > 2 || outer > 2)
                ThrowInputError();
            panel->SetBevels(inner, outer);
        }
        // Reads up to the panel's own end tag; the panel's tail comes next and is read by the
        // caller.
        readElements(panel->Control());
        return panel;
    }
    case 'f': {
        auto* pane = new TQvsSubwindow(container, &form_);
        readHint(*pane);
        readColor(*pane);
        if (from(MouseCommandsFrom)) {
            pane->AxesDownCommand = in_.String();
            pane->DragCommand = in_.String();
            pane->AxesUpCommand = in_.String();
        }
        if (from(FourthCommandFrom))
            pane->MoveCommand = in_.String();
        if (from(FifthCommandFrom))
            pane->ScaleCommand = in_.String();
        return pane;
    }
    case 's': {
        auto* table = new TQvsArray(container, &form_);
        readHint(*table);
        readFontChoice(*table);
        readColor(*table);
        // The same version is tested again further down, because the names stand between the two
        // flags and the select command in the file.
        if (from(TableFixedFrom)) {
            table->Grid()->FixedCols = flag();
            table->Grid()->FixedRows = flag();
        }
        if (from(TableStringsFrom)) {
            for (std::string* name : {&table->ValuesName, &table->ColTitlesName, &table->RowTitlesName,
                                      &table->TitleClickCommand})
                *name = in_.String();
        }
        if (from(TableFixedFrom))
            table->SelectCommand = in_.String();
        // A width takes ten bytes, so 30 bytes are the least that a count of 3 needs.
        const int32_t widths = in_.Count(RealBytes);
        for (int32_t i = 0; i < widths; ++i)
            table->ColWidths.push_back(in_.Real());
        if (from(TableRealsFrom)) {
            table->ColWidth = in_.Real();
            table->TitleColWidth = in_.Real();
        }
        if (from(DoubleClickFrom))
            table->ReadOnly = flag();
        // Must follow the font, as the row height comes from its size: 1.2 gives nearbyint(1.7) =
        // 2 grid rows, which are then changed to pixels.
        table->Grid()->verticalHeader()->setDefaultSectionSize(ToPixelsY(std::nearbyint(table->GetFontSize() + 0.5L)));
        // The grid gets one column more than there are stored widths, so three widths make four
        // columns. Without widths its column count is left alone.
        if (widths > 0)
            table->Grid()->setColumnCount(widths + 1);
        return table;
    }
    case 'x':
    case 'y': {
        TQvsList* list = tag == 'x' ? static_cast<TQvsList*>(new TQvsFallingList(container, &form_))
                                    : new TQvsScrollingList(container, &form_);
        SetHint(*list->Control(), in_.String());
        readFontChoice(*list);
        readColor(*list);
        list->ItemsName = in_.String();
        return list;
    }
    case 'q': {
        auto* bar = new TQvsToolBar(container, &form_);
        readToolBar(*bar);
        return bar;
    }
    // The end tag arrives here as well, and null tells readElements to stop.
    default:
        return nullptr;
    }
}

}  // namespace

void Boxx::SaveTo(TByteWriter& out) const
{
    // This letter is the one registered in RegisterFormRecord. LoadFrom does not read it, so it
    // has to be consumed before LoadFrom is called.
    out.Byte('b');
    TQarvObj::SaveTo(out);
    const TQvsForm& form = *Form;
    const TQvForm& window = *form.Form();
    // For the form itself the tail comes first, while the elements inside have theirs at the end.
    writeTail(out, form);
    out.Byte(!window.NoClose);
    out.String(FromWidgetText(window.windowTitle()));
    out.String(hintOf(form));
    out.Int32(colorOf(form));
    writeFont(out, form);
    out.Byte(window.MainMenu != nullptr);
    if (window.MainMenu)
        writeMenu(out, *window.MainMenu);
    out.String(form.KeyDownCommand);
    out.String(form.KeyUpCommand);
    out.Byte(form.Sizeable);
    writeElements(out, form, &window);
}

void Boxx::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    try {
        TFormReader(in, *Form).Read();
    } catch (const EMathError&) {
        // Turns a failed calculation into the error used for bad input, so callers meet one kind
        // of failure for a damaged record.
        ThrowInputError();  // a size or a position that no screen can show
    }
}

Boxx* Boxx::Clone(TQarvList* list) const
{
    // The copy is made by saving and loading in memory, so a property of the form that the record
    // leaves out does not reach the copy either.
    TByteWriter out;
    SaveTo(out);
    TLoadBuffer in(std::string_view(out.Bytes()).substr(1));  // after the tag
    // The bytes were written in the newest layout; with a lower version the reader would leave out
    // fields that are present.
    in.Version = ApplicationFileVersion;
    // The smart pointer frees a half-loaded copy if LoadFrom throws; it lets go only at the end,
    // after the copy has joined the list.
    auto copy = std::make_unique<Boxx>();
    copy->LoadFrom(in);
    copy->Exported = Exported;
    if (list)
        copy->AttachTo(*list);
    return copy.release();
}

void RegisterFormRecord()
{
    // Makes an empty form for the tag that SaveTo writes; its contents come from LoadFrom.
    RegisterObjectRecord('b', []() -> TQarvObj* { return new Boxx; });
}

}  // namespace qarven
