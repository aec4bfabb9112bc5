// The dialog that sets the client size of a window.
#pragma once

#include <QDialog>

class QLineEdit;

namespace qarven {

class TWindowSizeForm : public QDialog {
public:
    static constexpr int MinSize = 40, MaxSize = 3000;

    explicit TWindowSizeForm(QWidget* parent = nullptr);
    // Fills the fields with the target's client size and remembers the target.
    void SetTarget(QWidget* target);
    // Applies the fields to the target when they were changed: sizes held within 40..3000; a field that is no
    // number brings both fields back to the target's size.
    void Apply();

    QLineEdit* Edit1;  // width
    QLineEdit* Edit2;  // height

private:
    void showTargetSize();
    QWidget* target_ = nullptr;
    bool changed_ = false;
};

}  // namespace qarven
