#include "support/save_play.h"

#include "framework/data/save_data_mgr.h"
#include "game/assembly.h"
#include "runtime/core/context.h"
#include "runtime/host/store/preference_store.h"
#include "support/store_fixture.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <functional>
#include <map>
#include <vector>

// Each notice says what happened to the save: what went aside, why, and what the game goes on from.

namespace posy {
namespace {

using namespace save_play;

constexpr char kNotice[] = "text GameNoticeForm/ObjContent/TextNotice";
constexpr char kHeadline[] = "text GameNoticeForm/ObjContent/TextHeadline";

/// A save spoiled before the game opens it, or while it runs, from a backup of the same save, and how its notice
/// begins.
struct Spoiling {
    const char* name;
    bool whileRunning;
    std::function<void()> spoil;
    const char* headline;
};

std::vector<Spoiling> SpoilingsOf(const std::filesystem::path& file, const std::string& backup) {
    return {{"a letter in place of the save", false,
             [&file] { std::ofstream(file, std::ios::trunc) << "Dear grandmother,"; }, "Your save could not be used"},
            {"a backup copied in", true,
             [&file, &backup] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; },
             "Your save was changed by another program"}};
}

/// A game of the settled garden played to its quit at `file`, and what it left there.
std::string PlayedAndQuit(const std::filesystem::path& file) {
    Driver earlier;
    StartAt(earlier, file);
    Do(earlier, "quit");
    return ReadAll(file);
}

/// While the game runs, a file that goes aside takes nothing of the game with it, and the notice says so rather than
/// count what could be read from it: a backup copied over the save is told as changed by another program, and another
/// program's file moved over it as one that could not be used. One set aside by the quit is told at the next start,
/// once.
TEST(SaveNotices, AFileMovedAsideWhileTheGameRunsIsToldAsWhatHappenedWithNothingLost) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-went-aside-{}", getpid());
    const auto file = folder / "save.db";
    std::string backup;
    const auto copyTheBackupIn = [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; };
    const auto moveAnotherProgramsFileIn = [&] {
        store_test::RunSql(folder / "other.db", "CREATE TABLE scores (name, points)");
        std::filesystem::rename(folder / "other.db", file);
    };
    const std::map<std::string, std::string> allKept = {
        {"en", "It was moved, unchanged, to {}. Nothing of your game is lost: all that the game holds was written to a "
               "new save."},
        {"zh", "它已原样移到 {}。你的游戏一点也没有丢：游戏记着的一切都已写进一个新的存档。"},
    };
    const std::map<std::string, std::string> changed = {{"en", "Your save was changed by another program"},
                                                        {"zh", "你的存档被别的程序改动了"}};
    const std::map<std::string, std::string> unusable = {{"en", "Your save could not be used"},
                                                         {"zh", "你的存档无法使用"}};
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* chance;
        const std::map<std::string, std::string>& headline;
        const char* shot;
    } cases[] = {
        {"a backup copied in", copyTheBackupIn, "wait 31", changed, "changed"},
        {"another program's file moved in", moveAnotherProgramsFileIn, "wait 31", unusable, "unusable"},
        {"a backup copied in", copyTheBackupIn, "quit", changed, "changed-at-quit"},
    };
    for (const auto& each : cases)
        for (const std::string locale : {"en", "zh"}) {
            const std::string name = fmt::format("{}, then {}, in {}", each.name, each.chance, locale);
            std::filesystem::create_directories(folder);
            backup = PlayedAndQuit(file);
            PlayedAndQuit(file);
            Driver driver;
            Do(driver, "store " + file.string());
            Do(driver, "locale " + locale);
            Do(driver, "start");
            Do(driver, "wait 31");
            const json entries = Do(driver, "entries");
            each.spoil();
            Do(driver, each.chance);
            if (std::string_view(each.chance) == "quit") { // Told at the next start, from the save.
                json quit = Do(driver, "entries");
                EXPECT_THAT(quit["DS_SetAsideAtQuit"].get<std::string>(),
                            testing::AllOf(testing::StartsWith("2_"), testing::EndsWith("/save.db.damaged-1")));
                quit.erase("DS_SetAsideAtQuit");
                EXPECT_TRUE(WithoutTheMoment(quit) == WithoutTheMoment(entries)) << name;
                Do(driver, "start");
            }
            Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
            const std::string aside = (folder / "save.db.damaged-1").string();
            EXPECT_EQ(Do(driver, kHeadline), each.headline.at(locale)) << name;
            EXPECT_EQ(Do(driver, kNotice), fmt::format(fmt::runtime(allKept.at(locale)), aside)) << name;
            Do(driver, "wait 1");
            driver.Execute(fmt::format("shot {}", Shots(fmt::format("went-aside-{}-{}.png", each.shot, locale))));
            Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
            Do(driver, "log");
            Do(driver, "quit");
            const json afterwards = Do(driver, "entries");
            EXPECT_FALSE(afterwards.contains("DS_SetAsideAtQuit")) << name;
            if (std::string_view(each.chance) != "quit")
                EXPECT_TRUE(WithoutTheMoment(afterwards) == WithoutTheMoment(entries)) << name;
            Do(driver, "start");
            Do(driver, "wait 3");
            EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false) << name << ": it is told once";
            Do(driver, "kill");
            std::filesystem::remove_all(folder);
        }
}

/// A game quit before it is played, where only the store's closing writes, keeps for the next start what went aside
/// untold: a save that could not be used, found by the start, quit while the game loads, and a backup copied over the
/// save while the title shows, quit from the title.
TEST(SaveNotices, WhatWentAsideBeforeTheGameWasPlayedIsToldAtTheNextStart) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-before-play-{}", getpid());
    const auto file = folder / "save.db";
    std::string backup;
    for (const Spoiling& each : SpoilingsOf(file, backup)) {
        std::filesystem::create_directories(folder);
        backup = PlayedAndQuit(file);
        PlayedAndQuit(file);
        Driver driver;
        Do(driver, "store " + file.string());
        if (!each.whileRunning)
            each.spoil();
        Do(driver, "launch");
        Do(driver, each.whileRunning ? "until reachable BtnStart = true" : "wait 1");
        if (each.whileRunning)
            each.spoil();
        Do(driver, "quit");
        Do(driver, "start");
        EXPECT_NO_THROW(Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true")) << each.name;
        EXPECT_EQ(Do(driver, kHeadline), each.headline) << each.name;
        EXPECT_THAT(Do(driver, kNotice).get<std::string>(), testing::HasSubstr((folder / "save.db.damaged-1").string()))
            << each.name;
        Do(driver, "log");
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

/// The box of a second copy speaks the system's language, as the game does until the player picks one, though the
/// tables are not read yet and the player's choice is in the save; any other refusal says it in its own words.
TEST(SaveNotices, ASecondCopysBoxSpeaksTheSystemsLanguage) {
    const AlreadyRunning running("/home/player/.local/share/posy-lane/save.db");
    EXPECT_EQ(kDesktopApp.toldInABox(running, "zh"),
              "游戏已经在运行了：/home/player/.local/share/posy-lane/save.db 正在使用中。");
    for (const char* other : {"en", "C", "fr"})
        EXPECT_EQ(kDesktopApp.toldInABox(running, other), running.what()) << other;
    EXPECT_EQ(kDesktopApp.toldInABox(StoreUnavailable("Cannot open /home/player/.local/share"), "zh"), "");
}

/// A write that cannot move a changed file aside, as its disk takes no new file either, says so, and not that the disk
/// reports an error. A file with a log put in the save's place needs no room in a full temporary folder to be judged:
/// it goes aside as it came, and nothing is lost.
TEST(SaveNotices, AWriteThatCannotMoveAFileAsideOrCheckItIsToldAsSuch) {
    const struct {
        std::string locale;
        bool temporaryFull;
        const char* text;
    } cases[] = {
        {"en", false,
         "The game cannot write to {}: the file or its folder does not allow writing. All you do is kept while the "
         "game stays open, and it tries to save again every minute."},
        {"zh", false,
         "游戏无法写入 {}：这个文件或它的文件夹不允许写入。游戏开着时，你做的一切都还在，它每分钟会再试一次保存。"},
        {"en", true,
         "It was moved, unchanged, to {}.damaged-1. Nothing of your game is lost: all that the game holds was written "
         "to a new save."},
        {"zh", true, "它已原样移到 {}.damaged-1。你的游戏一点也没有丢：游戏记着的一切都已写进一个新的存档。"},
    };
    for (const auto& each : cases) {
        ScratchDisk disk(2 << 20);
        if (!disk.IsMounted())
            GTEST_SKIP() << "This machine lets no test mount a disk.";
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-not-aside-{}", getpid());
        std::filesystem::create_directories(folder);
        const auto file = each.temporaryFull ? folder / "save.db" : disk.Folder() / "save.db";
        const std::string backup = PlayedAndQuit(file);
        Driver driver;
        Do(driver, "store " + file.string());
        Do(driver, "locale " + each.locale);
        Do(driver, "start");
        Do(driver, "wait 31");
        if (each.temporaryFull) { // Another save of ours, with the log of its crash, put in place of this one.
            store_test::LeaveALog([&] {
                PreferenceStore other(folder / "other.db");
                other.Set("Other", "x");
                other.Save();
                _exit(0);
            });
            for (const std::string log : {"", "-wal"})
                std::filesystem::rename(folder / ("other.db" + log), folder / ("save.db" + log));
            setenv("TMPDIR", disk.Folder().c_str(), 1);
            disk.Fill();
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << backup;
            disk.SetReadOnlyForNewOpenings(true);
        }
        SaveDataMgr::Inst().SetIntSaveData("DS_MusicState", 0);
        Do(driver, "wait 31");
        unsetenv("TMPDIR");
        EXPECT_EQ(Do(driver, kNotice), fmt::format(fmt::runtime(each.text), file.string())) << each.locale;
        Do(driver, "wait 1");
        driver.Execute(fmt::format(
            "shot {}",
            Shots(fmt::format("not-aside-{}-{}.png", each.temporaryFull ? "no-room" : "cannot-move", each.locale))));
        Do(driver, "log");
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace posy

namespace posy {
namespace {

using namespace save_play;

/// Whatever ends the run before the player sees what went aside, here a kill, the next start tells it, and every
/// start after until its notice has been closed once: a save that could not be used, found by the start and killed
/// at the title, and a backup copied over the save while the game runs, killed with its notice showing.
TEST(SaveNotices, WhatWentAsideIsToldAtEachStartUntilItsNoticeIsSeen) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-until-seen-{}", getpid());
    const auto file = folder / "save.db";
    std::string backup;
    for (const Spoiling& each : SpoilingsOf(file, backup)) {
        std::filesystem::create_directories(folder);
        backup = PlayedAndQuit(file);
        PlayedAndQuit(file);
        Driver driver;
        Do(driver, "store " + file.string());
        if (each.whileRunning) {
            Do(driver, "start");
            Do(driver, "wait 31");
            each.spoil();
            Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
        } else {
            each.spoil();
            Do(driver, "launch");
            Do(driver, "until reachable BtnStart = true");
        }
        Do(driver, "kill");
        for (int start = 0; start < 2; ++start) {
            Do(driver, "start");
            EXPECT_NO_THROW(Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true")) << each.name;
            EXPECT_EQ(Do(driver, kHeadline), each.headline) << each.name;
            EXPECT_THAT(Do(driver, kNotice).get<std::string>(),
                        testing::HasSubstr((folder / "save.db.damaged-1").string()))
                << each.name;
            Do(driver, "kill");
        }
        Do(driver, "start");
        Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
        Do(driver, "tap GameNoticeForm/ObjContent/BtnExit");
        Do(driver, "kill");
        Do(driver, "start");
        Do(driver, "wait 3");
        EXPECT_EQ(Do(driver, "shown GameNoticeForm"), false) << each.name << ": it is told until it is seen";
        Do(driver, "log");
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace posy
