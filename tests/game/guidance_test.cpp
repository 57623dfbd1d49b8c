/*
 * Runs made-up guide steps, stories and notices in a full session, and checks both what is on the
 * screen and what is saved. A test puts its own steps in the guide's table, reports a story as
 * over to start a chain, and then acts through driver commands. Waits, taps and checks stand in
 * one list, so the order of the strings is the order of events. Locate reaches into the scene
 * itself, to hide or move a target or to compare places in the tree.
 */
#include "framework/data/common_mgr.h"
#include "framework/ui/form_mgr.h"
#include "playtest/driver.h"
#include "playtest/guide_follower.h"
#include "runtime/render/text.h"
#include "support/project_folder.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/plot_mgr.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace posy {
namespace {

using enum GuideStrength;

constexpr char kSettings[] = "ObjMenuTR/BtnSet";
constexpr char kEnergy[] = "ObjMenuTC/BtnEnergy";

/// What the real tables never ask of the story form, the notices and the guide form.
class Guidance : public testing::Test {
protected:
    void SetUp() override {
        // The save is laid down before the start, so that the session opens on it.
        m_driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
        m_driver.session.Start();
    }

    void Play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands)
            m_driver.Execute(command);
    }

    /// A step that points at a part of the HUD. Its chain is its hundred, and the story of that id starts it.
    static SprogGuideData Step(int id, GuideStrength strength, std::string target, int next = 0) {
        SprogGuideData step;
        step.ID = id;
        step.GuideTypeId = id / 100;
        step.GuideStrenthType = strength;
        // Ids that end in 00 open a chain. 201 gets no trigger and is reached through the `next`
        // of 200, and 201 / 100 puts it in chain 2.
        step.TriggerType = id % 100 == 0 ? GuideTrigger::PlotOver : GuideTrigger::None;
        step.TriggerObjectId = id;
        step.NextStepId = next;
        step.SceneType = 4;
        step.ViewName = "CanvasUI/ObjMenues";
        // Has to be worked out before the next line moves `target` away. An empty target makes a
        // step with nothing to focus on.
        step.IsDoFocus = target.empty() ? 0 : 1;
        step.WidgetName = std::move(target);
        return step;
    }

    static void StartGuide(std::vector<SprogGuideData> steps) {
        // Read before the move below gives `steps` away. The list must hold at least one step, and
        // it replaces the whole table, so chains that a test starts later have to be in it too.
        const int first = steps.front().ID;
        SprogGuideConfigMgr::Inst().SetSprogGuideDataList(std::move(steps));
        SprogGuideMgr::Inst().OnPlotOverCall(first);
    }

    Driver m_driver;
};

TEST_F(Guidance, AWeakStepAfterAStrongOneThatNeverShowedBlocksNothing) {
    // Chain 1 points at an object that does not exist and is given up. In chain 2 the strong step
    // has no target, and the guide goes on to the weak 201. The energy button is not its target
    // and must still be reachable, which a blocker left over from the strong step would prevent.
    StartGuide({Step(100, Strong, "Nowhere"), Step(200, Strong, "", 201), Step(201, Weak, kSettings)});
    EXPECT_TRUE(GuideFollower::IsIdle());
    SprogGuideMgr::Inst().OnPlotOverCall(200);
    Play({"wait 0.1", "expect shown SkeletonHandTouch = true", "expect reachable ObjMenuTC/BtnEnergy = true",
          std::string("tap ") + kSettings, "expect entry DS_SprogGuideDoneState2 = 1"});
}

TEST_F(Guidance, AWeakHandIsDrawnWithItsViewAndOnlyADeactivatedTargetEndsIt) {
    StartGuide({Step(100, Weak, kEnergy)});
    Play({"form GameSetForm", "wait 1", "expect shown SkeletonHandTouch = true"});
    EXPECT_TRUE(Locate("SkeletonHandTouch").IsAtOrBelow(Locate("CanvasUI/ObjMenues"))); // So the form covers it.
    Play({"back", "wait 1"});
    // Pushing the target's parent 5000 units away leaves the target active, so the step stays
    // current. Hiding the target itself ends the step, and the hand is then taken out of the
    // menus' branch.
    Locate("ObjMenuTC").SetPosition({0, 5000});
    Play({"wait 0.5", "expect entry DS_CurSprogGuideId = 100"});
    Locate(kEnergy).Hide();
    Play({"wait 0.3", "expect entry DS_CurSprogGuideId = 0", "expect shown SkeletonHandTouch = false"});
    EXPECT_FALSE(Locate("SkeletonHandTouch").IsAtOrBelow(Locate("CanvasUI/ObjMenues")));
}

TEST_F(Guidance, ATaskPopupThatAGuideWaitsForStillClosesAndLetsTheGuideOn) {
    // The task's state is set between quit and start, so that the new session opens with it.
    Play({"quit", "set-int DS_TaskItemState1061 1", "start", "wait 1", "tap MainTaskBtn1061/BtnMainTask", "wait 0.5"});
    StartGuide({Step(100, Strong, kSettings)});
    // The guide's form stays away while the popup is up, and the tap at (-300, -350) must still
    // close it. The hand is expected after that.
    Play({"wait 0.5", "expect shown SprogGuideForm = false", "tap -300 -350", "wait 0.5",
          "expect shown MainTaskInfoForm = false", "wait 0.5", "expect shown SkeletonHandTouch = true"});
}

TEST_F(Guidance, AStepThatWasCutShortOrTimedOutCannotEndALaterOne) {
    SprogGuideData timed = Step(200, Strong, kSettings, 201);
    timed.IsAuto = 1;
    timed.RetentionTime = 1000;
    StartGuide({Step(100, Weak, kSettings), timed, Step(201, Weak, kEnergy)});
    // Chain 2 cuts in on step 100, and chain 1 is saved as done. At 0.7 seconds step 200 still
    // blocks the HUD, and later it runs out by itself. The tap then goes to the target of both
    // earlier steps: if either were still listening, it would end 201.
    SprogGuideMgr::Inst().OnPlotOverCall(200);
    Play({"expect entry DS_SprogGuideDoneState1 = 1", "wait 0.7", "expect reachable ObjMenuTC/BtnEnergy = false",
          "until entry DS_CurSprogGuideId = 201", "wait 0.1", std::string("tap ") + kSettings,
          "expect entry DS_CurSprogGuideId = 201"});
}

TEST_F(Guidance, ATargetThatGoesAwayGivesItsChainUp) {
    StartGuide({Step(100, Strong, kSettings), Step(200, Weak, kEnergy)});
    Play({"wait 1"});
    Locate(kSettings).Hide();
    Play({"wait 1.5"});
    EXPECT_TRUE(GuideFollower::IsIdle());

    SprogGuideMgr::Inst().OnPlotOverCall(200);
    // Here the target goes before any time has passed since the chain was started, whereas the
    // strong step above had a second to show.
    Locate(kEnergy).Hide();
    Play({"wait 0.3"});
    EXPECT_TRUE(GuideFollower::IsIdle());
}

TEST_F(Guidance, AStoryLineIsWrappedAtWordsBeforeItIsTyped) {
    PlotMgr::Inst().PlayPlot(3001009);
    Play({"until shown TextDialog = true", "wait 0.1", "expect shown ObjDialogContent/BtnNext = false"});
    const Text& text = Locate("TextDialog").Get<Text>();
    const std::string line = m_driver.Execute("text TextDialog");
    const auto rowStarts = [&] {
        std::vector<int> starts;
        // A row starts at character i when its caret stands at another height than the one before.
        // The scan begins at 1 because it looks back by one, so the first row is not listed.
        for (int i = 1; i < std::ssize(line); ++i) {
            if (text.CaretPosition(i).y != text.CaretPosition(i - 1).y)
                starts.push_back(i);
        }
        return starts;
    };
    const std::vector<int> whileTyping = rowStarts();
    Play({"until shown ObjDialogContent/BtnNext = true"});
    EXPECT_EQ(rowStarts(), whileTyping);
    // A line that fits on one row would pass the comparison and the loop below without proving
    // anything.
    EXPECT_THAT(whileTyping, testing::Not(testing::IsEmpty()));
    for (const int start : whileTyping)
        EXPECT_EQ(line[start - 1], ' ') << line.substr(start);
}

TEST_F(Guidance, QueuedStoriesAreEachToldThroughAllTheirScenes) {
    PlotMgr::Inst().PlayPlot(3001018);
    PlotMgr::Inst().PlayPlot(3001002);
    Play({"wait 2", "expect entry DS_CurPlotId = 3001018"});
    GuideFollower reader(m_driver.session);
    std::vector<std::string> backgrounds;
    // The cap ends the loop should the story get stuck. The picture is read before the reader
    // moves on and is kept when it differs from the last one, so a scene of many lines counts
    // once.
    for (int step = 0; step < 10000 && PlotMgr::Inst().CurPlotId() == 3001018; ++step) {
        const std::string picture = m_driver.Execute("picture PlotForm/ObjContent/ImgBg");
        if (backgrounds.empty() || backgrounds.back() != picture)
            backgrounds.push_back(picture);
        reader.Step();
    }
    EXPECT_EQ(backgrounds.size(), 3u);
    Play({"expect entry DS_CurPlotId = 3001002", "expect shown PlotForm = true", "follow-guide",
          "expect entry DS_CurPlotId = 0", "form PlotForm"});
    EXPECT_TRUE(GuideFollower::IsIdle()) << "with no story waiting, the form closes at once";
}

TEST_F(Guidance, NoticesWaitForTheFormsAndThenTakeTurns) {
    Play({"form GameSetForm", "wait 1"});
    // Both are requested while a form is open, and neither may show yet. After it closes they come
    // in the order of the requests, and six seconds after the second there is none.
    SystemOpenMgr::Inst().advanceNoticeRequested(105);
    SystemOpenMgr::Inst().advanceNoticeRequested(205);
    Play({"expect shown SystemAdvanceNoticeTip = false", "back", "wait 1", "look Notice",
          R"(expect text RawImgBg/TextSystemName = "Flower Orders")", "wait 6",
          R"(expect text RawImgBg/TextSystemName = "Lavender")", "wait 6",
          "expect shown SystemAdvanceNoticeTip = false"});
}

} // namespace
} // namespace posy
