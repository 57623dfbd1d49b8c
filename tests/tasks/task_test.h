/*
 * Gives the task tests a fixture that writes task rows and save entries before a launch, and short
 * calls for acting on the running game and reading its save. Rows and entries have to be in place
 * before Launch, while Build, Give, Water and LevelUp need the game to be running.
 */
#pragma once

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "support/rules_test.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

namespace posy {

/// A test of tasks, on task rows of its own.
class TaskTest : public RulesTest {
protected:
    static constexpr int kGold = 10000, kGem = 10001, kDew = 10200, kHourglass = 10203;
    static constexpr int kTulip = 13001, kDaisy = 13002, kRose = 13003, kSunflower = 13004;

    /// `columns` is JSON, without the braces.
    void AddRow(int id, TaskTypeEnum family, std::string_view columns) {
        // The doubled braces are literal ones in the format string. The columns must not be empty,
        // as the comma before them would then end the object, which JSON does not allow.
        m_rows.push_back(fmt::format(R"({{"ID": {}, "TaskType": {}, {}}})", id, static_cast<int>(family), columns));
        // The whole table is set again with all rows so far, so rows can be added one by one and
        // keep their order.
        SetTable("TaskConfig", fmt::format("[{}]", fmt::join(m_rows, ",")));
    }

    // These write the save, for the next launch.
    void SaveOpened(SystemTypeEnum type) { SetEntry(fmt::format("DS_SystemOpenState{}", static_cast<int>(type)), 1); }
    // The entry holds level and experience together, so the experience is reset to 0.
    void SaveLevel(int level) { SetEntry("DS_PlayerLvAndExp", JoinFields(level, 0)); }
    void SaveCount(int itemId, int count) { SetEntry(fmt::format("DS_ItemHaveCount{}", itemId), count); }

    static std::string SlotKey(int saveKey) { return fmt::format("DS_TaskItemSaveData{}", saveKey); }
    std::string State(int taskId) { return Entry(fmt::format("DS_TaskItemState{}", taskId)); }
    /// The enabled conditions in a slot's saved entry, or "NoData".
    std::string SavedNeeds(int saveKey) {
        // For "7_1_4_0;null_null_null_13001-3-5_null" the second section is taken, its nulls are
        // dropped, and "13001-3-5" remains. Several conditions are parted by spaces.
        const std::string entry = Entry(SlotKey(saveKey));
        const auto sections = Split(entry, ';');
        if (sections.size() < 2)
            return entry;
        auto parts = Split(sections[1], '_');
        std::erase(parts, "null");
        return fmt::format("{}", fmt::join(parts, " "));
    }

    /// A task that belongs to no family's list.
    static TaskPtr Build(int taskId, int index = 1) {
        // The row is dereferenced unchecked, so the id must belong to a row that was added before
        // the launch.
        return TaskItemClass::CreateNewTaskClass(*TaskConfigMgr::Inst().GetTaskItemDataByTaskItemId(taskId), index, 1);
    }
    static std::vector<int> Ids(const std::vector<TaskPtr>& tasks) {
        std::vector<int> ids;
        for (const TaskPtr& task : tasks)
            ids.push_back(task->GetTaskId());
        return ids;
    }

    static int Count(int itemId) { return ItemMgr::Inst().GetItemHaveCountByItemId(itemId); }
    static void Give(int itemId, int count) { ItemMgr::Inst().AddItemHaveCountByItemId(itemId, count); }
    // The call takes an id one digit longer than the flower's: 13001 becomes 130011.
    static void Water(int flowerId = kTulip) { TaskMgr::Inst().OnPlantFlowerChangeTaskNeed(flowerId * 10 + 1); }
    static void LevelUp() {
        // Adds experience in steps of 10 until the level differs from the one at the start. There
        // has to be a higher level to reach, or the loop does not end.
        for (const int level = PlayerMgr::Inst().PlayerLv(); PlayerMgr::Inst().PlayerLv() == level;)
            PlayerMgr::Inst().AddPlyerExp(10, false);
    }

private:
    std::vector<std::string> m_rows;
};

} // namespace posy
