#pragma once

#include "runtime/host/store/preference_store.h"
#include "support/device_test.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

// What the tests of the save store share: a folder of its own for each test, and the ways to leave a file as a crash,
// damage or another program would leave it.

namespace posy::store_test {

using Value = PreferenceStore::Value;
using Perms = std::filesystem::perms;

/// Runs `write` in a process that is killed once it returns, so that the log of its last write is left beside the
/// file, as after a crash.
inline void LeaveALog(const std::function<void()>& write) {
    const pid_t writer = fork();
    if (writer == 0) {
        write();
        _exit(0);
    }
    waitpid(writer, nullptr, 0);
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    static constexpr int kEntries = 200;

    /// Where `throughALink`, the folder is reached through a link to the one above it, as a player's data folder or
    /// home may be: every test that removes and makes the folder again does so through the link.
    explicit PreferenceStoreTest(bool throughALink = false)
        : folder(throughALink ? linkedTop / "save" : top), file(folder / "save.db") {}

    void SetUp() override {
        if (folder != top) {
            std::filesystem::create_directories(top);
            std::filesystem::create_symlink(top, linkedTop);
        }
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::filesystem::remove(linkedTop);
        std::filesystem::remove_all(top);
    }

    /// Gives many pages' worth of entries a text that tells the generation.
    static void Fill(PreferenceStore& store, std::int64_t generation) {
        store.Set("generation", generation);
        for (int i = 0; i < kEntries; ++i)
            store.Set(std::to_string(i), TextOf(generation));
    }
    static Value TextOf(std::int64_t generation) { return fmt::format("{:500}", generation); }

    /// The generation in the file, which must hold that one whole.
    std::int64_t SavedGeneration() const {
        const PreferenceStore store(file);
        EXPECT_FALSE(store.SetAsideFile());
        const auto generation = std::get<std::int64_t>(store.Entries().at("generation"));
        EXPECT_EQ(std::ranges::count(store.Entries(), TextOf(generation), &NameMap<Value>::value_type::second),
                  kEntries);
        return generation;
    }

    /// Saves one generation after another, and tells each to `pipe` once it is saved.
    [[noreturn]] void SaveForEver(std::int64_t generation, int pipe) const {
        PreferenceStore store(file);
        do
            Fill(store, ++generation);
        while (store.Save() && write(pipe, &generation, sizeof generation) > 0);
        _exit(1);
    }

private:
    const std::filesystem::path top = std::filesystem::temp_directory_path() / fmt::format("posy-store-{}", getpid());
    const std::filesystem::path linkedTop = top.string() + "-link";

protected:
    const std::filesystem::path folder;
    const std::filesystem::path file;
    LogCapture log;
};

/// A test of a table of cases that runs each with the save's folder in its own place and reached through a link.
class EitherWayToTheFolder : public PreferenceStoreTest, public ::testing::WithParamInterface<bool> {
public:
    static std::string Way(const ::testing::TestParamInfo<bool>& way) {
        return way.param ? "ThroughALinkedFolder" : "InItsOwnFolder";
    }

protected:
    EitherWayToTheFolder() : PreferenceStoreTest(GetParam()) {}
};

/// Runs SQL on a file of another program's making.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Where the first page of a table is in the file.
inline std::streamoff OffsetOfTable(const std::filesystem::path& file, const std::string& table) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, ("SELECT rootpage FROM sqlite_schema WHERE name = '" + table + "'").c_str(), -1,
                       &select, nullptr);
    sqlite3_step(select);
    const auto page = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
    sqlite3_close(database);
    return std::streamoff{page - 1} * 4096;
}

inline void Spoil(const std::filesystem::path& file, std::streamoff offset, std::size_t size = 200) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(size, '?');
}

inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline constexpr char kOurs[] = "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                "CREATE TABLE rejected (key TEXT, value, reason TEXT);";

/// Another program's file with 400 rows, left by a process killed amid a change to all of them: in a write-ahead log
/// that holds the change, or in a journal that would undo it.
inline void LeaveAnotherProgramsLog(const std::filesystem::path& file, bool writeAhead) {
    RunSql(file, fmt::format("PRAGMA journal_mode = {}; CREATE TABLE scores (name, points);"
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                             "INSERT INTO scores SELECT printf('%0300d', i), i FROM n",
                             writeAhead ? "WAL" : "DELETE"));
    LeaveALog([&] {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // A small cache writes the change into the file before it is committed.
        sqlite3_exec(database,
                     writeAhead ? "UPDATE scores SET name = name || 'x'"
                                : "PRAGMA cache_size = 2; BEGIN; UPDATE scores SET name = name || 'x'",
                     nullptr, nullptr, nullptr);
    });
}

inline std::set<std::filesystem::path> Listing(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code absent;
    for (const auto& each : std::filesystem::directory_iterator(folder, absent))
        files.insert(each.path());
    return files;
}

/// The entries of a file saved and closed by a game of its own.
inline NameMap<Value> SaveOfAnotherGame(const std::filesystem::path& file) {
    PreferenceStore store(file);
    store.Set("came", "from a backup");
    store.Save();
    return store.Entries();
}

/// Each file names a file that must hold, after the store has opened, what another held before.
struct Unchanged {
    std::string before;
    std::string after;
};

} // namespace posy::store_test
