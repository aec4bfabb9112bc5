// The main menu of an application window: its items carry a command, which runs on the window's form
// element when the item is chosen, and the name they were declared with.
#pragma once

#include <QAction>

#include <string>

class QMenuBar;
class QWidget;

namespace qarven {

class TQvForm;

class TQMenuItem : public QAction {
public:
    // An item of menu (a menu bar or a submenu); a submenu item gets its own menu for further items.
    TQMenuItem(QWidget* menu, const std::string& itemName, const std::string& caption, bool submenu);
    // The menu of a submenu item (none for a command item).
    QWidget* Items() const;

    std::string Command;
    std::string ItemName;
};

// The window's main menu, made when it has none.
QMenuBar* EnsureMainMenu(TQvForm& window);
// Every item, at any depth, runs its command through the window.
void BindMenuItems(TQvForm& window);
// Copies captions, names and commands of every item of from into to, recursively.
void CopyMenuItems(const QWidget& from, QWidget& to);

}  // namespace qarven
