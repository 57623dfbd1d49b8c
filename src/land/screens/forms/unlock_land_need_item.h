#pragma once

#include "framework/ui/widget.h"

namespace posy {

class TaskItemClass;

/// One thing that a plot asks for. Each `Show` fills the card and returns whether the need is met. Below the plot's
/// level, the gold and the task only say which level that is.
class UnlockLandNeedItem : public Widget {
public:
    bool ShowNeedLv(int needLv, int playerLv) const;
    bool ShowNeedGold(int needGold, int haveGold, int playerLv, int needPlayerLv) const;
    bool ShowNeedTask(const TaskItemClass& task, int playerLv, int needPlayerLv) const;

private:
    bool ShowCount(std::string count, bool isMet) const;
    bool ShowCountFromLevel(std::string count, bool isMet, int playerLv, int needPlayerLv) const;
};

} // namespace posy
