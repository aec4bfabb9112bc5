// The zoom history: the limits shown before and after every zoom, with a cursor on the entry shown now.
#include "GraphArea.h"

namespace qarven {

namespace {

// Compares x and y limits exactly, which works because entries are plain copies of limits_.
bool shows(const TBndContainer& entry, const std::array<long double, 6>& limits)
{
    return entry.XMin == limits[Limit::XMin] && entry.XMax == limits[Limit::XMax] && entry.YMin == limits[Limit::YMin] &&
           entry.YMax == limits[Limit::YMax];
}

}  // namespace

// Acts only while the history is empty, so later zooms cannot overwrite the state that
// ResetScaleHistory restores.
void TGraphArea::SaveInitialLimits()
{
    if (history_.Count() != 0)
        return;
    for (int32_t i = 0; i < 4; ++i) {
        initialLimits_[i] = limits_[i];
        initialLimitAuto_[i] = limitAuto_[i];
    }
}

void TGraphArea::PushScaleHistory()
{
    SaveInitialLimits();
    const TBndContainer* current = nullptr;
    if (historyIndex_ >= 1 && historyIndex_ <= history_.Count()) {
        // A new zoom drops the entries after the cursor: with five entries and the cursor on 2,
        // entries 5, 4 and 3 go and the next one becomes 3.
        while (history_.Count() > historyIndex_)
            history_.FreeAt(history_.Count());
        current = history_.At(historyIndex_);
    }
    // Keeps the push before a zoom from repeating the entry already shown.
    if (current && shows(*current, limits_))
        return;
    history_.Add(new TBndContainer{limits_[Limit::XMin], limits_[Limit::XMax], limits_[Limit::YMin], limits_[Limit::YMax]});
    historyIndex_ = history_.Count();
}

void TGraphArea::ResetScaleHistory()
{
    if (history_.Count() == 0)
        return;
    for (int32_t i = 0; i < 4; ++i) {
        limits_[i] = initialLimits_[i];
        limitAuto_[i] = initialLimitAuto_[i];
    }
    markFullRedraw();
    // The entries are freed before Clear drops the pointers to them.
    history_.FreeItems();
    history_.Clear();
}

bool TGraphArea::showHistoryEntry(int32_t index)
{
    // The language may have rewritten the entries and the cursor: only an entry that is there is shown.
    if (index < 1 || index > history_.Count() || !history_.At(index))
        return false;
    const TBndContainer entry = *history_.At(index);
    SetLimit(Limit::XMin, entry.XMin);
    SetLimit(Limit::XMax, entry.XMax);
    SetLimit(Limit::YMin, entry.YMin);
    SetLimit(Limit::YMax, entry.YMax);
    // Moved before the redraw and the event, so a handler already finds the new position.
    historyIndex_ = index;
    Redraw();
    if (OnMouseScaleChanged)
        OnMouseScaleChanged(eventSender());
    return true;
}

bool TGraphArea::ScaleBack() { return historyIndex_ > 1 && history_.Count() > 0 && showHistoryEntry(historyIndex_ - 1); }

bool TGraphArea::ScaleForward() { return historyIndex_ < history_.Count() && showHistoryEntry(historyIndex_ + 1); }

// Goes to the first entry but keeps the later ones, so ScaleForward still works.
bool TGraphArea::ScaleReset() { return historyIndex_ > 1 && history_.Count() > 0 && showHistoryEntry(1); }

}  // namespace qarven
