/*
 * Translates between requests in language texts and Qt's file dialog. The New functions set a
 * dialog up, and the Result functions read the answer once the caller has run it. Filters are
 * numbered from 1 in requests and answers but from 0 in Qt, so both directions shift by one.
 */
#include "FolderDialog.h"

#include "Cp1251.h"
#include "TextUtils.h"

#include <QFileDialog>
#include <QStringList>

namespace qarven {

namespace {

QString widgetText(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
std::string languageText(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

QStringList splitFilter(const std::string& filter) { return widgetText(filter).split('|'); }

}  // namespace

QString QtFilter(const std::string& filter)
{
    const QStringList parts = splitFilter(filter);
    QStringList entries;
    // Parts come in pairs of label and patterns. A label left without patterns is dropped:
    // "A|*.a|B" gives "A (*.a)". An empty filter splits into one empty part and gives an empty
    // result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == "*.*")
                pattern = "*";  // every file, also those without a point
        entries << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

std::string InitialDir(std::string folder)
{
    // Without its separator "C:\" would become "C:", the current folder of that drive, and "/"
    // would become nothing. Only one separator is removed, so "/a//" becomes "/a/".
    const bool root = folder == "/" || (folder.size() == 3 && folder[1] == ':');
    if (!root && folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

QFileDialog* NewFileDialog(const FileDialogRequest& request, QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, widgetText(request.title), widgetText(InitialDir(request.folder)));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type the name of a file that does not exist yet; ExistingFile refuses
    // it.
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = QtFilter(request.filter);
    if (!filter.isEmpty()) {
        const QStringList filters = filter.split(";;");
        dialog->setNameFilters(filters);
        // Index 1 selects the first filter. Zero, a negative number or one past the end leaves
        // Qt's own selection.
        const qsizetype index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dialog->selectNameFilter(filters[index]);
    }
    if (!request.initialName.empty())
        dialog->selectFile(widgetText(request.initialName));
    return dialog;
}

QFileDialog* NewFolderDialog(const std::string& startFolder, QWidget* parent)
{
    const bool russian = UserLanguageName() == "Russian";
    auto* dialog = new QFileDialog(parent, russian ? QString::fromUtf8("Выбрать папку") : QString("Select folder"),
                                   widgetText(InitialDir(startFolder)));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, russian ? QString::fromUtf8("&Выбрать") : QString("&Select folder"));
    return dialog;
}

FileDialogAnswer FileDialogResult(const QFileDialog& dialog)
{
    FileDialogAnswer answer;
    const QStringList files = dialog.selectedFiles();
    answer.fileName = files.isEmpty() ? std::string() : languageText(files.front());
    // indexOf answers -1 when the selected filter is not in the list, which becomes 0 here.
    answer.filterIndex = static_cast<int32_t>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return answer;
}

std::string FolderDialogResult(const QFileDialog& dialog)
{
    const QStringList chosen = dialog.selectedFiles();
    // With nothing selected, the folder the dialog is showing counts as the answer.
    std::string folder = languageText(chosen.isEmpty() ? dialog.directory().absolutePath() : chosen.front());
    // A closing backslash is accepted as it is; otherwise a slash is added, so callers can append
    // a file name directly.
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += '/';
    return folder;
}

}  // namespace qarven
