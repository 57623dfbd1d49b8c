// The saves that the scripts start from, each a real game: whatever the game wrote, it must read back.
#include "playtest/driver.h"
#include "support/project_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace posy {
namespace {

TEST(SavedGames, EachComesBackWholeAfterARestartDaysAwayAMidnightAndAClockSetBack) {
    // The saves are of March 2031.
    const char* const comebacks[] = {"away 60", "away 259200", "pause 86400", "clock 2031-01-01 08:00:00"};
    for (const char* save :
         {"new", "unguided", "settled", "garden", "greenhouse", "orders", "favour_done", "middle", "late"}) {
        Driver driver;
        driver.RunScript(ProjectFolder() / "tests/saves" / (std::string(save) + ".inc"));
        driver.Execute("start");
        for (const char* comeback : comebacks) {
            const bool quits = !std::string_view(comeback).starts_with("pause");
            if (quits)
                driver.Execute("quit");
            driver.Execute(comeback);
            if (quits)
                driver.Execute("start");
            driver.Execute("wait 2");
            EXPECT_EQ(driver.Execute("rejected").dump(), "[]") << save << " after " << comeback;
            EXPECT_EQ(driver.Execute("log").dump(), "[]") << save << " after " << comeback;
        }
    }
}

} // namespace
} // namespace posy
