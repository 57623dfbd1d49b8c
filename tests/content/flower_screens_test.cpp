/*
 * Measures how the flower lists lay out their cells, and checks that clicks on empty need cells
 * have no effect. Places turns the shown cells into offsets from a corner or edge of their list,
 * and ExpectPlaces compares each with a formula of its index. Cells are taken in child order, so
 * that order has to match the reading order. Each test opens its form and waits before it
 * measures.
 */
#include "content/settled_game.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/app/ui_mgr.h"
#include "hud/info/tool_tip_form.h"
#include "playtest/object_paths.h"
#include "runtime/core/strings.h"
#include "runtime/ui/button.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace posy::content {
namespace {

class FlowerScreens : public SettledGame {
protected:
    /// The places of the shown cells of a list, from the left end of its content and from `fromTop` of it or its
    /// middle line.
    static std::vector<Vec2> Places(const Object& content, bool fromTop) {
        // From the centre, half the width to the left and, for `fromTop`, half the height up. As y
        // grows upwards, cells below the top edge get a negative y.
        const Vec2 origin =
            content.WorldRect().Center() + Vec2{-content.Size().x / 2, fromTop ? content.Size().y / 2 : 0};
        std::vector<Vec2> places;
        for (const Object* cell : content.Children()) {
            if (cell->IsActive())
                places.push_back(cell->WorldPosition() - origin);
        }
        return places;
    }
    // An empty list passes without a single check, so a test that needs cells must also check
    // their number.
    static void ExpectPlaces(const std::vector<Vec2>& places, const std::function<Vec2(int)>& expected) {
        for (int i = 0; i < std::ssize(places); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(places[i].x, expected(i).x, 0.01f);
            EXPECT_NEAR(places[i].y, expected(i).y, 0.01f);
        }
    }
};

TEST_F(FlowerScreens, TheLabsShelfStandsItsFlowers220ApartFrom150AndFitsThem) {
    Play({"form GeneLabForm 0", "wait 0.6"});
    const Object& shelf = Locate("ScrollSeedShow/Viewport/Content");
    const std::vector<Vec2> places = Places(shelf, false);
    EXPECT_GT(places.size(), 4u);
    ExpectPlaces(places, [](int i) { return Vec2(150 + 220 * i, -12); });
    // Five flowers need 220 * 5 + 80 = 1180. The last stands at 150 + 220 * 4 = 1030, which leaves
    // the same 150 on the right as on the left.
    EXPECT_NEAR(shelf.Size().x, 220.f * static_cast<float>(places.size()) + 80, 0.01f);
}

TEST_F(FlowerScreens, TheManualStandsItsFlowersThreeToARow270And330Apart) {
    for (const int quality : {1, 4}) {
        SCOPED_TRACE(quality);
        Play({fmt::format("form CultivateManualForm {}_0", quality), "wait 0.6"});
        const Object& list = Locate("CultivateManualForm/ObjContent/ScrollSeed/Viewport/Content");
        const std::vector<Vec2> places = Places(list, true);
        EXPECT_EQ(places.size(), GeneConfigMgr::Inst().GetQualityFlowerIdsByQuality(quality).size());
        // Flower 4 falls in column 1 of row 1, at (450, -510).
        ExpectPlaces(places, [](int i) { return Vec2(180 + 270 * (i % 3), -180 - 330 * (i / 3)); });
        // Divided as floats so that a part-filled row counts as whole: seven flowers give three
        // rows and a height of 1020.
        const float rows = std::ceil(static_cast<float>(places.size()) / 3);
        // A list shorter than its view does not scroll, so the view needs no room of its own.
        EXPECT_NEAR(list.Size().y, rows * 330 + 30, 0.01f);
        Play({"back", "wait 0.6"});
    }
}

TEST_F(FlowerScreens, TheGreenhouseOffersItsFlowersThreeToARow280And300ApartWithTheirStars40Apart) {
    // The save is edited between quitting and starting, so the game loads with eight flower ids to
    // offer.
    Play({"quit", "set-ints DS_FlowerLockState 13004 13008 0",
          "set-string DS_CanSeedFlowerIds 13001_13002_13003_13004_13005_13006_13007_13008", "start",
          "form CultivateForm 0", "wait 0.6", "tap PenItem1", "wait 0.5"});
    const Object& list = Locate("ScrolSeedSel/Viewport/Content");
    std::vector<Vec2> places = Places(list, true);
    // More than six puts at least one flower in a third row, which tests the row spacing twice.
    EXPECT_GT(places.size(), 6u);
    for (Vec2& place : places)
        place.x -= list.Size().x / 2; // From the middle of the list.
    ExpectPlaces(places, [](int i) { return Vec2(-280 + 280 * (i % 3), -155 - 300 * (i / 3)); });
    const float rows = std::ceil(static_cast<float>(places.size()) / 3);
    EXPECT_NEAR(list.Size().y, rows * 300 + 10, 0.01f);

    // And each flower's row of stars.
    for (const Object* cell : list.Children()) {
        if (!cell->IsActive())
            continue;
        SCOPED_TRACE(cell->Name());
        std::vector<Vec2> stars;
        for (const Object* star : cell->Children()) {
            if (star->IsActive() && star->Name().starts_with("ImgGrayStar"))
                stars.push_back(star->Position());
        }
        const float count = static_cast<float>(stars.size());
        // Centres the row on the cell whatever the number of stars: two stand at -20 and 20, three
        // at -40, 0 and 40.
        ExpectPlaces(stars, [count](int k) { return Vec2(40 * static_cast<float>(k) - 20 * (count - 1), 100); });
    }
}

// An empty need cell takes no tap. A click that reaches it anyway, raised on its buttons, explains nothing and leads
// nowhere.
TEST_F(FlowerScreens, AClickThatReachesAnEmptyNeedCellDoesNothing) {
    const struct {
        const char* form;
        const char* cell;
    } cases[] = {{"FlowerStarUpForm 13002_1", "BtnNeedItem3"}, {"GeneLabForm 0", "ImgConditionBg4"}};
    for (const auto& [form, cell] : cases) {
        SCOPED_TRACE(form);
        Play({fmt::format("form {}", form), "wait 1.5"});
        // Stops here if the cell is filled, since its buttons could then rightly do something.
        ASSERT_FALSE(Locate(fmt::format("{}/ImgItemIcon", cell)).IsActiveInTree()) << "the cell is empty";
        for (const char* button : {"BtnTip", "BtnAdd"})
            EXPECT_NO_THROW(Locate(fmt::format("{}/{}", cell, button)).Get<Button>().clicked()) << button;
        Play({"wait 0.6"});
        EXPECT_FALSE(UIMgr::Shared<ToolTipForm>()->Obj().IsActiveInTree());
        // Only the part before the space names the form: "GeneLabForm 0" is looked up as
        // "GeneLabForm".
        EXPECT_TRUE(Locate(std::string(Split(form, ' ').front())).IsActiveInTree()) << "the form stays open";
        Play({"back", "wait 0.6"});
    }
}

} // namespace
} // namespace posy::content
