#pragma once

#include <memory>

namespace posy {

/// The family to which a task belongs.
enum class TaskTypeEnum {
    None = 0,
    MainTask = 1,
    BranchTask = 2,
    FlowerOrderTask = 3,
    MarketOrderTask = 4,
    DailyTask = 5,
    DevelopTask = 6,
    TimeLimitedTask = 7, ///< No family takes these.
    LandUnlockTask = 9,
};

/// The kind of work that a task is shown as. Its row may ask for more than this one.
enum class TaskDoTypeEnum {
    None = 0,
    Plot = 1,
    Item = 2,
    Plant = 3,
    VaseGoodMake = 4,
    Explore = 5,
    Cultivate = 6,
    UnlockLand = 7,
    UnlockFlower = 8,
    FlowerLvUp = 9,
    TaskComp = 10,
    Profits = 11,
    Video = 12,
    VaseGoodOrder = 13,
};

/// Belongs to a task id, not to a slot: a row that is drawn again stays `Submitted`.
enum class TaskState { NotTaken = 0, Taken = 1, Submitted = 2 };

class TaskItemClass;
/// Shared, because paying a task can make its family replace it.
using TaskPtr = std::shared_ptr<TaskItemClass>;

} // namespace posy
