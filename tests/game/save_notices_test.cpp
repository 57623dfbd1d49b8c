#include "framework/app/ui_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "playtest/driver.h"
#include "runtime/core/context.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/scene/object.h"
#include "runtime/scene/stage.h"
#include "support/project_folder.h"
#include "support/scratch_disk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace posy {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::string kSettled = "include " + (ProjectFolder() / "tests/saves/settled.inc").string();

json Do(Driver& driver, const std::string& command) {
    return driver.Execute(command);
}

std::string Shots(const std::string& name) {
    std::filesystem::create_directories(ProjectFolder() / "build/shots/notices");
    return (ProjectFolder() / "build/shots/notices" / name).string();
}

std::string SaveOn(const ScratchDisk& disk) {
    return (disk.Folder() / "save.db").string();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The entries but the moment of the last write, which each write records.
json WithoutTheMoment(json entries) {
    entries.erase("DS_TimeZoneData");
    return entries;
}

/// Starts the settled garden with its save at `file`.
void StartAt(Driver& driver, const std::filesystem::path& file) {
    Do(driver, "store " + file.string());
    Do(driver, kSettled);
    Do(driver, "start");
}

/// Starts the settled garden with its save on `disk`.
void StartOn(Driver& driver, const ScratchDisk& disk, const std::string& locale = "en") {
    Do(driver, "store " + SaveOn(disk));
    Do(driver, kSettled);
    Do(driver, "locale " + locale);
    Do(driver, "start");
}

/// A write on a full disk is told at once, every change waits in memory, the retry a minute later lands and says so,
/// and nothing of the session is lost.
TEST(SaveNotices, AFullDiskIsToldAndEveryChangeIsWrittenOnceThereIsRoom) {
    for (const std::string locale : {"en", "zh"}) {
        ScratchDisk disk(2 << 20);
        if (!disk.IsMounted())
            GTEST_SKIP() << "This machine lets no test mount a disk.";
        Driver driver;
        StartOn(driver, disk, locale);
        Do(driver, "until shown GameNoticeForm = false");
        disk.Fill();
        Do(driver, "form GameSetForm");
        Do(driver, "wait 1");
        Do(driver, "tap GameSetForm/ObjContent/BtnMusic1");
        Do(driver, "tap GameSetForm/ObjContent/BtnExit");
        const json music = Do(driver, "entry DS_MusicState");
        Do(driver, "wait 31");
        EXPECT_EQ(Do(driver, "shown GameNoticeForm"), true) << locale;
        EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(),
                    HasSubstr(SaveOn(disk)));
        EXPECT_THAT(Do(driver, "log").dump(), HasSubstr("Could not save"));
        driver.Execute("shot " + Shots("not-kept-" + locale + ".png"));
        Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
        disk.Free();
        Do(driver, "wait 61");
        EXPECT_EQ(Do(driver, "log"), json::array()) << "The retry a minute later lands.";
        Do(driver, "kill");
        EXPECT_EQ(Do(driver, "entry DS_MusicState"), music) << locale;
    }
}

/// A save path that a folder has taken over: the notice reads whole in the player's language, and the store's own
/// English words go only to the log.
TEST(SaveNotices, AWriteThatFailsIsToldInThePlayersOwnWords) {
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"en",
         "The game cannot write to {}: what is there is no longer a file. All you do is kept while the game stays "
         "open, and it tries to save again every minute."},
        {"zh", "游戏无法写入 {}：那里已经不是一个文件了。游戏开着时，你做的一切都还在，它每分钟会再试一次保存。"},
    };
    for (const auto& each : cases) {
        Driver driver;
        Do(driver, kSettled);
        Do(driver, fmt::format("locale {}", each.locale));
        Do(driver, "start");
        Do(driver, "store-folder");
        Do(driver, "wait 31");
        EXPECT_THAT(Do(driver, "log").dump(), HasSubstr("it is not a file."));
        const std::string file = Context::Env().store.File().string();
        EXPECT_EQ(Do(driver, "text GameNoticeForm/ObjContent/TextNotice"), fmt::format(fmt::runtime(each.text), file));
        Do(driver, "kill");
    }
}

/// A notice that waits behind the language form reads in the language that the player then picks, once the garden
/// has been drawn again. One that the garden takes away with it before it is closed shows again in the next, and a
/// notice closed is gone.
TEST(SaveNotices, ANoticeWaitingWhileThePlayerChangesTheLanguageReadsInTheNewOne) {
    Driver driver;
    Do(driver, kSettled);
    Do(driver, "start");
    Do(driver, "form GameLanguageSelForm");
    Do(driver, "wait 1");
    Do(driver, "store-folder");
    Do(driver, "wait 31");
    Do(driver, "log");
    EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false);
    Do(driver, "tap ImgLanguSelBg1/BtnSel");
    Do(driver, "until reachable GameNoticeForm/ObjContent/BtnExit = true");
    EXPECT_EQ(Do(driver, "text GameNoticeForm/ObjContent/Ribbon/TextTitle"), "未能保存");
    Do(driver, "scene Scenes/LandScene");
    Do(driver, "until reachable GameNoticeForm/ObjContent/BtnExit = true");
    EXPECT_EQ(Do(driver, "text GameNoticeForm/ObjContent/Ribbon/TextTitle"), "未能保存");
    Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
    Do(driver, "wait 2");
    EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false) << "It shows once.";
    Do(driver, "log");
    Do(driver, "kill");
}

/// A folder deleted under the game that cannot be made again (here, a file stands where the folders were) is told as
/// such, and not as a folder that allows no writing.
TEST(SaveNotices, AFolderDeletedThatCannotBeMadeAgainIsToldAsSuch) {
    for (const std::string locale : {"en", "zh"}) {
        const auto above = std::filesystem::temp_directory_path() / fmt::format("posy-folder-gone-{}", getpid());
        const auto file = above / "posy-lane" / "save.db";
        std::filesystem::create_directories(file.parent_path());
        Driver driver;
        Do(driver, "store " + file.string());
        Do(driver, kSettled);
        Do(driver, "locale " + locale);
        Do(driver, "start");
        Do(driver, "until shown GameNoticeForm = false");
        std::filesystem::remove_all(above);
        std::ofstream(above) << "A file where the folders were.";
        Do(driver, "wait 31");
        EXPECT_EQ(Do(driver, "shown GameNoticeForm"), true) << locale;
        EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(),
                    HasSubstr(locale == "en" ? "its folder was deleted" : "它的文件夹已被删除"));
        driver.Execute("shot " + Shots("folder-gone-" + locale + ".png"));
        EXPECT_THAT(Do(driver, "log").dump(), HasSubstr("Could not save"));
        Do(driver, "kill");
        std::filesystem::remove(above);
    }
}

/// On the island too, a write that fails is told at once, and the back key closes the notice before the island.
TEST(SaveNotices, TheIslandTellsOfAWriteThatFails) {
    ScratchDisk disk(2 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "This machine lets no test mount a disk.";
    Driver driver;
    StartOn(driver, disk);
    Do(driver, "scene Scenes/ModelFindMapScene");
    Do(driver, "wait 3");
    disk.Fill();
    SaveDataMgr::Inst().SetIntSaveData("DS_MusicState", 0);
    Do(driver, "wait 31");
    EXPECT_EQ(Do(driver, "shown ModelFindMapScene/CanvasUI/GameNoticeForm"), true);
    EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(), HasSubstr(SaveOn(disk)));
    Do(driver, "back");
    Do(driver, "wait 1");
    EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false) << "The back key closes the notice first.";
    EXPECT_EQ(Do(driver, "shown ModelFindMapScene"), true);
    Do(driver, "log");
    Do(driver, "kill");
}

/// A quit whose write fails keeps the window open, and the player, who asked to leave, is told why at once: over a
/// step of the lesson, and over the seed picker that the lesson opened. Closing the notice gives the lesson back.
TEST(SaveNotices, AQuitThatCannotSaveSaysSoAtOnceWhateverHoldsTheScreen) {
    const struct {
        const char* name;
        std::vector<std::string> reach;
    } cases[] = {
        {"lesson-step", {"follow-guide 99999"}},
        {"seed-picker",
         {"follow-guide 99999", "tap SprogGuideForm/BtnShowHole", "wait 1.5", "tap ObjLandItem2/BtnLand", "wait 1.5",
          "expect shown LandSeedSelForm = true"}},
    };
    for (const auto& each : cases) {
        Driver driver;
        Do(driver, "start");
        for (const std::string& command : each.reach)
            Do(driver, command);
        const json lessonButtons = Do(driver, "buttons");
        Do(driver, "store-folder");
        Stage::Inst().Quit();
        Do(driver, "wait 1");
        EXPECT_EQ(Do(driver, "text GameNoticeForm/ObjContent/TextHeadline"), "Your progress could not be saved")
            << each.name;
        EXPECT_EQ(Do(driver, "reachable GameNoticeForm/ObjContent/BtnExit"), true) << each.name;
        driver.Execute(fmt::format("shot {}", Shots(fmt::format("quit-in-{}.png", each.name))));
        driver.Execute("tap GameNoticeForm/ObjContent/BtnExit");
        Do(driver, "wait 1");
        EXPECT_EQ(Do(driver, "buttons"), lessonButtons) << each.name;
        Do(driver, "log");
        Do(driver, "kill");
    }
}

/// Over a notice that shows already, the quit's comes in front, and the one before follows it once it is closed; then
/// neither stands in the way of the back key or over the other forms.
TEST(SaveNotices, AQuitThatCannotSaveIsToldOverTheNoticeBeforeItWhichThenFollows) {
    Driver driver;
    Do(driver, kSettled);
    Do(driver, "start");
    const std::string front(UIMgr::Inst().GetFrontShowUIName());
    Do(driver, "store-folder");
    Do(driver, "wait 31");
    Do(driver, "log");
    Do(driver, "until reachable GameNoticeForm/ObjContent/BtnExit = true");
    Stage::Inst().Quit();
    Do(driver, "wait 1");
    EXPECT_EQ(Do(driver, "text GameNoticeForm/ObjContent/TextHeadline"), "Your progress could not be saved");
    Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
    Do(driver, R"(until text GameNoticeForm/ObjContent/TextHeadline = "Your progress is not being kept")");
    Do(driver, "wait 0.6");
    Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
    Do(driver, "wait 1");
    EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false);
    EXPECT_EQ(UIMgr::Inst().GetFrontShowUIName(), front);
    EXPECT_FALSE(FormMgr::Inst().GetForm(FormNames::FormName_GameNoticeForm)->GetFormObj().IsRaised())
        << "Once closed, it lies among the forms again.";
    Do(driver, "log");
    Do(driver, "kill");
}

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

/// The save is deleted, its folder too, or a backup is copied into it, while nothing changes in the game: the next
/// chance to save, or the quit, writes everything at the path, and a file moved aside is told.
TEST(SaveNotices, WhatGoesOrChangesUnderAGameAtRestIsWrittenAgainAtTheNextChanceOrTheQuit) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-at-rest-{}", getpid());
    const auto file = folder / "save.db";
    std::string backup;
    const auto copyTheBackupIn = [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; };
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
    };
    for (const auto& each : cases) {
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
        EXPECT_TRUE(WithoutTheMoment(Do(driver, "entries")) == WithoutTheMoment(entries))
            << each.name << ", then " << each.chance;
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
