#pragma once

#include "runtime/core/fields.h"

#include <unordered_map>
#include <vector>

namespace posy {

/// The rows of a table in their order, with an index on the column `Id`. Pointers to rows last as long as the game.
template <class Row, int Row::*Id> class ConfigTable {
public:
    void Assign(std::vector<Row> rows) {
        m_rows = std::move(rows);
        m_byId.clear();
        for (const Row& row : m_rows)
            m_byId.emplace(row.*Id, &row);
    }

    const std::vector<Row>& Rows() const { return m_rows; }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Row& row : m_rows)
            ids.push_back(row.*Id);
        return ids;
    }

    /// The first row with this id, or null.
    const Row* Find(int id) const {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : found->second;
    }

    template <class Test> const Row* FindIf(Test test) const {
        for (const Row& row : m_rows) {
            if (test(row))
                return &row;
        }
        return nullptr;
    }

    template <class Test> std::vector<const Row*> Where(Test test) const {
        std::vector<const Row*> matches;
        for (const Row& row : m_rows) {
            if (test(row))
                matches.push_back(&row);
        }
        return matches;
    }

private:
    std::vector<Row> m_rows;
    std::unordered_map<int, const Row*> m_byId;
};

/// Reads a column that holds a list of numbers in one text, such as "1,2,3". An error names the row and column.
std::vector<int> ReadIntList(const Fields& row, std::string_view column, char separator = ',');
/// Reads "1,2;3,4": entries of exactly `size` numbers each. Empty entries are skipped.
std::vector<std::vector<int>> ReadIntTuples(const Fields& row, std::string_view column, std::size_t size);
/// Reads one such entry. Empty if the column is.
std::vector<int> ReadIntTuple(const Fields& row, std::string_view column, std::size_t size);
/// Reads "id,number;id,number", such as items and their counts, into two lists, index for index.
void ReadIdsAndNumbers(const Fields& row, std::string_view column, std::vector<int>& ids, std::vector<int>& numbers);
/// Reads "1,2". Both are 0 if the column is empty.
std::pair<int, int> ReadIntPair(const Fields& row, std::string_view column);

} // namespace posy
