#include "playtest/driver.h"
#include "support/project_folder.h"
#include "support/scratch_disk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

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

/// A write on a full disk is told at once, every change waits in memory, the retry a minute later lands and says so,
/// and nothing of the session is lost.
TEST(SaveNotices, AFullDiskIsToldAndEveryChangeIsWrittenOnceThereIsRoom) {
    for (const std::string locale : {"en", "zh"}) {
        ScratchDisk disk(2 << 20);
        if (!disk.IsMounted())
            GTEST_SKIP() << "This machine lets no test mount a disk.";
        Driver driver;
        Do(driver, "store " + (disk.Folder() / "save.db").string());
        Do(driver, kSettled);
        Do(driver, "locale " + locale);
        Do(driver, "start");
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
                    HasSubstr((disk.Folder() / "save.db").string()));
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

/// A file that the game cannot use is moved aside, and the player hears of it when the land first shows.
TEST(SaveNotices, AFileMovedAsideIsToldInTheGame) {
    for (const std::string locale : {"en", "zh"}) {
        const auto folder = std::filesystem::temp_directory_path() / ("posy-notice-" + locale);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "save.db") << "Not a save at all, but a letter to grandmother.";
        Driver driver;
        Do(driver, "store " + (folder / "save.db").string());
        Do(driver, "locale " + locale);
        Do(driver, "start");
        Do(driver, "until shown GameNoticeForm/ObjContent/TextNotice = true");
        EXPECT_THAT(Do(driver, "text GameNoticeForm/ObjContent/TextNotice").get<std::string>(),
                    HasSubstr((folder / "save.db.damaged-1").string()));
        Do(driver, "wait 1");
        driver.Execute("shot " + Shots("moved-aside-" + locale + ".png"));
        Do(driver, "log");
        Do(driver, "kill");
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace posy
