/*
 * Turns text columns into lists of integers, using the splitters in CommonMgr. The tuple readers
 * share ParseTuple, which accepts either an empty entry or one of the exact size, so their callers
 * can index the numbers without checking again.
 */
#include "framework/data/config_table.h"

#include "framework/data/common_mgr.h"

#include <fmt/core.h>

namespace posy {
namespace {

std::vector<int> ParseInts(const Fields& row, std::string_view column, const std::string& text, char separator) {
    try {
        return CommonMgr::GetIntArrBySplitStr(text, separator);
    } catch (const AssetError& error) {
        // The parser knows only the text, so its message is passed on together with the row and
        // column.
        row.Fail(column, error.what());
    }
}

std::vector<int> ParseTuple(const Fields& row, std::string_view column, const std::string& text, std::size_t size) {
    std::vector<int> numbers = ParseInts(row, column, text, ',');
    // With a size of 2, "1,2" passes and "1,2,3" fails, while an empty text yields an empty list.
    if (!numbers.empty() && numbers.size() != size)
        row.Fail(column, fmt::format("needs {} numbers in \"{}\"", size, text));
    return numbers;
}

} // namespace

std::vector<int> ReadIntList(const Fields& row, std::string_view column, char separator) {
    return ParseInts(row, column, row.Get<std::string>(column), separator);
}

std::vector<std::vector<int>> ReadIntTuples(const Fields& row, std::string_view column, std::size_t size) {
    std::vector<std::vector<int>> tuples;
    for (const std::string& entry : CommonMgr::GetStrArrBySplitStr(row.Get<std::string>(column), ';')) {
        if (auto tuple = ParseTuple(row, column, entry, size); !tuple.empty())
            tuples.push_back(std::move(tuple));
    }
    return tuples;
}

std::vector<int> ReadIntTuple(const Fields& row, std::string_view column, std::size_t size) {
    return ParseTuple(row, column, row.Get<std::string>(column), size);
}

void ReadIdsAndNumbers(const Fields& row, std::string_view column, std::vector<int>& ids, std::vector<int>& numbers) {
    for (const std::vector<int>& pair : ReadIntTuples(row, column, 2)) {
        // Both lists grow together and are not cleared first, so new pairs follow what the caller
        // already had.
        ids.push_back(pair[0]);
        numbers.push_back(pair[1]);
    }
}

std::pair<int, int> ReadIntPair(const Fields& row, std::string_view column) {
    const std::vector<int> pair = ReadIntTuple(row, column, 2);
    // A list that is not empty holds exactly two numbers here.
    return pair.empty() ? std::pair(0, 0) : std::pair(pair[0], pair[1]);
}

} // namespace posy
