#include "runtime/host/store/entry_pages.h"
#include "runtime/host/store/preference_store.h"
#include "support/file_size_limit.h"
#include "support/other_player.h"
#include "support/scratch_disk.h"

#include "support/device_test.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <numeric>
#include <random>

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Value = PreferenceStore::Value;
using Perms = std::filesystem::perms;

/// Runs `write` in a process that is killed once it returns, so that the log of its last write is left beside the
/// file, as after a crash.
void LeaveALog(const std::function<void()>& write) {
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

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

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

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("posy-store-{}", getpid());
    const std::filesystem::path file = folder / "save.db";
    LogCapture log;
};

TEST_F(PreferenceStoreTest, OnlyWhatWasSavedComesBackWithItsType) {
    const NameMap<Value> entries{{"big", std::int64_t{1} << 60},
                                 {"whole", 2.0},
                                 {"digits", "007"},
                                 {"empty", ""},
                                 {"'); DROP TABLE entries;--", std::string("花\0'", 5)}};
    {
        PreferenceStore store(file);
        for (const auto& [key, value] : entries)
            store.Set(key, value);
        store.Set("removed", "x");
        store.Set("bad", "x");
        ASSERT_TRUE(store.Save());
        store.Remove("removed");
        store.Reject("bad", "not a number");
        ASSERT_TRUE(store.Save());
        store.Set("unsaved", "x");
    }
    const PreferenceStore store(file);
    EXPECT_EQ(store.Entries(), entries);
    EXPECT_THAT(store.RejectedKeys(), ElementsAre("bad"));
}

TEST_F(PreferenceStoreTest, AProcessKilledAmidSavesLeavesTheOldOrTheNewState) {
    std::int64_t saved = 0;
    for (unsigned round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            SaveForEver(saved, ends[1]);
        close(ends[1]);
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        usleep(round * 300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);
        const std::int64_t found = SavedGeneration();
        EXPECT_THAT(found, ::testing::AnyOf(saved, saved + 1));
        saved = found;
    }
}

TEST_F(PreferenceStoreTest, AFailingWriteIsReportedAndLosesNothing) {
    const auto failToSave = [this](PreferenceStore& store, std::int64_t generation) {
        Fill(store, generation);
        const FileSizeLimit fullDisk(20'000);
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Could not save")));
        EXPECT_TRUE(store.LastFailure());
    };
    {
        PreferenceStore store(file);
        failToSave(store, 1);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.LastFailure());
        failToSave(store, 2);
    }
    EXPECT_EQ(SavedGeneration(), 1);
}

/// A full disk and one that allows no writing, as no file mode can do to root.
TEST_F(PreferenceStoreTest, AFullOrReadOnlyDiskFailsEachWriteUntilItIsMended) {
    const struct {
        const char* name;
        void (*spoil)(ScratchDisk&);
        void (*mend)(ScratchDisk&);
        WriteFailure::Cause cause;
    } cases[] = {
        {"full", [](ScratchDisk& disk) { disk.Fill(); }, [](ScratchDisk& disk) { disk.Free(); },
         WriteFailure::Cause::DiskFull},
        {"read-only", [](ScratchDisk& disk) { disk.SetReadOnly(true); },
         [](ScratchDisk& disk) { disk.SetReadOnly(false); }, WriteFailure::Cause::ReadOnly},
    };
    for (const auto& each : cases) {
        ScratchDisk disk(1 << 20);
        if (!disk.IsMounted())
            GTEST_SKIP() << "This machine lets no test mount a disk.";
        const auto saveFile = disk.Folder() / "save.db";
        {
            PreferenceStore(saveFile).Set("generation", std::int64_t{0});
            each.spoil(disk);
            PreferenceStore store(saveFile);
            Fill(store, 1);
            for (int attempt = 0; attempt < 2; ++attempt) {
                EXPECT_FALSE(store.Save()) << each.name;
                ASSERT_TRUE(store.LastFailure()) << each.name;
                EXPECT_EQ(store.LastFailure()->cause, each.cause) << each.name;
            }
            EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Could not save"), HasSubstr("Could not save")));
            each.mend(disk);
            EXPECT_TRUE(store.Save()) << each.name;
            EXPECT_FALSE(store.LastFailure()) << each.name;
            log.Take();
        }
        const PreferenceStore store(saveFile);
        EXPECT_EQ(store.Entries().at("generation"), Value(std::int64_t{1})) << each.name;
    }
}

/// The notice names the file, so a player may delete it or change its mode while the game waits to write again.
TEST_F(PreferenceStoreTest, TheFirstWriteToLandAfterAFailureOrADeletionWritesEverythingAndKeepsTheLock) {
    GiveToPlayer(folder);
    EXPECT_TRUE(PassesAsPlayer([this] {
        const auto expectSaved = [this](const NameMap<Value>& written, const char* after) {
            EXPECT_EQ(PreferenceStore(file).Entries(), written) << after;
        };
        NameMap<Value> written;
        {
            PreferenceStore store(file);
            Fill(store, 1);
            ASSERT_TRUE(store.Save());
            std::filesystem::remove(file);
            store.Set("after the deletion", "x");
            EXPECT_TRUE(store.Save());
            written = store.Entries();
        }
        expectSaved(written, "a deletion");
        std::filesystem::permissions(file, Perms::owner_read);
        {
            PreferenceStore store(file);
            store.Set("while read-only", "x");
            EXPECT_FALSE(store.Save());
            std::filesystem::remove(file);
            EXPECT_TRUE(store.Save());
            written = store.Entries();
        }
        expectSaved(written, "a failure, then a deletion");
        std::filesystem::permissions(file, Perms::owner_read);
        {
            PreferenceStore store(file);
            store.Set("while read-only again", "x");
            EXPECT_FALSE(store.Save());
            std::filesystem::remove(file);
            std::filesystem::permissions(folder, Perms::owner_read | Perms::owner_exec);
            store.Set("in a read-only folder", "x");
            EXPECT_FALSE(store.Save());
            ASSERT_TRUE(store.LastFailure());
            EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::ReadOnly);
            EXPECT_THAT([&] { PreferenceStore{file}; },
                        ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
            std::filesystem::permissions(folder, Perms::owner_all);
            EXPECT_TRUE(store.Save());
            written = store.Entries();
        }
        expectSaved(written, "a deletion in a folder made read-only");
    }));
}

/// Runs SQL on a file of another program's making.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Where the first page of a table is in the file.
std::streamoff OffsetOfTable(const std::filesystem::path& file, const std::string& table) {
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

void Spoil(const std::filesystem::path& file, std::streamoff offset, std::size_t size = 200) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(size, '?');
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

constexpr char kOurs[] = "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                         "CREATE TABLE rejected (key TEXT, value, reason TEXT);";

TEST_F(PreferenceStoreTest, AFileDamagedOrOfAnotherMakingIsSetAsideUnchangedAndWhatCanBeReadIsKept) {
    const auto ours = [this] {
        PreferenceStore store(file);
        store.Set("gold", std::int64_t{5});
        store.Set("name", "Alice");
        store.Save();
    };
    const auto withOurs = [this](std::string sql) {
        return [this, sql] { RunSql(file, kOurs + std::string("INSERT INTO entries VALUES ('gold', 5);") + sql); };
    };
    const struct {
        const char* name;
        std::function<void()> make;
        NameMap<Value> kept;
    } cases[] = {
        {"a damaged header", [&] { ours(), Spoil(file, 0); }, {{"gold", std::int64_t{5}}, {"name", "Alice"}}},
        {"a damaged page of the entries", [&] { ours(), Spoil(file, OffsetOfTable(file, "entries")); }, {}},
        {"a damaged page of the rejected entries",
         [&] { ours(), Spoil(file, OffsetOfTable(file, "rejected")); },
         {{"gold", std::int64_t{5}}, {"name", "Alice"}}},
        {"entries of three columns",
         [&] {
             RunSql(file, "CREATE TABLE entries (key TEXT PRIMARY KEY, value, more) WITHOUT ROWID;"
                          "CREATE TABLE rejected (key TEXT, value, reason TEXT);"
                          "INSERT INTO entries VALUES ('gold', 5, 0)");
         },
         {{"gold", std::int64_t{5}}}},
        {"an integer key",
         [&] {
             RunSql(file, "CREATE TABLE entries (key INTEGER PRIMARY KEY, value);"
                          "CREATE TABLE rejected (key TEXT, value, reason TEXT);");
         },
         {}},
        {"a unique value",
         [&] {
             RunSql(file, "CREATE TABLE entries (key TEXT PRIMARY KEY, value UNIQUE) WITHOUT ROWID;"
                          "CREATE TABLE rejected (key TEXT, value, reason TEXT);"
                          "INSERT INTO entries VALUES ('gold', 5)");
         },
         {{"gold", std::int64_t{5}}}},
        {"rejected entries of other columns",
         [&] {
             RunSql(file, "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                          "CREATE TABLE rejected (key TEXT)");
         },
         {}},
        {"a view", withOurs("CREATE VIEW gold AS SELECT * FROM entries"), {{"gold", std::int64_t{5}}}},
        {"a trigger",
         withOurs("CREATE TRIGGER never BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END"),
         {{"gold", std::int64_t{5}}}},
        {"an index", withOurs("CREATE INDEX byValue ON entries (value)"), {{"gold", std::int64_t{5}}}},
        {"two generations",
         withOurs("CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT NULL);"
                  "INSERT INTO generation VALUES (x'00', 1), (x'00', 2)"),
         {{"gold", std::int64_t{5}}}},
        {"only other tables", [&] { RunSql(file, "CREATE TABLE scores (name, points)"); }, {}},
    };
    std::set<std::filesystem::path> setAside;
    for (const auto& each : cases) {
        each.make();
        const std::string before = Contents(file);
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.Entries(), each.kept) << each.name;
            ASSERT_TRUE(store.SetAsideFile()) << each.name;
            EXPECT_TRUE(Contents(*store.SetAsideFile()) == before) << each.name;
            EXPECT_TRUE(setAside.insert(*store.SetAsideFile()).second) << each.name;
            EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(store.SetAsideFile()->string()))) << each.name;
            store.Set("more", "x");
            EXPECT_TRUE(store.Save()) << each.name;
        }
        {
            const PreferenceStore reopened(file);
            EXPECT_FALSE(reopened.SetAsideFile()) << each.name;
            EXPECT_EQ(reopened.Entries().size(), each.kept.size() + 1) << each.name;
        }
        std::filesystem::remove(file);
    }
}

/// Another program's file with 400 rows, left by a process killed amid a change to all of them: in a write-ahead log
/// that holds the change, or in a journal that would undo it.
void LeaveAnotherProgramsLog(const std::filesystem::path& file, bool writeAhead) {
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

std::set<std::filesystem::path> Listing(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code absent;
    for (const auto& each : std::filesystem::directory_iterator(folder, absent))
        files.insert(each.path());
    return files;
}

/// What an earlier version of the game noted in the lock file of the file beside its log: its size and time of change.
std::string EarlierNoteOf(const std::filesystem::path& file) {
    struct stat found {};
    stat(file.c_str(), &found);
    return fmt::format("{} {}.{:09}", found.st_size, found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

/// Each file names a file that must hold, after the store has opened, what another held before.
struct Unchanged {
    std::string before;
    std::string after;
};

TEST_F(PreferenceStoreTest, AFileIsJudgedBeforeItsLogsArePlayedIntoIt) {
    const auto other = folder.parent_path() / (folder.filename().string() + "-other");
    const auto ours = [this](int count) {
        PreferenceStore store(file);
        for (int i = 0; i < count; ++i)
            store.Set(std::to_string(i), TextOf(i));
        store.Save();
        return store.Entries();
    };
    const auto changeOneInACrash = [this] {
        LeaveALog([this] {
            PreferenceStore store(file);
            store.Set("0", "changed");
            store.Save();
            _exit(0);
        });
    };
    const auto lockFile = folder / "save.db.lock";
    /// Copies the folder, times and all, but for what `copied` leaves out.
    const auto copyFolder = [&](const std::function<bool(const std::filesystem::path&)>& copied) {
        std::filesystem::rename(folder, other);
        std::filesystem::create_directories(folder);
        for (const auto& each : Listing(other))
            if (copied(folder / each.filename())) {
                std::filesystem::copy(each, folder / each.filename());
                std::filesystem::last_write_time(folder / each.filename(), std::filesystem::last_write_time(each));
            }
        std::filesystem::remove_all(other);
    };
    /// A file with the tables of an earlier version, and the log of a change left by a killed process.
    const auto crashAnEarlierVersion = [this] {
        RunSql(file, std::string("PRAGMA journal_mode = WAL;") + kOurs + "INSERT INTO entries VALUES ('0', 'old')");
        LeaveALog([this] {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; UPDATE entries SET value = 'changed'", nullptr,
                         nullptr, nullptr);
        });
    };
    NameMap<Value> kept;
    const auto copyABackupOver = [&] {
        kept = ours(40);
        const std::string backup = Contents(file);
        ours(200);
        changeOneInACrash();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << backup;
    };
    const struct {
        const char* name;
        std::function<void()> make;
        bool setAside;
        std::vector<Unchanged> unchanged;
    } cases[] = {
        {"a backup copied over the file beside the log of a crash",
         [&] { copyABackupOver(); },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"an older copy restored beside the log of a crash, and the lock file deleted",
         [&] {
             copyABackupOver();
             std::filesystem::remove(lockFile);
         },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"an older copy of a file made again after a deletion, restored beside the log of a crash",
         [&] {
             const auto older = folder / "older.db";
             LeaveALog([&] {
                 {
                     PreferenceStore store(file);
                     store.Set("0", "first");
                     store.Save();
                     std::filesystem::remove(file);
                     store.Set("0", "again");
                     store.Save(); // Made again at the path, where its log begins.
                     std::filesystem::copy_file(file, older);
                 }
                 PreferenceStore store(file);
                 store.Set("0", "crashed");
                 store.Save();
                 _exit(0);
             });
             std::filesystem::rename(older, file);
             kept = {};
         },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the log of a crash, in a folder copied without its lock file",
         [&] {
             kept = ours(40);
             kept["0"] = "changed";
             changeOneInACrash();
             copyFolder([&](const std::filesystem::path& each) { return each != lockFile; });
         },
         false,
         {}},
        {"the log of a crash of an earlier version, beside the file that it noted",
         [&] {
             kept = {{"0", "changed"}};
             crashAnEarlierVersion();
             std::ofstream(lockFile) << EarlierNoteOf(file);
         },
         false,
         {}},
        {"the log of a crash of an earlier version, and the lock file deleted",
         [&] {
             kept = {{"0", "old"}};
             crashAnEarlierVersion();
         },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the log of a crash, in a folder copied whole with its times",
         [&] {
             kept = ours(40);
             kept["0"] = "changed";
             changeOneInACrash();
             copyFolder([](const std::filesystem::path&) { return true; });
         },
         false,
         {}},
        {"the write-ahead log of another database",
         [&] {
             kept = ours(40);
             LeaveAnotherProgramsLog(folder / "other.db", true);
             std::filesystem::rename(folder / "other.db-wal", folder / "save.db-wal");
         },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the hot journal of another database",
         [&] {
             kept = ours(40);
             LeaveAnotherProgramsLog(folder / "other.db", false);
             std::filesystem::rename(folder / "other.db-journal", folder / "save.db-journal");
         },
         false,
         {{"save.db-journal", "save.db.damaged-1-journal"}}},
        {"a damaged file with its own log",
         [&] {
             kept = ours(200);
             kept["0"] = "changed";
             const auto rejectedPage = OffsetOfTable(file, "rejected");
             changeOneInACrash();
             Spoil(file, rejectedPage);
             std::ofstream(folder / "save.db-shm") << "left by another reader";
         },
         true,
         {{"save.db", "save.db.damaged-1"},
          {"save.db-wal", "save.db.damaged-1-wal"},
          {"save.db-shm", "save.db.damaged-1-shm"}}},
        {"a link to another program's database",
         [&] {
             std::filesystem::create_directories(other);
             LeaveAnotherProgramsLog(other / "other.db", true);
             std::filesystem::create_symlink(other / "other.db", file);
             kept = {};
         },
         true,
         {{"../" + other.filename().string() + "/other.db", "../" + other.filename().string() + "/other.db"},
          {"../" + other.filename().string() + "/other.db-wal", "../" + other.filename().string() + "/other.db-wal"}}},
    };
    for (const auto& each : cases) {
        each.make();
        std::vector<std::string> before;
        for (const Unchanged& file : each.unchanged)
            before.push_back(Contents(folder / file.before));
        const auto othersBefore = Listing(other);
        {
            const PreferenceStore store(file);
            EXPECT_EQ(store.Entries(), kept) << each.name;
            EXPECT_EQ(store.SetAsideFile().has_value(), each.setAside) << each.name;
            EXPECT_EQ(store.LogsSetAside().has_value(), !each.setAside && !each.unchanged.empty()) << each.name;
            log.Take();
        }
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(Contents(folder / each.unchanged[i].after) == before[i])
                << each.name << ": " << each.unchanged[i].after;
        EXPECT_EQ(Listing(other), othersBefore) << each.name;
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(other);
        std::filesystem::create_directories(folder);
    }
}

/// Anything in place of a log that no store of ours leaves is set aside at once, as it is, or named in a refusal, and
/// judging a log leaves nothing in the temporary folder.
TEST_F(PreferenceStoreTest, OddFilesBesideTheSaveAreSetAsideOrNamedAtOnce) {
    using Make = std::function<void(const std::filesystem::path&)>;
    const Make fifo = [](const std::filesystem::path& at) { mkfifo(at.c_str(), 0600); };
    const struct {
        const char* name;
        const char* companion;
        Make make;
        bool refused;
    } cases[] = {
        {"a FIFO as the journal", "-journal", fifo, false},
        {"a FIFO as the write-ahead log", "-wal", fifo, false},
        {"a FIFO as the shared memory", "-shm", fifo, false},
        {"a link to an endless device", "-wal",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }, false},
        {"a folder", "-journal", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }, false},
        {"a log longer than ours", "-wal",
         [](const std::filesystem::path& at) {
             std::ofstream{at};
             std::filesystem::resize_file(at, std::uintmax_t{65} << 20);
         },
         false},
        {"a journal that cannot be read", "-journal",
         [](const std::filesystem::path& at) {
             std::ofstream{at} << "not to be read";
             std::filesystem::permissions(at, Perms::none);
         },
         true},
    };
    const auto temporary = folder / "temporary";
    std::filesystem::create_directory(temporary);
    GiveToPlayer(folder);
    EXPECT_TRUE(PassesAsPlayer([&] {
        alarm(20); // A start that waits for a writer fails here rather than stopping the tests.
        setenv("TMPDIR", temporary.c_str(), 1);
        for (const auto& each : cases) {
            {
                PreferenceStore store(file);
                store.Set("gold", std::int64_t{5});
                ASSERT_TRUE(store.Save());
            }
            const std::filesystem::path odd = file.string() + each.companion;
            const auto moved = std::filesystem::path(file.string() + ".damaged-1" + each.companion);
            each.make(odd);
            const auto kind = std::filesystem::symlink_status(odd).type();
            const auto started = std::chrono::steady_clock::now();
            if (each.refused) {
                EXPECT_THAT([&] { PreferenceStore{file}; },
                            ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(odd.string())))
                    << each.name;
            } else {
                const PreferenceStore store(file);
                EXPECT_EQ(store.Entries(), (NameMap<Value>{{"gold", std::int64_t{5}}})) << each.name;
                EXPECT_FALSE(store.SetAsideFile()) << each.name;
                EXPECT_EQ(std::filesystem::symlink_status(moved).type(), kind) << each.name;
                EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(moved.string()))) << each.name;
            }
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << each.name;
            EXPECT_EQ(Listing(temporary), std::set<std::filesystem::path>()) << each.name;
            std::filesystem::permissions(folder, Perms::owner_all);
            for (const auto& left : Listing(folder))
                if (left != temporary)
                    std::filesystem::remove_all(left);
        }
    }));
}

/// A lock file left by another user, a restore or a tool, that the game may not write, still keeps a crash's log with
/// its file; one that it cannot even open, where there is no save to lock in its place, is named in the refusal.
TEST_F(PreferenceStoreTest, ALockFileThatCannotBeWrittenCostsNoLog) {
    const struct {
        const char* name;
        Perms mode;
    } cases[] = {
        {"a lock file that may only be read", Perms::owner_read},
        {"a lock file that may be neither read nor written", Perms::none},
    };
    GiveToPlayer(folder);
    EXPECT_TRUE(PassesAsPlayer([&] {
        for (const auto& each : cases) {
            {
                PreferenceStore store(file);
                Fill(store, 1);
                ASSERT_TRUE(store.Save());
            }
            const auto lockFile = folder / "save.db.lock";
            std::ofstream(lockFile) << "4096 1700000000.000000000"; // What an earlier game noted of another file.
            std::filesystem::permissions(lockFile, each.mode);
            LeaveALog([&] {
                PreferenceStore store(file);
                store.Set("new", "x");
                store.Save();
                store.Set("0", "changed");
                store.Save();
                _exit(0);
            });
            {
                const PreferenceStore store(file);
                EXPECT_EQ(store.Entries().size(), kEntries + 2u) << each.name;
                EXPECT_EQ(store.Entries().at("0"), Value("changed")) << each.name;
                EXPECT_FALSE(store.LogsSetAside()) << each.name;
                EXPECT_THAT(log.Take(), ElementsAre()) << each.name;
            }
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
        }
        const auto lockFile = folder / "save.db.lock";
        std::ofstream{lockFile};
        std::filesystem::permissions(lockFile, Perms::none);
        EXPECT_THAT([&] { PreferenceStore{file}; },
                    ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(lockFile.string() + ": Permission denied")))
            << "with no save to lock instead";
    }));
}

/// A file of an earlier version is sound, and gains the table that it lacks when it is opened.
TEST_F(PreferenceStoreTest, AFileOfAnEarlierVersionIsOursAndGainsWhatItLacks) {
    RunSql(file, kOurs + std::string("INSERT INTO entries VALUES ('gold', 5)"));
    {
        const PreferenceStore store(file);
        EXPECT_FALSE(store.SetAsideFile());
        EXPECT_EQ(store.Entries(), (NameMap<Value>{{"gold", std::int64_t{5}}}));
    }
    RunSql(file, "SELECT number FROM generation");
}

/// The pages of the table of entries of one kind ("leaf", "internal" or "overflow"), as SQLite itself sees them: where
/// each is in the file, and how many entries it holds.
std::vector<std::pair<std::streamoff, int>> PagesOfTheEntries(const std::filesystem::path& file, const char* kind) {
    std::vector<std::pair<std::streamoff, int>> pages;
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT pageno, ncell FROM dbstat WHERE name = 'entries' AND pagetype = ? ORDER BY pageno", -1,
                       &select, nullptr);
    sqlite3_bind_text(select, 1, kind, -1, SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW)
        pages.emplace_back(std::streamoff{sqlite3_column_int(select, 0) - 1} * 4096, sqlite3_column_int(select, 1));
    sqlite3_finalize(select);
    sqlite3_close(database);
    return pages;
}

std::size_t EntriesOnPages(const std::filesystem::path& file, const char* kind) {
    const auto pages = PagesOfTheEntries(file, kind);
    return std::accumulate(pages.begin(), pages.end(), std::size_t{0},
                           [](std::size_t sum, const auto& page) { return sum + page.second; });
}

int FreePageCount(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA freelist_count", -1, &select, nullptr);
    sqlite3_step(select);
    const int count = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
    sqlite3_close(database);
    return count;
}

/// A save of about 800 entries, some of them texts, one longer than a page.
NameMap<Value> ManyEntries() {
    NameMap<Value> saved;
    for (int i = 0; i < 790; ++i)
        saved.emplace(fmt::format("DS_ItemHaveCount{}", 10000 + i),
                      i % 3 ? Value(std::int64_t{i}) : Value(fmt::format("{}_{}_2031-03-10 12:00:00", i, i * 7)));
    saved.emplace("DS_PlayerName", std::string(9000, 'A')); // Longer than a page.
    return saved;
}

/// Without its first page a file no longer says how big its pages are nor which are free, and without the page above
/// the leaves nothing leads to them; the entries are still on their pages.
TEST_F(PreferenceStoreTest, ABadPageCostsOnlyTheEntriesOnIt) {
    const NameMap<Value> saved = ManyEntries();
    const auto leaf = [](std::size_t index) {
        return [index](const std::filesystem::path& file) { return PagesOfTheEntries(file, "leaf").at(index); };
    };
    const auto interior = [](const std::filesystem::path& file) { return PagesOfTheEntries(file, "internal").at(0); };
    const auto first = [](const std::filesystem::path&) { return std::pair<std::streamoff, int>{0, 0}; };
    const auto firstButItsHeader = [](const std::filesystem::path&) { return std::pair<std::streamoff, int>{100, 0}; };
    using BadPage = std::function<std::pair<std::streamoff, int>(const std::filesystem::path&)>;
    const struct {
        const char* name;
        std::vector<BadPage> spoiled;
    } cases[] = {
        {"one leaf", {leaf(3)}},
        {"two leaves", {leaf(2), leaf(6)}},
        {"the first page", {first}},
        {"the first page but its header", {firstButItsHeader}},
        {"the page above the leaves", {interior}},
        {"the first page and a leaf", {first, leaf(4)}},
        {"the page above the leaves and a leaf", {interior, leaf(0)}},
    };
    for (const auto& each : cases) {
        {
            PreferenceStore store(file);
            for (const auto& [key, value] : saved)
                store.Set(key, value);
            ASSERT_TRUE(store.Save());
        }
        ASSERT_GT(PagesOfTheEntries(file, "leaf").size(), 7u);
        ASSERT_EQ(PagesOfTheEntries(file, "internal").size(), 1u);
        ASSERT_EQ(EntriesOnPages(file, "leaf") + EntriesOnPages(file, "internal"), saved.size());
        std::vector<std::pair<std::streamoff, int>> bad; // All told before any is spoiled.
        for (const BadPage& page : each.spoiled)
            bad.push_back(page(file));
        std::size_t lost = 0;
        for (const auto& [offset, entries] : bad) {
            Spoil(file, offset, 4096 - offset % 4096); // To the end of its page.
            lost += entries;
        }
        const PreferenceStore store(file);
        for (const auto& [key, value] : store.Entries())
            EXPECT_EQ(saved.at(key), value) << each.name << ": " << key;
        EXPECT_EQ(store.Entries().size(), saved.size() - lost) << each.name;
        EXPECT_EQ(store.EntriesKeptFromSetAsideFile(), saved.size() - lost) << each.name;
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(fmt::format("{} entries could be read", saved.size() - lost))))
            << each.name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

/// A file of our tables from an SQLite that leaves a page as it was when it comes free, where this one clears it: the
/// free pages keep older values, and entries since removed.
TEST_F(PreferenceStoreTest, AFreePageGivesNoOldCopyOfAnEntryBack) {
    const auto removed = [](const std::string& key) {
        return key >= "DS_ItemHaveCount10300" && key < "DS_ItemHaveCount10600"; // Whole leaves' worth.
    };
    std::string inserts;
    NameMap<Value> now;
    for (const auto& [key, value] : ManyEntries()) {
        const auto* number = std::get_if<std::int64_t>(&value);
        inserts += fmt::format("INSERT INTO entries VALUES ('{}', {});", key,
                               number ? std::to_string(*number) : "'" + std::get<std::string>(value) + "'");
        if (!removed(key))
            now.emplace(key, number ? Value(*number + 1) : value);
    }
    const std::filesystem::path made = folder / "made.db";
    RunSql(made, std::string("PRAGMA secure_delete = OFF;") + kOurs + "BEGIN;" + inserts + "COMMIT;");
    RunSql(made, "PRAGMA secure_delete = OFF;"
                 "DELETE FROM entries WHERE key >= 'DS_ItemHaveCount10300' AND key < 'DS_ItemHaveCount10600';"
                 "UPDATE entries SET value = value + 1 WHERE typeof(value) = 'integer'");
    ASSERT_GT(FreePageCount(made), 0);
    ASSERT_THAT(Contents(made), HasSubstr("DS_ItemHaveCount10450"));
    const auto interior = PagesOfTheEntries(made, "internal");
    ASSERT_EQ(interior.size(), 1u);
    for (const auto& [name, spoiled] : {std::pair{"the first page", std::pair<std::streamoff, int>{0, 0}},
                                        std::pair{"the page above the leaves", interior[0]}}) {
        std::filesystem::copy_file(made, file, std::filesystem::copy_options::overwrite_existing);
        Spoil(file, spoiled.first, 4096);
        const PreferenceStore store(file);
        for (const auto& [key, value] : store.Entries())
            EXPECT_EQ(now.at(key), value) << name << ": " << key;
        EXPECT_EQ(store.Entries().size(), now.size() - spoiled.second) << name;
    }
}

/// Bytes of any kind end the reading soon. Where whole pages are garbage, even garbage that starts as a page of a
/// table would, the entries on the other pages are still read.
TEST_F(PreferenceStoreTest, DamagedPagesAreReadInBoundedWorkWhateverTheyHold) {
    const NameMap<Value> saved = ManyEntries();
    {
        PreferenceStore store(file);
        for (const auto& [key, value] : saved)
            store.Set(key, value);
        ASSERT_TRUE(store.Save());
    }
    const std::string intact = Contents(file);
    std::map<std::size_t, int> entriesOnPage; // By page index, from nought; the first page holds none.
    for (const char* kind : {"leaf", "internal", "overflow"})
        for (const auto& [offset, entries] : PagesOfTheEntries(file, kind))
            entriesOnPage[offset / 4096] = kind == std::string("overflow") ? 1 : entries;
    const std::size_t pages = intact.size() / 4096;
    std::mt19937 random(7);
    const auto any = [&](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    const auto readSoon = [&](const std::string& bytes, const std::string& what) {
        const auto start = std::chrono::steady_clock::now();
        const auto entries = ReadSoundEntries(bytes);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what;
        return entries;
    };
    for (int round = 0; round < 150; ++round) {
        std::string bytes = intact;
        std::set<std::size_t> spoiled;
        for (std::size_t count = 1 + any(3); spoiled.size() < count;)
            spoiled.insert(any(pages));
        for (const std::size_t page : spoiled) {
            std::generate_n(bytes.begin() + page * 4096, 4096, [&] { return static_cast<char>(any(256)); });
            bytes[page * 4096] = "\x0a\x02\x0d\x05?"[any(5)]; // A page of the entries, of a table, or of neither.
        }
        std::size_t kept = 0;
        for (const auto& [key, value] : readSoon(bytes, fmt::format("garbage pages, round {}", round)))
            kept += saved.contains(key) && saved.at(key) == value;
        std::size_t lost = 0;
        for (const std::size_t page : spoiled)
            lost += entriesOnPage.contains(page) ? entriesOnPage.at(page) : 0;
        EXPECT_GE(kept, saved.size() - lost) << "round " << round;
        bytes = intact;
        for (std::size_t flips = 1 + any(30); flips > 0; --flips)
            bytes[any(bytes.size())] ^= static_cast<char>(1 + any(255));
        readSoon(bytes.substr(0, any(2) ? bytes.size() : any(bytes.size())), fmt::format("flips, round {}", round));
    }
    // A leaf whose many cells are one that claims 16 MB, spilled over a page that names itself as the next.
    std::string ring = intact;
    const auto [leaf, onLeaf] = PagesOfTheEntries(file, "leaf").at(0);
    const std::size_t rejected = OffsetOfTable(file, "rejected");
    constexpr std::size_t kCell = 3000, kCells = 1000, kClaimed = 489 + 4092 * 4096; // All but 489 bytes spill.
    ring.replace(leaf, 8, std::string("\x0a\x00\x00\x03\xe8\x00\x00\x00", 8));
    for (std::size_t cell = 0; cell < kCells; ++cell)
        ring.replace(leaf + 8 + 2 * cell, 2, std::string{char(kCell >> 8), char(kCell & 0xff)});
    ring.replace(leaf + kCell, 4,
                 std::string{char(0x80 | (kClaimed >> 21)), char(0x80 | (kClaimed >> 14 & 0x7f)),
                             char(0x80 | (kClaimed >> 7 & 0x7f)), char(kClaimed & 0x7f)});
    const std::uint32_t next = rejected / 4096 + 1;
    ring.replace(leaf + kCell + 4 + 489, 4, std::string{0, 0, char(next >> 8), char(next & 0xff)});
    ring.replace(rejected, 4, std::string{0, 0, char(next >> 8), char(next & 0xff)});
    EXPECT_EQ(readSoon(ring, "a ring of overflow pages").size(), saved.size() - onLeaf);
}

/// A FIFO would stop the game before any window, and a device would swallow the save and gain a journal beside it.
TEST_F(PreferenceStoreTest, APathThatIsNotAFileIsRefusedAtOnceAndNothingIsMade) {
    int fifo = -1;
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO",
         [&] {
             mkfifo(file.c_str(), 0644);
             // Held open with something to read, so that a store that reads it fails rather than waits for ever.
             fifo = open(file.c_str(), O_RDWR);
             EXPECT_GT(write(fifo, std::string(4096, '?').data(), 4096), 0);
         }},
        {"a link to a device", [this] { std::filesystem::create_symlink("/dev/null", file); }},
        {"a folder", [this] { std::filesystem::create_directory(file); }},
        {"a link to nothing", [this] { std::filesystem::create_symlink(folder / "none", file); }},
    };
    for (const auto& each : cases) {
        each.make();
        const auto before = Listing(folder);
        EXPECT_THAT([&] { PreferenceStore{file}; },
                    ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("it is not a file")))
            << each.name;
        EXPECT_EQ(Listing(folder), before) << each.name;
        EXPECT_FALSE(std::filesystem::exists("/dev/null-journal")) << each.name;
        if (fifo >= 0)
            close(std::exchange(fifo, -1));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}
/// A file or folder that goes, or a file that changes where it is, under a game that changes nothing: the next save
/// writes everything at the path, folder and all, and no closing checkpoint goes into a file that has left it.
TEST_F(PreferenceStoreTest, WhatGoesOrChangesUnderTheGameIsLeftAsItIsAndEverythingIsWrittenAtThePath) {
    const auto inner = folder / "posy-lane";
    const auto saveFile = inner / "save.db";
    std::string backup;
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::vector<Unchanged> unchanged;
        bool setAside;
        bool folderMadeAgain;
    } cases[] = {
        {"the file deleted", [&] { std::filesystem::remove(saveFile); }, {}, false, false},
        {"the file moved away",
         [&] { std::filesystem::rename(saveFile, folder / "moved.db"); },
         {{"moved.db", "moved.db"}},
         false,
         false},
        {"the folder deleted", [&] { std::filesystem::remove_all(inner); }, {}, false, true},
        {"a backup copied into the file",
         [&] { std::ofstream(saveFile, std::ios::binary | std::ios::trunc) << backup; },
         {{"posy-lane/save.db", "posy-lane/save.db.damaged-1"}},
         true,
         false},
    };
    for (const auto& each : cases)
        for (const bool closed : {false, true}) {
            const std::string name = fmt::format("{}, then {}", each.name, closed ? "a close" : "a save");
            std::filesystem::create_directories(inner);
            GiveToPlayer(folder);
            EXPECT_TRUE(PassesAsPlayer([&] {
                {
                    PreferenceStore earlier(saveFile);
                    Fill(earlier, 1);
                    ASSERT_TRUE(earlier.Save());
                }
                backup = Contents(saveFile);
                PreferenceStore store(saveFile);
                Fill(store, 2);
                ASSERT_TRUE(store.Save());
                each.spoil();
                std::vector<std::string> before;
                for (const Unchanged& file : each.unchanged)
                    before.push_back(Contents(folder / file.before));
                EXPECT_FALSE(store.IsFileAsLeft()) << name;
                if (!closed) {
                    EXPECT_TRUE(store.Save()) << name;
                    EXPECT_TRUE(store.IsFileAsLeft()) << name;
                    EXPECT_EQ(store.SetAsideFile().has_value(), each.setAside) << name;
                    EXPECT_THAT([&] { PreferenceStore{saveFile}; },
                                ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")))
                        << name;
                }
                const NameMap<Value> written = store.Entries();
                store.~PreferenceStore();
                new (&store) PreferenceStore(saveFile);
                EXPECT_EQ(store.Entries(), written) << name;
                EXPECT_FALSE(store.SetAsideFile()) << name;
                for (std::size_t i = 0; i < before.size(); ++i)
                    EXPECT_TRUE(Contents(folder / each.unchanged[i].after) == before[i])
                        << name << ": " << each.unchanged[i].after;
                // Made again as at the start, for the player alone.
                if (each.folderMadeAgain)
                    EXPECT_EQ(std::filesystem::status(inner).permissions(), Perms::owner_all);
                log.Take();
            })) << name;
            std::filesystem::remove_all(folder);
        }
}

/// Where the folder cannot be made again, each write says so, and the first once it can writes everything.
TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeAgainIsToldAsSuch) {
    const auto inner = folder / "posy-lane";
    std::filesystem::create_directories(inner);
    GiveToPlayer(folder);
    EXPECT_TRUE(PassesAsPlayer([&] {
        PreferenceStore store(inner / "save.db");
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        std::filesystem::remove_all(inner);
        std::filesystem::permissions(folder, Perms::owner_read | Perms::owner_exec);
        EXPECT_FALSE(store.Save());
        ASSERT_TRUE(store.LastFailure());
        EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::FolderGone);
        EXPECT_THAT(store.LastFailure()->message, HasSubstr(inner.string()));
        std::filesystem::permissions(folder, Perms::owner_all);
        EXPECT_TRUE(store.Save());
        const NameMap<Value> written = store.Entries();
        log.Take();
        store.~PreferenceStore();
        new (&store) PreferenceStore(inner / "save.db");
        EXPECT_EQ(store.Entries(), written);
    }));
}

TEST_F(PreferenceStoreTest, AnEmptyFileIsANewSave) {
    std::ofstream{file};
    PreferenceStore store(file);
    EXPECT_FALSE(store.SetAsideFile());
    store.Set("gold", std::int64_t{5});
    EXPECT_TRUE(store.Save());
}

/// The page of the rejected entries is read only when the first is rejected, long after the file was opened.
TEST_F(PreferenceStoreTest, AWriteThatMeetsDamageMovesTheFileAsideAndWritesEverything) {
    constexpr int kManyPages = 6000;
    {
        PreferenceStore store(file);
        for (int i = 0; i < kManyPages; ++i)
            store.Set(std::to_string(i), TextOf(i));
        ASSERT_TRUE(store.Save());
    }
    const auto rejectedPage = OffsetOfTable(file, "rejected");
    PreferenceStore store(file);
    Spoil(file, rejectedPage);
    store.Reject("0", "not a number");
    store.Set("new", "x");
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(store.SetAsideFile());
    EXPECT_THAT(log.Take(), ::testing::Contains(HasSubstr(store.SetAsideFile()->string())));
    const NameMap<Value> written = store.Entries();
    store.~PreferenceStore();
    new (&store) PreferenceStore(file);
    EXPECT_EQ(store.Entries(), written);
    EXPECT_THAT(store.RejectedKeys(), ElementsAre("0"));
}

TEST_F(PreferenceStoreTest, ASecondOpenerAndAMissingFolderAreRefused) {
    const auto refused = [](const char* why) { return ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(why)); };
    for (const char* run : {"creating the file", "reopening it"}) {
        PreferenceStore first(file);
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
        Fill(first, 1);
        EXPECT_TRUE(first.Save());
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
    }
    EXPECT_THAT([&] { PreferenceStore{folder / "none" / "save.db"}; }, refused("Cannot open"));
}

TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedAlsoOnAFileThatCannotBeWritten) {
    ScratchDisk disk(1 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "This machine lets no test mount a disk.";
    const auto saveFile = disk.Folder() / "save.db";
    {
        PreferenceStore store(saveFile);
        store.Set("gold", std::int64_t{5});
        ASSERT_TRUE(store.Save());
    }
    disk.SetReadOnly(true);
    const PreferenceStore first(saveFile);
    EXPECT_EQ(first.Entries().at("gold"), Value(std::int64_t{5}));
    EXPECT_THAT([&] { PreferenceStore{saveFile}; },
                ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
}

} // namespace
} // namespace posy
