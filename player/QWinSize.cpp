#include "QWinSize.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>

namespace qarven {

TWindowSizeForm::TWindowSizeForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Размеры окна:"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { changed_ = true; });
        connect(edit, &QLineEdit::editingFinished, this, &TWindowSizeForm::Apply);
    }
    auto* layout = new QFormLayout(this);
    layout->addRow(QString::fromUtf8("Ширина ="), Edit1);
    layout->addRow(QString::fromUtf8("Высота ="), Edit2);
    layout->addRow(buttons);
}

void TWindowSizeForm::SetTarget(QWidget* target)
{
    target_ = target;
    changed_ = false;
    showTargetSize();
}

void TWindowSizeForm::showTargetSize()
{
    if (!target_)
        return;
    Edit1->setText(QString::number(target_->width()));
    Edit2->setText(QString::number(target_->height()));
}

void TWindowSizeForm::Apply()
{
    if (!changed_ || !target_)
        return;
    changed_ = false;
    bool widthOk = false, heightOk = false;
    const int width = Edit1->text().trimmed().toInt(&widthOk);
    const int height = Edit2->text().trimmed().toInt(&heightOk);
    if (!widthOk || !heightOk) {
        showTargetSize();
        return;
    }
    if (target_->isMaximized())
        target_->showNormal();
    target_->resize(std::clamp(width, MinSize, MaxSize), std::clamp(height, MinSize, MaxSize));
    showTargetSize();
    raise();
}

}  // namespace qarven
