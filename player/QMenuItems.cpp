#include "QMenuItems.h"

#include "ElementCommands.h"
#include "QUForm.h"
#include "WidgetText.h"

#include <QMenu>
#include <QMenuBar>

namespace qarven {

namespace {

template <class F>
void forEachItem(const QWidget& menu, F&& visit)
{
    for (QAction* action : menu.actions()) {
        auto* item = dynamic_cast<TQMenuItem*>(action);
        if (!item)
            continue;
        visit(*item);
        if (QWidget* items = item->Items())
            forEachItem(*items, visit);
    }
}

}  // namespace

TQMenuItem::TQMenuItem(QWidget* menu, const std::string& itemName, const std::string& caption, bool submenu)
    : QAction(ToWidgetText(caption), menu), ItemName(itemName)
{
    if (submenu)
        setMenu(new QMenu(menu));
    menu->addAction(this);
}

QWidget* TQMenuItem::Items() const { return menu(); }

QMenuBar* EnsureMainMenu(TQvForm& window)
{
    if (!window.MainMenu)
        window.MainMenu = new QMenuBar(&window);
    return window.MainMenu;
}

void BindMenuItems(TQvForm& window)
{
    if (!window.MainMenu)
        return;
    forEachItem(*window.MainMenu, [&window](TQMenuItem& item) {
        QObject::disconnect(&item, &QAction::triggered, &window, nullptr);
        QObject::connect(&item, &QAction::triggered, &window, [&window, &item] {
            RunGuarded([&] { window.MenuItemClick(item.Command); });
        });
    });
}

void CopyMenuItems(const QWidget& from, QWidget& to)
{
    for (QAction* action : from.actions()) {
        auto* item = dynamic_cast<TQMenuItem*>(action);
        if (!item)
            continue;
        auto* copy = new TQMenuItem(&to, item->ItemName, FromWidgetText(item->text()), item->Items() != nullptr);
        copy->Command = item->Command;
        if (item->Items())
            CopyMenuItems(*item->Items(), *copy->Items());
    }
}

}  // namespace qarven
