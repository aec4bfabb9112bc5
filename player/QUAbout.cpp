#include "QUAbout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qarven {

QString VersionText() { return "Version " + QLocale::system().toString(10.64, 'f', 2); }

TQAbout::TQAbout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("QARVEN");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setFixedSize(392, 267);

    auto* title = new QLabel("QARVEN player", this);
    title->setStyleSheet("color: red; font-weight: bold; font-size: 32px;");
    title->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(VersionText(), this);
    Label2->setStyleSheet("color: navy; font-family: 'Liberation Serif'; font-size: 16px;");
    Label2->setAlignment(Qt::AlignCenter);
    auto* memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setPlainText(QString::fromUtf8("Данная программа-проигрыватель позволяет \nисполнять приложения среды QARVEN."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(Label2);
    layout->addWidget(memo);
    layout->addWidget(buttons);
}

}  // namespace qarven
