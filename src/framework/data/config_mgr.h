#pragma once

#include "runtime/core/context.h"
#include "runtime/core/fields.h"

#include <string_view>
#include <vector>

namespace posy {

/// Loads the tables, once. A row type reads its own columns in `void Read(const Fields&)`.
class ConfigMgr : public Singleton<ConfigMgr> {
public:
    void ReadData();

    /// A missing table is logged, and reads as empty.
    template <class Row> static std::vector<Row> GetJsonTable(std::string_view path) {
        std::vector<Row> rows;
        ReadRows(path, [&](const Fields& row) { rows.emplace_back().Read(row); });
        return rows;
    }

    /// Reads a table and hands it to its config manager.
    template <class Mgr, class Row> static void Load(std::string_view path, void (Mgr::*setter)(std::vector<Row>)) {
        (Mgr::Inst().*setter)(GetJsonTable<Row>(path));
    }

private:
    static void ReadRows(std::string_view path, const Fields::Reader& read);

    bool m_bHaveReadData = false;
};

} // namespace posy
