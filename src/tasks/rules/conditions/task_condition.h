#pragma once

#include "tasks/rules/task_part.h"

#include <algorithm>
#include <string_view>

namespace posy {

struct TaskProgress {
    int have = 0;
    int need = 0;

    bool IsMet() const { return have >= need; }
    /// Counts up to the need and no further. Returns whether anything was left to count.
    bool Advance(int step = 1);
    /// Returns whether that changed anything.
    bool SetHave(int count);
    /// The same need, with what is held beyond it left out: "5/5" for 7 of 5, where a small card has no room for more.
    TaskProgress Capped() const { return {std::min(have, need), need}; }
    /// "3/5", or "7/5" for more than the need. A colour, when given, tints the count held while it falls short, or
    /// once it is enough.
    std::string Text(std::string_view shortColour = {}, std::string_view metColour = {}) const;
};

/// Something that a task asks of the player. A disabled condition is met, and ignores every event.
/// Each `On...Call` handler returns whether the event changed the condition, so that its task must be saved.
class TaskCondition : public TaskPart {
public:
    virtual void InitDataByTaskId(const TaskItemData& row) = 0;

    bool IsMeetCondition() const { return !m_bIsEnable || IsMet(); }
    /// Starts afresh when a task that was built earlier is taken. Returns whether the task must be saved.
    bool RefreshDataOnTake() { return m_bIsEnable && Restart(); }
    /// Catches up with what the player owns now, and keeps what was counted.
    void RereadState() {
        if (m_bIsEnable)
            Measure();
    }

protected:
    virtual bool IsMet() const = 0;
    /// Reads the state of the game, for a condition that depends on it.
    virtual void Measure() {}
    virtual bool Restart();

    /// Whether each of `have` reaches its `need`.
    static bool AllReach(const std::vector<int>& have, const std::vector<int>& need);
    /// Sets the value that belongs to the first `id` among `ids`. Returns whether there is one.
    static bool SetValueOf(int id, const std::vector<int>& ids, std::vector<int>& values, int value);
    template <class Function> static std::vector<int> ValuesOf(const std::vector<int>& ids, Function valueOf) {
        std::vector<int> values;
        for (int id : ids)
            values.push_back(valueOf(id));
        return values;
    }
};

/// The name of an item's small icon.
std::string GetTaskItemIcon(int itemId);

} // namespace posy
