#pragma once

#include "support/project_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace posy::content {

using Ints = std::vector<int>;

/// One row of a real table, read straight from its file.
class Row {
public:
    Row(std::string table, const nlohmann::ordered_json& columns) : m_table(std::move(table)), m_columns(&columns) {}

    /// The first column.
    int Id() const;
    std::vector<std::string> Columns() const;
    bool IsText(const std::string& column) const;
    /// Whether it holds more than 0, "" or "null".
    bool Has(const std::string& column) const;
    int Int(const std::string& column) const;
    std::string Text(const std::string& column) const;
    /// "1,2;3,4" as {{1, 2}, {3, 4}}; a number as a list of itself. A piece that is no number fails the test.
    std::vector<Ints> Entries(const std::string& column) const;
    /// All the numbers of a list.
    Ints Numbers(const std::string& column) const;
    /// The first number of each entry.
    Ints Heads(const std::string& column) const;

    /// Fails the test, naming table, row and column, unless the rule holds.
    void Expect(bool holds, const std::string& column, std::string_view rule) const;

private:
    std::string m_table;
    const nlohmann::ordered_json* m_columns;
};

using Rows = std::vector<Row>;

std::vector<std::string> TableNames();
Rows Table(const std::string& name);
Rows Where(const std::string& table, const std::string& column, int value);
bool HasRow(const std::string& table, int id);
/// Throws if there is none.
Row RowOf(const std::string& table, int id);

inline bool Contains(const Ints& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace posy::content
