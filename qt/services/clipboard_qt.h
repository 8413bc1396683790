#pragma once

#include "platform/clipboard.h"

namespace tramlix::qt {

// The system clipboard through Qt. The text crosses in one conversion each way
// (qt/base/cp1252); a character without a byte comes back as '?'.
class ClipboardQt final : public Clipboard {
public:
    std::string GetText() override;
    void SetText(std::string_view text) override;
};

}  // namespace tramlix::qt
