#include "support/store_fixture.h"

#include "runtime/host/store/store_unavailable.h"
#include "support/other_player.h"
#include "support/scratch_disk.h"

#include <sys/stat.h>

#include <chrono>

namespace posy {
namespace {

using namespace store_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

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

/// Files of the earlier versions: with no generation, and with a generation that has no states.
constexpr const char* kEarlierFiles[] = {
    "INSERT INTO entries VALUES ('gold', 5)",
    "CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT NULL); INSERT INTO generation VALUES (x'01', 1);"
    "INSERT INTO entries VALUES ('gold', 5)",
};

/// A file of an earlier version is sound, and gains what it lacks when it is opened.
TEST_F(PreferenceStoreTest, AFileOfAnEarlierVersionIsOursAndGainsWhatItLacks) {
    for (const char* earlier : kEarlierFiles) {
        RunSql(file, kOurs + std::string(earlier));
        {
            const PreferenceStore store(file);
            EXPECT_FALSE(store.SetAsideFile()) << earlier;
            EXPECT_EQ(store.Entries(), (NameMap<Value>{{"gold", std::int64_t{5}}})) << earlier;
        }
        RunSql(file, "SELECT number, state, went_on_from FROM generation");
        EXPECT_FALSE(PreferenceStore(file).SetAsideFile()) << earlier << ", once it gained what it lacked";
        std::filesystem::remove(file);
    }
}

/// Where nothing can be made beside it, such a file cannot gain what it lacks: it is played all the same, and each
/// write fails and says why, until the folder allows writing again.
TEST_F(PreferenceStoreTest, AFileOfAnEarlierVersionInAFolderThatAllowsNoWritingIsPlayed) {
    for (const char* earlier : kEarlierFiles) {
        RunSql(file, kOurs + std::string(earlier));
        GiveToPlayer(folder);
        EXPECT_TRUE(PassesAsPlayer([&] {
            std::ofstream{folder / "save.db.lock"};
            std::filesystem::permissions(folder, Perms::owner_read | Perms::owner_exec);
            PreferenceStore store(file);
            EXPECT_EQ(store.Entries(), (NameMap<Value>{{"gold", std::int64_t{5}}})) << earlier;
            store.Set("gold", std::int64_t{6});
            EXPECT_FALSE(store.Save()) << earlier;
            ASSERT_TRUE(store.LastFailure()) << earlier;
            EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::ReadOnly) << earlier;
            std::filesystem::permissions(folder, Perms::owner_all);
            EXPECT_TRUE(store.Save()) << earlier;
            log.Take();
        })) << earlier;
        EXPECT_EQ(PreferenceStore(file).Entries(), (NameMap<Value>{{"gold", std::int64_t{6}}})) << earlier;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

/// A log beside the save is judged in a copy in the temporary folder. Where that folder is full, the refusal at the
/// start says so, naming it, rather than blame the save; once there is room, the log plays. A file with a log put at
/// the path while the game runs needs no such copy: it goes aside as it came, logs and all, however full the folder.
TEST_F(PreferenceStoreTest, AFullTemporaryFolderIsToldAsSuch) {
    ScratchDisk temporary(256 << 10);
    if (!temporary.IsMounted())
        GTEST_SKIP() << "This machine lets no test mount a disk.";
    const auto crash = [](const std::filesystem::path& save, std::int64_t generation) {
        {
            PreferenceStore store(save);
            Fill(store, generation);
            ASSERT_TRUE(store.Save());
        }
        LeaveALog([&] {
            PreferenceStore store(save);
            Fill(store, generation + 1);
            store.Save();
            _exit(0); // With the store open, as in a crash.
        });
    };
    crash(file, 1);
    const std::string noRoom = fmt::format("the temporary folder {} has no room", temporary.Folder().string());
    setenv("TMPDIR", temporary.Folder().c_str(), 1);
    temporary.Fill();
    EXPECT_THAT([&] { PreferenceStore{file}; }, ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(noRoom)));
    temporary.Free();
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.Entries().at("generation"), Value(std::int64_t{2}));
        crash(folder / "other.db", 5);
        for (const std::string log : {"", "-wal"})
            std::filesystem::rename(folder / ("other.db" + log), folder / ("save.db" + log));
        temporary.Fill();
        store.Set("while it is full", "x");
        EXPECT_TRUE(store.Save());
        ASSERT_TRUE(store.SetAsideFile());
        EXPECT_TRUE(std::filesystem::exists(store.SetAsideFile()->string() + "-wal"));
        temporary.Free();
    }
    unsetenv("TMPDIR");
    EXPECT_EQ(PreferenceStore(file).Entries().at("while it is full"), Value("x"));
    log.Take();
}

} // namespace
} // namespace posy
