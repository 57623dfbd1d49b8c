/*
 * Drives scroll views, grids and triggers with simulated presses, slides and frames, and checks
 * where things come to rest and what they report. The fixture registers the UI components and
 * stores a template from which View builds a scroll view with the settings and content size of
 * each test. Gestures begin at the middle of the screen, which lies inside that view. Listeners
 * write to the shared notes, which show the order and number of the events.
 */
#include "runtime/scene_fixture.h"
#include "runtime/ui/button.h"
#include "runtime/ui/components.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/trigger.h"

namespace posy {
namespace {

class ControlsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterUiComponents();
        // The content hangs by its top left corner from that of the viewport, at (-200, 200) from
        // the middle.
        SetFile("Templates/View", R"({"params": {"settings": {}, "content": 0}, "size": 400, "slot": "Viewport/Content",
            "scrollView": "$settings", "children": [{"name": "Viewport", "size": 400, "children": [
                {"name": "Content", "size": "$content", "pivot": "top-left", "at": [-200, 200]}]}]})");
    }

    /// A view of 400 by 400 in the middle of the screen.
    ScrollView& View(std::string_view settings, Vec2 content) {
        const auto with = fmt::format(R"("settings": {}, "content": [{}, {}])", settings, content.x, content.y);
        return Build(R"({"use": "View", "with": {)" + with + "}}").Get<ScrollView>();
    }
    // How far the content has moved from its start: y grows as it goes up, and x falls as it goes
    // left.
    static Vec2 Scrolled(const ScrollView& view) { return view.ContentPosition() - Vec2{-200, 200}; }

    void Flick(Vec2 distance) {
        Press({0, 0});
        Slide(distance, 5);
        Release();
    }
};

TEST_F(ControlsTest, ADragScrollsAndCancelsTheClickButASlipDoesNot) {
    ScrollView& view = View("{}", {400, 2000});
    view.Content().Add<Button>().clicked.Add(view, Note("click"));
    view.dragBegan.Add(view, Note("began"));
    view.dragEnded.Add(view, Note("ended"));
    // Too short to count as a drag, so the button is clicked.
    Flick({0, 10});
    Press({0, 0});
    Slide({30, 150});
    // Holding still before letting go leaves no speed to coast with, so the content stays at
    // exactly 150. The 30 sideways is ignored, as the view scrolls vertically unless told
    // otherwise.
    Wait(0.5);
    Release();
    Wait(1);
    EXPECT_THAT(Scrolled(view), IsAt(0, 150));
    EXPECT_THAT(notes, ElementsAre("click", "began", "ended"));
}

TEST_F(ControlsTest, AFlickCoastsUntilItRestsOrIsCaught) {
    const ScrollView& view = View("{}", {400, 9000});
    Flick({0, 150});
    Wait(3);
    const float rest = Scrolled(view).y;
    EXPECT_GT(rest, 500);
    Wait(1);
    EXPECT_EQ(Scrolled(view).y, rest);

    Flick({0, 150});
    Tap({0, 0});
    Wait(1);
    // The drag itself gives 150, which leaves less than 50 for coasting before the tap catches it.
    EXPECT_LT(Scrolled(view).y, rest + 200);
}

TEST_F(ControlsTest, ElasticContentSpringsBackAndSmallContentRestsAtTheStart) {
    const ScrollView& view = View("{}", {400, 500});
    Flick({0, 300});
    // Content of 500 in a view of 400 can scroll by 100; the drag pulls it past that end, and it
    // springs back.
    EXPECT_GT(Scrolled(view).y, 150);
    Wait(2);
    EXPECT_THAT(Scrolled(view), IsAt(0, 100));
    view.Content().SetSize({400, 50});
    Wait(2);
    EXPECT_THAT(Scrolled(view), IsAt(0, 0));
    EXPECT_THAT(view.NormalizedPosition(), IsAt(0, 0));
}

TEST_F(ControlsTest, AMapIsCentredWithinItsBoundsAndCanBeSwitchedOffMidDrag) {
    ScrollView& map = View(R"({"axis": "both", "bounds": "clamped"})", {1000, 1000});
    map.Content().SetScale(2);
    map.CenterOn({300, -100});
    // Bringing a point 300 to the right and 100 below to the middle moves the content by the
    // opposite.
    EXPECT_THAT(Scrolled(map), IsAt(-300, 100));
    map.CenterOn({9000, 9000});
    // Scaled by 2 the map is 2000 wide, so it scrolls by at most 1600. A point far to the upper
    // right is held at the right end, 1, and at the top, 0.
    EXPECT_THAT(map.NormalizedPosition(), IsAt(1, 0));

    map.dragEnded.Add(map, Note("ended"));
    Press({0, 0});
    Slide({-100, 100});
    EXPECT_THAT(Scrolled(map), IsAt(-1600, 100));
    // The 100 dragged beyond the right end is not owed back: moving 50 the other way shows at
    // once, from -1600 to -1550.
    Slide({50, 0});
    map.SetEnabled(false);
    Slide({50, 50});
    Release();
    Flick({100, 100});
    EXPECT_THAT(Scrolled(map), IsAt(-1550, 100));
    // Switching the map off ends the drag, so the later release must not report it again.
    EXPECT_THAT(notes, ElementsAre("ended"));
}

TEST_F(ControlsTest, NestedViewsEachTakeTheirOwnAxis) {
    const ScrollView& list = View(R"({"inertia": false})", {400, 2000});
    const ScrollView& strip = View(R"({"axis": "horizontal", "inertia": false})", {2000, 400});
    strip.Obj().SetParent(list.Content(), Keep::World);
    // The larger part of a movement decides which view takes it, and the smaller part is dropped.
    // Without inertia the distances stay exact.
    Flick({-100, 30});
    Flick({-30, 100});
    Wait(1);
    EXPECT_THAT(Scrolled(strip), IsAt(-100, 0));
    EXPECT_THAT(Scrolled(list), IsAt(0, 100));
    // The wheel is turned over the strip, but being vertical it reaches the list around it.
    Input::Inst().Scroll({0, 0}, {0, 5});
    Wait(1);
    EXPECT_THAT(Scrolled(list), IsAt(0, 0));
}

TEST_F(ControlsTest, AGridWrapsFitsAndFollowsItsChildrenButLeavesThemAloneOtherwise) {
    Object& grid = Build(R"({"size": [250, 0], "pivot": "top-left", "children": [{}, {}, {}],
        "grid": {"cell": [100, 50], "spacing": [10, 20], "padding": [5, 6, 7, 8], "fit": true}})");
    grid.Get<Grid>().Arrange();
    // Padding runs left, top, right, bottom. The second cell is centred at 5 + 100 + 10 + 50 = 165
    // and 6 + 25 = 31 down; a third would not fit in 250, so it wraps.
    EXPECT_THAT(grid.ChildAt(1).Position(), IsAt(165, -31));
    EXPECT_THAT(grid.ChildAt(2).Position(), IsAt(55, -101));
    // The height fits two rows: 6 + 50 + 20 + 50 + 8 = 134.
    EXPECT_THAT(grid.Size(), IsAt(250, 134));

    grid.ChildAt(0).Hide();
    Frame();
    // A hidden child takes no cell, so the third moves up into the second.
    EXPECT_THAT(grid.ChildAt(2).Position(), IsAt(165, -31));
    EXPECT_THAT(grid.Size(), IsAt(250, 64));
    grid.ChildAt(2).SetPosition({1, 2});
    Frame();
    // The grid arranges again when its children change, not every frame, so a child moved by hand
    // stays put.
    EXPECT_THAT(grid.ChildAt(2).Position(), IsAt(1, 2));
    grid.ChildAt(1).Destroy();
    Frame();
    EXPECT_THAT(grid.ChildAt(1).Position(), IsAt(55, -31));
}

TEST_F(ControlsTest, AGridCentresAStripOfChildrenOfTheirOwnSizes) {
    Object& grid = Build(R"({"size": [500, 100], "children": [{"size": [100, 40]}, {"size": 60, "pivot": "left"}],
        "grid": {"rows": 1, "spacing": 20, "align": "center", "valign": "middle"}})");
    Frame();
    // The strip is 100 + 20 + 60 = 180 wide and starts at -90. The first child is placed by its
    // middle, at -40, the second by its left edge, at 30.
    EXPECT_THAT(grid.ChildAt(0).Position(), IsAt(-40, 0));
    EXPECT_THAT(grid.ChildAt(1).Position(), IsAt(30, 0));
}

TEST_F(ControlsTest, ATriggerTellsEachEntryAndExitOnce) {
    Trigger& seed = Build(R"({"at": [-200, 0], "trigger": {"size": 20}})").Get<Trigger>();
    Trigger& plot = Build(R"({"name": "Plot", "size": 100, "trigger": true})").Get<Trigger>();
    seed.entered.Add(seed, [this](Object& other) { notes.push_back(other.Name()); });
    seed.exited.Add(seed, Note("exit"));
    // Makes a change, gives the triggers time to notice it, and takes the notes, so that each
    // check sees its own events.
    const auto after = [this](const Action& change) {
        change();
        Wait(0.1);
        return TakeNotes();
    };
    // Half of 20 and half of 100 make 60: at a distance of 61 the two are apart, at 59 they
    // overlap.
    EXPECT_THAT(after([&] { seed.Obj().SetPosition({-61, 0}); }), IsEmpty());
    EXPECT_THAT(after([&] { seed.Obj().SetPosition({-59, 0}); }), ElementsAre("Plot"));
    EXPECT_THAT(after([&] { plot.SetEnabled(false); }), ElementsAre("exit"));
    EXPECT_THAT(after([&] { plot.SetEnabled(true); }), ElementsAre("Plot"));
    // Hidden outside `after`, so an exit told for it would show up in the next check, which
    // expects the new entry alone.
    seed.Hide();
    EXPECT_THAT(after([&] { seed.Show(); }), ElementsAre("Plot"));
    EXPECT_THAT(after([&] { plot.Obj().Destroy(); }), IsEmpty());
}

} // namespace
} // namespace posy
