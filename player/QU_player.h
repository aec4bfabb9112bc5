// The player's main window: the address box, the plot pane, the calculator line, the File menu with its
// recent files, dropped files, and the start-up file opened on the first idle call.
#pragma once

#include "ApplicationMessage.h"
#include "QUBack.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace qarven {

class TQarvenGraph;

class TQ_player : public QMainWindow, public PlayerShell {
public:
    static constexpr int MaxRecentFiles = 5;

    // argument1: the first command-line argument (a file or an address), empty when there is none.
    explicit TQ_player(std::string argument1);
    ~TQ_player() override;

    // What the first idle call does: the argument, else the program folder's "index.html", else its
    // "autorun.qvx".
    void Idle();
    // Runs an application file (".qvx" in any letter case); anything else goes to the address box.
    void OpenFileOrUrl(const std::string& name);
    // Puts the file at the top of the recent files (at most five) and runs it.
    void AddRecentFile(const std::string& file);
    // Evaluates the calculator line and shows the result (or the error).
    void Calculate();
    // A dropped file: an application runs, anything else is navigated.
    void DropFile(const std::string& file);
    // The player's own navigation of a name (address box, Open dialog, dropped files, start-up page): an
    // application runs, anything else is shown by the pane's browser.
    void NavigateTo(const std::string& name);
    // The pane's browser is about to navigate to url: an application runs in place of the navigation, which
    // is then cancelled; links inside frames go their way.
    void BeforeNavigate(const std::string& url, bool mainFrame, bool& cancel);

    // The file names of the recent-files items, newest first.
    std::vector<std::string> RecentFiles() const;

    TQarvenGraph* QarvenGraph1;  // the plot pane
    QComboBox* ComboBox3;  // the address box
    QComboBox* ComboBox2;  // the calculator line
    QLineEdit* Edit1;      // the result
    QPushButton* Button1;  // opens a page
    QMenu* File1;
    QAction* Open1;
    QAction* WWW1;
    QAction* Close1;
    QAction* Back1;
    QAction* Forward1;

    // PlayerShell
    void ShowPlayer() override;
    void HidePlayer() override;
    void ClosePlayer() override;
    void SetFileMenuEnabled(bool enabled) override;
    void SetBusyCursor(bool busy) override;
    void ClearCaption() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openApplicationDialog();
    void openPageDialog();
    void navigateAddressBox();
    // Runs an application file; a temporary one goes after the run, also when the run fails.
    void runApplication(const std::string& place, bool temporary);
    // A classification that failed: what it failed at is shown, nothing else happens.
    void showFailure(const std::string& name, const std::string& failure);
    // Runs a user's request: whatever it raises is shown, never passed on to Qt.
    template <class F>
    void guarded(F&& work);

    std::string argument1_;
    TApplicationMessage applicationMessage_;
    bool firstShow_ = true;
    // Off while a navigation that the player started itself is on its way to the browser, which then
    // needs no classifying; cancel-next stops that navigation.
    bool classifyNavigations_ = true;
    bool cancelNextNavigation_ = false;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recent_;  // newest first
};

// The exception filter: a message that names one of two platform libraries of the original system is
// dropped; every other is shown.
void ShowException(const std::string& message);

// The address box's history: the trimmed text moves to the top (exchanged with the top entry when present).
void AddToHistory(QComboBox& box, const QString& text);

}  // namespace qarven
