/*
 * Starts the game from a prepared save, drives it with text commands such as tap and wait, and
 * then reads the live objects to see what the garden shows. Most tests begin with
 * StartInTheGarden, look objects up by path with Locate, and compare their visibility, position,
 * colour or scale. The waits between a tap and a check let animations and forms get where they are
 * going, so their order and length matter. The last two tests use the fixture's game without that
 * save: one samples the butterflies for five minutes of play, the other checks every pair of map
 * buttons for overlapping touch areas.
 */
#include "content/settled_game.h"
#include "land/screens/butterflies.h"
#include "playtest/object_paths.h"
#include "runtime/render/image.h"
#include "runtime/ui/button.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace posy::content {
namespace {

// Adds to the settled game a restart from the garden save, whose plots 1 to 12 the tests below
// address by number.
class LandScreens : public SettledGame {
protected:
    /// Every state of a plot: see the save.
    void StartInTheGarden(std::string_view edit = "") {
        // The order matters: the running game is quit first, the save is loaded, the optional edit
        // changes it, and only then does the game start, so that it starts with the edited values.
        driver.Execute("quit");
        driver.RunScript(ProjectFolder() / "tests/saves/garden.inc");
        if (!edit.empty())
            driver.Execute(edit);
        driver.Execute("start");
    }
    /// The parts of a plot that show now.
    static std::set<std::string> ShownParts(int plot) {
        std::set<std::string> names;
        // Only the direct children of the plot are listed; what is shown or hidden deeper inside
        // them goes unnoticed.
        for (const Object* part : Locate(fmt::format("ObjLands/ObjLandItem{}", plot)).Children()) {
            if (part->IsActive())
                names.insert(part->Name());
        }
        return names;
    }
};

TEST_F(LandScreens, APlotShowsWhatItsStateDrawsAndNothingMore) {
    StartInTheGarden();
    const std::set<std::string> ground{"SpriteLand", "BtnLand"};
    const std::set<std::string> plant{"SpriteLand", "BtnLand", "SkeletonFlower"};
    // Takes the set by value, so ground and plant stay as they are for the next case.
    const auto with = [](std::set<std::string> parts, std::initializer_list<std::string> more) {
        parts.insert(more);
        return parts;
    };
    struct Case {
        const char* state;
        int plot;
        std::set<std::string> shown;
    };
    // Whole sets are compared, so a part that shows without being listed fails just like a missing
    // one. The plot numbers depend on the save.
    const Case cases[] = {
        {"ripe", 1, with(plant, {"BtnPlant", "EffectPlantOver1"})},
        {"regrowing", 4, with(plant, {"BtnPlant"})},
        {"seeded", 7, with(plant, {"BtnWater", "SpriteWater"})},
        {"empty", 8, ground},
        {"next to unlock", 11, {"SpriteLockLand", "BtnLand", "UnlockTag1", "EffectCanUnlock"}},
        {"locked", 12, {"SpriteLockLand", "BtnLand"}},
    };
    for (const Case& plot : cases)
        EXPECT_EQ(ShownParts(plot.plot), plot.shown) << plot.state;

    // Plot 9 is not in the table above, so watering it disturbs none of those cases. The tip shows
    // straight after the tap and must be gone 2.2 seconds later.
    driver.Execute("tap ObjLandItem9/BtnWater");
    EXPECT_EQ(ShownParts(9), with(plant, {"ObjUseEnergyTip"})) << "watered";
    driver.Execute("wait 2.2");
    EXPECT_EQ(ShownParts(9), plant) << "budding";
}

TEST_F(LandScreens, AHarvestRisesItsExperienceAndFliesItsFlowerWhole) {
    StartInTheGarden();
    driver.Execute("tap ObjLandItem1/BtnLand");
    driver.Execute("wait 0.5");
    driver.Execute("tap BtnHarvest");
    // Both objects are looked up once and read on every frame, so they have to stay alive while
    // hidden.
    const Object& tip = Locate("ObjLandItem1/ObjAddExpTip");
    const Object& flower = Locate("ObjLandItem1/ObjGetFlower");
    // The lowest height accepted for the first visible frame; after that, the height of the
    // previous one, so the tip may pause but never sink.
    float lastY = 25;
    int framesShown = 0;
    // 150 steps of 0.0167 s are about 2.5 s: one for the tip's rise, the rest for the flower to
    // finish its flight.
    for (int frame = 0; frame < 150; ++frame) {
        SCOPED_TRACE(frame);
        if (tip.IsActive()) {
            ++framesShown;
            EXPECT_EQ(tip.Position().x, 0);
            EXPECT_GE(tip.Position().y, lastY);
            EXPECT_EQ(tip.Scale(), Vec2{1});
            EXPECT_EQ(tip.Alpha(), 1);
            lastY = tip.Position().y;
        }
        if (flower.IsActive())
            EXPECT_EQ(flower.Scale(), Vec2{1});
        driver.Execute("wait 0.0167");
    }
    // 60 frames of 0.0167 s make 1.002 s; two frames more or less are allowed.
    EXPECT_NEAR(framesShown, 60, 2) << "a rise of one second";
    EXPECT_NEAR(lastY, 200, 10);
    EXPECT_FALSE(flower.IsActive()) << "it has reached the warehouse";
}

TEST_F(LandScreens, ASeedSlotDimsOnlyTheFlowerThatHasNoSeedlings) {
    // Setting a single count to 0 before the start leaves one flower without seedlings, which is
    // why exactly one slot must be dimmed at the end.
    StartInTheGarden("set-int DS_FlowerSeedingNum130031 0");
    driver.Execute("tap ObjLandItem8/BtnLand");
    driver.Execute("wait 0.8");
    int dimmed = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        Object& button = Locate(fmt::format("ObjSeedPage/BtnSeedSel{}", slot));
        SCOPED_TRACE(slot);
        // The cell is checked before the icon, because a slot without a flower skips the rest of
        // the loop.
        EXPECT_EQ(button.Child<Image>("ImgBg").SpriteName(), "ui_cell") << "one cell for every flower";
        EXPECT_EQ(button.Child("ImgBg").Alpha(), 1) << "an empty slot as well";
        const Object& icon = button.Child("ImgSeedTag");
        if (!icon.IsActive())
            continue;
        // The label decides which colour is expected, so the label and the dark tint must come and
        // go together.
        const bool isDimmed = button.Child("TextMiaoTip").IsActive();
        dimmed += isDimmed;
        constexpr Color kNoSeedlings{0, 0, 0, 0.6f};
        EXPECT_EQ(icon.Get<Image>().GetColor(), isDimmed ? kNoSeedlings : Color{});
    }
    // Without this count the loop would also pass if no slot were dimmed at all.
    EXPECT_EQ(dimmed, 1);
    for (const char* arrow : {"BtnLeft", "BtnRight"})
        EXPECT_EQ(Locate(fmt::format("ObjLandSeedSelBtns/{}", arrow)).Alpha(), 1) << arrow << " with one page";
}

TEST_F(LandScreens, TheUnlockFormSetsItsNeedsInARowAcrossTheMiddle) {
    StartInTheGarden();
    struct Case {
        const char* plot;
        std::vector<const char*> open;
        std::map<std::string, Vec2> shown;
    };
    // The cases build on each other: the second begins by pressing the unlock button in the form
    // that the first left open, and then opens plot 12. Two cards stand 180 either side of the
    // middle, three stand 290 apart.
    const Case cases[] = {
        {"without a task", {"tap ObjLandItem11/BtnLand"}, {{"NeedItem1", {-180, -35}}, {"NeedItem2", {180, -35}}}},
        {"with a task",
         {"tap UnlockLandForm/ObjContent/BtnUnlock", "wait 0.5", "tap ObjLandItem12/BtnLand"},
         {{"NeedItem1", {-290, -35}}, {"NeedItem2", {0, -35}}, {"NeedItem3", {290, -35}}}},
    };
    for (const Case& plot : cases) {
        SCOPED_TRACE(plot.plot);
        for (const char* step : plot.open)
            driver.Execute(step);
        driver.Execute("wait 0.6");
        std::map<std::string, Vec2> shown;
        for (const char* card : {"NeedItem1", "NeedItem2", "NeedItem3"}) {
            // Hidden cards stay out of the map, so the comparison checks which cards show as well
            // as where they stand.
            if (const Object& need = Locate(fmt::format("UnlockLandForm/ObjContent/{}", card)); need.IsActive())
                shown[card] = need.Position();
        }
        EXPECT_EQ(shown, plot.shown);
    }
}

TEST_F(LandScreens, TheHarvestButtonStandsOnItsPlotAlsoAtTheEdgeOfTheScreen) {
    StartInTheGarden();
    const Rect screen = Locate("CanvasUI").WorldRect();
    // The middle and two opposite corners, which between them touch all four edges of the screen.
    for (const Vec2 plot : {screen.Center(), screen.max, screen.min}) {
        SCOPED_TRACE(::testing::PrintToString(plot));
        // The form takes its place as text, x_y in thousandths of a world unit. The cast to int
        // drops the fraction, so the panel cannot be expected to match to the last digit.
        driver.Execute(fmt::format("form FormName_LandHarvestForm {}_{}", int(plot.x * 1000 / kUnitsPerWorldUnit),
                                   int(plot.y * 1000 / kUnitsPerWorldUnit)));
        driver.Execute("wait 0.5");
        const Vec2 panel = Locate("LandHarvestForm/ObjHarvestBtns").WorldPosition();
        EXPECT_NEAR(panel.x, plot.x, 1);
        EXPECT_NEAR(panel.y, plot.y, 1);
        driver.Execute("back");
        driver.Execute("wait 0.1");
    }
}

TEST_F(LandScreens, ButterfliesNeverShareAPathNorFlyTheirLastOneAgain) {
    const Object& spawner = Locate("Butterflies");
    // Remembers each butterfly's latest path for the whole test, also while it is away; inFlight
    // holds only those seen one second earlier.
    std::map<const Object*, std::string> lastPathOf;
    std::set<const Object*> inFlight;
    int comebacks = 0;
    for (int second = 0; second < 300; ++second) {
        SCOPED_TRACE(second);
        std::set<std::string> flown;
        std::set<const Object*> nowInFlight;
        for (const Object* butterfly : spawner.Children()) {
            const std::string& path = butterfly->Get<ObjHuDieTemplate>().GetPlayAnimName();
            EXPECT_TRUE(flown.insert(path).second) << path << " is flown twice";
            nowInFlight.insert(butterfly);
            // try_emplace leaves the entry of a known butterfly alone, so last still names its
            // earlier path.
            const auto [last, isFirstFlight] = lastPathOf.try_emplace(butterfly, path);
            // Known, but absent a second ago: it has been away and is on a new flight. One that
            // was there in the last sample is still flying its path and is not compared.
            if (!isFirstFlight && !inFlight.contains(butterfly)) {
                EXPECT_NE(last->second, path) << "a butterfly back from the pool";
                last->second = path;
                ++comebacks;
            }
        }
        EXPECT_LE(nowInFlight.size(), 3u) << "each flight ends in the pool";
        inFlight = std::move(nowInFlight);
        driver.Execute("wait 1");
    }
    // The comparison with the earlier path runs only on a comeback, so without at least six of
    // them the test would prove little.
    EXPECT_GT(comebacks, 5) << "the pool hands out the same butterflies again";
}

/// The buttons that a player can tap on the map: the buildings, the plots and whatever the features put there.
std::vector<const Object*> MapButtons() {
    // The pointers are borrowed from the scene and hold only as long as its objects do.
    std::vector<const Object*> buttons;
    for (const Object* object : Descendants(Locate("ScrollBg/Viewport/Content"))) {
        if (object->TryGet<Button>())
            buttons.push_back(object);
    }
    return buttons;
}

/// Where a button takes touches: its rectangle, or the diamond inside it.
std::vector<Vec2> HitOutline(const Object& button) {
    const Rect rect = button.WorldRect();
    if (button.GetHitShape() == HitShape::Diamond) {
        const Vec2 c = rect.Center();
        // The middles of the four sides: a rectangle from (0, 0) to (100, 60) gives (50, 0), (100,
        // 30), (50, 60) and (0, 30). Overlap takes neighbouring points as sides, so both outlines
        // must list their corners going round.
        return {{c.x, rect.min.y}, {rect.max.x, c.y}, {c.x, rect.max.y}, {rect.min.x, c.y}};
    }
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// Two convex outlines overlap unless the sides of one part them; outlines that only touch do not overlap.
bool Overlap(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
    // Projects both outlines on the normal of each side; one normal on which the two ranges do not
    // overlap is enough to part them. A side of length zero projects everything to 0 and so counts
    // as parting.
    const auto parted = [](const std::vector<Vec2>& sides, const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
        for (std::size_t i = 0; i < sides.size(); ++i) {
            // The remainder closes the outline: the last side runs from the last point back to the
            // first.
            const Vec2 edge = sides[(i + 1) % sides.size()] - sides[i];
            const Vec2 normal{-edge.y, edge.x};
            const auto spread = [&](const std::vector<Vec2>& points) {
                const auto [low, high] =
                    std::ranges::minmax(points | std::views::transform([&](Vec2 p) { return glm::dot(p, normal); }));
                return std::pair{low, high};
            };
            const auto [lowA, highA] = spread(a);
            const auto [lowB, highB] = spread(b);
            // The normal is as long as its side, so the margin shrinks with the side: for one of
            // length 100, 0.01 stands for 0.0001 units. Equal ends, as with buttons that only
            // touch, count as parted.
            if (highA <= lowB + 0.01f || highB <= lowA + 0.01f)
                return true;
        }
        return false;
    };
    // The sides of both have to be tried: a rectangle near the corner of a diamond's box may be
    // parted from it only by the diamond's slanted side.
    return !parted(one, one, other) && !parted(other, one, other);
}

/// A tip on a building is a button on the building's button.
bool Holds(const Object& outer, const Object& inner) {
    // Starts at the parent and climbs to the root, so any depth counts, but an object does not
    // hold itself.
    for (const Object* above = inner.Parent(); above; above = above->Parent()) {
        if (above == &outer)
            return true;
    }
    return false;
}

/// The plot's own buttons lie over each other, and its plant stands over the plot behind it.
const Object* PlotOf(const Object& button) {
    const Object* plot = button.Parent();
    // Only a direct child of a plot counts; for a button nested deeper the result is null, and it
    // is then checked like any other.
    return plot && plot->Parent() && plot->Parent()->Name() == "ObjLands" ? plot : nullptr;
}

TEST_F(LandScreens, NoTwoButtonsOfTheMapOverlap) {
    const std::vector<const Object*> buttons = MapButtons();
    // A map with few or no buttons would pass the loops below without testing anything.
    ASSERT_GT(buttons.size(), 50u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Object& one = *buttons[i];
            const Object& other = *buttons[j];
            // Pairs from two different plots are skipped as well as pairs within one. Holds is
            // asked in one direction, which suffices as long as Descendants lists a parent ahead
            // of what it holds.
            if ((PlotOf(one) && PlotOf(other)) || Holds(one, other))
                continue;
            EXPECT_FALSE(Overlap(HitOutline(one), HitOutline(other))) << one.Path() << " and " << other.Path();
        }
    }
}

} // namespace
} // namespace posy::content
