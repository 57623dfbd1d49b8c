/*
 * Walks the guide's own table from end to end to show that its steps can be followed and that an
 * interruption leaves nobody stuck. ReadTours turns the table into tours, Visit prepares a device
 * on which one of them is about to begin, and a GuideFollower answers the steps in the player's
 * place. The callbacks given to FollowUntil return false throughout, so they inspect the stops
 * without ending the walk. The last suite breaks into each tour at each of its steps and expects
 * the remainder to be finished.
 */
#include "economy/rules/player_mgr.h"
#include "framework/ui/form_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "playtest/driver.h"
#include "playtest/guide_follower.h"
#include "playtest/layout_check.h"
#include "runtime/scene/stage.h"
#include "support/project_folder.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/screens/guide/sprog_guide_form.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>

namespace posy {
namespace {

/// Steps that the guide leads through in one go.
struct Tour {
    // In the order in which the NextStepId links give them. The first one is written to the save
    // to start the tour, so a tour outside the opening needs at least one.
    std::vector<int> steps;
    bool isOpening = false;
    std::vector<int> cardTasks; ///< The main tasks whose cards it points at, which wait to be taken when it begins.
};

/// The main task whose card in the HUD a step points at, or 0.
int CardTaskOf(const SprogGuideData& step) {
    // "MainTaskBtn1061/BtnMainTask" gives 1061, as atoi stops at the slash. With no digits after
    // the prefix the result is 0, as it is without the prefix.
    constexpr std::string_view kCard = "MainTaskBtn";
    const std::size_t at = step.WidgetName.find(kCard);
    return at == std::string::npos ? 0 : std::atoi(step.WidgetName.c_str() + at + kCard.size());
}

/// The chains that follow the first story as one tour, and every other chain by itself.
std::vector<Tour> ReadTours() {
    const std::set<int> openingChains{100, 102, 120, 122};
    // The table is read while this session runs. The session ends with the function, so the tours
    // keep ids and not pointers to rows.
    Session session;
    session.Start();
    const SprogGuideConfigMgr& table = SprogGuideConfigMgr::Inst();
    // The opening tour has to stay first: tours.front() gathers its chains here, and the test of
    // the levels begins with it.
    std::vector<Tour> tours{{{}, true}};
    for (const SprogGuideData* step : table.GetSprogGuideTriggerGuideList()) {
        Tour& tour = openingChains.contains(step->GuideTypeId) ? tours.front() : tours.emplace_back();
        // Follows the links until no row has the next id. Links that ran in a circle would keep
        // this from ending.
        for (; step; step = table.GetSprogGuideDataById(step->NextStepId)) {
            tour.steps.push_back(step->ID);
            if (const int task = CardTaskOf(*step); task > 0 && !tour.isOpening)
                tour.cardTasks.push_back(task);
        }
    }
    return tours;
}

/// A device on which a tour is about to begin.
struct Visit {
    explicit Visit(const Tour& tour) {
        // The opening tour starts on a blank device. The others start from a settled save in which
        // the tour's first step is listed as triggered and the tasks whose cards it needs are put
        // back to state 0.
        if (!tour.isOpening) {
            driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
            driver.Execute("set-int DS_ItemHaveCount14000 1");
            driver.Execute(fmt::format("set-string DS_TriggerSprogGuideIdList {}", tour.steps.front()));
            for (const int task : tour.cardTasks)
                driver.Execute(fmt::format("set-int DS_TaskItemState{} 0", task));
        }
        driver.session.Start();
    }

    Driver driver;
    // Declared after the driver whose session it takes, since members are built in this order.
    // Both exist before the constructor's body fills in the save.
    GuideFollower player{driver.session};
};

TEST(GuideChains, EveryStepPointsAtSomethingThatLeadsToTheNext) {
    for (const Tour& tour : ReadTours()) {
        Visit visit(tour);
        EXPECT_NO_THROW(visit.player.FollowUntil([] {
            if (GuideFollower::IsGuideWaiting()) {
                EXPECT_THAT(FindLayoutFaults(), testing::Not(testing::Contains(testing::HasSubstr("SprogGuideForm"))));
            }
            return false;
        }));
        // Equality and not mere inclusion: a step that is skipped, repeated or out of order fails
        // too.
        EXPECT_EQ(visit.player.AnsweredSteps(), tour.steps);
        EXPECT_EQ(visit.driver.Execute("log").dump(), "[]");
    }
}

TEST(GuideChains, EachFeatureIsTaughtWhenItsLevelComesAndThePopupsHaveGone) {
    const std::vector<Tour> tours = ReadTours();
    Visit visit(tours.front());
    visit.player.Follow();
    const SprogGuideConfigMgr& table = SprogGuideConfigMgr::Inst();
    constexpr int kLastFeatureLevel = 11;
    for (int level = 2; level <= kLastFeatureLevel; ++level) {
        // Experience goes in by tens until the level is reached, and the guide is then followed to
        // its end before the next level is asked for.
        while (PlayerMgr::Inst().PlayerLv() < level)
            PlayerMgr::Inst().AddPlyerExp(10, true);
        visit.player.FollowUntil([&] {
            const int step = SprogGuideMgr::Inst().CurSprogGuideId();
            // Only a step that opens a chain is held to this. Later steps may point into a form
            // that is open.
            EXPECT_FALSE(GuideFollower::IsGuideWaiting() && table.IsTriggerStep(step) && FormMgr::Inst().IsShowForm())
                << step << " begins over a popup";
            return false;
        });
    }
    for (const Tour& tour : tours) {
        if (table.GetSprogGuideDataById(tour.steps.front())->TriggerType == GuideTrigger::SystemOpen) {
            // One device has gone through all the levels, so its answers mix the steps of several
            // tours. The matcher asks that this tour's steps are among them, in whatever order.
            EXPECT_THAT(visit.player.AnsweredSteps(), testing::IsSupersetOf(tour.steps));
        }
    }
}

/// The object that the guide has lifted above its blockers, found under the point at which the hand taps.
const Object* LiftedTarget(const Object& hand) {
    // The front hit can be a child of the lifted object, so the search climbs to the nearest
    // raised one. The result is null when nothing is hit or nothing on the way up is raised.
    const Object* hit = Session::FrontHit(hand.WorldPosition());
    while (hit && !hit->IsRaised())
        hit = hit->Parent();
    return hit;
}

/// The point of the hint's arrow, which is drawn pointing up.
Vec2 ArrowTip(const Object& arrow) {
    // The tip is the middle of the top edge in the arrow's own space. The world transform then
    // carries any turn along: after half a turn the tip is the lowest point.
    const Rect rect = arrow.LocalRect();
    return arrow.WorldTransform() * Vec2{rect.Center().x, rect.max.y};
}

TEST(GuideChains, EachHintsArrowPointsAtTheTargetItself) {
    for (const Tour& tour : ReadTours()) {
        Visit visit(tour);
        std::set<int> hinted;
        int shownFor = 0;
        visit.player.FollowUntil([&] {
            const auto* guide = dynamic_cast<SprogGuideForm*>(FormMgr::Inst().GetSprogGuideForm());
            const int step = guide ? guide->ShownStepId() : 0;
            // Lets each step through once, when the guide is waiting and the button that opens the
            // hole is active.
            if (!GuideFollower::IsGuideWaiting() || step == shownFor || !guide->Obj().Child("BtnShowHole").IsActive())
                return false;
            shownFor = step;
            Object& hand = guide->Obj().Child("ObjHandTouchAnim");
            const Object* target = LiftedTarget(hand);
            EXPECT_NE(target, nullptr) << step;
            // A tap beside the target, as far from it as the screen goes, opens the hole and shows the hint.
            const Rect screen = Stage::Inst().Root().LocalRect();
            // glm::step gives 0 for a negative coordinate and 1 otherwise, so each axis picks the
            // side away from the hand: a hand at (100, -50) gives the left edge and the top one.
            // The tap is then drawn 2% towards the centre, off the very edge: with the centre at
            // 0, -360 becomes -352.8.
            const Vec2 corner = glm::mix(screen.max, screen.min, glm::step(Vec2{0}, hand.WorldPosition()));
            visit.driver.session.Tap(glm::mix(corner, screen.Center(), 0.02f));
            const Object& arrow = hand.Child("ObjGuideInfo/ImgArrow");
            if (!target || !arrow.IsActiveInTree())
                return false;
            // Noted only if the arrow really showed. The loop after the walk finds the steps that
            // should have had one: strong, with a focus and a description place from 1 to 4.
            hinted.insert(step);
            const Rect onTarget = target->WorldRect();
            EXPECT_TRUE(onTarget.Contains(ArrowTip(arrow))) << step << ": the tip at (" << ArrowTip(arrow).x << ", "
                                                            << ArrowTip(arrow).y << ") misses " << target->Path();
            return false;
        });
        for (const int step : tour.steps) {
            const SprogGuideData* row = SprogGuideConfigMgr::Inst().GetSprogGuideDataById(step);
            if (row->GuideStrenthType == GuideStrength::Strong && row->IsDoFocus != 0 && row->GuideDescPos >= 1 &&
                row->GuideDescPos <= 4)
                EXPECT_TRUE(hinted.contains(step)) << step << " showed no hint";
        }
    }
}

/// The planting lesson's plots that were sown and are still dry. The lesson waters them all before it harvests.
std::vector<int> DryLessonPlots() {
    std::vector<int> dry;
    for (int id = CommonMgr::FirstLandItemId; id < CommonMgr::FirstLandItemId + 3; ++id) {
        // A plot counts as dry as long as its state is Seeded, so unsown plots are left out.
        if (LandItemMgr::Inst().GetLandStateByLandId(id).LandPlantState == LandPlant::Seeded)
            dry.push_back(id);
    }
    return dry;
}

struct Interruption {
    const char* name;
    // Run in this order once the step has been reached.
    std::vector<const char*> commands;
};

class InterruptedGuide : public testing::TestWithParam<Interruption> {};

TEST_P(InterruptedGuide, AlwaysLetsThePlayerGoOn) {
    for (const Tour& tour : ReadTours()) {
        for (const int step : tour.steps) {
            SCOPED_TRACE(step);
            // A new device for each step, so that one interruption cannot colour the next. The
            // walk stops at the step, the commands break in, and Follow has to get through the
            // remainder, leaving no sown plot dry, the HUD reachable and the log empty.
            Visit visit(tour);
            EXPECT_NO_THROW({
                visit.player.FollowTo(step);
                for (const char* command : GetParam().commands)
                    visit.driver.Execute(command);
                visit.player.Follow();
                EXPECT_THAT(DryLessonPlots(), testing::IsEmpty());
                visit.driver.Execute("expect reachable ObjMenuTC/BtnEnergy = true");
                visit.driver.Execute("expect log = []");
            });
        }
    }
}

// Each name ends up in the test's name, so it has to be unique and made of letters and digits, as
// GoogleTest asks.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedGuide,
                         testing::Values(Interruption{"Restart", {"quit", "start"}},
                                         Interruption{"Kill", {"kill", "start"}},
                                         Interruption{"Background", {"pause 600"}},
                                         Interruption{"SceneReload", {"scene Scenes/LandScene"}},
                                         Interruption{"BackKey", {"bridge on", "back", "wait 0.1"}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace posy
