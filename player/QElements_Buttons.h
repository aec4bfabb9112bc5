// Elements that run a command when pressed: the button, the tool button and the hyperlink.
#pragma once

#include "QElement.h"

#include <QLabel>

#include <functional>

class QPushButton;
class QToolButton;

namespace qarven {

class TQvsToolBar;

class TQvsButton : public TQElement {
public:
    TQvsButton(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    void Refresh() override;
    // Buttons stay enabled on the busy transitions; their events check the busy counter themselves.
    void SetEnabled(bool) override {}
    void MousePressed() override;
    void MouseReleased() override;
    QPushButton* Button() const;

    std::string MouseDownCommand, MouseUpCommand;
};

enum class ToolButtonStyle : uint8_t { Button, Check, DropDown, Separator, Divider };

class TQvsToolButton : public TQElement {
public:
    // Placed on the bar before the first button that lies at left pixels or further right.
    TQvsToolButton(TQvsToolBar* bar, int32_t left, ToolButtonStyle style, TQvsForm* owner);
    void Activate() override;
    bool HasFixedBounds() const override { return true; }
    QToolButton* ToolButton() const;
    // Shows image index of the bar's images (-1: none).
    void SetImageIndex(int32_t index);
    TQvsToolBar* Bar() const { return bar_; }

    const ToolButtonStyle Style;
    int32_t ImageIndex = -1;

private:
    TQvsToolBar* bar_;
};

// The hyperlink's control: a caption that takes the focus and is clicked with the mouse, Enter or Space.
class THPanel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick, OnEnter, OnExit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TQvsHyper : public TQElement {
public:
    TQvsHyper(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    void Refresh() override;
    void MousePressed() override;
    THPanel* Panel() const;
};

}  // namespace qarven
