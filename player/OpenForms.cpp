/*
 * Keeps the list of open windows and works from it: which is newest, which is active, which to
 * refresh. The list is one function-local object in order of first showing, so the search for the
 * active window walks back from the tail while refreshing starts at the head. Busy switching works
 * on one window and leaves a window marked active while running as it is.
 */
#include "OpenForms.h"

#include "QUForm.h"
#include "QvsForm.h"

#include <QAction>
#include <QMenuBar>

namespace qarven {

namespace {

TQvForm* formOf(TMember* member) { return member ? static_cast<TCard*>(member)->Form : nullptr; }

}  // namespace

TCollect& OpenFormsList()
{
    static TCollect list("open forms");
    return list;
}

void NoteFormShown(TQvForm* form)
{
    // Showing a window again adds no second card, so it keeps its first place in the list.
    if (!FindByForm(OpenFormsList(), form))
        OpenFormsList().Append(new TCard(form));
}

void NoteFormClosed(TQvForm* form) { delete FindByForm(OpenFormsList(), form); }

TQvForm* TailForm() { return formOf(OpenFormsList().Tail); }

TQvForm* ActiveAppForm()
{
    TQvForm* tail = TailForm();
    if (!tail || tail->isActiveWindow())
        return tail;
    for (TMember* m = OpenFormsList().Tail; m; m = m->Prev) {
        TQvForm* form = formOf(m);
        if (form->isActiveWindow() && form->FormElement->ActiveWhileRunning)
            return form;
    }
    return tail;
}

void RefreshOpenForms()
{
    for (TMember* m = OpenFormsList().Head; m; m = m->Next)
        formOf(m)->FormElement->Refresh();
}

void EnableMenuItems(QMenuBar* menu, bool flag)
{
    if (!menu)
        return;
    for (QAction* item : menu->actions())
        item->setEnabled(flag);
}

void SetFormBusy(TQvForm* form, bool busy)
{
    TQvsForm* element = form->FormElement;
    if (element->ActiveWhileRunning)
        return;
    EnableMenuItems(form->MainMenu, !busy);
    // The window is enabled before its elements: SetEnabled may give the focus back, and Qt
    // ignores setFocus under a disabled parent.
    if (!busy)
        form->setEnabled(true);
    for (TMember* m = element->Elements.Head; m; m = m->Next) {
        auto* item = static_cast<TQElement*>(m);
        if (!busy || !item->ActiveWhileRunning)
            item->SetEnabled(!busy);
    }
    form->Help1->setEnabled(!busy);
    form->Exit1->setEnabled(!busy);
    form->Stop1->setEnabled(busy);
}

void PlayerWindows::Close(TQvForm* form) { form->close(); }

}  // namespace qarven
