/*
 * Wraps a frame and a tool bar as elements that can hold others. Their destructors call
 * FreeInnerElements, which finds the inner elements by comparing parent widgets, so nested
 * containers are freed level by level.
 */
#include "QElements_Containers.h"

#include "QvsForm.h"

#include <QFrame>
#include <QToolBar>

namespace qarven {

void FreeInnerElements(TQElement& container)
{
    TCollect& elements = container.OwnerForm()->Elements;
    // Starting again from the head relies on a deleted element having left the form's list;
    // otherwise the next pass would read freed memory.
    for (TMember* m = elements.Head; m;) {
        auto* element = static_cast<TQElement*>(m);
        m = m->Next;
        if (element->Control()->parentWidget() == container.Control()) {
            delete element;  // a panel inside frees its own inner elements, which may include m
            m = elements.Head;
        }
    }
}

TQvsPanel::TQvsPanel(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    auto* panel = new QFrame(parent);
    panel->setLineWidth(1);
    panel->setFocusPolicy(Qt::NoFocus);
    SetControl(panel);
    // Must follow SetControl, because SetBevels draws through Panel().
    SetBevels(InnerBevel, OuterBevel);
    SetHeight(15);
    SetWidth(20);
}

// Runs while the panel's control still exists, which the search for inner elements compares
// against.
TQvsPanel::~TQvsPanel() { FreeInnerElements(*this); }

void TQvsPanel::Activate() { BindPopup(); }

QFrame* TQvsPanel::Panel() const { return static_cast<QFrame*>(Control()); }

// The default, inner 1 and outer 2, gives a raised panel with a middle line. Inner 1 with outer 0
// is drawn the same way, since only outer 1 selects the sunken shadow.
void TQvsPanel::SetBevels(uint8_t inner, uint8_t outer)
{
    InnerBevel = inner;
    OuterBevel = outer;
    // The outer bevel gives the frame its shadow; an inner one shows as the frame's middle line.
    const int shadow = outer == 1 ? QFrame::Sunken : QFrame::Raised;
    Panel()->setFrameStyle(outer == 0 && inner == 0 ? QFrame::NoFrame : QFrame::Panel | shadow);
    Panel()->setMidLineWidth(inner != 0 ? 1 : 0);
}

TQvsToolBar::TQvsToolBar(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    auto* bar = new QToolBar(parent);
    bar->setBackgroundRole(QPalette::Button);
    bar->setAutoFillBackground(true);
    SetControl(bar);
}

TQvsToolBar::~TQvsToolBar() { FreeInnerElements(*this); }

QToolBar* TQvsToolBar::Bar() const { return static_cast<QToolBar*>(Control()); }

}  // namespace qarven
