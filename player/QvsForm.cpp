#include "QvsForm.h"

#include "QArg_Module.h"
#include "QMenuItems.h"
#include "QUForm.h"

#include <QMenu>

namespace qarven {

namespace {

// The window's font: Courier New (its metric twin), bold, 1.2 grid rows.
constexpr long double WindowFontRows = 1.2L;

}  // namespace

TQvsForm::TQvsForm(Boxx* boxx) : TQElement(nullptr), OwnerBoxx(boxx)
{
    ownerForm_ = this;
    auto* window = new TQvForm(this);
    SetControl(window);
    QFont font("Liberation Mono");
    font.setBold(true);
    window->setFont(font);
    SetFontSize(WindowFontRows);
}

TQvsForm::~TQvsForm() { Elements.Clear(); }

TQvForm* TQvsForm::Form() const { return static_cast<TQvForm*>(Control()); }

Modl* TQvsForm::Module() const
{
    auto* module = OwnerBoxx ? dynamic_cast<Modl*>(OwnerBoxx->Owner()) : nullptr;
    return module ? module : MainModule;
}

void TQvsForm::Activate()
{
    if (activated_)
        return;
    activated_ = true;
    TQvForm* window = Form();
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, window,
                     [window](QPoint at) { window->PopupMenu2->popup(window->mapToGlobal(at)); });
    window->setMouseTracking(true);
    window->hide();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (!window->NoClose)
        flags |= Qt::WindowCloseButtonHint;
    if (Sizeable)
        flags |= Qt::WindowMinMaxButtonsHint;
    window->setWindowFlags(flags);
    BindMenuItems(*window);
    for (TMember* m = Elements.Head; m; m = m->Next)
        static_cast<TQElement*>(m)->Activate();
}

void TQvsForm::Refresh()
{
    for (TMember* m = Elements.Head; m; m = m->Next)
        static_cast<TQElement*>(m)->Refresh();
}

Boxx::Boxx() : Form(std::make_unique<TQvsForm>(this)) {}

Boxx::~Boxx() = default;

std::string Boxx::GetText() const { return Name + ",'" + FromWidgetText(Form->Form()->windowTitle()) + "'"; }

QWidget* FindElementControl(TQvForm* form, const std::string& name)
{
    for (TMember* m = form->FormElement->Elements.Head; m; m = m->Next) {
        auto* element = static_cast<TQElement*>(m);
        if (element->Name == name)
            return element->Control();
    }
    return nullptr;
}

}  // namespace qarven
