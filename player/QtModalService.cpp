#include "QtModalService.h"

#include "Cp1251.h"
#include "ErrorForm.h"
#include "ExpectedForm.h"
#include "FolderDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

namespace qarven {

namespace {
QString fromLanguage(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
std::string toLanguage(const QString& text) { return Utf8ToCp1251(text.toStdString()); }
}  // namespace

QtModalService::QtModalService() = default;
QtModalService::~QtModalService() = default;

void QtModalService::MessageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::NoIcon, fromLanguage(caption), fromLanguage(text), QMessageBox::Ok);
    box.exec();
}

void QtModalService::ShowExpected(const ExpectedWindowContent& content)
{
    if (!expectedForm_)
        expectedForm_ = std::make_unique<TExpectedForm>();
    expectedForm_->SetContent(content);
    expectedForm_->exec();
}

void QtModalService::ShowFError(const ErrorWindowContent& content)
{
    TFError window;
    window.SetContent(content);
    window.exec();
}

std::optional<FileDialogAnswer> QtModalService::FileDialog(const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(NewFileDialog(request, QApplication::activeWindow()));
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return FileDialogResult(*dialog);
}

std::optional<std::string> QtModalService::FolderDialog(const std::string& startFolder)
{
    std::unique_ptr<QFileDialog> dialog(NewFolderDialog(startFolder, QApplication::activeWindow()));
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return FolderDialogResult(*dialog);
}

std::optional<PrintDialogAnswer> QtModalService::PrintDialog(const PrintDialogRequest& request)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (!request.title.empty())
        dialog.setWindowTitle(fromLanguage(request.title));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintDialogAnswer answer;
    answer.printerName = toLanguage(printer.printerName());
    if (printer.outputFormat() == QPrinter::PdfFormat)
        answer.outputFile = toLanguage(printer.outputFileName());
    answer.copies = printer.copyCount();
    answer.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return answer;
}

}  // namespace qarven
