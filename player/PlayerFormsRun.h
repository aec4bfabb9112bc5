// The player's run loop as the application windows reach it.
#pragma once

#include "ElementCommands.h"
#include "QUBack.h"

namespace qarven {

class PlayerFormsRun final : public FormsRunLoop {
public:
    int32_t BusyCount() const override { return qarven::BusyCount(); }
    void ChangeBusy(bool up) override { qarven::ChangeBusy(up); }
    bool RunCommandIn(Modl* module, const std::string& text, bool busy) override
    {
        return qarven::RunCommandIn(module, text, busy);
    }
    void ClosePlayer() override
    {
        if (Shell())
            Shell()->ClosePlayer();
    }
};

}  // namespace qarven
