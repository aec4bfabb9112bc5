// An application window: the control of a form element. It keeps the open-forms list, the other windows'
// enabled state and the lock window in step with its showing and closing, does the mouse bookkeeping of its
// elements and offers the pop-up menus of the window and of its sub-windows.
#pragma once

#include "OpenForms.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QAction;
class QMenu;
class QMenuBar;

namespace qarven {

class TInPlaceEditor;
class TQarvenGraph;
class TQElement;
class TQvsForm;

class TQvForm : public QWidget {
public:
    explicit TQvForm(TQvsForm* formElement);
    // A window freed while shown is closed first.
    ~TQvForm() override;

    // Element events.
    void ButtonClick(TQElement* element);
    void BtnMouseDown(TQElement* element);
    void BtnMouseUp(TQElement* element);
    void ElementMouseDown(TQElement* element);
    void ElementMouseMove(TQElement* element);

    // Pop-up items.
    void Help1Click();
    void Stop1Click();
    void Minimize1Click();
    void Exit1Click();
    void Scaleback1Click();
    void Scaleforward1Click();
    void Scalereset1Click();
    void Saveimageas1Click();
    void Close1Click() { close(); }
    // A main-menu item runs its command on the form element.
    void MenuItemClick(const std::string& command);

    // The editors of text fields (Edit1) and of text-table cells (Edit2).
    TInPlaceEditor* Edit1;
    TInPlaceEditor* Edit2;
    QMenu* PopupMenu2;
    QAction* Help1;
    QAction* Stop1;
    QAction* Exit1;
    QAction* Minimize1;
    QMenu* PopupMenu3;
    QAction* N4;
    QAction* Scaleback1;
    QAction* Scaleforward1;
    QAction* Scalereset1;
    QAction* Saveimageas1;
    QAction* Copytowindow1;
    QAction* Options1;
    // The window's main menu, none until the form declares one.
    QMenuBar* MainMenu = nullptr;

    uint8_t AxesPressed = 0;
    uint8_t IsHelpWindow = 0;
    TQvsForm* FormElement;
    TQElement* CurrentElement = nullptr;
    uint8_t NoClose = 0;
    uint8_t CommitOk = 1;
    TQarvenGraph* CurrentSubwindow = nullptr;
    uint8_t IsMainAppWindow = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    // False when the window stays open.
    bool FormClose();
    // Leaves the open-forms list; the window shown before becomes usable again.
    void leaveOpenForms();
    void FormResize();
    // Runs a scale step of the sub-window that was last pressed.
    template <class Step>
    void onSubwindow(Step&& step);
};

// Set by the help item (and by a form statement that shows help): the next window shown is a help window.
bool& HelpRequest();

// The key, its modifiers and the window of the last key that reached an application window.
struct FormKey {
    int key = 0;
    Qt::KeyboardModifiers shift;
    TQvForm* form = nullptr;
};
FormKey& LastFormKey();

// Minimizes or restores the player and its windows.
void MinimizeApplication();
void RestoreApplication();

}  // namespace qarven
