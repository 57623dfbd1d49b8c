#include "support/store_fixture.h"

#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_lock.h"
#include "support/other_player.h"

#include <sched.h>
#include <sys/mount.h>

#include <csignal>

// Only a copy of this player's game keeps another from starting, through any spelling of the save's folder, and
// whatever is deleted while it runs.

namespace posy {
namespace {

using namespace store_test;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A bind mount, in a mount namespace of this process alone, gone with the test however it ends.
struct BindMount {
    BindMount(const std::filesystem::path& from, const std::filesystem::path& to) : at(to) {
        std::filesystem::create_directories(to);
        mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~BindMount() {
        if (mounted)
            umount2(at.c_str(), MNT_DETACH);
    }
    std::filesystem::path at;
    bool mounted = false;
};

/// A process that holds something for the test until the test ends, however it ends.
struct Ended {
    ~Ended() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    pid_t process;
};

/// The lock file goes with the game's folder, and a second spelling of the folder above it (a bind mount, which no
/// resolving of links unites) is no other save: a copy started through it is refused before the deletion and after,
/// and the first copy keeps all that it holds.
TEST_F(PreferenceStoreTest, ASecondCopyThroughAnotherSpellingOfAFolderIsRefusedAlsoOnceTheFolderIsDeleted) {
    const auto data = folder / "data";
    std::filesystem::create_directories(data / "posy-lane");
    const BindMount spelling(data, folder / "spelling");
    if (!spelling.mounted)
        GTEST_SKIP() << "This machine lets no test mount a folder.";
    const auto save = data / "posy-lane" / "save.db";
    const auto spelledOtherwise = spelling.at / "posy-lane" / "save.db";
    PreferenceStore first(save);
    Fill(first, 1);
    ASSERT_TRUE(first.Save());
    for (const bool deleted : {false, true}) {
        if (deleted)
            std::filesystem::remove_all(data / "posy-lane");
        MakeFolders(spelledOtherwise.parent_path()); // As a start does.
        EXPECT_THAT([&] { PreferenceStore{spelledOtherwise}; },
                    ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")))
            << (deleted ? "once the game's folder was deleted" : "");
    }
    Fill(first, 2);
    ASSERT_TRUE(first.Save());
    const NameMap<Value> written = first.Entries();
    first.~PreferenceStore();
    new (&first) PreferenceStore(spelledOtherwise);
    EXPECT_EQ(first.Entries(), written);
}

/// A save moved behind a link is still the save at its path: the lock is named from the folders above the path, not
/// from those of the file that the link leads to, so a copy started once the game's folder is deleted and made again is
/// refused. The lock file is the player's alone, as any user could lock one that others may read.
TEST_F(PreferenceStoreTest, ASaveThatIsALinkIsLockedByItsPathAlsoOnceItsFolderIsDeleted) {
    const auto elsewhere = folder / "elsewhere";
    const auto game = folder / "posy-lane";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(game);
    PreferenceStore(elsewhere / "real.db").Save();
    std::filesystem::create_symlink(elsewhere / "real.db", game / "save.db");
    PreferenceStore first(game / "save.db");
    EXPECT_EQ(std::filesystem::status(game / "save.db.lock").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::remove_all(game);
    MakeFolders(game); // As a start does.
    EXPECT_THAT([&] { PreferenceStore{game / "save.db"}; },
                ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
}

/// Anyone can work out the lock's names, so one that another user holds is no copy of this player's game: the start
/// goes on, with the files locked, saying nothing, and nothing is lost.
TEST_F(PreferenceStoreTest, ALockNameThatAnotherUserHoldsKeepsNoGameFromStarting) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can be another user here.";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const Ended other = {StartAsPlayer([&] {
        StoreLock names(file);
        try {
            names.Take();
        } catch (const StoreUnavailable&) { // This folder lets that user make no file: only the names are held.
        }
        if (write(ready[1], "!", 1) == 1)
            pause();
    })};
    char told = 0;
    ASSERT_EQ(read(ready[0], &told, 1), 1);
    {
        PreferenceStore store(file);
        Fill(store, 1);
        EXPECT_TRUE(store.Save());
        EXPECT_THAT([&] { PreferenceStore{file}; },
                    ::testing::ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
    }
    EXPECT_EQ(SavedGeneration(), 1);
    EXPECT_THAT(log.Take(), IsEmpty());
}

} // namespace
} // namespace posy
