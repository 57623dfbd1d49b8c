#include "support/store_fixture.h"

#include "runtime/host/store/private_copy.h"
#include "runtime/kill_point.h"

namespace posy {
namespace {

using namespace store_test;
using ::testing::AnyOf;

/// What SQLite opens beside a file as belonging to it.
constexpr std::string_view kCompanions[] = {"-wal", "-journal", "-shm"};

class ReplacingTheSave : public EitherWayToTheFolder {};

/// The game is ended before each file operation that changes the disk (each making of a file, write, wait for the disk,
/// deletion and renaming), in turn, while it sets a file aside and writes everything to a new one, up to the first time
/// that it is not: a file copied or moved over the save, a save deleted, a damaged save at
/// the start. The next start always goes on from a whole state: the one before, until the new file is whole, and the
/// new one from then on, with the player told where the file that it replaced went and why, as the game would have
/// told it. That file is kept as it was, and nothing is left beside it that SQLite would play into it: the session's
/// own log, whose content the new file holds, goes.
TEST_P(ReplacingTheSave, AGameKilledAmidSettingAFileAsideGoesOnFromTheNewestWholeState) {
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
        SetAsideCause cause; ///< Why a file went aside, where one did.
    } cases[] = {
        {"a backup copied over the save",
         inPlay([&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; }), backupEntries, true,
         SetAsideCause::ChangedWhilePlaying},
        {"a backup moved over the save", inPlay([&] {
             std::ofstream(folder / "backup.db", std::ios::binary) << backup;
             std::filesystem::rename(folder / "backup.db", file);
         }),
         backupEntries, true, SetAsideCause::ChangedWhilePlaying},
        {"the save deleted",
         inPlay([&] { std::filesystem::remove(file); }),
         {},
         false,
         SetAsideCause::ChangedWhilePlaying},
        {"a damaged save at the start", damagedSave, session, false, SetAsideCause::CannotBeUsed},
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
                if (next.SetAsideFile()) {
                    EXPECT_EQ(next.WhySetAside(), each.cause) << where;
                    EXPECT_EQ(next.EntriesKeptFromSetAsideFile(), next.Entries().size()) << where;
                }
                // Nothing that the new state holds is told as lost, nor anything that holds no progress at all.
                EXPECT_FALSE(isNew && next.LogsSetAside()) << where << ": " << next.LogsSetAside()->string();
                if (next.LogsSetAside())
                    EXPECT_NE(Contents(*next.LogsSetAside()), "") << where << ": " << next.LogsSetAside()->string();
            }
            for (const auto& left : Listing(folder)) {
                const std::string name = left.string();
                EXPECT_FALSE(std::ranges::any_of(
                    kCompanions,
                    [&](std::string_view companion) {
                        return name.ends_with(companion) && name.find(".damaged-") != std::string::npos &&
                               std::filesystem::exists(name.substr(0, name.size() - companion.size()));
                    }))
                    << where << ": " << name << " lies beside a file set aside";
                EXPECT_FALSE(name.find(".new") != std::string::npos) << where << ": " << name;
            }
            log.Take();
            std::filesystem::remove_all(folder);
        }
        EXPECT_GT(killedAtARename, 0) << each.name;
    }
}

/// Each file that the store makes is the player's alone, however open the umask, and so are the journal and the log
/// that SQLite makes beside it with its mode. A save that the player restored for all to read is the player's to keep
/// so. Each game is ended with its files left as a crash leaves them.
TEST_F(PreferenceStoreTest, EveryFileThatTheStoreMakesIsThePlayersAlone) {
    const auto crash = [] { _exit(kill_point::kLived); };
    const auto saveAndDelete = [this, crash] {
        PreferenceStore store(file);
        Fill(store, 1);
        store.Save();
        std::filesystem::remove(file);
        Fill(store, 2);
        store.Save();
        crash();
    };
    const auto endBefore = [&](const char* operation, std::string_view on) {
        return [&, operation, on] {
            kill_point::g_endBefore = operation;
            kill_point::g_endBeforeOn = on;
            saveAndDelete();
        };
    };
    const struct {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> made;
        Perms mode;
    } cases[] = {
        {"a new save",
         [&] {
             PreferenceStore store(file);
             Fill(store, 1);
             store.Save();
             crash();
         },
         {"save.db", "save.db-wal"},
         Perms::owner_read | Perms::owner_write},
        {"a save made anew in place of one deleted while the game ran",
         [&] { saveAndDelete(); },
         {"save.db", "save.db-wal"},
         Perms::owner_read | Perms::owner_write},
        {"the new file, whole, left by a game ended before it put it in place",
         endBefore("rename", ""),
         {"save.db.new"},
         Perms::owner_read | Perms::owner_write},
        {"the new file's journal, left by a game ended before it deleted it",
         endBefore("unlink", ".new-journal"),
         {"save.db.new", "save.db.new-journal"},
         Perms::owner_read | Perms::owner_write},
        {"a damaged save, made anew at the start",
         [&] {
             {
                 PreferenceStore store(file);
                 Fill(store, 1);
                 store.Save();
             }
             Spoil(file, OffsetOfTable(file, "entries"));
             PreferenceStore store(file);
             store.Set("after", "the damage");
             store.Save();
             crash();
         },
         {"save.db", "save.db-wal"},
         Perms::owner_read | Perms::owner_write},
        {"a save restored for all to read",
         [&] {
             PreferenceStore{file}.Set("gold", std::int64_t{5});
             std::filesystem::permissions(file, Perms::owner_read | Perms::owner_write | Perms::group_read |
                                                    Perms::others_read);
             PreferenceStore store(file);
             Fill(store, 1);
             store.Save();
             crash();
         },
         {"save.db", "save.db-wal"},
         Perms::owner_read | Perms::owner_write | Perms::group_read | Perms::others_read},
    };
    for (const auto& each : cases) {
        const pid_t game = fork();
        if (game == 0) {
            umask(022);
            each.play();
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_THAT(WEXITSTATUS(status), AnyOf(kill_point::kKilled, kill_point::kLived)) << each.name;
        for (const std::string& made : each.made) {
            ASSERT_TRUE(std::filesystem::exists(folder / made)) << each.name << ": " << made;
            EXPECT_EQ(std::filesystem::status(folder / made).permissions(), each.mode) << each.name << ": " << made;
        }
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // So is the private copy in which a crash's log is judged, log and all.
    LeaveALog([this] {
        PreferenceStore store(file);
        Fill(store, 1);
        store.Save();
        _exit(0);
    });
    const mode_t umaskBefore = umask(022);
    const PrivateCopy copy(file, file, {"-wal"});
    umask(umaskBefore);
    for (const std::filesystem::path& copied : {copy.File(), std::filesystem::path(copy.File().string() + "-wal")})
        EXPECT_EQ(std::filesystem::status(copied).permissions(), Perms::owner_read | Perms::owner_write) << copied;
}

INSTANTIATE_TEST_SUITE_P(, ReplacingTheSave, ::testing::Bool(), EitherWayToTheFolder::Way);

} // namespace
} // namespace posy
