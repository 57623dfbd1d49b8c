#pragma once

#include "framework/data/saved_string.h"

#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace posy {

struct TaskItemData;

/// One condition or reward of a task. It is disabled, and saved as "null", unless the task's row asks for it.
class TaskPart {
public:
    virtual ~TaskPart() = default;

    bool IsEnable() const { return m_bIsEnable; }
    /// Throws `BadSavedEntry` for what `GetSaveString` cannot have written.
    void InitData(std::string_view saveStr);
    std::string GetSaveString() const { return m_bIsEnable ? WriteFields() : "null"; }

protected:
    virtual void ReadFields(SavedString& saved) = 0;
    virtual std::string WriteFields() const = 0;

    /// Joins numbers with "-", and the numbers of a list with "+". So no number may be negative.
    template <class First, class... Rest> static std::string Join(const First& first, const Rest&... rest) {
        return (FieldText(first) + ... + ("-" + FieldText(rest)));
    }
    /// These refuse an id that the item table lacks.
    static int RequireItem(int itemId);
    static std::vector<int> ReadItemIds(SavedString& saved);
    /// Reads a list that runs in step with `ids`.
    static std::vector<int> ReadListFor(const std::vector<int>& ids, SavedString& saved);

    bool m_bIsEnable = false;

private:
    static std::string FieldText(int number) { return std::to_string(number); }
    static std::string FieldText(const std::vector<int>& list) { return fmt::format("{}", fmt::join(list, "+")); }
};

} // namespace posy
