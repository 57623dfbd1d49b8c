/*
 * Checks when features open, how their opening popups queue, and what a player is told about a
 * closed one. A feature opens on a level-up or task event once its row's level and task conditions
 * hold; if its row asks for a popup, it first waits in a saved list until the animation has been
 * reported as played. Start() puts the rows and the level into the save before launching, since
 * both are read from there.
 */
#include "framework/ui/toast.h"
#include "recording_form.h"
#include "support/rules_test.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

using ::testing::ElementsAre;
using enum SystemTypeEnum;

/// The player is at level 5.
class SystemOpenTest : public RulesTest {
protected:
    void Start(std::string rows) {
        SetTable("SystemOpen", std::move(rows));
        SetEntry("DS_PlayerLvAndExp", "5_0");
        Launch();
    }

    static SystemOpenMgr& Gate() { return SystemOpenMgr::Inst(); }

    /// The numbers of the open features from 1 to 8, which nothing else in the game asks about.
    static std::string Open() {
        // The digits are joined in rising order, so features 1, 2 and 3 read as "123".
        std::string open;
        for (int type = 1; type <= 8; ++type) {
            if (Gate().IsSystemOpened(static_cast<SystemTypeEnum>(type)))
                open += std::to_string(type);
        }
        return open;
    }

    Tracked listener;
};

TEST_F(SystemOpenTest, FeaturesOpenByLevelAndTaskButNeverAtStartUp) {
    // Feature 2 has task status 0, so its level alone decides. Feature 3 needs task 777 taken and
    // feature 4 needs it submitted. Of the two rows for feature 5 the first counts, and level 6 is
    // not reached. Feature 6 is not a main row and stays closed.
    Start(R"([{"SystemIntType": 1, "IsMain": 1, "UnlockLv": 1},
        {"SystemIntType": 2, "IsMain": 1, "UnlockLv": 5, "UnlockTaskId": 777, "UnlockTaskStatus": 0},
        {"SystemIntType": 3, "IsMain": 1, "UnlockLv": 1, "UnlockTaskId": 777, "UnlockTaskStatus": 1},
        {"SystemIntType": 4, "IsMain": 1, "UnlockLv": 5, "UnlockTaskId": 777, "UnlockTaskStatus": 2},
        {"SystemIntType": 5, "IsMain": 1, "UnlockLv": 6}, {"SystemIntType": 5, "IsMain": 1, "UnlockLv": 1},
        {"SystemIntType": 6, "IsMain": 0, "UnlockLv": 1}])");
    // Feature 2 already meets its level of 5 here, yet it stays closed until a level-up call makes
    // the check.
    EXPECT_EQ(Open(), "1");
    Gate().OnPlayerLvUpCall();
    EXPECT_EQ(Open(), "12");
    TaskMgr::Inst().OnTaskItemTakeCall(777);
    EXPECT_EQ(Open(), "123");
    TaskMgr::Inst().OnTaskItemBeSubmitChangeTaskTake(777);
    EXPECT_EQ(Open(), "1234");

    Restart();
    EXPECT_EQ(Open(), "1234");
    // A feature open from level 1 without a task counts as open with no entry of its own, while an
    // opened one is saved as 1.
    EXPECT_EQ(Entry("DS_SystemOpenState1"), "<none>");
    EXPECT_EQ(Entry("DS_SystemOpenState2"), "1");
}

TEST_F(SystemOpenTest, AFeatureWithAPopupStaysPendingUntilItHasPlayed) {
    SetTable("SprogGuide", R"([{"ID": 11, "GuideTypeId": 1, "TriggerType": 3, "TriggerObjectId": 109}])");
    Start(R"([{"SystemIntType": 109, "IsMain": 1, "UnlockLv": 2, "ShowType": 1},
              {"SystemIntType": 2, "IsMain": 1, "UnlockLv": 2, "ShowType": 1}])");
    {
        RecordingForm popup(FormNames::FormName_SystemOpenAnimForm);
        Gate().OnPlayerLvUpCall();
        // A second check must neither show the popup again nor list the features twice.
        Gate().OnPlayerLvUpCall();
        EXPECT_THAT(popup.showings, ElementsAre("109"));
        EXPECT_FALSE(Gate().IsSystemOpened(VaseGood));
        EXPECT_EQ(Entry("DS_SystemOpenAnimData"), "109_2");
    }

    Restart();
    RecordingForm popup(FormNames::FormName_SystemOpenAnimForm);
    // Reporting the animation as played opens the feature and takes it off the list, and closing
    // the popup lets the next one show. That is how a single ShowPendingOpenings call gets through
    // 109 and then 2.
    popup.onShow = [&] {
        Gate().OnSystemOpenAnimPlayerOverCall(static_cast<SystemTypeEnum>(std::stoi(popup.showings.back())));
        popup.Close();
    };
    Gate().ShowPendingOpenings();
    EXPECT_THAT(popup.showings, ElementsAre("109", "2"));
    EXPECT_TRUE(Gate().IsSystemOpened(VaseGood));
    EXPECT_EQ(Entry("DS_SystemOpenAnimData"), "0");
    // The guide row waits for feature 109, so it fires when the feature really opens and not when
    // it becomes pending.
    EXPECT_EQ(Entry("DS_CurSprogGuideId"), "11");
    EXPECT_EQ(Entry("DS_RoadNpcLockState"), "1");
}

TEST_F(SystemOpenTest, ABrokenPendingListIsRebuiltAtTheNextCheck) {
    // Feature 55 has no row, and one such id empties the whole list, including the valid 2. The
    // next level-up finds 2 still closed and lists it again.
    SetEntry("DS_SystemOpenAnimData", "2_55");
    Start(R"([{"SystemIntType": 2, "IsMain": 1, "UnlockLv": 2, "ShowType": 1}])");
    EXPECT_TRUE(Gate().GetSystemOpenShouldPlayAnimList().empty());
    Gate().OnPlayerLvUpCall();
    EXPECT_EQ(Entry("DS_SystemOpenAnimData"), "2");
}

TEST_F(SystemOpenTest, ALevelUpAnnouncesEveryNoticeLevelItPasses) {
    Start(R"([{"ID": 1, "NoticeLv": 5}, {"ID": 2, "NoticeLv": 3}, {"ID": 3, "NoticeLv": 4},
              {"ID": 4, "NoticeLv": 6}])");
    std::vector<int> notices;
    Gate().advanceNoticeRequested.Add(listener, [&](int id) { notices.push_back(id); });
    // The player went from level 3 to 5, so levels 4 and 5 are announced. The level left behind,
    // 3, is not, and 6 is still ahead. The ids come in row order, not by level.
    Gate().OnPlayerLvUpJudgeUnlcokTipCall(3);
    EXPECT_THAT(notices, ElementsAre(1, 3));
}

TEST_F(SystemOpenTest, AClosedFeatureSaysWhenItOpens) {
    SetTable("Language", R"([{"LanguageID": 2018046, "English": "building at {0}"},
        {"LanguageID": 2018050, "English": "button at {0}, after a task"}])");
    Start(R"([{"SystemIntType": 1, "IsMain": 1}, {"SystemIntType": 2, "IsMain": 1, "UnlockLv": 8},
              {"SystemIntType": 3, "IsMain": 1, "UnlockLv": 9, "UnlockTaskId": 777}])");
    std::vector<std::string> toasts;
    Toasts::Inst().requested.Add(listener, [&](const std::string& text) { toasts.push_back(text); });
    EXPECT_TRUE(Gate().CheckOpenedOrToast(PlayerInfo));
    EXPECT_FALSE(Gate().CheckOpenedOrToast(GameMenu));
    // This call differs from the one before in both its entry and its row's task, and gets the
    // other text. The row's UnlockLv fills {0} in both.
    EXPECT_FALSE(Gate().CheckOpenedOrToast(GameStrategy, FeatureEntry::MenuButton));
    EXPECT_THAT(toasts, ElementsAre("building at 8", "button at 9, after a task"));
}

} // namespace
} // namespace posy
