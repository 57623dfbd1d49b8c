#include "support/store_fixture.h"

#include "runtime/host/store/lock_names.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_lock.h"
#include "support/lock_fixture.h"
#include "support/other_player.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <cstring>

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

/// The lock's names as another user who has read them takes them: where they stand for the lock, with no runtime
/// folder of that user's.
pid_t NamesTakenByAnotherUser(const std::filesystem::path& save) {
    return HeldByAnotherUser([&](const std::function<void()>& holding) {
        const RuntimeFolder none(std::nullopt);
        StoreLock names(save);
        try {
            names.Take();
        } catch (const StoreUnavailable&) { // This folder lets that user make no file: only the names are held.
        }
        holding();
    });
}

/// Runs `play` in a child process with a network of its own, and returns whether it ended with no failed expectation.
bool PassesInANetworkOfItsOwn(const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNET) != 0)
            _exit(2);
        play();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
    const RuntimeFolder none(std::nullopt);
    const Ended other(NamesTakenByAnotherUser(file));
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

/// However the second copy reaches the save, and whoever took the names first, a copy of the player's started once the
/// game's folder is deleted, and made again as a start does, is refused: the lock is in the player's runtime folder,
/// which no other user can reach, which every process of the session meets whatever its network, and where every
/// folder above the save has a name.
TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedOnceTheFolderGoesWhateverItsNetworkTheSavesDepthOrWhoTookTheNames) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can be another user, or give a process a network of its own, here.";
    auto deep = folder / "deep";
    for (int depth = 0; depth < 20; ++depth)
        deep /= std::to_string(depth);
    const auto game = folder / "posy-lane";
    const struct {
        const char* name;
        std::filesystem::path save;
        std::filesystem::path deleted;
        bool ownNetwork;
        bool namesTakenFirst;
    } cases[] = {
        {"a copy with a network of its own", game / "save.db", game, true, false},
        {"a save more folders deep than its names of sockets", deep / "save.db", folder / "deep", false, false},
        {"the names taken by another user before the game started", game / "save.db", game, false, true},
    };
    const RuntimeFolder runtime(folder / "runtime");
    for (const auto& each : cases) {
        MakeFolders(each.save.parent_path());
        std::optional<Ended> other;
        if (each.namesTakenFirst)
            other.emplace(NamesTakenByAnotherUser(each.save));
        PreferenceStore first(each.save);
        Fill(first, 1);
        ASSERT_TRUE(first.Save()) << each.name;
        std::filesystem::remove_all(each.deleted);
        MakeFolders(each.save.parent_path());
        const auto secondCopy = [&] { EXPECT_THAT([&] { PreferenceStore{each.save}; }, Refused()) << each.name; };
        if (each.ownNetwork)
            EXPECT_TRUE(PassesInANetworkOfItsOwn(secondCopy)) << each.name;
        else
            secondCopy();
        Fill(first, 2);
        EXPECT_TRUE(first.Save()) << each.name;
    }
}

/// Where the names stand for the lock (no runtime folder), anyone may connect to them, as often as they like: that
/// neither holds a write up nor leaves them unanswered, so a second copy is still refused once the folder is deleted.
TEST_F(PreferenceStoreTest, ConnectionsToTheNamesLetNoSecondCopyIn) {
    const RuntimeFolder none(std::nullopt);
    const auto save = folder / "posy-lane" / "save.db";
    MakeFolders(save.parent_path());
    PreferenceStore first(save);
    Fill(first, 1);
    ASSERT_TRUE(first.Save());
    EXPECT_TRUE(PassesAsPlayer([&] {
        for (const std::uint64_t name : LockNamesOf(save)) {
            const std::string text = SocketNameOf(name);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, text.data(), text.size());
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
            for (int connection = 0; connection <= SOMAXCONN; ++connection) { // Past any queue of callers.
                const int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                connect(caller, reinterpret_cast<const sockaddr*>(&address), size);
                close(caller);
            }
        }
    }));
    std::filesystem::remove_all(save.parent_path());
    MakeFolders(save.parent_path());
    EXPECT_THAT([&] { PreferenceStore{save}; }, Refused());
    Fill(first, 2);
    EXPECT_TRUE(first.Save());
}

} // namespace
} // namespace posy
