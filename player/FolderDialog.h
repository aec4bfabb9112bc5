// The Open, Save and folder dialogs of the player, on Qt's own (non-native) file dialog so that they look
// and behave alike on every desktop and can be driven in tests.
#pragma once

#include "ModalService.h"

#include <QString>

class QFileDialog;
class QWidget;

namespace qarven {

// "Text files|*.txt;*.log|All|*.*" becomes "Text files (*.txt *.log);;All (*)".
QString QtFilter(const std::string& filter);
// A folder the dialog starts in loses its trailing separator, except a root ("/", "C:\").
std::string InitialDir(std::string folder);

// The dialogs, set up but not shown: the caller runs exec() (the player) or open() (tests).
QFileDialog* NewFileDialog(const FileDialogRequest& request, QWidget* parent);
QFileDialog* NewFolderDialog(const std::string& startFolder, QWidget* parent);

// What a confirmed dialog gives.
FileDialogAnswer FileDialogResult(const QFileDialog& dialog);
// The folder shown or chosen, ending in "/".
std::string FolderDialogResult(const QFileDialog& dialog);

}  // namespace qarven
