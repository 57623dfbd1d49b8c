/*
 * Feeds the guide manager stories, level-ups, tasks and feature openings, then checks which step
 * is shown and what is saved. The fixture's constructor sets kSteps as the guide table, so it is
 * in place before Launch. GuideForm receives the manager's show and hide calls and reports
 * finished steps back, which moves a chain on. Saved() joins the running step and the waiting
 * queue into one string, where 0 stands for none.
 */
#include "framework/app/game_hooks.h"
#include "framework/app/ui_mgr.h"
#include "game/assembly.h"
#include "recording_form.h"
#include "runtime/core/resources.h"
#include "support/rules_test.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"

namespace posy {
namespace {

// A step's id begins with its chain's. Chains 1 and 2 start with stories 1 and 2; weak chain 3 with story 3.
constexpr char kSteps[] = R"([
{"ID": 11, "GuideTypeId": 1, "GuideStrenthType": 1, "TriggerType": 4, "TriggerObjectId": 1, "NextStepId": 12},
{"ID": 12, "GuideTypeId": 1, "GuideStrenthType": 1, "NextStepId": 13, "IsReset": 1},
{"ID": 13, "GuideTypeId": 1, "GuideStrenthType": 1},
{"ID": 21, "GuideTypeId": 2, "GuideStrenthType": 1, "TriggerType": 4, "TriggerObjectId": 2, "IsReset": 1},
{"ID": 31, "GuideTypeId": 3, "GuideStrenthType": 2, "TriggerType": 4, "TriggerObjectId": 3},
{"ID": 41, "GuideTypeId": 4, "GuideStrenthType": 1, "TriggerType": 1, "TriggerObjectId": 3},
{"ID": 51, "GuideTypeId": 5, "GuideStrenthType": 1, "TriggerType": 1, "TriggerObjectId": 5},
{"ID": 61, "GuideTypeId": 6, "GuideStrenthType": 1, "TriggerType": 1, "TriggerObjectId": 6},
{"ID": 71, "GuideTypeId": 7, "GuideStrenthType": 1, "TriggerType": 2, "TriggerObjectId": 1, "TaskStart": 1},
{"ID": 81, "GuideTypeId": 8, "GuideStrenthType": 1, "TriggerType": 2, "TriggerObjectId": 1, "TaskStart": 2},
{"ID": 91, "GuideTypeId": 9, "GuideStrenthType": 1, "TriggerType": 3, "TriggerObjectId": 1}])";

SprogGuideMgr& Guide() {
    return SprogGuideMgr::Inst();
}

// Registers itself on construction, so a test that expects steps on screen must create it before
// the trigger.
struct GuideForm : Tracked, IDSprogGuideForm {
    GuideForm() { FormMgr::Inst().SetSprogGuideForm(this); }

    void ShowForm(int guideId) override { showing = lastShown = guideId; }
    void HideForm() override { showing = 0; }
    void StopCurSprogGuide() override { EndStep(); }
    bool HoldsScreen() const override { return showing != 0; }
    // Uses lastShown, because showing may already be 0 after HideForm. The step's id is reported
    // first, then the end of the step.
    void EndStep() const {
        Guide().OnSprogGuideStepDataOverCall(lastShown);
        Guide().OnSprogGuideStepOverCall();
    }

    int showing = 0;
    int lastShown = 0;
};

class SprogGuideTest : public RulesTest {
protected:
    SprogGuideTest() { SetTable("SprogGuide", kSteps); }

    /// The saved step and queue.
    std::string Saved() { return Entry("DS_CurSprogGuideId") + " then " + Entry("DS_TriggerSprogGuideIdList"); }
};

TEST_F(SprogGuideTest, ChainsRunOneAfterAnotherAndOnlyOnce) {
    Launch();
    GuideForm form;
    // Story 1 starts chain 1, and story 2 queues chain 2 once although it ends twice. Story 3
    // arrives while a strong chain runs, so its weak chain is dropped instead of queued.
    for (const int story : {1, 2, 2, 3})
        Guide().OnPlotOverCall(story);
    EXPECT_EQ(Saved(), "11 then 21");
    // Steps 11 and 12 lead on through NextStepId. Step 13 has none, so its end finishes chain 1
    // and brings up 21 from the queue.
    for (const int step : {11, 12, 13, 21}) {
        EXPECT_EQ(form.showing, step);
        EXPECT_TRUE(GameHooks::Inst().isGuiding());
        form.EndStep();
    }
    EXPECT_EQ(form.showing, 0);
    EXPECT_EQ(Entry("DS_SprogGuideDoneState1"), "1");

    Restart();
    Guide().OnPlotOverCall(1);
    EXPECT_EQ(Saved(), "0 then 0");
    Guide().OnPlotOverCall(3);
    EXPECT_EQ(Saved(), "31 then 0") << "a weak chain that was dropped may fire again";
}

TEST_F(SprogGuideTest, EachTriggerFiresItsOwnRowsAndNoChainQueuesBehindItself) {
    SetEntry("DS_PlayerLvAndExp", "5_0");
    Launch();
    // With the player at level 5 and 3 passed in, the rows for levels 3 and 5 fire and the one for
    // 6 does not. The repeat adds nothing, since 41 is running and 51 already waits.
    Guide().OnPlayerLvUpCall(3);
    Guide().OnPlayerLvUpCall(3);
    EXPECT_EQ(Saved(), "41 then 51");
    // The queue keeps the order of these calls: 81 for submitting task 1, 91 for the feature, 71
    // for taking task 1.
    Guide().OnTaskSubmitCall(1);
    Guide().OnSystemOpenCall(SystemTypeEnum::PlayerInfo);
    Guide().OnTaskTakeCall(1);
    EXPECT_EQ(Saved(), "41 then 51_81_91_71");
}

TEST_F(SprogGuideTest, AStrongChainCutsAWeakStepShortEvenWhileAPopupHoldsItBack) {
    for (const bool behindPopup : {false, true}) {
        // The first pass leaves chain 3 done and step 21 running in the save, which would spoil
        // the second.
        SetEntry("DS_SprogGuideDoneState3", 0);
        SetEntry("DS_CurSprogGuideId", 0);
        Launch();
        GuideForm form;
        RecordingForm popup("Popup");
        if (behindPopup)
            FormMgr::Inst().ShowSecondForm("Popup");
        Guide().OnPlotOverCall(3);
        EXPECT_EQ(form.showing, behindPopup ? 0 : 31);
        Guide().OnPlotOverCall(2);
        popup.Close();
        EXPECT_EQ(form.showing, 21);
        EXPECT_EQ(Saved(), "21 then 0");
        // A weak chain that was cut short counts as done, unlike one that was dropped before it
        // started.
        EXPECT_EQ(Entry("DS_SprogGuideDoneState3"), "1");
        Quit();
    }
}

TEST_F(SprogGuideTest, GivingUpAChainShowsTheNextAndLeavesOthersAlone) {
    Launch();
    GuideForm form;
    Guide().OnPlotOverCall(1);
    Guide().OnPlotOverCall(2);
    Guide().StopSprogGuide(61); // Shown by itself, as the hints about energy are.
    EXPECT_EQ(Saved(), "11 then 21");
    Guide().StopSprogGuide(11);
    EXPECT_EQ(form.showing, 21);
    Guide().StopSprogGuide(21);
    EXPECT_EQ(form.showing, 0);
    EXPECT_FALSE(Guide().IsGuiding());
}

TEST_F(SprogGuideTest, StartUpRestartsOrEndsTheInterruptedChain) {
    // Step 12 has IsReset, so its chain restarts at 11. Step 13 has not, so its chain ends and the
    // queue moves up, as it does for the unknown step 999. One bad entry, as in 21_999 or 21_,
    // discards the whole queue.
    const struct {
        int step;
        const char* queue;
        const char* after;
    } cases[] = {
        {12, "21", "11 then 21"}, {13, "21_41", "21 then 41"},      {13, "0", "0 then 0"},
        {999, "21", "21 then 0"}, {12, "21_999", "11 then <none>"}, {12, "21_", "11 then <none>"},
    };
    for (const auto& [step, queue, after] : cases) {
        SetEntry("DS_CurSprogGuideId", step);
        SetEntry("DS_TriggerSprogGuideIdList", queue);
        Launch();
        EXPECT_EQ(Saved(), after) << "from " << step << " then " << queue;
        Quit();
    }
}

TEST_F(SprogGuideTest, TriggersDuringStartUpWaitForTheSavedState) {
    SetEntry("DS_CurSprogGuideId", 12);
    SetEntry("DS_SprogGuideDoneState8", 1);
    // The start is made step by step so that triggers can arrive between the two InitGame calls.
    // Afterwards 12 has restarted as 11 and 71 waits behind it, while 81 is refused because chain
    // 8 is saved as done.
    device.Boot();
    Resources::Inst().Override("Config/SprogGuide", kSteps);
    AssembleRules();
    UIMgr::Inst().InitGame(false);
    Guide().OnTaskTakeCall(1);
    Guide().OnTaskSubmitCall(1);
    UIMgr::Inst().InitGame(true);
    EXPECT_EQ(Saved(), "11 then 71");
}

} // namespace
} // namespace posy
