#pragma once

#include "framework/ui/widget.h"

namespace posy {

enum class ToolTipItemType { TypeItem = 0, TypeFlowerSeeding = 1 };

/// Names and describes an item, at once and over whatever is open. A tap beside it closes it and goes through.
///
///     UIMgr::Shared<ToolTipForm>()->ShowForm(ToolTipItemType::TypeItem, itemId);
class ToolTipForm : public Widget {
public:
    /// For seedlings, `itemId` is their flower's.
    void ShowForm(ToolTipItemType kind, int itemId);

private:
    void Bind() override;
};

} // namespace posy
