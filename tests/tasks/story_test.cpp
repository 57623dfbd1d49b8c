/*
 * Checks how stories wait, play and end, and how the rows for stories, dialogue and characters are
 * read. A story stays in DS_CurPlotId until EndCurPlot, which marks it done, clears the entry and
 * can set off a guide. The later tests replace single tables before Launch and read the parsed
 * rows back through their config managers.
 */
#include "recording_form.h"
#include "support/rules_test.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/npc_config.h"
#include "tasks/rules/story/npc_mgr.h"
#include "tasks/rules/story/plot_config.h"
#include "tasks/rules/story/plot_mgr.h"

namespace posy {
namespace {

using ::testing::ElementsAre;
using StoryTest = RulesTest;

PlotMgr& Stories() {
    return PlotMgr::Inst();
}

TEST_F(StoryTest, TheOpeningStoryWaitsUntilItEndsAndThenStartsItsGuide) {
    SetTable("SprogGuide", R"([{"ID": 11, "GuideTypeId": 1, "TriggerType": 4, "TriggerObjectId": 3001001}])");
    Launch();
    // The opening story has not been ended yet, so it must still be the current one after a
    // restart.
    Restart();
    EXPECT_EQ(Stories().CurPlotId(), 3001001);
    EXPECT_EQ(Stories().GetPlotDoneState(3001001), 0);
    Stories().EndCurPlot();
    EXPECT_EQ(SprogGuideMgr::Inst().CurSprogGuideId(), 11);
    EXPECT_EQ(Entry("DS_PlotDataDoneState3001001"), "1");
    EXPECT_EQ(Entry("DS_CurPlotId"), "0");

    Restart();
    EXPECT_EQ(Stories().CurPlotId(), 0);
    EXPECT_EQ(Stories().GetPlotDoneState(3001001), 1);
}

TEST_F(StoryTest, EachShowingPlaysItsOwnStory) {
    Launch();
    RecordingForm form(FormNames::FormName_PlotForm);
    std::vector<int> played;
    // Notes which story is current at the moment the form is shown, so a form that came up too
    // early would record the wrong id.
    form.onShow = [&] { played.push_back(Stories().CurPlotId()); };
    Stories().ShowWaitingPlots();
    // The opening story is already playing, so 3001003 and 3001002 wait their turn. The ids 0 and
    // 42 are passed over without taking a place.
    for (const int id : {3001003, 0, 42, 3001002})
        Stories().PlayPlot(id);

    // Each story is ended before its form closes. The next pass then finds the following story in
    // the save.
    for (const char* saved : {"3001001", "3001003", "3001002"}) {
        EXPECT_EQ(Entry("DS_CurPlotId"), saved);
        Stories().EndCurPlot();
        form.Close();
    }
    EXPECT_THAT(played, ElementsAre(3001001, 3001003, 3001002));
    EXPECT_EQ(Entry("DS_CurPlotId"), "0");
}

TEST_F(StoryTest, AWaitingStoryWithoutARowIsCleared) {
    SetEntry("DS_CurPlotId", 42);
    Launch();
    EXPECT_EQ(Stories().CurPlotId(), 0);
    EXPECT_EQ(Entry("DS_CurPlotId"), "0");
}

TEST_F(StoryTest, RowsReadTheirListsAndFallBackOnTheOrdinaryFace) {
    // The null between the two scene ids is skipped, not read as a scene 0.
    SetTable("PlotData", R"([{"ID": 3001001, "SenceID": "[3001;null;3002]"}])");
    SetTable("PlotDialog", R"([{"ID": 1, "NPC1": "null", "NPC2": "21001,3"}])");
    SetTable("NPCData", R"([{"ID": 21001, "Ordinary": "calm", "Angry": " null ", "Excited": "glad"}])");
    Launch();
    EXPECT_THAT(PlotConfigMgr::Inst().GetPlotDataInListById(3001001)->PlotSceneIdArr, ElementsAre(3001, 3002));
    // A dialogue cell holds a character and a face tag, so "21001,3" gives NpcId2 21001 and
    // NpcEmoTag2 3, while "null" gives the id 0.
    const PlotDialogData& line = *PlotDialogConfigMgr::Inst().GetPlotDialogDataInListById(1);
    EXPECT_EQ(line.NpcId1, 0);
    const NpcData& speaker = *NpcConfigMgr::Inst().GetNpcDataInListById(line.NpcId2);
    EXPECT_EQ(line.NpcEmoTag2, 3);
    // Tag 5 has a picture of its own. Tags 3 and 9 find none in this row and get the ordinary one.
    // The first pair names its type so that the braces after it can take the same.
    for (const auto& [tag, face] : {std::pair(1, "calm"), {3, "calm"}, {5, "glad"}, {9, "calm"}})
        EXPECT_EQ(speaker.GetNpcPlotSpriteByEmoTag(tag), face);
}

TEST_F(StoryTest, ACharacterKeepsTheHeadPicturesThatNothingDraws) {
    SetTable("NPCData", R"([{"ID": 21001, "FlowerOrder": "head_order", "FaceID": "head_face"}])");
    Launch();
    const NpcData& character = *NpcConfigMgr::Inst().GetNpcDataInListById(21001);
    EXPECT_EQ(character.FlowerOrder, "head_order");
    EXPECT_EQ(character.FaceID, "head_face");
}

TEST_F(StoryTest, OnlyMarkedCharactersPlaceOrders) {
    SetTable("NPCData", R"([{"ID": 1, "IsFlowerOrderNpc": 2}, {"ID": 2, "IsFlowerOrderNpc": 1},
                            {"ID": 3, "IsFlowerOrderNpc": 1}])");
    Launch();
    std::set<int> drawn;
    // Were 2 and 3 equally likely, fifty draws would miss one of them about once in 2 to the power
    // of 49 runs. Character 1 has the mark 2, which does not count.
    for (int i = 0; i < 50; ++i)
        drawn.insert(NpcMgr::Inst().GetFlowerOrderRandomNpcId());
    EXPECT_THAT(drawn, ElementsAre(2, 3));
    // No row is marked for vase orders, and an empty choice gives 0.
    EXPECT_EQ(NpcMgr::Inst().GetVaseOrderRandomNpcId(), 0);
}

} // namespace
} // namespace posy
