#include "support/store_fixture.h"

#include "support/other_player.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace posy {
namespace {

using namespace store_test;
using ::testing::HasSubstr;
using ::testing::Not;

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

class FollowingTheFile : public EitherWayToTheFolder {};

/// A file or folder that goes, or a file that changes where it is or comes in its place, under a game that changes
/// nothing: the next save writes everything at the path, folder and all, no closing checkpoint goes into a file that
/// has left it, and a file that came is kept as it came.
TEST_P(FollowingTheFile, WhatGoesOrChangesUnderTheGameIsLeftAsItIsAndEverythingIsWrittenAtThePath) {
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
        {"a backup moved over the file",
         [&] {
             std::ofstream(inner / "backup.db", std::ios::binary) << backup;
             std::filesystem::rename(inner / "backup.db", saveFile);
         },
         {{"posy-lane/save.db", "posy-lane/save.db.damaged-1"}},
         true,
         false},
        {"a backup of the same size copied into the file within the tick of the game's own write",
         [&] {
             EXPECT_EQ(std::filesystem::file_size(saveFile), backup.size());
             const auto time = std::filesystem::last_write_time(saveFile);
             std::ofstream(saveFile, std::ios::binary | std::ios::trunc) << backup;
             std::filesystem::last_write_time(saveFile, time); // As a clock of whole seconds, or ticks, leaves it.
         },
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
                // A copy started now, which makes the folder as the game's start does, finds this one running.
                if (std::filesystem::create_directory(inner))
                    std::filesystem::permissions(inner, Perms::owner_all);
                EXPECT_THAT([&] { PreferenceStore{saveFile}; },
                            ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")))
                    << name << ", before the next save";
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

INSTANTIATE_TEST_SUITE_P(, FollowingTheFile, ::testing::Bool(), EitherWayToTheFolder::Way);

/// A folder put in place of the save, which was moved away, fails each write; the log of the last write that landed
/// stays, as nothing else holds what it holds, whether the game then crashes or closes, so the save moved back is
/// whole. Once the folder goes, everything is written at the path.
TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheSaveCostsNothingThatItsLogHolds) {
    const auto moved = folder / "moved.db";
    const struct {
        const char* name;
        std::function<void(PreferenceStore&)> end;
        bool folderRemoved;
    } cases[] = {
        {"a crash", [](PreferenceStore&) { _exit(::testing::Test::HasFailure() ? 1 : 0); }, false},
        {"a close", [](PreferenceStore&) {}, false},
        {"the folder removed, then a save",
         [this](PreferenceStore& store) {
             std::filesystem::remove(file);
             EXPECT_TRUE(store.Save());
         },
         true},
    };
    for (const auto& each : cases) {
        GiveToPlayer(folder);
        EXPECT_TRUE(PassesAsPlayer([&] {
            PreferenceStore store(file);
            Fill(store, 1);
            ASSERT_TRUE(store.Save());
            std::filesystem::rename(file, moved);
            std::filesystem::create_directory(file);
            store.Set("after the folder", "x");
            EXPECT_FALSE(store.Save());
            ASSERT_TRUE(store.LastFailure());
            EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::NotAFile);
            each.end(store);
        })) << each.name;
        if (!each.folderRemoved) {
            std::filesystem::remove(file);
            std::filesystem::rename(moved, file);
        }
        EXPECT_EQ(SavedGeneration(), 1) << each.name;
        EXPECT_EQ(PreferenceStore(file).Find("after the folder") != nullptr, each.folderRemoved) << each.name;
        log.Take();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

/// A new time with nothing else changed (`touch save.db`), by a backup tool or a sync, changes nothing: nothing goes
/// aside, and the writes go on into the file as they were.
TEST_F(PreferenceStoreTest, ASaveWhoseTimeAloneChangesIsStillTheGamesOwn) {
    PreferenceStore store(file);
    Fill(store, 1);
    ASSERT_TRUE(store.Save());
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
    EXPECT_TRUE(store.IsFileAsLeft());
    Fill(store, 2);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.SetAsideFile());
    for (const auto& each : Listing(folder))
        EXPECT_THAT(each.string(), Not(HasSubstr("damaged")));
    const NameMap<Value> written = store.Entries();
    store.~PreferenceStore();
    new (&store) PreferenceStore(file);
    EXPECT_EQ(store.Entries(), written);
    EXPECT_FALSE(store.SetAsideFile());
}

/// A log that leaves the place where SQLite keeps it, beside the file that the path leads to, while the game runs:
/// the game would go on writing into the log it has open, where no start looks after a crash. The next save writes
/// everything into a log where the next start looks, and a crash after it keeps the session.
TEST_F(PreferenceStoreTest, ALogThatLeavesThePathIsWrittenAgainWhereTheNextStartLooks) {
    const auto synced = folder / "synced";
    const auto logFile = std::filesystem::path(file.string() + "-wal");
    const auto earlierLog = folder / "earlier-wal";
    const auto twin = folder / "twin.db";
    const auto twinLog = folder / "twin-wal";
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"the log deleted", [&] { std::filesystem::remove(logFile); }},
        {"the file moved to another folder, and a link to it put in its place",
         [&] {
             std::filesystem::create_directory(synced);
             std::filesystem::rename(file, synced / "save.db");
             std::filesystem::create_symlink(synced / "save.db", file);
         }},
        {"the log put back as an earlier copy of it",
         [&] { std::filesystem::copy_file(earlierLog, logFile, std::filesystem::copy_options::overwrite_existing); }},
        {"the log of a copy that went on alike, put in its place within the tick of the game's own write",
         [&] {
             const auto time = std::filesystem::last_write_time(logFile);
             std::filesystem::copy_file(twinLog, logFile, std::filesystem::copy_options::overwrite_existing);
             std::filesystem::last_write_time(logFile, time);
         }},
    };
    for (const auto& each : cases) {
        {
            PreferenceStore earlier(file);
            Fill(earlier, 1);
            ASSERT_TRUE(earlier.Save());
        }
        // A copy of the file whose log holds as many pages of another generation.
        std::filesystem::copy_file(file, twin);
        LeaveALog([&] {
            PreferenceStore store(twin);
            Fill(store, 2);
            store.Save();
            Fill(store, 4);
            store.Save();
            std::filesystem::copy_file(twin.string() + "-wal", twinLog);
            _exit(0);
        });
        LeaveALog([&] {
            PreferenceStore store(file);
            Fill(store, 2);
            store.Save();
            std::filesystem::copy_file(logFile, earlierLog);
            Fill(store, 3);
            store.Save();
            each.spoil();
            store.Save(); // The chance to save that follows, with nothing new.
            _exit(0);
        });
        EXPECT_EQ(SavedGeneration(), 3) << each.name;
        log.Take();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

/// A backup copied over the save while the game runs must be moved aside as it came. Where the folder allows no new
/// file beside it nor any moving (its mode here), each write says so, and none writes into that file; once it can be
/// moved, it goes aside byte for byte and everything is written to a new file.
TEST_F(PreferenceStoreTest, AChangedFileThatCannotBeMovedAsideIsToldAndNeverWrittenInto) {
    GiveToPlayer(folder);
    EXPECT_TRUE(PassesAsPlayer([this] {
        {
            PreferenceStore earlier(file);
            Fill(earlier, 1);
            ASSERT_TRUE(earlier.Save());
        }
        const std::string backup = Contents(file);
        PreferenceStore store(file);
        Fill(store, 2);
        ASSERT_TRUE(store.Save());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << backup;
        std::filesystem::permissions(folder, Perms::owner_read | Perms::owner_exec);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(store.Save()) << attempt;
            ASSERT_TRUE(store.LastFailure());
            EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::ReadOnly) << attempt;
            EXPECT_TRUE(Contents(file) == backup) << attempt;
        }
        std::filesystem::permissions(folder, Perms::owner_all);
        EXPECT_TRUE(store.Save());
        ASSERT_TRUE(store.SetAsideFile());
        EXPECT_EQ(store.WhySetAside(), SetAsideCause::ChangedWhilePlaying);
        EXPECT_TRUE(Contents(*store.SetAsideFile()) == backup);
        const NameMap<Value> written = store.Entries();
        log.Take();
        store.~PreferenceStore();
        new (&store) PreferenceStore(file);
        EXPECT_EQ(store.Entries(), written);
    }));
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

} // namespace
} // namespace posy
