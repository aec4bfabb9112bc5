// Elements that hold other elements: the panel and the tool bar. Freeing one frees the elements inside it.
#pragma once

#include "QElement.h"

#include <QIcon>
#include <QList>

class QFrame;
class QToolBar;

namespace qarven {

class TQvsPanel : public TQElement {
public:
    TQvsPanel(QWidget* parent, TQvsForm* owner);
    ~TQvsPanel() override;
    void Activate() override;
    // A panel shows no value and stays enabled on the busy transitions.
    void Refresh() override {}
    void SetEnabled(bool) override {}
    QFrame* Panel() const;
    // Bevels: 0 none, 1 lowered, 2 raised.
    void SetBevels(uint8_t inner, uint8_t outer);

    uint8_t InnerBevel = 1, OuterBevel = 2;
};

class TQvsToolBar : public TQElement {
public:
    TQvsToolBar(QWidget* parent, TQvsForm* owner);
    ~TQvsToolBar() override;
    void Activate() override {}
    void Refresh() override {}
    bool HasFixedBounds() const override { return true; }
    QToolBar* Bar() const;

    QList<QIcon> Images;
};

// Frees the elements whose controls lie directly inside container's control.
void FreeInnerElements(TQElement& container);

}  // namespace qarven
