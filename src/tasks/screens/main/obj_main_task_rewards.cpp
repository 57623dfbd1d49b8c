#include "tasks/screens/main/obj_main_task_rewards.h"

#include "tasks/screens/task_reward_item.h"

#include <array>

namespace posy {
namespace {

constexpr std::size_t kCells = 4;

/// Where the filled cells stand, by how many there are.
constexpr std::array<std::array<float, kCells>, kCells> kRowX = {{
    {10},
    {-120, 150},
    {-200, 10, 230},
    {-240, -80, 110, 290},
}};

} // namespace

void ObjMainTaskRewards::InitWithTaskItemClass(const TaskItemClass& task) const {
    const std::size_t filled = std::min(ShowTaskRewards(Obj(), task), kCells);
    for (std::size_t i = 0; i < filled; ++i)
        Child(fmt::format("MainTaskRewardItem{}", i + 1)).SetPosition({kRowX[filled - 1][i], 0});
}

} // namespace posy
