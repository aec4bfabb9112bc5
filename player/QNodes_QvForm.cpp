#include "QNodes_QvForm.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "NameRegistry.h"
#include "QArg_Module.h"
#include "QElements_Containers.h"
#include "QMenuItems.h"
#include "QNodes.h"
#include "QNodes_QvForm_Properties.h"
#include "QUForm.h"
#include "QvsForm.h"
#include "WidgetText.h"

#include <QMenuBar>

#include <typeinfo>

namespace qarven {

namespace {

enum MenuItemKind { Submenu = 1, CommandItem = 2 };

// The element named by node among those whose controls lie directly in container; error 8 when there is none
// or it is not exactly of class T.
template <class T>
T* innerElement(const TQvForm& window, const QWidget* container, const TNode& node)
{
    const std::string name = StringOf(const_cast<TNode*>(&node));
    for (TMember* m = window.FormElement->Elements.Head; m; m = m->Next) {
        auto* element = static_cast<TQElement*>(m);
        if (element->Name == name && element->Control()->parentWidget() == container) {
            if (typeid(*element) == typeid(T))
                return static_cast<T*>(element);
            break;
        }
    }
    ErrorState().errorName = name;
    RaiseError(*node.Text, node.Pos, 8);
}

void addMenuItems(QWidget& menu, const TNode& parent, int32_t first)
{
    for (int32_t i = first; i < parent.Count(); ++i) {
        const TNode& entry = *parent.Child(i);
        auto* item = new TQMenuItem(&menu, StringOf(entry.Child(0)), StringOf(entry.Child(1)),
                                    entry.Kind.value == Submenu);
        if (entry.Kind.value == Submenu)
            addMenuItems(*item->Items(), entry, 2);
        else if (entry.Kind.value == CommandItem)
            item->Command = StringOf(entry.Child(2));
    }
}

void applyFormProperty(TQvsForm& form, const TNode& property)
{
    TQvForm& window = *form.Form();
    switch (property.Kind.value) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
        ApplyElementProperty(form, property);
        break;
    case 6:
        ApplyFontList(form, PropertyValue(property));
        break;
    case 7:
        form.SetColor(RoundToInt32(PropertyReal(property)));
        break;
    case 10:
        window.setWindowTitle(ToWidgetText(PropertyString(property)));
        break;
    case 11:
        form.Command = PropertyString(property);
        break;
    case 12:
        window.NoClose = !PropertyFlag(property);
        break;
    case 13:
        form.KeyDownCommand = PropertyString(property);
        break;
    case 14:
        form.KeyUpCommand = PropertyString(property);
        break;
    case 15:
        form.Sizeable = PropertyFlag(property);
        break;
    case 16: {
        QMenuBar* menu = EnsureMainMenu(window);
        menu->clear();
        menu->setObjectName(ToWidgetText(StringOf(property.Child(0))));
        addMenuItems(*menu, property, 1);
        break;
    }
    default:
        break;
    }
}

}  // namespace

TNode* NewQvForm(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* node = new TNode(text, pos, args, count, data);
    const std::string name = StringOf(node->Child(0));
    auto* box = new Boxx;
    box->Name = name;
    for (int32_t i = 1; i < node->Count(); ++i)
        applyFormProperty(*box->Form, *node->Child(i));
    if (TQarvObj* old = FindObject(CurrentModule->Members, name))
        old->Delete();
    box->AttachTo(CurrentModule->Members);
    box->Form->Activate();
    return node;
}

TNode* getOwner(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Looked up before the node takes the arguments: on an error they stay the engine's to free.
    auto* box = static_cast<Boxx*>(static_cast<TQarvObj*>(args[0]->GetRef()));
    TQvForm* window = box->Form->Form();
    QWidget* container = window;
    for (int32_t i = 1; i < count; ++i)
        container = innerElement<TQvsPanel>(*window, container, *args[i])->Control();
    auto* node = new TgetOwnerNode(text, pos, args, count, data);
    node->FormControl = window;
    node->OwnerControl = container;
    return node;
}

TNode* ChekToolBar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    const auto* owner = static_cast<const TgetOwnerNode*>(args[0]);
    TQvsToolBar* bar = innerElement<TQvsToolBar>(*owner->FormControl, owner->OwnerControl, *args[1]);
    auto* node = new TgetOwnerNode(text, pos, args, count, data);
    node->FormControl = owner->FormControl;
    node->ToolBar = bar;
    node->OwnerControl = bar->Control();
    return node;
}

void RegisterFormBuilders()
{
    RegisterName(&NewQvForm, "NewQvForm");
    RegisterName(&getOwner, "getOwner");
    RegisterName(&ChekToolBar, "ChekToolBar");
    RegisterName(&NewPanel, "NewPanel");
    RegisterName(&NewButton, "NewButton");
    RegisterName(&NewHiperlink, "NewHiperlink");
    RegisterName(&NewTextLabel, "NewTextLabel");
    RegisterName(&NewCheckBox, "NewCheckBox");
    RegisterName(&NewRadioButton, "NewRadioButton");
    RegisterName(&NewTextField, "NewTextField");
    RegisterName(&NewTextArea, "NewTextArea");
    RegisterName(&NewSubWindow, "NewSubWindow");
    RegisterName(&NewTextTable, "NewTextTable");
    RegisterName(&NewFallingList, "NewFallingList");
    RegisterName(&NewScrollingList, "NewScrollingList");
    RegisterName(&NewToolBar, "NewToolBar");
    RegisterName(&NewToolButton, "NewToolButton");
}

}  // namespace qarven
