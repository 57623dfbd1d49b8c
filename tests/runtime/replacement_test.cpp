#include "support/store_fixture.h"

#include "runtime/host/store/private_copy.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>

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
/// Where set, the process ends before the first operation of this name, counted or not, on a path with this ending.
const char* g_endBefore = nullptr;
std::string_view g_endBeforeOn;
/// How many renames still fail, as a folder refuses them where the file there is another user's.
int g_renamesRefused = 0;

[[noreturn]] void End(const char* operation, const char* path) {
    const std::string told = fmt::format("{} {}", operation, path);
    if (g_tell >= 0 && write(g_tell, told.data(), told.size()) < 0)
        _exit(1);
    _exit(kKilled);
}

/// Returns whether the operations are counted.
bool Before(const char* operation, const char* path) {
    if (g_endBefore && std::string_view(operation) == g_endBefore && std::string_view(path).ends_with(g_endBeforeOn))
        End(operation, path);
    if (g_left < 0)
        return false;
    if (g_left-- > 0)
        return true;
    End(operation, path);
}

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace posy::kill_point

extern "C" {
int rename(const char* from, const char* to) noexcept {
    posy::kill_point::Before("rename", from);
    if (posy::kill_point::g_renamesRefused > 0) {
        --posy::kill_point::g_renamesRefused;
        errno = EPERM;
        return -1;
    }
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
/// Only an opening that may make a file is counted: one that makes nothing changes nothing on the disk.
int OpenCounted(const char* name, const char* path, int flags, va_list rest) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
    if (flags & O_CREAT)
        posy::kill_point::Before("create", path);
    static auto* const real = posy::kill_point::Real<int(const char*, int, ...)>(name);
    return real(path, flags, mode);
}
int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int opened = OpenCounted("open", path, flags, rest);
    va_end(rest);
    return opened;
}
int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int opened = OpenCounted("open64", path, flags, rest);
    va_end(rest);
    return opened;
}
ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t at) {
    posy::kill_point::Before("write", "");
    static auto* const real = posy::kill_point::Real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return real(descriptor, bytes, size, at);
}
ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off_t at) {
    posy::kill_point::Before("write", "");
    static auto* const real = posy::kill_point::Real<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
    return real(descriptor, bytes, size, at);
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
using ::testing::Not;

/// What SQLite opens beside a file as belonging to it.
constexpr std::string_view kCompanions[] = {"-wal", "-journal", "-shm"};

/// The entries of a file saved and closed by a game of its own.
NameMap<Value> SaveOfAnotherGame(const std::filesystem::path& file) {
    PreferenceStore store(file);
    store.Set("came", "from a backup");
    store.Save();
    return store.Entries();
}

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

/// The new file that a game ended amid replacing a backup copied over its save leaves whole, for that backup.
std::string LeaveANewFileWhole(const std::filesystem::path& file, const std::string& backup) {
    const pid_t game = fork();
    if (game == 0) {
        PreferenceStore store(file);
        store.Set("session", "the one before");
        store.Save();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << backup;
        kill_point::g_endBefore = "rename";
        store.Save();
        _exit(kill_point::kLived);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), kill_point::kKilled);
    return Contents(file.string() + ".new");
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

/// What may lie at the new file's name, for the game to find there, with a save of another game to be found through
/// a link.
class AtTheNewFilesName : public EitherWayToTheFolder {
protected:
    using Make = std::function<void()>;

    Make Write(std::string bytes) const {
        return [this, bytes] { std::ofstream(newFile, std::ios::binary) << bytes; };
    }
    Make LinkTo(std::filesystem::path target) const {
        return [this, target] { std::filesystem::create_symlink(target, newFile); };
    }
    Make Folder() const {
        return [this] { std::filesystem::create_directory(newFile); };
    }
    Make Fifo() const {
        return [this] { mkfifo(newFile.c_str(), 0600); };
    }

    struct Made {
        std::filesystem::file_type kind;
        std::string bytes;
        std::filesystem::path target;
    };
    Made WhatIsThere(const std::filesystem::path& at) const {
        const auto kind = std::filesystem::symlink_status(at).type();
        return {kind, kind == std::filesystem::file_type::regular ? Contents(at) : "",
                kind == std::filesystem::file_type::symlink ? std::filesystem::read_symlink(at) : ""};
    }

    /// It went aside as it came, where the player is told, and nothing it leads to was touched.
    void ExpectSetAsideAsItCame(const PreferenceStore& store, const Made& made, const std::string& name) const {
        EXPECT_TRUE(Contents(other) == otherSave) << name << ": written through a link";
        EXPECT_FALSE(std::filesystem::exists(folder / "none")) << name << ": made through a link";
        ASSERT_TRUE(store.LogsSetAside()) << name;
        EXPECT_THAT(store.LogsSetAside()->string(), HasSubstr("save.db.damaged-")) << name;
        const Made aside = WhatIsThere(*store.LogsSetAside());
        EXPECT_EQ(aside.kind, made.kind) << name;
        EXPECT_TRUE(aside.bytes == made.bytes) << name;
        EXPECT_EQ(aside.target, made.target) << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(newFile))) << name;
    }

    void SetUp() override {
        EitherWayToTheFolder::SetUp();
        SaveOfAnotherGame(other);
        otherSave = Contents(other);
    }
    void TearDown() override {
        std::filesystem::remove(other);
        EitherWayToTheFolder::TearDown();
    }
    void Clear() const {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    const std::filesystem::path newFile = folder / "save.db.new";
    const std::filesystem::path other = folder.parent_path() / (folder.filename().string() + "-other.db");
    std::string otherSave;
};

/// At a start, only a new file that the game left whole for the save at the path, or for the one it set aside from
/// there, takes that save's place. Anything else at that name (a new file left for a save that has gone on since, a
/// copy of a save, a file of an earlier version, half a copy, a link, a folder, a FIFO) is set aside as it came, and
/// told, and the save is used. What holds no progress that the save does not goes untold: the game's own unfinished
/// new file, with its journal that holds nothing or before it made one, and the save itself under that name.
TEST_P(AtTheNewFilesName, OnlyTheGamesOwnNewFileForTheSaveThereTakesItsPlaceAtAStart) {
    const std::string leftForAnother = LeaveANewFileWhole(file, otherSave);
    Clear();
    NameMap<Value> saved;
    {
        PreferenceStore store(file);
        Fill(store, 3);
        ASSERT_TRUE(store.Save());
        saved = store.Entries();
    }
    const std::string save = Contents(file);
    const struct {
        const char* name;
        Make make;
        bool untold;
    } cases[] = {
        {"a new file left for a save that has gone on since", Write(leftForAnother), false},
        {"a new file left for a save that has gone on since, with the file it replaced set aside",
         [&] {
             Write(leftForAnother)();
             std::ofstream(folder / "save.db.damaged-1", std::ios::binary) << otherSave;
         },
         false},
        {"a copy of another save", Write(otherSave), false},
        {"a save of the version before",
         [&] {
             RunSql(newFile, kOurs + std::string("CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT "
                                                 "NULL); INSERT INTO generation VALUES (x'01', 1);"
                                                 "INSERT INTO entries VALUES ('gold', 5)"));
         },
         false},
        {"a save of an earlier version",
         [&] { RunSql(newFile, kOurs + std::string("INSERT INTO entries VALUES ('gold', 5)")); }, false},
        {"half a copy of a save", Write(save.substr(0, save.size() / 2)), false},
        {"an empty file, as the game leaves it before it makes the journal", Write(""), true},
        {"the save itself, linked at that name", [&] { std::filesystem::create_hard_link(file, newFile); }, true},
        {"a link to another save", LinkTo(other), false},
        {"a link to nothing", LinkTo(folder / "none"), false},
        {"a folder", Folder(), false},
        {"a FIFO", Fifo(), false},
        {"the game's own unfinished new file, with a journal that holds nothing",
         [&] {
             Write("")();
             std::ofstream(newFile.string() + "-journal", std::ios::binary) << std::string(512, '\0');
         },
         true},
    };
    alarm(20); // A start that reads a FIFO fails here rather than stopping the tests.
    for (const auto& each : cases) {
        Clear();
        std::ofstream(file, std::ios::binary) << save;
        each.make();
        const Made made = WhatIsThere(newFile);
        {
            const PreferenceStore store(file);
            EXPECT_TRUE(store.Entries() == saved) << each.name;
            EXPECT_FALSE(store.SetAsideFile()) << each.name;
            if (each.untold) {
                EXPECT_FALSE(store.LogsSetAside()) << each.name;
                for (const auto& left : Listing(folder))
                    EXPECT_THAT(left.string(), Not(AnyOf(HasSubstr(".new"), HasSubstr(".damaged-")))) << each.name;
            } else {
                ExpectSetAsideAsItCame(store, made, each.name);
            }
        }
        log.Take();
    }
    alarm(0);
}

/// While the game runs, nothing at the new file's name is written through or over: a link, a folder, a FIFO or a file
/// that the game did not leave there is set aside as it came, and told, and everything is written at the path. A new
/// file that the game left there itself, when the save could not be moved aside, is put in place once it can be.
TEST_P(AtTheNewFilesName, NothingThereIsWrittenThroughOrOverWhileTheGameRuns) {
    const struct {
        const char* name;
        Make make;
    } cases[] = {
        {"a link to another save", LinkTo(other)},
        {"a link to nothing", LinkTo(folder / "none")},
        {"a folder", Folder()},
        {"a FIFO", Fifo()},
        {"a copy of another save", Write(otherSave)},
    };
    alarm(20);
    for (const auto& each : cases) {
        Clear();
        PreferenceStore store(file);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        each.make();
        const Made made = WhatIsThere(newFile);
        std::filesystem::remove(file);
        store.Set("after", "the deletion");
        EXPECT_TRUE(store.Save()) << each.name;
        ExpectSetAsideAsItCame(store, made, each.name);
        const NameMap<Value> written = store.Entries();
        store.~PreferenceStore();
        new (&store) PreferenceStore(file);
        EXPECT_EQ(store.Entries(), written) << each.name;
        log.Take();
    }
    alarm(0);

    // What holds no progress that the save does not goes untold, the save itself under that name too, into which a
    // backup is copied here, which alone is set aside.
    const struct {
        const char* name;
        Make make;
    } untold[] = {
        {"an empty file", Write("")},
        {"the save itself, linked at that name", [&] { std::filesystem::create_hard_link(file, newFile); }},
    };
    for (const auto& each : untold) {
        Clear();
        PreferenceStore store(file);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        each.make();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << otherSave;
        store.Set("after", "the backup");
        EXPECT_TRUE(store.Save()) << each.name;
        EXPECT_FALSE(store.LogsSetAside()) << each.name;
        ASSERT_TRUE(store.SetAsideFile()) << each.name;
        EXPECT_TRUE(Contents(*store.SetAsideFile()) == otherSave) << each.name;
        for (const auto& left : Listing(folder))
            EXPECT_THAT(left.string(), Not(AnyOf(HasSubstr(".new"), HasSubstr(".damaged-2")))) << each.name;
        const NameMap<Value> written = store.Entries();
        store.~PreferenceStore();
        new (&store) PreferenceStore(file);
        EXPECT_EQ(store.Entries(), written) << each.name;
        log.Take();
    }

    // SQLite deletes a write-ahead log that it finds beside the empty file that it makes.
    for (const std::string companion : {"-wal", "-shm"}) {
        Clear();
        PreferenceStore store(file);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        const std::string stray = "not the game's " + companion;
        std::ofstream(newFile.string() + companion, std::ios::binary) << stray;
        std::filesystem::remove(file);
        EXPECT_TRUE(store.Save()) << companion;
        ASSERT_TRUE(store.LogsSetAside()) << companion;
        EXPECT_EQ(store.LogsSetAside()->string(), (folder / ("save.db.damaged-1" + companion)).string());
        EXPECT_TRUE(Contents(*store.LogsSetAside()) == stray) << companion;
        log.Take();
    }

    Clear();
    PreferenceStore store(file);
    Fill(store, 1);
    ASSERT_TRUE(store.Save());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << otherSave;
    kill_point::g_renamesRefused = 1;
    EXPECT_FALSE(store.Save());
    ASSERT_TRUE(store.LastFailure());
    EXPECT_EQ(store.LastFailure()->cause, WriteFailure::Cause::CannotSetAside);
    store.Set("after", "the refusal");
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.LogsSetAside());
    ASSERT_TRUE(store.SetAsideFile());
    EXPECT_TRUE(Contents(*store.SetAsideFile()) == otherSave);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db.damaged-2"));
    const NameMap<Value> written = store.Entries();
    store.~PreferenceStore();
    new (&store) PreferenceStore(file);
    EXPECT_EQ(store.Entries(), written);
    log.Take();
}

INSTANTIATE_TEST_SUITE_P(, ReplacingTheSave, ::testing::Bool(), EitherWayToTheFolder::Way);
INSTANTIATE_TEST_SUITE_P(, AtTheNewFilesName, ::testing::Bool(), EitherWayToTheFolder::Way);

} // namespace
} // namespace posy
