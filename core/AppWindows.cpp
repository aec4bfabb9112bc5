/*
 * Holds the pointer to the installed windows, without owning them, and asks the open ones to
 * close. CloseOpenForms searches the list from its head for each request, because closing a window
 * can change the list.
 */
#include "AppWindows.h"

#include <algorithm>
#include <vector>

namespace qarven {

namespace {

ApplicationWindows* current = nullptr;

// The first listed window that has not been asked yet.
TQvForm* nextToClose(const TCollect& list, const std::vector<TQvForm*>& asked)
{
    for (const TMember* member = list.Head; member; member = member->Next) {
        TQvForm* form = static_cast<const TCard*>(member)->Form;
        if (std::find(asked.begin(), asked.end(), form) == asked.end())
            return form;
    }
    return nullptr;
}

}  // namespace

ApplicationWindows* AppWindows() { return current; }

ApplicationWindows* SetAppWindows(ApplicationWindows* windows)
{
    ApplicationWindows* previous = current;
    current = windows;
    return previous;
}

void CloseOpenForms()
{
    if (!current)
        return;
    std::vector<TQvForm*> asked;
    while (TQvForm* form = nextToClose(current->OpenForms(), asked)) {
        // Recorded before closing, so a window that refuses is not found again: with A refusing
        // and B behind it, A is asked, then B, and the loop ends.
        asked.push_back(form);
        current->Close(form);
    }
}

}  // namespace qarven
