/*
 * Checks that a store's entries survive kills, full disks, deletions and damage, and that one game
 * at a time can hold a save. Most tests write through one store, let it go, and read the file back
 * through another. The first store has to be destroyed before the second opens, since an open
 * store holds the lock and a second opener gets StoreUnavailable. The fixture's log collects what
 * the stores report, and taking it empties it, so a test that counts messages sees those since the
 * last Take.
 */
#include "support/store_fixture.h"

#include "runtime/host/store/set_aside.h"
#include "support/file_size_limit.h"
#include "support/other_player.h"
#include "support/scratch_disk.h"

#include <csignal>
#include <limits>

namespace posy {
namespace {

using namespace store_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(PreferenceStoreTest, OnlyWhatWasSavedComesBackWithItsType) {
    // Each value would change under a careless conversion: 2.0 has to stay a double, "007" has to
    // stay text, and the last key would end the statement if it were pasted into SQL. The length 5
    // is given because the text holds a NUL: three bytes of UTF-8, the NUL and the quote.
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
        // Both keys are already in the file by now, so the second save has to take them out of the
        // entries there, not just leave them unwritten.
        store.Remove("removed");
        store.Reject("bad", "not a number");
        ASSERT_TRUE(store.Save());
        // Destroying the store saves nothing, so this key has to be missing after the reopening.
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
        // The parent has to close its copy of the writing end, or the reads below would never meet
        // the end of the pipe once the writer is dead.
        close(ends[1]);
        // Waits for the writer's first report, so that the kill falls amid its saving and not
        // before it.
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        // The delay grows from 0 to 24 * 300 = 7200 microseconds, so the rounds end the writer at
        // different points of a save.
        usleep(round * 300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Takes the reports still in the pipe, which leaves the last one in saved. The read that
        // meets the end returns 0 and leaves the number as it was.
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);
        const std::int64_t found = SavedGeneration();
        // A save may land just before the kill, with no time to report it: where 7 was the last
        // report, the file may hold 7 or 8, but nothing older or half written.
        EXPECT_THAT(found, ::testing::AnyOf(saved, saved + 1));
        saved = found;
    }
}

TEST_F(PreferenceStoreTest, AFailingWriteIsReportedAndLosesNothing) {
    const auto failToSave = [this](PreferenceStore& store, std::int64_t generation) {
        Fill(store, generation);
        // The limit lasts until the lambda returns, so a Save after it can succeed.
        const FileSizeLimit fullDisk(20'000);
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Could not save")));
        EXPECT_TRUE(store.LastFailure());
    };
    {
        PreferenceStore store(file);
        failToSave(store, 1);
        // Nothing is set again before this, so the store has to have kept the changes whose write
        // failed.
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.LastFailure());
        // This failure is never made good, and the store is destroyed with generation 2 unsaved.
        // The file has to hold generation 1 still, whole.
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
            // The temporary opens the save while the disk can still be written, and is destroyed
            // at the end of the statement, which frees the lock for the store below.
            PreferenceStore(saveFile).Set("generation", std::int64_t{0});
            each.spoil(disk);
            PreferenceStore store(saveFile);
            Fill(store, 1);
            // The second attempt shows that a failure does not stop the store from trying again,
            // and that each attempt logs its own message.
            for (int attempt = 0; attempt < 2; ++attempt) {
                EXPECT_FALSE(store.Save()) << each.name;
                ASSERT_TRUE(store.LastFailure()) << each.name;
                EXPECT_EQ(store.LastFailure()->cause, each.cause) << each.name;
            }
            EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Could not save"), HasSubstr("Could not save")));
            each.mend(disk);
            // The same store recovers without being reopened and without its entries being set
            // again.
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
    // File modes do not bind root, so the checks below run as an ordinary user, who needs to own
    // the folder.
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
            // The store still has the file open, and on a Unix system writes to a deleted file
            // succeed and are then lost. The store has to notice that the path no longer leads to
            // its file.
            std::filesystem::remove(file);
            store.Set("after the deletion", "x");
            EXPECT_TRUE(store.Save());
            // One key was set since the deletion, but all entries are compared, so a new file
            // holding just that change would fail here.
            written = store.Entries();
        }
        expectSaved(written, "a deletion");
        std::filesystem::permissions(file, Perms::owner_read);
        {
            PreferenceStore store(file);
            store.Set("while read-only", "x");
            EXPECT_FALSE(store.Save());
            std::filesystem::remove(file);
            // No key is set between the failure and this save: the pending change and everything
            // saved before it have to reach the new file.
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
            // Without write permission on the folder, the deleted save cannot be made again.
            std::filesystem::permissions(folder, Perms::owner_read | Perms::owner_exec);
            store.Set("in a read-only folder", "x");
            EXPECT_FALSE(store.Save());
            ASSERT_TRUE(store.LastFailure());
            EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::ReadOnly);
            // The save is gone and cannot be written, yet the running store still has to keep a
            // second one out.
            EXPECT_THAT([&] { PreferenceStore{file}; },
                        ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
            std::filesystem::permissions(folder, Perms::owner_all);
            EXPECT_TRUE(store.Save());
            written = store.Entries();
        }
        expectSaved(written, "a deletion in a folder made read-only");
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
    // The place is looked up before the store opens, and the damage is done after it, so that the
    // opening succeeds and a later write is what meets the damage.
    const auto rejectedPage = OffsetOfTable(file, "rejected");
    PreferenceStore store(file);
    Spoil(file, rejectedPage);
    store.Reject("0", "not a number");
    store.Set("new", "x");
    // The save succeeds in spite of the damage, because everything is written anew from what the
    // store holds in memory.
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(store.SetAsideFile());
    EXPECT_THAT(log.Take(), ::testing::Contains(HasSubstr(store.SetAsideFile()->string())));
    const NameMap<Value> written = store.Entries();
    // The lock has to be let go before the file is opened again, so the store is destroyed by hand
    // and a new one is made in its place. The end of the scope then destroys the new one.
    store.~PreferenceStore();
    new (&store) PreferenceStore(file);
    EXPECT_EQ(store.Entries(), written);
    EXPECT_THAT(store.RejectedKeys(), ElementsAre("0"));
}

TEST_F(PreferenceStoreTest, ASecondOpenerAndAMissingFolderAreRefused) {
    const auto refused = [](const char* why) { return ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(why)); };
    // The first run makes the file and the second finds it there. The store of each run is
    // destroyed at the end of its round, which lets the next one open.
    for (const char* run : {"creating the file", "reopening it"}) {
        PreferenceStore first(file);
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
        Fill(first, 1);
        EXPECT_TRUE(first.Save());
        // Asked again after a save, because writing must not let go of the lock.
        EXPECT_THAT([&] { PreferenceStore{file}; }, refused("already running")) << run;
    }
    EXPECT_THAT([&] { PreferenceStore{folder / "none" / "save.db"}; }, refused("Cannot open"));
}

/// SQLite opens no file past a length of path, and says only that it is "unable to open database file". The longest
/// path that a start allows keeps everything that a shorter one keeps: a write after a deletion goes through the new
/// file beside the save, a damaged save goes aside where the player can open it, under any number. One character more
/// is refused at once, saying why, with nothing made.
TEST_F(PreferenceStoreTest, TheLongestPathOfASaveKeepsAllThatAShorterOneKeeps) {
    // Makes a path of exactly this length from folder names that a file system accepts. From a
    // folder of 20 characters, 512 is reached by two names of 199, each with its slash, which
    // gives 420, then a slash and 91 letters.
    const auto atLength = [this](std::size_t length) {
        std::filesystem::path path = std::filesystem::canonical(folder);
        while (length - path.string().size() > 200)
            path /= std::string(199, 'f');
        path /= std::string(length - path.string().size() - 1, 's');
        std::filesystem::create_directories(path.parent_path());
        return path;
    };
    // Opening alone proves little, as SQLite puts off reading the file until a statement needs it,
    // so a query follows. The handle is closed even where the opening failed, as SQLite asks.
    const auto opensInSqlite = [](const std::filesystem::path& path) {
        sqlite3* database = nullptr;
        const bool opened =
            sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
            sqlite3_exec(database, "SELECT * FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(database);
        return opened;
    };
    std::size_t longest = 512; // SQLite's own limit, which the files beside the save make shorter.
    // Goes down one character at a time until a start is accepted, and checks on the way that each
    // refusal names the length that was tried.
    for (;; --longest) {
        try {
            PreferenceStore{atLength(longest)};
            break;
        } catch (const StoreUnavailable& refusal) {
            ASSERT_THAT(refusal.what(), HasSubstr(fmt::format("its path is {} characters long", longest)));
        }
    }
    // Bounds what the names beside the save may cost: from 512, at most 31 characters.
    ASSERT_GT(longest, 480u);
    const auto save = atLength(longest);
    {
        PreferenceStore store(save);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        std::filesystem::remove(save);
        Fill(store, 2);
        EXPECT_TRUE(store.Save()) << "after the save was deleted";
    }
    EXPECT_EQ(PreferenceStore(save).Entries().at("generation"), Value(std::int64_t{2}));
    Spoil(save, OffsetOfTable(save, "entries"), 4096);
    const PreferenceStore store(save);
    ASSERT_TRUE(store.SetAsideFile());
    // The damage leaves some entries readable, and those are carried over into the new save.
    EXPECT_GT(store.EntriesKeptFromSetAsideFile(), 0u);
    EXPECT_TRUE(opensInSqlite(*store.SetAsideFile()));
    // The largest int has ten digits, so no set-aside name of this save is longer.
    const auto widest = SetAsideName(save, std::numeric_limits<int>::max());
    std::filesystem::copy_file(*store.SetAsideFile(), widest);
    EXPECT_TRUE(opensInSqlite(widest)) << "under the widest number";
    // Listed before the refused start, to show that it leaves the folder as it was.
    const auto before = Listing(save.parent_path());
    EXPECT_THAT([&] { PreferenceStore{atLength(longest + 1)}; },
                ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr(fmt::format(
                    "its path is {} characters long, and a save's can be at most {}", longest + 1, longest))));
    EXPECT_EQ(Listing(save.parent_path()), before);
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
    // The save can be read but not written here, and holding it still has to keep a second store
    // out.
    const PreferenceStore first(saveFile);
    EXPECT_EQ(first.Entries().at("gold"), Value(std::int64_t{5}));
    EXPECT_THAT([&] { PreferenceStore{saveFile}; },
                ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
}

} // namespace
} // namespace posy

namespace posy {
namespace {

using namespace store_test;

/// A game killed once its new file was put in place, before the first opening drops what that file notes it replaced:
/// the next start tells where the file went and why, as that game would have, with all that the new file holds.
TEST_F(PreferenceStoreTest, ANewFilePutInPlaceByAGameThatStoppedTellsWhatItReplaced) {
    for (const auto cause : {SetAsideCause::CannotBeUsed, SetAsideCause::ChangedWhilePlaying}) {
        NameMap<Value> entries;
        {
            PreferenceStore store(file);
            Fill(store, 1);
            ASSERT_TRUE(store.Save());
            entries = store.Entries();
        }
        // Generation 2 is in the new file alone, so finding it later proves that the entries came
        // from there and not from the save it replaced.
        entries.insert_or_assign("generation", std::int64_t{2});
        Replacement replacement(file);
        std::optional<std::filesystem::path> stray;
        replacement.Write(entries, cause, std::nullopt, &stray);
        // Moves the old save to the first set-aside name and the new file to the path. No store
        // opens in between, just as if the game had ended here.
        ASSERT_EQ(replacement.PutInPlace("was replaced by a game that then stopped"), SetAsideName(file, 1));
        const PreferenceStore store(file);
        EXPECT_EQ(store.SetAsideFile(), SetAsideName(file, 1));
        EXPECT_EQ(store.WhySetAside(), cause);
        // The count covers every entry of the new file, the changed one included.
        EXPECT_EQ(store.EntriesKeptFromSetAsideFile(), entries.size());
        EXPECT_EQ(store.Entries(), entries);
        log.Take();
        // The next cause expects the number 1 again, so the file set aside in this round has to
        // go.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

} // namespace
} // namespace posy
