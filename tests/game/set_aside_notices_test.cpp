#include "support/save_play.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/core/context.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/scene/object.h"
#include "runtime/scene/stage.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace posy {
namespace {

using namespace save_play;
using testing::HasSubstr;

/// A file that the game cannot use is moved aside, and the player hears of it when the land first shows, with how
/// much of it the game goes on from: nothing of a letter, and all but a spoiled page of a save.
TEST(SaveNotices, AFileMovedAsideIsToldInTheGameWithWhatWasKept) {
    const auto folder = std::filesystem::temp_directory_path() / ("posy-notice-" + std::to_string(getpid()));
    const auto file = folder / "save.db";
    const auto spoilLastPage = [&] {
        const auto size = std::filesystem::file_size(file);
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(static_cast<std::streamoff>(size - 4096))
            << std::string(4096, '\x5a');
    };
    const auto writeALetter = [&](Driver&) {
        std::ofstream(file) << "Not a save at all, but a letter to grandmother.";
    };
    const struct {
        std::string locale;
        bool isSave;
        std::function<void(Driver&)> damage;
    } cases[] = {
        {"en", false, writeALetter},
        {"zh", false, writeALetter},
        {"en", true,
         [&](Driver& driver) {
             Do(driver, kSettled);
             Do(driver, "start");
             Do(driver, "quit");
             spoilLastPage();
         }},
    };
    for (const auto& each : cases) {
        std::filesystem::create_directories(folder);
        Driver driver;
        Do(driver, "store " + file.string());
        each.damage(driver);
        Do(driver, "locale " + each.locale);
        Do(driver, "start");
        Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
        const std::string notice = Do(driver, "text GameNoticeForm/ObjContent/TextNotice");
        EXPECT_THAT(notice, HasSubstr((folder / "save.db.damaged-1").string()));
        const std::size_t kept = Context::Env().store.EntriesKeptFromSetAsideFile();
        EXPECT_THAT(notice, HasSubstr(each.locale == "en" ? fmt::format("the {} saved entries", kept)
                                                          : fmt::format("的 {} 条记录", kept)));
        EXPECT_EQ(kept > 0, each.isSave) << notice;
        Do(driver, "wait 1");
        driver.Execute("shot " + Shots(fmt::format("moved-aside-{}{}.png", each.locale, each.isSave ? "-save" : "")));
        Do(driver, "log");
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

/// The save is deleted, its folder too, or a backup is copied into it or moved over it, while nothing changes in the
/// game: the next chance to save, or the quit, writes everything at the path, and the backup, moved aside as it came,
/// is told.
TEST(SaveNotices, WhatGoesOrChangesUnderAGameAtRestIsWrittenAgainAtTheNextChanceOrTheQuit) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-at-rest-{}", getpid());
    const auto file = folder / "save.db";
    std::string backup;
    const auto copyTheBackupIn = [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; };
    const auto moveTheBackupIn = [&] {
        std::ofstream(folder / "backup.db", std::ios::binary) << backup;
        std::filesystem::rename(folder / "backup.db", file);
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* chance;
        bool setAside;
    } cases[] = {
        {"the file deleted", [&] { std::filesystem::remove(file); }, "quit", false},
        {"the file deleted", [&] { std::filesystem::remove(file); }, "wait 31", false},
        {"the folder deleted", [&] { std::filesystem::remove_all(folder); }, "quit", false},
        {"a backup copied in", copyTheBackupIn, "quit", true},
        {"a backup copied in", copyTheBackupIn, "wait 31", true},
        {"a backup moved in", moveTheBackupIn, "quit", true},
        {"a backup moved in", moveTheBackupIn, "wait 31", true},
    };
    for (const auto& each : cases) {
        std::filesystem::remove_all(folder); // What the last case's game, closed after its folder went, wrote again.
        std::filesystem::create_directories(folder);
        // The backup is of a game before the last, which wrote many pages that this game has not written again.
        for (const bool last : {false, true}) {
            Driver earlier;
            StartAt(earlier, file);
            for (int i = 0; last && i < 100; ++i)
                SaveDataMgr::Inst().SetStringSaveData(SaveKey("Filler", i), std::string(500, 'x'));
            Do(earlier, "quit");
            if (!last)
                backup = ReadAll(file);
        }
        Driver driver;
        Do(driver, "store " + file.string());
        Do(driver, "start");
        Do(driver, "wait 31");
        const json entries = Do(driver, "entries");
        each.spoil();
        Do(driver, each.chance);
        const auto setAside = file.string() + ".damaged-1";
        if (each.setAside)
            EXPECT_TRUE(ReadAll(setAside) == backup) << each.name << ", then " << each.chance;
        if (each.setAside && std::string_view(each.chance) != "quit") { // Told in the game that goes on.
            EXPECT_EQ(Do(driver, "shown GameNoticeForm"), true) << each.name;
            EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(),
                        HasSubstr(setAside));
        }
        Do(driver, "log");
        Do(driver, "kill");
        json after = Do(driver, "entries");
        if (each.setAside) // Not yet seen, it is for the next start to tell.
            EXPECT_EQ(after.erase("DS_SetAsideAtQuit"), 1) << each.name << ", then " << each.chance;
        EXPECT_TRUE(WithoutTheMoment(after) == WithoutTheMoment(entries)) << each.name << ", then " << each.chance;
        std::filesystem::remove_all(folder);
    }
}

/// The log of a crash that does not continue from the save, here an older copy put back in its place, is moved aside,
/// and the player hears where it went.
TEST(SaveNotices, ALogThatDoesNotContinueFromTheSaveIsToldWhereItWent) {
    const auto folder = std::filesystem::temp_directory_path() / ("posy-notice-" + std::to_string(getpid()));
    const auto file = folder / "save.db";
    for (const std::string locale : {"en", "zh"}) {
        std::filesystem::create_directories(folder);
        const auto write = [&](const std::string& name, bool crash) {
            PreferenceStore store(file);
            store.Set("Kept", name);
            store.Save();
            if (crash) // Ended with the store open, as in a crash.
                _exit(0);
        };
        write("older", false);
        std::ifstream older(file, std::ios::binary);
        const std::string copy{std::istreambuf_iterator<char>(older), {}};
        write("newer", false);
        if (fork() == 0)
            write("crashed", true);
        wait(nullptr);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << copy;
        std::filesystem::remove(folder / "save.db.lock");
        Driver driver;
        Do(driver, "store " + file.string());
        Do(driver, "locale " + locale);
        Do(driver, "start");
        Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
        EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(),
                    HasSubstr((folder / "save.db.damaged-1-wal").string()));
        EXPECT_EQ(*Context::Env().store.Find("Kept"), PreferenceStore::Value("older"));
        Do(driver, "wait 1");
        driver.Execute("shot " + Shots("logs-moved-aside-" + locale + ".png"));
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

/// Plays on, changing many pages' worth of entries before each write during play, and tells each generation to `pipe`
/// once its write must have happened.
[[noreturn]] void PlayAndChangeForEver(const std::filesystem::path& file, int pipe) {
    Driver driver;
    Do(driver, "store " + file.string());
    Do(driver, kSettled);
    Do(driver, "start");
    for (std::int64_t generation = 1;; ++generation) {
        for (int i = 0; i < 100; ++i)
            SaveDataMgr::Inst().SetStringSaveData(SaveKey("Filler", i), fmt::format("{:500}", generation));
        SaveDataMgr::Inst().SetStringSaveData("Generation", std::to_string(generation));
        Do(driver, "wait 30.5");
        if (write(pipe, &generation, sizeof generation) <= 0)
            _exit(1);
    }
}

TEST(SaveNotices, AGameKilledAmidItsWritesDuringPlayLeavesTheOldOrTheNewState) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-killed-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto file = folder / "save.db";
    for (unsigned round = 0; round < 6; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
            PlayAndChangeForEver(file, ends[1]);
        close(ends[1]);
        std::int64_t told = 0;
        EXPECT_GT(read(ends[0], &told, sizeof told), 0);
        usleep(round * 7000);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        while (read(ends[0], &told, sizeof told) > 0) {
        }
        close(ends[0]);
        const PreferenceStore store(file);
        EXPECT_FALSE(store.SetAsideFile());
        const auto generation = std::stoll(std::get<std::string>(store.Entries().at("Generation")));
        EXPECT_THAT(generation, testing::AnyOf(told, told + 1));
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(store.Entries().at(SaveKey("Filler", i)),
                      PreferenceStore::Value(fmt::format("{:500}", generation)));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace posy
