#include "support/store_fixture.h"

#include "runtime/kill_point.h"

namespace posy {
namespace {

using namespace store_test;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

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
/// that the game did not leave there is set aside as it came, and told, and everything is written at the path. What
/// holds no progress that the save does not goes untold: an empty file, and the save itself under that name, into
/// which a backup is copied here, which alone goes aside. A new file that the game left there itself, when the save
/// could not be moved aside, is put in place once it can be.
TEST_P(AtTheNewFilesName, NothingThereIsWrittenThroughOrOverWhileTheGameRuns) {
    const Make deleteTheSave = [this] { std::filesystem::remove(file); };
    const Make copyABackupOver = [this] { std::ofstream(file, std::ios::binary | std::ios::trunc) << otherSave; };
    const struct {
        const char* name;
        Make make;
        Make change;
        bool untold;
    } cases[] = {
        {"a link to another save", LinkTo(other), deleteTheSave, false},
        {"a link to nothing", LinkTo(folder / "none"), deleteTheSave, false},
        {"a folder", Folder(), deleteTheSave, false},
        {"a FIFO", Fifo(), deleteTheSave, false},
        {"a copy of another save", Write(otherSave), deleteTheSave, false},
        {"an empty file", Write(""), copyABackupOver, true},
        {"the save itself, linked at that name", [this] { std::filesystem::create_hard_link(file, newFile); },
         copyABackupOver, true},
    };
    alarm(20);
    for (const auto& each : cases) {
        Clear();
        PreferenceStore store(file);
        Fill(store, 1);
        ASSERT_TRUE(store.Save());
        each.make();
        const Made made = WhatIsThere(newFile);
        each.change();
        store.Set("after", "the change");
        EXPECT_TRUE(store.Save()) << each.name;
        if (each.untold) {
            EXPECT_FALSE(store.LogsSetAside()) << each.name;
            ASSERT_TRUE(store.SetAsideFile()) << each.name;
            EXPECT_TRUE(Contents(*store.SetAsideFile()) == otherSave) << each.name;
            for (const auto& left : Listing(folder))
                EXPECT_THAT(left.string(), Not(AnyOf(HasSubstr(".new"), HasSubstr(".damaged-2")))) << each.name;
        } else {
            ExpectSetAsideAsItCame(store, made, each.name);
        }
        const NameMap<Value> written = store.Entries();
        store.~PreferenceStore();
        new (&store) PreferenceStore(file);
        EXPECT_EQ(store.Entries(), written) << each.name;
        log.Take();
    }
    alarm(0);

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

INSTANTIATE_TEST_SUITE_P(, AtTheNewFilesName, ::testing::Bool(), EitherWayToTheFolder::Way);

} // namespace
} // namespace posy
