#include "Errors.h"
#include "FolderDialog.h"
#include "LockForm.h"
#include "QUAbout.h"
#include "QWinSize.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace qarven;

TEST(SmallWindows, AboutShowsTheVersion)
{
    TQAbout about;
    EXPECT_EQ(about.windowTitle(), "QARVEN");
    EXPECT_EQ(about.Label2->text(), VersionText());
    EXPECT_TRUE(VersionText().startsWith("Version 10"));
    EXPECT_TRUE(VersionText().endsWith("64"));
}

TEST(SmallWindows, LockRequestsTheStop)
{
    ClearError();
    TLock lock;
    lock.show();
    lock.Button1->click();
    EXPECT_EQ(ErrorState().errorCode, Code::Stop);
    EXPECT_EQ(ErrorState().errorPos, 1);
    EXPECT_FALSE(lock.isVisible());
    ClearError();
}

TEST(SmallWindows, WindowSizeHoldsSizesWithinLimits)
{
    QWidget target;
    target.resize(300, 200);
    TWindowSizeForm form;
    form.SetTarget(&target);
    EXPECT_EQ(form.Edit1->text(), "300");
    struct Case {
        const char* width;
        const char* height;
        int wantWidth;
        int wantHeight;
    } cases[] = {
        {"20", "5000", 40, 3000},
        {"500", "400", 500, 400},
        {"5x0", "100", 500, 400},  // not a number: both fields show the size again
    };
    for (const Case& c : cases) {
        form.Edit1->setText(c.width);
        form.Edit2->setText(c.height);
        emit form.Edit1->textEdited(c.width);
        form.Apply();
        EXPECT_EQ(target.width(), c.wantWidth) << c.width;
        EXPECT_EQ(target.height(), c.wantHeight) << c.height;
        EXPECT_EQ(form.Edit1->text(), QString::number(c.wantWidth));
        EXPECT_EQ(form.Edit2->text(), QString::number(c.wantHeight));
    }
    // Nothing typed, nothing applied.
    target.resize(123, 77);
    form.Apply();
    EXPECT_EQ(target.width(), 123);
}

TEST(FileDialogs, FiltersAndStartFolders)
{
    EXPECT_EQ(QtFilter("QARVEN (.qvx)|*.qvx"), "QARVEN (.qvx) (*.qvx)");
    EXPECT_EQ(QtFilter("Pictures|*.bmp;*.pcx|All|*.*"), "Pictures (*.bmp *.pcx);;All (*)");
    EXPECT_EQ(QtFilter(""), "");
    EXPECT_EQ(InitialDir("/home/user/"), "/home/user");
    EXPECT_EQ(InitialDir("/"), "/");
    EXPECT_EQ(InitialDir("C:\\"), "C:\\");
    EXPECT_EQ(InitialDir("C:\\data\\"), "C:\\data");
}

TEST(FileDialogs, TheFolderPickerGivesTheFolderShownWithASeparator)
{
    QTemporaryDir dir;
    std::unique_ptr<QFileDialog> dialog(NewFolderDialog(QDir(dir.path()).absolutePath().toStdString() + "/", nullptr));
    dialog->open();
    static_cast<QDialog*>(dialog.get())->accept();  // as the OK button does
    EXPECT_EQ(FolderDialogResult(*dialog), QDir(dir.path()).absolutePath().toStdString() + "/");
}

TEST(FileDialogs, TheOpenDialogStartsWhereAskedWithItsFilter)
{
    QTemporaryDir dir;
    FileDialogRequest request;
    request.filter = "Applications|*.qvx|All|*.*";
    request.filterIndex = 2;
    request.folder = dir.path().toStdString() + "/";
    request.title = "Open";
    std::unique_ptr<QFileDialog> dialog(NewFileDialog(request, nullptr));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog->selectedNameFilter(), "All (*)");
    EXPECT_EQ(dialog->windowTitle(), "Open");
}
