/*
 * Checks what opening a PreferenceStore does with a save that is damaged or of a foreign layout,
 * and with logs beside it that may not belong to it. Both tests walk a table of cases: a function
 * builds the state on disk with nothing left open, the bytes are read, the store is opened, and
 * its entries and reports are compared with the expected ones. Whatever is put aside must still
 * hold the bytes read before the opening. The cases share one save path, so what each leaves
 * behind and what is cleaned up after it bears on the next.
 */
#include "support/store_fixture.h"

namespace posy {
namespace {

using namespace store_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Swaps the second and the fourth leaf of the entries, so that their keys are out of order, as pages of two files
/// mixed leave them: every page is sound, and only the full check looks at the order of the keys.
void PutTwoLeavesOutOfOrder(const std::filesystem::path& file) {
    constexpr std::size_t kPage = 4096;
    // SQLite keeps a table WITHOUT ROWID as an index tree, and the first byte of a tree page tells
    // its kind. The search starts at the second page because the first begins with the file header
    // instead.
    constexpr char kLeafOfATableWithoutRowIds = 0x0a;
    std::string bytes = Contents(file);
    std::vector<std::size_t> leaves;
    for (std::size_t page = kPage; page < bytes.size(); page += kPage)
        if (bytes[page] == kLeafOfATableWithoutRowIds)
            leaves.push_back(page);
    // ASSERT returns from the function it stands in, so this helper must stay void.
    ASSERT_GE(leaves.size(), 4u);
    // Pages carry neither their own number nor a checksum, so each stays well formed after the
    // swap; only the page above now leads to the wrong range of keys.
    std::swap_ranges(bytes.begin() + leaves[1], bytes.begin() + leaves[1] + kPage, bytes.begin() + leaves[3]);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Each case is opened twice: first to see the file set aside and its entries rescued, then to see
// that the replacement, with one more entry saved, is accepted as an ordinary save.
TEST_F(PreferenceStoreTest, AFileDamagedOrOfAnotherMakingIsSetAsideUnchangedAndWhatCanBeReadIsKept) {
    // The store is closed when this returns, so in `ours(), Spoil(...)` the damage falls on a
    // finished file that no store holds open.
    const auto ours = [this] {
        PreferenceStore store(file);
        store.Set("gold", std::int64_t{5});
        store.Set("name", "Alice");
        store.Save();
    };
    // Enough text to fill at least the four leaves that PutTwoLeavesOutOfOrder asks for. All of it
    // is expected back, since the swap moves entries without harming any.
    NameMap<Value> many;
    for (int i = 0; i < kEntries; ++i)
        many.emplace(std::to_string(i), TextOf(i));
    const auto manyOfOurs = [&] {
        PreferenceStore store(file);
        for (const auto& [key, value] : many)
            store.Set(key, value);
        store.Save();
    };
    // The SQL is taken by value and copied into the returned function, which runs only in the loop
    // below, long after the argument is gone. The tables and 'gold' are in order, so only the
    // appended SQL can cause the rejection.
    const auto withOurs = [this](std::string sql) {
        return [this, sql] { RunSql(file, kOurs + std::string("INSERT INTO entries VALUES ('gold', 5);") + sql); };
    };
    const struct {
        const char* name;
        std::function<void()> make;
        // What the store must hold after the first opening. No case may use the key "more", which
        // the loop adds before counting again.
        NameMap<Value> kept;
    } cases[] = {
        {"a damaged header", [&] { ours(), Spoil(file, 0); }, {{"gold", std::int64_t{5}}, {"name", "Alice"}}},
        {"a damaged page of the entries", [&] { ours(), Spoil(file, OffsetOfTable(file, "entries")); }, {}},
        {"a damaged page of the rejected entries",
         [&] { ours(), Spoil(file, OffsetOfTable(file, "rejected")); },
         {{"gold", std::int64_t{5}}, {"name", "Alice"}}},
        {"two pages of the entries out of order", [&] { manyOfOurs(), PutTwoLeavesOutOfOrder(file); }, many},
        {"entries of three columns",
         [&] {
             // The third column is dropped in the rescue: ('gold', 5, 0) comes back as gold = 5.
             RunSql(file, "CREATE TABLE entries (key TEXT PRIMARY KEY, value, more) WITHOUT ROWID;"
                          "CREATE TABLE rejected (key TEXT, value, reason TEXT);"
                          "INSERT INTO entries VALUES ('gold', 5, 0)");
         },
         {{"gold", std::int64_t{5}}}},
        {"an integer key",
         [&] {
             // No row is inserted, so the layout alone must be enough to have the file set aside.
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
             // Here the entries table is as it should be; a wrong table of rejected entries is
             // enough.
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
    // Gathers the names from all cases: a name given twice would mean that an earlier file set
    // aside had been replaced.
    std::set<std::filesystem::path> setAside;
    for (const auto& each : cases) {
        each.make();
        const std::string before = Contents(file);
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.Entries(), each.kept) << each.name;
            // ASSERT rather than EXPECT, as the lines below dereference the result.
            ASSERT_TRUE(store.SetAsideFile()) << each.name;
            // Compared inside EXPECT_TRUE so that a mismatch prints the case's name and not two
            // whole databases.
            EXPECT_TRUE(Contents(*store.SetAsideFile()) == before) << each.name;
            EXPECT_TRUE(setAside.insert(*store.SetAsideFile()).second) << each.name;
            EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(store.SetAsideFile()->string()))) << each.name;
            store.Set("more", "x");
            EXPECT_TRUE(store.Save()) << each.name;
        }
        {
            const PreferenceStore reopened(file);
            EXPECT_FALSE(reopened.SetAsideFile()) << each.name;
            // One more than was rescued: a damaged header keeps gold and name, so 2 + 1 = 3
            // entries.
            EXPECT_EQ(reopened.Entries().size(), each.kept.size() + 1) << each.name;
        }
        // Only the save goes. The files set aside stay in the folder, so the next case has to find
        // a free name among them.
        std::filesystem::remove(file);
    }
}

/// What an earlier version of the game noted in the lock file of the file beside its log: its size and time of change.
std::string EarlierNoteOf(const std::filesystem::path& file) {
    struct stat found {};
    stat(file.c_str(), &found);
    // The nanoseconds are padded to nine digits: 12288 bytes changed at 5 s and 42 ns give "12288
    // 5.000000042", where without padding it would read as 5.42.
    return fmt::format("{} {}.{:09}", found.st_size, found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

// The entries show whether a log was played: a crash writes a value that the file alone does not
// hold, so finding it means that the log was used, and missing it that the log was kept out.
TEST_F(PreferenceStoreTest, AFileIsJudgedBeforeItsLogsArePlayedIntoIt) {
    const auto other = folder.parent_path() / (folder.filename().string() + "-other");
    // A second call goes on from the file as it stands: ours(40) and then ours(200) leave 200
    // entries, not 240, as the keys are the same numbers.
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
            // Leaves without running the store's destructor, so the change stays in the log
            // instead of being brought into the file by an orderly close.
            _exit(0);
        });
    };
    const auto lockFile = folder / "save.db.lock";
    /// Copies the folder, times and all, but for what `copied` leaves out.
    const auto copyFolder = [&](const std::function<bool(const std::filesystem::path&)>& copied) {
        // The originals still exist while the copies are made, so the copies are different files
        // to the file system, even where name, size and time agree.
        std::filesystem::rename(folder, other);
        std::filesystem::create_directories(folder);
        for (const auto& each : Listing(other))
            if (copied(folder / each.filename())) {
                std::filesystem::copy(each, folder / each.filename());
                // A copy gets the present time, so the original's is put back; a judgement by time
                // of change must find the same value.
                std::filesystem::last_write_time(folder / each.filename(), std::filesystem::last_write_time(each));
            }
        std::filesystem::remove_all(other);
    };
    /// A file with the tables of an earlier version, and the log of a change left by a killed process.
    const auto crashAnEarlierVersion = [this] {
        // This connection is closed in order, so 'old' is in the file itself and 'changed' below
        // is in the log alone. These tables have no generation, which leaves only the note in the
        // lock file to tie the two together.
        RunSql(file, std::string("PRAGMA journal_mode = WAL;") + kOurs + "INSERT INTO entries VALUES ('0', 'old')");
        LeaveALog([this] {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; UPDATE entries SET value = 'changed'", nullptr,
                         nullptr, nullptr);
        });
    };
    // Shared by all cases and not reset by the loop, so every `make` must set it, or the previous
    // case's entries would be expected.
    NameMap<Value> kept;
    const auto copyABackupOver = [&] {
        kept = ours(40);
        const std::string backup = Contents(file);
        ours(200);
        changeOneInACrash();
        // Overwrites the file in place, under the same name and as the same file to the file
        // system. The log now belongs to pages of the 200-entry state, while 40 entries are
        // expected, "0" unchanged.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << backup;
    };
    /// Two copies of one file each go on, so that both raise the number alike: the copy goes on for one session
    /// and is closed, the file for `sessions` and then a crash, and the copy is put beside the crash's log.
    const auto fork = folder / "fork.db";
    const auto forkAndCrash = [&](int sessions) {
        kept = ours(40);
        std::filesystem::copy_file(file, fork);
        // With `sessions` 1 this does not run, and the crash alone raises the file's number: one
        // raise against the copy's one. With 2 it runs once, making two against one, so a log that
        // is ahead must not pass for that reason.
        for (int session = 1; session < sessions; ++session) {
            PreferenceStore store(file);
            store.Set("2", "went on");
            store.Save();
        }
        changeOneInACrash();
        {
            PreferenceStore store(fork);
            store.Set("1", "forked");
            store.Save();
        }
        // Only the copy's own change is expected; "0" from the crash and "2" from the longer line
        // must not appear.
        kept["1"] = "forked";
        std::filesystem::rename(fork, file);
        // Opening the copy under its own name made this lock file, which would otherwise stay in
        // the folder after the copy has moved.
        std::filesystem::remove(folder / "fork.db.lock");
    };
    /// A file of the version before, whose generation has a number and no state, and the log of a change that raised
    /// it, left by a killed process.
    const auto crashTheVersionBefore = [this] {
        RunSql(file, std::string("PRAGMA journal_mode = WAL;") + kOurs +
                         "CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT NULL);"
                         "INSERT INTO generation VALUES (x'01', 1); INSERT INTO entries VALUES ('0', 'old')");
        LeaveALog([this] {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            // One transaction puts the change and the raised number into the log together: the
            // file says 1, its log 2, and the log is still expected to be played.
            sqlite3_exec(database,
                         "PRAGMA locking_mode = EXCLUSIVE; BEGIN; UPDATE entries SET value = 'changed';"
                         "UPDATE generation SET number = number + 1; COMMIT",
                         nullptr, nullptr, nullptr);
        });
    };
    const struct {
        const char* name;
        std::function<void()> make;
        // Whether the save itself goes aside. Where it does not, a case with anything in
        // `unchanged` expects its log alone to go, and one with nothing there expects the log to
        // be played.
        bool setAside;
        // Pairs of names relative to the folder: the bytes found under the first before the
        // opening must be found under the second after it.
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
                     store.Save(); // Made again at the path, whole, and its log begins on it.
                     // Taken while the store is open, without the log: the copy holds "again" by
                     // itself, and "crashed" is written only later, to the log of the file it will
                     // replace.
                     std::filesystem::copy_file(file, older);
                 }
                 PreferenceStore store(file);
                 store.Set("0", "crashed");
                 store.Save();
                 _exit(0);
             });
             std::filesystem::rename(older, file);
             kept = {{"0", "again"}};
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
             // Same state as the case before but for the note, and the outcome turns: nothing
             // vouches for the log, so 'old' stays and the log goes aside.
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
        {"the log of a crash beside no file, which SQLite would delete",
         [&] {
             ours(40);
             changeOneInACrash();
             // The log is all that remains of the session. The store is to start empty, yet leave
             // those bytes to be found under another name.
             std::filesystem::remove(file);
             kept = {};
         },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the log of a crash beside a copy that went on from the same file, each raised once",
         [&] { forkAndCrash(1); },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the log of a crash raised once more than a copy that went on from the same file",
         [&] { forkAndCrash(2); },
         false,
         {{"save.db-wal", "save.db.damaged-1-wal"}}},
        {"the log of a crash of the version before, beside its file",
         [&] {
             kept = {{"0", "changed"}};
             crashTheVersionBefore();
         },
         false,
         {}},
        {"the write-ahead log of another database",
         [&] {
             kept = ours(40);
             LeaveAnotherProgramsLog(folder / "other.db", true);
             // SQLite finds a log by name alone, so renaming is all it takes to put a stranger's
             // log beside the save.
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
             // The change is only in the log, so expecting it shows that the file's own log counts
             // in the rescue even though both are then set aside.
             kept["0"] = "changed";
             // Located before the crash, while no log lies beside the file.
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
             // The link is at the save's path but the database is elsewhere. Both of its files are
             // listed under the same name before and after, as neither may be moved or changed
             // through the link.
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
        // In this loop `file` is the pair of names and hides the path of the save.
        for (const Unchanged& file : each.unchanged)
            before.push_back(Contents(folder / file.before));
        const auto othersBefore = Listing(other);
        {
            const PreferenceStore store(file);
            EXPECT_EQ(store.Entries(), kept) << each.name;
            EXPECT_EQ(store.SetAsideFile().has_value(), each.setAside) << each.name;
            // Logs that go along with a save set aside are not reported separately: the damaged
            // file with its own log expects a file here, but no logs.
            EXPECT_EQ(store.LogsSetAside().has_value(), !each.setAside && !each.unchanged.empty()) << each.name;
            log.Take();
        }
        // Compared once the store is closed, so that closing it is covered too.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(Contents(folder / each.unchanged[i].after) == before[i])
                << each.name << ": " << each.unchanged[i].after;
        EXPECT_EQ(Listing(other), othersBefore) << each.name;
        // Everything goes, unlike in the test above: the expected names all end in the number 1,
        // which is free only in an empty folder.
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(other);
        std::filesystem::create_directories(folder);
    }
}

} // namespace
} // namespace posy
