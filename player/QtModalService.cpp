#include "QtModalService.h"

#include "Cp1251.h"

#include <QMessageBox>
#include <QString>

namespace qarven {

namespace {
QString fromLanguage(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
}  // namespace

void QtModalService::MessageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::NoIcon, fromLanguage(caption), fromLanguage(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace qarven
