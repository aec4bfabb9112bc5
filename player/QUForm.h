// An application window, as far as the player's run loop deals with it.
#pragma once

#include "OpenForms.h"

#include <QCloseEvent>
#include <QWidget>

namespace qarven {

class TQvForm : public QWidget {
public:
    using QWidget::QWidget;
    // Enables or disables the window's elements, except those marked active while running.
    virtual void SetElementsEnabled(bool enabled) { (void)enabled; }
    // The window stays usable while commands run (its form element is marked active while running).
    bool ActiveWhileRunning = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted())
            NoteFormClosed(this);
    }
};

}  // namespace qarven
