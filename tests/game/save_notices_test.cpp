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

} // namespace
} // namespace posy
