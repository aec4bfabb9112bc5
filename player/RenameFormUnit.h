// The rename dialog: a new name, confirmed or cancelled.
#pragma once

#include <QDialog>

class QLineEdit;

namespace qarven {

class TRenameForm : public QDialog {
public:
    explicit TRenameForm(QWidget* parent = nullptr);
    QLineEdit* Edit1;
};

}  // namespace qarven
