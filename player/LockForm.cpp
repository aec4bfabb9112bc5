/*
 * Keeps one pointer to the lock window in force and builds that window, whose button records a
 * stop as the current error. The application is not ended here; running code has to notice the
 * error.
 */
#include "LockForm.h"

#include "Errors.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarven {

namespace {

TLock* installed = nullptr;

}  // namespace

TLock* LockWindow() { return installed; }

// Returns the previous window so that the caller can put it back; neither window is deleted here.
TLock* SetLockWindow(TLock* lock)
{
    TLock* previous = installed;
    installed = lock;
    return previous;
}

void ShowLockWindow()
{
    if (installed)
        installed->show();
}

void HideLockWindow()
{
    if (installed)
        installed->hide();
}

TLock::TLock(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Внимание!"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label = new QLabel(QString::fromUtf8("Приложение QARVEN выполняется..."), this);
    label->setStyleSheet("font-weight: bold; font-size: 20px;");
    Button1 = new QPushButton(QString::fromUtf8("Прервать выполнение"), this);
    connect(Button1, &QPushButton::clicked, this, &TLock::Button1Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Button1, 0, Qt::AlignCenter);
}

void TLock::Button1Click()
{
    // The error text already held is passed on; just position and code are new.
    SetError(ErrorState().errorText, 1, Code::Stop);
    close();
}

}  // namespace qarven
