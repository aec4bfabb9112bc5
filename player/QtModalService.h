// The modal service answered with real Qt windows.
#pragma once

#include "ModalService.h"

namespace qarven {

class QtModalService final : public ModalService {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
};

}  // namespace qarven
