#include "support/store_fixture.h"

#include <dlfcn.h>

// Every file operation of this program passes through here, so that a test can end the process just before any one of
// them, as a game killed amid it would end: no destructor runs, and nothing more reaches the disk.

namespace posy::kill_point {
namespace {

constexpr int kKilled = 3;
constexpr int kLived = 4;

/// How many operations the process still does before it ends; none is counted while this is below 0.
int g_left = -1;
/// Where the process tells which operation it ended before.
int g_tell = -1;

/// Returns whether the operations are counted.
bool Before(const char* operation, const char* path) {
    if (g_left < 0)
        return false;
    if (g_left-- > 0)
        return true;
    const std::string told = fmt::format("{} {}", operation, path);
    if (write(g_tell, told.data(), told.size()) < 0)
        _exit(1);
    _exit(kKilled);
}

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace posy::kill_point

extern "C" {
int rename(const char* from, const char* to) noexcept {
    posy::kill_point::Before("rename", from);
    static auto* const real = posy::kill_point::Real<int(const char*, const char*)>("rename");
    return real(from, to);
}
int unlink(const char* path) noexcept {
    posy::kill_point::Before("unlink", path);
    static auto* const real = posy::kill_point::Real<int(const char*)>("unlink");
    return real(path);
}
int remove(const char* path) noexcept {
    posy::kill_point::Before("remove", path);
    static auto* const real = posy::kill_point::Real<int(const char*)>("remove");
    return real(path);
}
// A process that ends leaves what it wrote to the next one, waited for or not, so a counted wait returns at once.
int fsync(int descriptor) {
    static auto* const real = posy::kill_point::Real<int(int)>("fsync");
    return posy::kill_point::Before("fsync", "") ? 0 : real(descriptor);
}
int fdatasync(int descriptor) {
    static auto* const real = posy::kill_point::Real<int(int)>("fdatasync");
    return posy::kill_point::Before("fdatasync", "") ? 0 : real(descriptor);
}
}

namespace posy {
namespace {

using namespace store_test;
using ::testing::AnyOf;
using ::testing::HasSubstr;

/// The entries of a file saved and closed by a game of its own.
NameMap<Value> SaveOfAnotherGame(const std::filesystem::path& file) {
    PreferenceStore store(file);
    store.Set("came", "from a backup");
    store.Save();
    return store.Entries();
}

/// The game is ended before each file operation in turn while it sets a file aside and writes everything to a new
/// one, up to the first time that it is not: a file copied or moved over the save, a save deleted, a damaged save at
/// the start. The next start always goes on from a whole state: the one before, until the new file is whole, and the
/// new one from then on, with the player told where the file that it replaced went. That file is kept as it was.
TEST_F(PreferenceStoreTest, AGameKilledAmidSettingAFileAsideGoesOnFromTheNewestWholeState) {
    const auto backupFile = folder.parent_path() / (folder.filename().string() + "-backup.db");
    const NameMap<Value> backupEntries = SaveOfAnotherGame(backupFile);
    const std::string backup = Contents(backupFile);
    std::filesystem::remove(backupFile);
    NameMap<Value> session;
    {
        PreferenceStore store(folder / "session.db");
        Fill(store, 2);
        session = store.Entries();
    }
    std::filesystem::remove_all(folder);
    const auto inPlay = [&](const std::function<void()>& spoil) {
        return [&, spoil](const std::function<void()>& arm) {
            PreferenceStore store(file);
            Fill(store, 2);
            store.Save();
            spoil();
            arm();
            store.Save();
        };
    };
    const auto damagedSave = [&](const std::function<void()>& arm) {
        {
            PreferenceStore store(file);
            Fill(store, 2);
            store.Save();
        }
        Spoil(file, OffsetOfTable(file, "rejected"));
        arm();
        PreferenceStore{file};
    };
    const struct {
        const char* name;
        std::function<void(const std::function<void()>&)> play;
        NameMap<Value> before; ///< What the next start goes on from until the new file is whole.
        bool keepsWhatCame;
    } cases[] = {
        {"a backup copied over the save",
         inPlay([&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; }), backupEntries, true},
        {"a backup moved over the save", inPlay([&] {
             std::ofstream(folder / "backup.db", std::ios::binary) << backup;
             std::filesystem::rename(folder / "backup.db", file);
         }),
         backupEntries, true},
        {"the save deleted", inPlay([&] { std::filesystem::remove(file); }), {}, false},
        {"a damaged save at the start", damagedSave, session, false},
    };
    for (const auto& each : cases) {
        bool lived = false;
        bool wasNew = false;
        int killedAtARename = 0;
        for (int operations = 0; !lived; ++operations) {
            std::filesystem::create_directories(folder);
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            const pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                close(ends[0]);
                each.play([&] {
                    kill_point::g_tell = ends[1];
                    kill_point::g_left = operations;
                });
                kill_point::g_left = -1;
                _exit(kill_point::kLived);
            }
            close(ends[1]);
            char told[4096] = {};
            while (read(ends[0], told, sizeof told - 1) > 0) {
            }
            close(ends[0]);
            int status = 0;
            waitpid(game, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << each.name;
            ASSERT_THAT(WEXITSTATUS(status), AnyOf(kill_point::kKilled, kill_point::kLived)) << each.name;
            lived = WEXITSTATUS(status) == kill_point::kLived;
            const std::string where = fmt::format("{}, ended before {}", each.name, lived ? "nothing" : told);
            const bool atARename = std::string_view(told).starts_with("rename");
            killedAtARename += atARename;

            // Kept as it came, at the path or aside, by every end.
            if (each.keepsWhatCame)
                EXPECT_TRUE(std::ranges::any_of(Listing(folder), [&](const std::filesystem::path& kept) {
                    return std::filesystem::is_regular_file(kept) && Contents(kept) == backup;
                })) << where;
            {
                const PreferenceStore next(file);
                const bool isNew = next.Entries() == session;
                EXPECT_TRUE(isNew || next.Entries() == each.before) << where;
                // The new file is whole before anything is moved, and once it is, no start goes back.
                EXPECT_TRUE(isNew || !(atARename || lived || wasNew)) << where;
                wasNew = isNew;
                // Where the game ended before it put the new file in place, this start does so, and tells where the
                // file that came went.
                if (each.keepsWhatCame && atARename)
                    EXPECT_TRUE(next.SetAsideFile() && Contents(*next.SetAsideFile()) == backup) << where;
                EXPECT_FALSE(std::filesystem::exists(folder / "save.db.new")) << where;
            }
            log.Take();
            std::filesystem::remove_all(folder);
        }
        EXPECT_GT(killedAtARename, 0) << each.name;
    }
}

} // namespace
} // namespace posy
