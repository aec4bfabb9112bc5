// The text field: a panel that shows its variable's value and opens the window's editor over itself to change
// it; the typed text is evaluated for a real variable and stored as it is in a string variable.
#pragma once

#include "QElement.h"

#include <QColor>
#include <QLabel>

#include <functional>

class QKeyEvent;

namespace qarven {

// The text field's control: a panel that takes the focus and hands its clicks and typed keys on.
class TQPanel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(QPoint)> OnMouseDown;
    // True when the key was used.
    std::function<bool(QKeyEvent*)> OnKey;
    std::function<void(bool focused)> OnFocus;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TQvsEdit : public TQElement {
public:
    TQvsEdit(QWidget* parent, TQvsForm* owner);
    ~TQvsEdit() override;
    void Activate() override;
    void Refresh() override;
    TQPanel* Panel() const;
    // Sets the colours the field shows while it has no focus.
    void SetColors(const QColor& color, const QColor& fontColor);

    QColor NormalColor, NormalFontColor;

protected:
    void showColor(const QColor& color, bool own) override;

private:
    void QEditEnter(bool focused);
    void QEditMouseDown(QPoint at);
    bool EditKeyPressed(QKeyEvent* key);
    void openEditor(const QString& text, const QPoint* click);
    void Commit(bool fromEditor);
};

}  // namespace qarven
