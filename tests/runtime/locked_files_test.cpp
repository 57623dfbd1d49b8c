#include "support/lock_fixture.h"
#include "support/other_player.h"
#include "support/store_fixture.h"

#include <sys/file.h>
#include <sys/stat.h>

// The files that the lock holds beside the save: only what the store made there is held, and only a copy of the
// player's holding either keeps another from starting.

namespace posy {
namespace {

using namespace store_test;
using ::testing::Contains;
using ::testing::HasSubstr;

/// Anyone who can read the save, restored as any user may read it, or a lock file that a restore left so, can lock it:
/// that is no copy of the player's game, which starts with its runtime folder or without, keeps what it writes, and
/// still refuses a copy of its own.
TEST_F(PreferenceStoreTest, ALockThatAnotherUserHoldsOnAFileThatTheyCanReadKeepsNoGameFromStarting) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can be another user here.";
    const auto lockFile = folder / "save.db.lock";
    const struct {
        const char* name;
        std::filesystem::path held;
        bool runtime;
    } cases[] = {
        {"the save, with no runtime folder", file, false},
        {"the save, with a runtime folder", file, true},
        {"the lock file, with no runtime folder", lockFile, false},
        {"the lock file, with a runtime folder", lockFile, true},
    };
    const auto readable = Perms::owner_read | Perms::owner_write | Perms::group_read | Perms::others_read;
    std::int64_t generation = 0;
    for (const auto& each : cases) {
        {
            PreferenceStore store(file);
            Fill(store, ++generation);
            ASSERT_TRUE(store.Save());
        }
        std::ofstream{lockFile};
        std::filesystem::permissions(folder, readable | Perms::owner_exec | Perms::group_exec | Perms::others_exec);
        std::filesystem::permissions(each.held, readable);
        const Ended other(HeldByAnotherUser([&](const std::function<void()>& holding) {
            const int held = open(each.held.c_str(), O_RDONLY);
            if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) == 0)
                holding();
        }));
        const RuntimeFolder runtime(each.runtime ? std::optional(folder / "runtime") : std::nullopt);
        {
            PreferenceStore store(file);
            Fill(store, ++generation);
            EXPECT_TRUE(store.Save()) << each.name;
            EXPECT_THAT([&] { PreferenceStore{file}; }, Refused()) << each.name;
        }
        EXPECT_EQ(SavedGeneration(), generation) << each.name;
    }
}

/// What the store did not make at the lock file's name goes aside as it came, as anything at the other names beside
/// the save: a FIFO is not held and then deleted, a link is not followed, and a second name of the save is neither
/// locked with the save nor removed.
TEST_F(PreferenceStoreTest, AnythingAtTheLockFilesNameThatTheStoreDidNotMakeGoesAsideAsItCame) {
    const auto lockFile = folder / "save.db.lock";
    const struct {
        const char* name;
        std::function<void()> put;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0); }},
        {"a second name of the save", [&] { std::filesystem::create_hard_link(file, lockFile); }},
        {"a link to the save", [&] { std::filesystem::create_symlink(file, lockFile); }},
    };
    std::int64_t generation = 0;
    for (const auto& each : cases) {
        {
            PreferenceStore store(file);
            Fill(store, ++generation);
            ASSERT_TRUE(store.Save());
        }
        each.put();
        struct stat put {};
        ASSERT_EQ(lstat(lockFile.c_str(), &put), 0);
        {
            PreferenceStore store(file);
            EXPECT_THAT([&] { PreferenceStore{file}; }, Refused()) << each.name;
            Fill(store, ++generation);
            EXPECT_TRUE(store.Save()) << each.name;
        }
        const auto aside = folder / "save.db.damaged-1.lock";
        struct stat found {};
        ASSERT_EQ(lstat(aside.c_str(), &found), 0) << each.name;
        EXPECT_EQ(found.st_ino, put.st_ino) << each.name;
        EXPECT_EQ(found.st_mode, put.st_mode) << each.name;
        EXPECT_THAT(log.Take(), Contains(HasSubstr(aside.string()))) << each.name;
        EXPECT_EQ(SavedGeneration(), generation) << each.name;
        std::filesystem::remove(aside);
    }
}

} // namespace
} // namespace posy
