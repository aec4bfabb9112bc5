#include "OpenForms.h"

#include "QUForm.h"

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
        if (form->isActiveWindow() && form->ActiveWhileRunning)
            return form;
    }
    return tail;
}

void SetFormBusy(TQvForm* form, bool busy)
{
    if (!form->ActiveWhileRunning)
        form->SetElementsEnabled(!busy);
}

void PlayerWindows::Close(TQvForm* form) { form->close(); }

}  // namespace qarven
