#pragma once

#include "framework/ui/widget.h"

#include <vector>

namespace posy {

/// The rows of a list, taken from the pool as they are needed. A "grid" on their parent places them.
///
///     m_rows.Show(Child("Viewport/Content"), tasks, [](TaskRow& row, const Task& task) { row.SetTask(task); });
template <class Row> class PooledList {
public:
    explicit PooledList(std::string_view key = TypeName<Row>()) : m_key(key) {}

    /// Makes row i show item i, and gives the spare rows back.
    template <class Items, class Fill> void Show(Object& parent, const Items& items, Fill fill) {
        Resize(parent, std::size(items));
        std::size_t index = 0;
        for (const auto& item : items)
            fill(*m_rows[index++], item);
    }

    void Resize(Object& parent, std::size_t count) {
        ShrinkTo(count);
        while (m_rows.size() < count)
            m_rows.emplace_back(TakePooled<Row>(parent, m_key));
    }
    void Clear() { ShrinkTo(0); }

    std::size_t size() const { return m_rows.size(); }
    Row& operator[](std::size_t index) const { return *m_rows.at(index); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    void ShrinkTo(std::size_t count) {
        for (; m_rows.size() > count; m_rows.pop_back())
            m_rows.back()->ReturnToPool();
    }

    std::string_view m_key;
    std::vector<Ref<Row>> m_rows;
};

} // namespace posy
