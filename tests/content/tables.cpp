/*
 * Parses the files of the installed Config folder once and hands out their rows as light views.
 * `Table` wraps each JSON row in a `Row`, and the other lookups filter or search what `Table`
 * returns. A `Row` only points at its JSON, which stays valid because the parsed tables are static
 * and are not changed after loading.
 */
#include "content/tables.h"

#include "runtime/core/resources.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace posy::content {
namespace {

// The first call reads the files, and later calls share the result. A table's name is its file
// name without the extension.
const NameMap<Json>& AllTables() {
    static const NameMap<Json> tables = [] {
        NameMap<Json> read;
        for (const auto& file : std::filesystem::directory_iterator(InstalledAssets() / "Config"))
            read[file.path().stem()] = Json::parse(std::ifstream(file.path()));
        return read;
    }();
    return tables;
}

} // namespace

// This relies on the ordered JSON type, which keeps the columns as the file has them. Plain
// `nlohmann::json` would sort them by name.
int Row::Id() const {
    return m_columns->begin()->get<int>();
}

std::vector<std::string> Row::Columns() const {
    std::vector<std::string> names;
    for (const auto& column : m_columns->items())
        names.push_back(column.key());
    return names;
}

bool Row::IsText(const std::string& column) const {
    return m_columns->at(column).is_string();
}

// A JSON number and a JSON text are never equal, so the text "0" counts as held, while the number
// 0 does not. An absent column throws.
bool Row::Has(const std::string& column) const {
    const Json& value = m_columns->at(column);
    return value != 0 && value != "" && value != "null";
}

int Row::Int(const std::string& column) const {
    return m_columns->at(column).get<int>();
}

std::string Row::Text(const std::string& column) const {
    return m_columns->at(column).get<std::string>();
}

std::vector<Ints> Row::Entries(const std::string& column) const {
    if (!Has(column))
        return {};
    std::string text = IsText(column) ? Text(column) : std::to_string(Int(column));
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    std::vector<Ints> entries;
    for (const std::string_view entry : Split(text, ';')) {
        Ints& numbers = entries.emplace_back();
        for (const std::string_view piece : Split(entry, ',')) {
            Expect(ParseInt(piece).has_value(), column, "every piece of a list is a number");
            // A bad piece still takes its place as 0, so the numbers after it keep their positions
            // in the entry.
            numbers.push_back(ParseInt(piece).value_or(0));
        }
    }
    return entries;
}

Ints Row::Numbers(const std::string& column) const {
    Ints numbers;
    for (const Ints& entry : Entries(column))
        numbers.insert(numbers.end(), entry.begin(), entry.end());
    return numbers;
}

Ints Row::Heads(const std::string& column) const {
    Ints heads;
    for (const Ints& entry : Entries(column))
        heads.push_back(entry.front());
    return heads;
}

void Row::Expect(bool holds, const std::string& column, std::string_view rule) const {
    // The failure is not fatal: the caller runs on, so one run reports all the bad rows, and code
    // after a failed rule must still cope with the bad value.
    if (!holds)
        ADD_FAILURE() << fmt::format("{}, row {}, {} = {}: {}", m_table, Id(), column, m_columns->at(column).dump(),
                                     rule);
}

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const auto& table : AllTables())
        names.push_back(table.first);
    return names;
}

Rows Table(const std::string& name) {
    Rows rows;
    for (const Json& row : AllTables().at(name))
        rows.emplace_back(name, row);
    return rows;
}

Rows Where(const std::string& table, const std::string& column, int value) {
    Rows rows = Table(table);
    std::erase_if(rows, [&](const Row& row) { return row.Int(column) != value; });
    return rows;
}

bool HasRow(const std::string& table, int id) {
    return std::ranges::count(Table(table), id, &Row::Id) > 0;
}

Row RowOf(const std::string& table, int id) {
    for (const Row& row : Table(table)) {
        if (row.Id() == id)
            return row;
    }
    throw std::out_of_range(fmt::format("{} has no row {}", table, id));
}

} // namespace posy::content
