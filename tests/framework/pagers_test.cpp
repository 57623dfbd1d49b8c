#include "framework/ui/widgets/cycle_scroll.h"
#include "framework/ui/widgets/page_view.h"
#include "framework/widget_fixture.h"
#include "runtime/ui/button.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

class PagersTest : public WidgetFixture {
protected:
    /// A view of 400 by 400 in the middle of the screen, with a page number and two arrows.
    template <class Pager> Pager& Make(std::string_view axis, std::string_view settings = "") {
        SetFile("Templates/Item", "{}");
        m_top = Build(fmt::format(R"({{"size": 400, "hit": "rect", "scrollView": {{"axis": "{}"}},
            "{}": {{ {} "text": "Number", "front": "Front", "next": "Next"}}, "children": [
                {{"name": "Viewport", "size": 400, "children": [{{"name": "Content", "size": 400}}]}},
                {{"name": "Number", "text": ""}}, {{"name": "Front", "at": [-400, 0], "size": 100, "button": true}},
                {{"name": "Next", "at": [400, 0], "size": 100, "button": true}}]}})",
                                  axis, TypeName<Pager>(), settings));
        return m_top->Get<Pager>();
    }

    void Drag(Vec2 distance) {
        Press({0, 0});
        Slide(distance);
        Release();
        Wait(0.5);
    }
    std::string Number() { return TextAt(*m_top, "Number"); }
    Vec2 Scrolled() { return m_top->Get<ScrollView>().NormalizedPosition(); }

    Ref<Object> m_top;
};

TEST_F(PagersTest, ADragRestsOnThePageNearestToWhereItWasHeading) {
    Make<PageView>("horizontal").ResetPage(3);
    const std::pair<float, const char*> drags[] = {{-30, "1/3"}, {-70, "2/3"}, {-190, "3/3"}, {190, "1/3"}};
    for (const auto& [distance, page] : drags) {
        Drag({distance, 0});
        EXPECT_EQ(Number(), page) << distance;
        EXPECT_NEAR(Scrolled().x, (page[0] - '1') / 2.0, 0.001) << distance;
    }
}

TEST_F(PagersTest, TheWheelTurnsOneWholePageAtATimeAndStopsAtTheEnds) {
    Make<PageView>("horizontal").ResetPage(3);
    const std::pair<float, const char*> turns[] = {{1, "1/3"}, {-1, "2/3"}, {-0.2f, "3/3"}, {-1, "3/3"}};
    for (const auto& [notches, page] : turns) {
        Input::Inst().Scroll({0, 0}, {0, notches});
        Input::Inst().Scroll({0, 0}, {0, notches});
        Wait(0.5);
        EXPECT_EQ(Number(), page);
        EXPECT_NEAR(Scrolled().x, (page[0] - '1') / 2.0, 0.001);
    }
}

/// Each frame of a glide closes what is left of the way by the share of its quarter second that has passed, so it
/// starts slowly and gathers pace; the page number changes when half the time has gone.
TEST_F(PagersTest, AGlideClosesTheGapByTheShareOfItsTimeEachFrame) {
    auto& pager = Make<PageView>("horizontal");
    pager.ResetPage(3);
    pager.SetIndexMove(2);
    double pages = 0;
    for (int frame = 1; frame <= 15; ++frame) {
        const double share = std::min(frame * 4 / 60.0, 1.0);
        pages += (2 - pages) * share;
        Wait(1 / 60.0);
        EXPECT_NEAR(Scrolled().x * 2, pages, 0.002) << frame;
        EXPECT_EQ(Number(), share < 0.5 ? "1/3" : "3/3") << frame;
    }
    EXPECT_FALSE(pager.IsMoving());
}

TEST_F(PagersTest, ArrowsStopAtTheEndsButAMoveWrapsAndAMissingPageIsRefused) {
    auto& pager = Make<PageVerticalView>("vertical");
    pager.ResetPage(3);
    pager.moveStarted.Add(pager, Note("started"));
    pager.pageShown.Add(pager, Note("shown"));
    pager.moveStopped.Add(pager, Note("stopped"));
    TapOn(m_top->Child("Front"));
    TapOn(m_top->Child("Next"));
    Wait(0.3);
    EXPECT_THAT(notes, ElementsAre("started", "shown", "stopped"));
    EXPECT_EQ(Number(), "2/3");

    pager.SetIndexMove(-1);
    Wait(0.3);
    EXPECT_NEAR(Scrolled().y, 1, 0.001);
    EXPECT_FALSE(m_top->Child<Button>("Next").IsInteractable());
    pager.PageTo(5);
    EXPECT_THAT(log.Take(), ElementsAre(::testing::HasSubstr("页码不存在")));
    EXPECT_EQ(pager.GetCurentIndex(), 2);
    pager.SetIndexRightNow(3);
    EXPECT_EQ(Number(), "1/3");

    // A jump shows where it is, with the number that says so.
    pager.PageTo(2);
    EXPECT_EQ(Number(), "3/3");
}

// A list that changes gives its pager a new count, which starts the number and the arrows from the first page; the
// content stays where it was until its owner puts it back, or glides it on from there.
TEST_F(PagersTest, ANewCountStartsFromTheFirstPageButLeavesTheContentWhereItWas) {
    auto& pager = Make<PageView>("horizontal");
    pager.ResetPage(3);
    pager.PageTo(2);
    const auto leftEdge = [this] { return m_top->Child("Viewport/Content").WorldRect().min.x; };
    const float inView = leftEdge();
    pager.ResetPage(4);
    EXPECT_EQ(Number(), "1/4");
    EXPECT_EQ(pager.GetCurentIndex(), 0);
    EXPECT_FALSE(m_top->Child<Button>("Front").IsInteractable());
    EXPECT_TRUE(m_top->Child<Button>("Next").IsInteractable());
    Wait(0.1);
    EXPECT_NEAR(leftEdge(), inView, 0.01);

    pager.SetIndexMove(1);
    Wait(1 / 60.0);
    EXPECT_NEAR(Scrolled().x * 3, 2 - (2 - 1) * 4 / 60.0, 0.002) << "The glide sets out from where the content was.";
    Wait(0.3);
    EXPECT_NEAR(Scrolled().x * 3, 1, 0.001);
}

TEST_F(PagersTest, ACycleWrapsBothWaysAndAlwaysRestsOnItsMiddleView) {
    auto& cycle = Make<CycleScaleFadeScroll>("horizontal", R"("item": "Item",)");
    cycle.SetAllItemCount(5);
    const auto& views = cycle.GetAllShowItem();
    ASSERT_EQ(views.size(), 33u);
    EXPECT_EQ(views[0]->GetItemInfoIndex(), 4);

    TapOn(m_top->Child("Front"));
    TapOn(m_top->Child("Front")); // Ignored while the first still moves.
    Wait(0.5);
    EXPECT_EQ(Number(), "5/5");
    Drag({-110, 0});
    EXPECT_EQ(Number(), "2/5");
    EXPECT_EQ(views[16]->GetItemInfoIndex(), 1);
    EXPECT_THAT(views[16]->Obj().WorldPosition(), IsAt(0, 0));

    cycle.pageChanged.Add(cycle, [this](int item) { notes.push_back(std::to_string(item)); });
    cycle.ShowItem(3);
    EXPECT_EQ(Number(), "3/5");
    EXPECT_THAT(notes, ElementsAre("3"));
}

} // namespace
} // namespace posy
