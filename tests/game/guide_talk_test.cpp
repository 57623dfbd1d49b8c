/*
 * Measures the guide's speech bubble against the HUD behind it. The fixture prepares a save and a
 * screen size, gives the guide a table of a single step and follows it until the bubble is up. The
 * test then compares the rectangle that the bubble draws with those that the menus draw. A
 * separate test covers a talk over a popup, where the bubble stays on its anchor.
 */
#include "framework/app/ui_mgr.h"
#include "framework/ui/clearance.h"
#include "framework/ui/form_mgr.h"
#include "hud/menus/obj_menues.h"
#include "playtest/driver.h"
#include "playtest/guide_follower.h"
#include "support/project_folder.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/screens/guide/sprog_guide_form.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace posy {
namespace {

struct Shape {
    int width, height;
};

/// Gran talks at the top, the centre and the bottom of each shape of screen, with three task cards at the bottom left.
class GuideTalk : public testing::TestWithParam<std::tuple<Shape, int>> {
protected:
    void SetUp() override {
        const auto [shape, place] = GetParam();
        m_driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
        // Tasks and screen size are set before the start, so that the menus are built with these
        // cards and for this shape.
        for (const char* command :
             {"set-int DS_TaskItemState1004 0", "set-int DS_TaskItemState1005 1", "set-int DS_TaskItemState1008 1"})
            m_driver.Execute(command);
        m_driver.Execute(fmt::format("screen {} {}", shape.width, shape.height));
        m_driver.session.Start();

        SprogGuideData talk;
        talk.ID = 90001;
        talk.GuideTypeId = 900;
        talk.GuideStrenthType = GuideStrength::Strong;
        talk.TriggerType = GuideTrigger::PlotOver;
        // The trigger is a story with the step's own id, which is what OnPlotOverCall reports
        // below. No target is named, so the step is all talk.
        talk.TriggerObjectId = talk.ID;
        talk.SceneType = 4;
        talk.GuideDescPos = place;
        talk.GuideDescEn = "Four lines of talk, dear, so that the bubble is as tall as it gets: the task cards at the "
                           "bottom left and every other part of the menus stay where they are.";
        SprogGuideConfigMgr::Inst().SetSprogGuideDataList({talk});
        SprogGuideMgr::Inst().OnPlotOverCall(talk.ID);
        GuideFollower player(m_driver.session);
        // Stops when the guide is waiting for the player, so that the tests measure a bubble that
        // is already up.
        player.FollowUntil(&GuideFollower::IsGuideWaiting);
    }

    Driver m_driver;
};

/// Whether `part` lies wholly under `talk`, or has nothing in common with it.
bool IsWhollyUnderOrClear(const Rect& talk, const Rect& part) {
    // Rectangles that merely share an edge count as clear. At equal heights, with a talk from 0 to
    // 100 across, a part from 100 to 120 shares no width and passes, while one from 90 to 120
    // shares 10, is not contained and fails.
    const Rect shared = talk.Intersection(part);
    const bool apart = shared.Size().x <= 0 || shared.Size().y <= 0;
    return apart || (talk.Contains(part.min) && talk.Contains(part.max));
}

TEST_P(GuideTalk, LeavesEachPartOfTheHudWhollyUnderItOrClearOfIt) {
    auto* guide = dynamic_cast<SprogGuideForm*>(FormMgr::Inst().GetSprogGuideForm());
    ASSERT_NE(guide, nullptr);
    const Object& bubble = guide->Obj().Child("ObjSprogGuideDialog/ImgDialogBg");
    ASSERT_TRUE(bubble.IsActiveInTree());
    const Rect talk = DrawnBounds(bubble);
    const Rect screen = UIMgr::Inst().CurShowSceneObj->Child("CanvasUI").WorldRect();
    EXPECT_TRUE(screen.Contains(talk.min) && screen.Contains(talk.max));

    Object& hud = UIMgr::Shared<ObjMenues>()->Obj();
    // Makes sure that the cards are there, as the loop below would pass more easily without them.
    ASSERT_TRUE(hud.Find("ObjMenuBL/MainTaskShow/MainTaskBtn1004"));
    for (const Rect& part : DrawnRects(hud)) {
        EXPECT_TRUE(IsWhollyUnderOrClear(talk, part))
            << "the HUD's part from (" << part.min.x << ", " << part.min.y << ") to (" << part.max.x << ", "
            << part.max.y << ") lies half under the talk";
    }
}

TEST(GuideTalkOverAPopup, KeepsItsPlaceWhereThePopupDimsTheHud) {
    Driver driver;
    driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
    driver.Execute("set-string DS_TriggerSprogGuideIdList 10701");
    driver.session.Start();
    GuideFollower(driver.session).FollowTo(10703);
    ASSERT_TRUE(FormMgr::Inst().IsShowForm());
    auto* guide = dynamic_cast<SprogGuideForm*>(FormMgr::Inst().GetSprogGuideForm());
    ASSERT_NE(guide, nullptr);
    Object& dialog = guide->Obj().Child("ObjSprogGuideDialog");
    // Equal positions mean that the bubble sits right on its top anchor and was not shifted for
    // the HUD's sake.
    EXPECT_EQ(dialog.Child("ImgDialogBg").Position(), dialog.Child("ObjTop").Position());
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Shape, int>>& test) {
    const auto [shape, place] = test.param;
    constexpr const char* kPlaces[] = {"Top", "Centre", "Bottom"};
    // Places start at 5, so 5 gives index 0 and a screen of 540 by 960 is named "540x960Top". A
    // place outside 5 to 7 has no name in the array and needs one added first.
    return fmt::format("{}x{}{}", shape.width, shape.height, kPlaces[place - 5]);
}

// Three shapes by three places make nine runs.
INSTANTIATE_TEST_SUITE_P(OnEveryShape, GuideTalk,
                         testing::Combine(testing::Values(Shape{540, 960}, Shape{720, 960}, Shape{540, 1260}),
                                          testing::Values(5, 6, 7)),
                         NameOf);

} // namespace
} // namespace posy
