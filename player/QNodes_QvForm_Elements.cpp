// The element builders: each makes its kind in the owner node's container and applies its properties in
// order, the kind's own first, then the meanings that elements share.
#include "QNodes_QvForm.h"

#include "TextUtils.h"
#include "FloatPolicy.h"
#include "QElements_Array.h"
#include "QElements_Buttons.h"
#include "QElements_Choice.h"
#include "QElements_Containers.h"
#include "QElements_Edit.h"
#include "QElements_Lists.h"
#include "QElements_Subwindow.h"
#include "QElements_Text.h"
#include "QNodes.h"
#include "QNodes_QvForm_Properties.h"
#include "QUForm.h"
#include "QvsForm.h"
#include "ScopedValue.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qarven {

namespace {

// Makes an E in the owner's container; own applies a property of the kind and says whether it did.
template <class E, class Own>
TNode* buildElement(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data, Own&& own)
{
    auto* owner = count > 0 ? dynamic_cast<TgetOwnerNode*>(args[0]) : nullptr;
    if (!owner)
        return nullptr;
    auto* node = new TNewElementNode(text, pos, args, count, data);
    auto* element = new E(owner->OwnerControl, owner->FormControl->FormElement);
    node->Element = element;
    for (int32_t i = 1; i < node->Count(); ++i) {
        const TNode& property = *node->Child(i);
        if (!own(*element, property))
            ApplyElementProperty(*element, property);
    }
    element->Activate();
    element->Control()->show();
    return node;
}

// Caption (10), command (11) and bound variable (12) of the elements that show a caption.
template <class E, class SetCaption>
bool captioned(E& element, const TNode& property, SetCaption&& setCaption)
{
    switch (property.Kind.value) {
    case 10:
        setCaption(ToWidgetText(PropertyString(property)));
        return true;
    case 11:
        element.Command = PropertyString(property);
        return true;
    case 12:
        element.SetValueName(PropertyString(property));
        return true;
    default:
        return false;
    }
}

Qt::Alignment textAlignment(int32_t choice)
{
    switch (choice) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool choiceProperty(TQvsChoice& element, const TNode& property)
{
    return captioned(element, property, [&](const QString& text) { element.Button()->setText(text); });
}

bool listProperty(TQvsList& element, const TNode& property)
{
    if (property.Kind.value == 10) {
        element.ItemsName = PropertyString(property);
        return true;
    }
    return property.Kind.value == 11 || property.Kind.value == 12 ? captioned(element, property, [](const QString&) {})
                                                                   : false;
}

}  // namespace

TNode* NewPanel(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsPanel>(text, pos, args, count, data, [](TQvsPanel& panel, const TNode& property) {
        switch (property.Kind.value) {
        case 10:
            panel.SetBevels(static_cast<uint8_t>(PropertyChoice(property)), panel.OuterBevel);
            return true;
        case 11:
            panel.SetBevels(panel.InnerBevel, static_cast<uint8_t>(PropertyChoice(property)));
            return true;
        case 12:
            panel.SetAlign(static_cast<uint8_t>(PropertyChoice(property)));
            return true;
        default:
            return false;
        }
    });
}

TNode* NewButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsButton>(text, pos, args, count, data, [](TQvsButton& button, const TNode& property) {
        switch (property.Kind.value) {
        case 13:
            button.Button()->setDefault(PropertyFlag(property));
            return true;
        case 14:
            button.MouseDownCommand = PropertyString(property);
            return true;
        case 15:
            button.MouseUpCommand = PropertyString(property);
            return true;
        default:
            return captioned(button, property, [&](const QString& caption) { button.Button()->setText(caption); });
        }
    });
}

TNode* NewHiperlink(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsHyper>(text, pos, args, count, data, [](TQvsHyper& link, const TNode& property) {
        return captioned(link, property, [&](const QString& caption) { link.Panel()->setText(caption); });
    });
}

TNode* NewTextLabel(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsLabel>(text, pos, args, count, data, [](TQvsLabel& label, const TNode& property) {
        if (property.Kind.value == 13) {
            label.Label()->setAlignment(textAlignment(PropertyChoice(property)));
            return true;
        }
        return captioned(label, property, [&](const QString& caption) { label.Label()->setText(caption); });
    });
}

TNode* NewCheckBox(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsCheckBox>(text, pos, args, count, data, choiceProperty);
}

TNode* NewRadioButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsRadioButton>(text, pos, args, count, data, choiceProperty);
}

TNode* NewTextField(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsEdit>(text, pos, args, count, data, [](TQvsEdit& field, const TNode& property) {
        return captioned(field, property, [&](const QString& caption) { field.Panel()->setText(caption); });
    });
}

TNode* NewTextArea(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsText>(text, pos, args, count, data, [](TQvsText& area, const TNode& property) {
        switch (property.Kind.value) {
        case 10: {
            TScopedValue<uint8_t> updating(area.Updating, 1);
            area.Memo()->setPlainText(ToWidgetText(PropertyString(property)));
            return true;
        }
        case 11:
            area.Memo()->setReadOnly(PropertyFlag(property));
            area.Memo()->setFocusPolicy(PropertyFlag(property) ? Qt::ClickFocus : Qt::StrongFocus);
            return true;
        case 12:
            area.SetValueName(PropertyString(property));
            return true;
        case 13:
            area.SetScrolling(PropertyFlag(property));
            return true;
        case 14:
            area.SetWordWrap(PropertyFlag(property));
            return true;
        default:
            return false;
        }
    });
}

TNode* NewSubWindow(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsSubwindow>(text, pos, args, count, data, [](TQvsSubwindow& pane, const TNode& property) {
        std::string* command = nullptr;
        switch (property.Kind.value) {
        case 10:
            command = &pane.AxesDownCommand;
            break;
        case 11:
            command = &pane.DragCommand;
            break;
        case 12:
            command = &pane.AxesUpCommand;
            break;
        case 13:
            command = &pane.MoveCommand;
            break;
        case 14:
            command = &pane.ScaleCommand;
            break;
        case 15:
            pane.SetAlign(static_cast<uint8_t>(PropertyChoice(property)));
            return true;
        default:
            return false;
        }
        *command = PropertyString(property);
        return true;
    });
}

TNode* NewTextTable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsArray>(text, pos, args, count, data, [](TQvsArray& table, const TNode& property) {
        switch (property.Kind.value) {
        case 10:
            table.ValuesName = PropertyString(property);
            return true;
        case 11:
            table.ColTitlesName = PropertyString(property);
            return true;
        case 12:
            table.RowTitlesName = PropertyString(property);
            return true;
        case 13:
            table.TitleClickCommand = PropertyString(property);
            return true;
        case 14:
            table.SelectCommand = PropertyString(property);
            return true;
        case 15:
            table.ReadOnly = PropertyFlag(property);
            return true;
        case 16:
            table.Grid()->FixedCols = 2 - PropertyChoice(property);
            return true;
        case 17:
            table.Grid()->FixedRows = 2 - PropertyChoice(property);
            return true;
        case 18:
            table.ColWidth = PropertyReal(property);
            return true;
        case 19:
            table.TitleColWidth = PropertyReal(property);
            return true;
        case 20: {
            const TNode& widths = PropertyValue(property);
            table.ColWidths.clear();
            if (widths.Kind.value == 2)
                for (TNode* width : widths.Children)
                    table.ColWidths.push_back(width->GetReal());
            table.Grid()->setColumnCount(static_cast<int>(table.ColWidths.size()) + 1);
            return true;
        }
        default:
            return false;
        }
    });
}

TNode* NewFallingList(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsFallingList>(text, pos, args, count, data, listProperty);
}

TNode* NewScrollingList(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsScrollingList>(text, pos, args, count, data, listProperty);
}

TNode* NewToolBar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return buildElement<TQvsToolBar>(text, pos, args, count, data, [](TQvsToolBar& bar, const TNode& property) {
        if (property.Kind.value != 10)
            return false;
        bar.SetAlign(static_cast<uint8_t>(PropertyChoice(property)));
        return true;
    });
}

TNode* NewToolButton(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* bar = count == 2 ? dynamic_cast<TgetOwnerNode*>(args[0]) : nullptr;
    if (!bar || !bar->ToolBar)
        return nullptr;
    auto* node = new TNewElementNode(text, pos, args, count, data);
    const TNode& style = *node->Child(1);
    constexpr int32_t AtTheEnd = 5000;
    auto* button = new TQvsToolButton(bar->ToolBar, AtTheEnd, static_cast<ToolButtonStyle>(style.Kind.value),
                                      bar->FormControl->FormElement);
    node->Element = button;
    if (style.Kind.value == 0) {
        for (const TNode* property : style.Children) {
            switch (property->Kind.value) {
            case 10:
                button->Command = PropertyString(*property);
                break;
            case 11:
                bar->ToolBar->Images.append(QIcon(QString::fromStdString(NativePath(PropertyString(*property)))));
                button->SetImageIndex(static_cast<int32_t>(bar->ToolBar->Images.size()) - 1);
                break;
            default:
                ApplyElementProperty(*button, *property);
                break;
            }
        }
    }
    button->Activate();
    return node;
}

}  // namespace qarven
