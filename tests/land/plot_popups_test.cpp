#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/ui/form_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/screens/forms/land_harvest_form.h"
#include "land/screens/land_scene_buildings.h"
#include "playtest/driver.h"
#include "playtest/layout_check.h"
#include "runtime/scene/stage.h"
#include "support/project_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace posy {
namespace {

using ::testing::IsEmpty;

constexpr const char* kScreens[] = {"540 960", "720 960", "540 1260"};

/// A popup, and how every plot is saved so that it may open over any of them.
struct Popup {
    const char* form;
    const char* plot;
    const char* timer; ///< The regrowth's entry, or null.
};

constexpr Popup kSeedPicker{"FormName_LandSeedSelForm", "0_1_0_0_0", nullptr};
constexpr Popup kSpeedUp{"FormName_LandSpeedUpForm", "0_1_3_130011_1", "3725_2031-03-10-12-00-00"};
constexpr Popup kHarvest{"FormName_LandHarvestForm", "0_1_4_130011_0", nullptr};

/// Long enough for the longest pan and for the panel to grow.
constexpr float kPanSeconds = 1.2f;
/// How far below the top of the screen a plot stands when the player has scrolled it to the edge.
constexpr float kBelowTheTop = 60;

/// The game on a screen of one shape, with every plot open and saved for `popup`.
struct Garden {
    Garden(const char* screen, const Popup& popup) {
        driver.Execute(fmt::format("screen {}", screen));
        driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
        for (int tag = 1; tag <= CommonMgr::TotalLandItemCount; ++tag) {
            const int landId = CommonMgr::FirstLandItemId + tag - 1;
            driver.Execute(fmt::format("set-string DS_LandItemData{} {}", landId, popup.plot));
            if (popup.timer)
                driver.Execute(
                    fmt::format("set-string DS_TimerDataDate_LandTimerItem{}_{} {}", tag, landId, popup.timer));
        }
        driver.session.Start();
    }

    static Object& PlotOf(int landId) { return LandItemMgr::Inst().GetLandItem(landId)->GetLandObj(); }

    /// Opens the popup, and then the back key closes it again. Gives what was wrong while it was open.
    std::vector<std::string> FaultsOfPopup(const std::function<void()>& open) {
        open();
        driver.Execute(fmt::format("wait {}", kPanSeconds));
        EXPECT_TRUE(FormMgr::Inst().IsShowForm());
        std::vector<std::string> faults = FindLayoutFaults();
        driver.Execute("back");
        driver.Execute("wait 0.5");
        EXPECT_FALSE(FormMgr::Inst().IsShowForm());
        return faults;
    }

    Driver driver;
};

TEST(PlotPopups, EachPartOfTheHudLiesWhollyUnderThePopupOfAnyPlotOrClearOfItOnEveryScreen) {
    for (const char* screen : kScreens) {
        for (const Popup* popup : {&kSeedPicker, &kSpeedUp}) {
            Garden garden(screen, *popup);
            for (int landId = CommonMgr::FirstLandItemId; landId <= CommonMgr::FinalLandItemId; ++landId) {
                const auto open = [&] { garden.driver.Execute(fmt::format("form {} {}", popup->form, landId)); };
                EXPECT_THAT(garden.FaultsOfPopup(open), IsEmpty())
                    << popup->form << " of " << landId << " on " << screen;
            }
        }
    }
}

TEST(PlotPopups, TheHarvestOfAPlotAtTheTopOfTheScreenLeavesEachPartOfTheHudWhollyUnderItOrClearOnEveryScreen) {
    for (const char* screen : kScreens) {
        Garden garden(screen, kHarvest);
        const float top = Stage::Inst().Root().WorldRect().max.y;
        for (int landId = CommonMgr::FirstLandItemId; landId <= CommonMgr::FinalLandItemId; ++landId) {
            auto& map = *UIMgr::Shared<LandSceneBuildings>();
            const Vec2 plot = Garden::PlotOf(landId).WorldPosition();
            map.MoveBy({map.ShiftToCenter(plot).x, top - kBelowTheTop - plot.y});
            garden.driver.Execute(fmt::format("wait {}", kPanSeconds));
            const auto open = [&] { LandHarvestForm::ShowAt(Garden::PlotOf(landId).WorldPosition()); };
            EXPECT_THAT(garden.FaultsOfPopup(open), IsEmpty()) << kHarvest.form << " of " << landId << " on " << screen;
        }
    }
}

} // namespace
} // namespace posy
