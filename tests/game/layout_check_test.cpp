#include "framework/ui/clearance.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "playtest/driver.h"
#include "playtest/layout_check.h"
#include "support/project_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace posy {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr char kHalfUnder[] = "ObjMenuTR/BtnSet lies half under LandScene/CanvasUI/LandSpeedUpForm";

/// The speed-up form over a plot, its panel lifted until its top edge runs across the middle of the Options button.
void LiftThePanelAcrossTheHud() {
    Object& panel = Locate("LandSpeedUpForm/ObjSpeedUpBtns");
    const Rect button = Locate("ObjMenuTR/BtnSet").WorldRect();
    const Rect drawn = DrawnBounds(panel);
    panel.SetWorldPosition(panel.WorldPosition() +
                           Vec2{button.Center().x - drawn.Center().x, button.Center().y - drawn.max.y});
}

TEST(LayoutCheck, APartOfTheHudHalfUnderAPopupIsAFaultOnlyWhileATapBesideThePopupGoesThrough) {
    struct Case {
        const char* what;
        bool passesOn;   ///< The backdrop hands presses to what lies beneath.
        bool isBlocking; ///< The blocker over it is shown, as while the popup opens.
        bool isFault;
    };
    const Case cases[] = {
        {"the backdrop passes touches on", true, false, true},
        {"the backdrop keeps them", false, false, false},
        {"the blocker keeps them", true, true, false},
    };
    Driver driver;
    driver.RunScript(ProjectFolder() / "tests/saves/garden.inc");
    driver.session.Start();
    driver.Execute("tap ObjLandItem6/BtnLand");
    driver.Execute("wait 0.8");
    LiftThePanelAcrossTheHud();
    for (const Case& each : cases) {
        Locate("LandSpeedUpForm/ImgStopTouch").Get<PassMouseEvent>().SetEnable(each.passesOn);
        Locate("LandSpeedUpForm/ImgStopTouch1").SetActive(each.isBlocking);
        const auto fault = Contains(HasSubstr(kHalfUnder));
        if (each.isFault)
            EXPECT_THAT(FindLayoutFaults(), fault) << each.what;
        else
            EXPECT_THAT(FindLayoutFaults(), Not(fault)) << each.what;
    }
}

} // namespace
} // namespace posy
