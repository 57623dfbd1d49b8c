/*
 * Drives the HUD widgets as a player would, by instantiating a layout, letting frames pass,
 * tapping or reporting a change, and then reading activity, scale, position, text and sprites.
 * Timing is part of what is checked: many waits fall just before or just after the moment an
 * animation ends, so a change to an animation's length can fail a test here. Taps and toasts are
 * recorded in the fixture's notes, where an exact list proves both what was heard and what was
 * not.
 */
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/pool_mgr.h"
#include "framework/ui/toast.h"
#include "framework/widget_fixture.h"
#include "hud/info/tool_tip_form.h"
#include "hud/menus/menu_br_tip.h"
#include "hud/menus/obj_menues.h"
#include "runtime/render/image.h"
#include "runtime/ui/button.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

class HudTest : public WidgetFixture {
protected:
    // The order matters: the pool enters the land scene before the layout is instantiated, the
    // widgets are initialised once the whole tree stands under the root, and one frame runs before
    // a test looks at it.
    Object& Use(const std::string& layout) {
        PoolMgr::Inst().OnEnterLandScene();
        Object& top = Instantiate("Templates/" + layout, Root());
        Widget::InitAll(top);
        Frame();
        return top;
    }
};

// A tip whose due state the test decides. Report stores the new state before it raises the change,
// so a listener that asks RefreshBtnShow in answer gets the new value and not the old one.
struct SwitchedTip : MenuBRTip {
    bool RefreshBtnShow() override { return isDue; }
    void Report(bool due) {
        isDue = due;
        changed();
    }

    // Set directly, without Report, it raises no change; the tests do so before the stack is first
    // shown.
    bool isDue = false;
};

TEST_F(HudTest, TheNewestTipTakesTheFirstSlotAndTheOthersCloseUp) {
    // The stack is built inactive so that both tips can be added and made due before Show brings
    // them up together.
    Object& stack = Build(R"({"active": false, "script": "MenuBRTipsParent", "children": [{"name": "ObjTipPos1"},
        {"name": "ObjTipPos2", "at": [0, 100]}, {"name": "A"}, {"name": "B"}]})");
    auto& a = stack.Child("A").Add<SwitchedTip>();
    auto& b = stack.Child("B").Add<SwitchedTip>();
    a.isDue = b.isDue = true;
    stack.Show();
    // Gives the y of A and then of B after a second of rest, with [] for a tip that is hidden or
    // not near full size. The limit of 0.9 lets a pulsing tip count as shown. "[100][0]" means
    // that B holds the first slot and A the second.
    const auto settled = [&] {
        Wait(1);
        std::string places;
        for (const Object* tip : {&a.Obj(), &b.Obj()})
            places += tip->IsActive() && tip->Scale().x > 0.9f ? fmt::format("[{}]", tip->Position().y) : "[]";
        return places;
    };
    EXPECT_EQ(settled(), "[0][100]");
    a.Report(false);
    EXPECT_FALSE(a.Obj().IsActive()) << "A tip goes at once when what it offered is taken.";
    EXPECT_EQ(settled(), "[][0]");
    a.Report(true);
    // The repeated report must neither add A a second time nor change the order.
    a.Report(true);
    EXPECT_EQ(settled(), "[0][100]");
    Wait(0.25);
    EXPECT_NE(a.Obj().Scale().x, 1) << "The newest tip pulses.";
    EXPECT_EQ(b.Obj().Scale().x, 1) << "A tip that moved on rests.";
    // B leaves, so A starts towards the first slot. B is back 0.05 s later as the newest, and A
    // has to turn round in mid-move and end at 100.
    b.Report(false);
    Wait(0.05);
    b.Report(true); // While the other is still closing up.
    EXPECT_EQ(settled(), "[100][0]");
}

// Each report that a tip should show starts its pulse, unless the pulse runs already: then it goes on from where it
// was. A tip that rests after moving on, or that is still popping in, starts pulsing from its full size.
TEST_F(HudTest, AReportThatATipShouldShowStartsItsPulseUnlessItPulsesAlready) {
    // The first scale is read right after the report, with no frame between, and the second 0.2 s
    // later.
    struct Case {
        const char* name;
        std::function<void(SwitchedTip& tip, SwitchedTip& other)> before;
        float scaleAfterReport;
        float scaleLater;
    };
    // The pulse grows by about 0.1 a second. A tip that has pulsed for 0.3 s stands at 1.03 and,
    // left alone by the report, reaches 1.05 at 0.5 s. One that starts afresh goes from 1 to 1.02;
    // a wrongly restarted pulse would show those numbers in the first case too.
    const Case cases[] = {
        {"pulsing", [this](SwitchedTip&, SwitchedTip&) { Wait(0.3); }, 1.03f, 1.05f},
        {"resting after a move",
         [this](SwitchedTip&, SwitchedTip& other) {
             // The other tip becomes the newest, which pushes this one to the second slot, where
             // it comes to rest.
             other.Report(true);
             Wait(0.3);
         },
         1, 1.02f},
        {"popping in",
         [this](SwitchedTip& tip, SwitchedTip&) {
             // Going and coming back starts the pop again, and 0.05 s is too short for it to
             // finish.
             tip.Report(false);
             tip.Report(true);
             Wait(0.05);
         },
         1, 1.02f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& stack = Build(R"({"active": false, "script": "MenuBRTipsParent", "children": [{"name": "ObjTipPos1"},
            {"name": "ObjTipPos2", "at": [0, 100]}, {"name": "A"}, {"name": "B"}]})");
        auto& tip = stack.Child("A").Add<SwitchedTip>();
        auto& other = stack.Child("B").Add<SwitchedTip>();
        tip.isDue = true;
        stack.Show();
        Frame();
        test.before(tip, other);
        tip.Report(true);
        EXPECT_NEAR(tip.Obj().Scale().x, test.scaleAfterReport, 0.004);
        Wait(0.2);
        EXPECT_NEAR(tip.Obj().Scale().x, test.scaleLater, 0.004);
        stack.Destroy();
        Frame();
    }
}

TEST_F(HudTest, TheWarehouseTagWaitsStillForTheFlowersAndThenGoes) {
    auto& top = Use("Hud/ObjMenues").Get<ObjMenues>().GetObjMenuTC();
    Object& tag = top.GetImgWareHouseTag();
    // At 0.35 s, past the 0.3 s given here, the tag is up. After the flowers' call it still stands
    // at 0.25 s and is gone by 0.55 s.
    top.SetImgWareHouseTagShowDelayTime(0.3f);
    Wait(0.35);
    EXPECT_TRUE(tag.IsActive());
    top.GetFlowerMoveToWareHouse();
    Wait(0.25);
    EXPECT_TRUE(tag.IsActive());
    EXPECT_THAT(tag.Scale(), IsAt(1, 1)) << "It does not pop as the flowers land.";
    Wait(0.3);
    EXPECT_FALSE(tag.IsActive());
}

TEST_F(HudTest, AButtonPopsInWhenItsFeatureOpensAndOnlyBouncesAfterThat) {
    Object& corner = Use("Hud/ObjMenues").Child("ObjMenuTR");
    const Object& tasks = corner.Child("BtnTaskCenter");
    EXPECT_FALSE(tasks.IsActive());
    // The scale is read before any frame runs, so the pop has to set the button to zero at once,
    // or it would flash at full size.
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::DailyTask);
    EXPECT_THAT(tasks.Scale(), IsAt(0, 0));
    Wait(0.1);
    // Another feature opens 0.1 s into the pop. The button must jump to full size, as a bounce
    // begun from the half-grown scale could leave it small.
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::Develop);
    EXPECT_THAT(tasks.Scale(), IsAt(1, 1));
    EXPECT_FALSE(corner.Child("BtnShop").IsActive());
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::BaseShop);
    Wait(0.5);
    for (const char* name : {"BtnTaskCenter", "BtnShop"}) {
        EXPECT_TRUE(corner.Child(name).IsActive());
        EXPECT_THAT(corner.Child(name).Scale(), IsAt(1, 1));
    }
}

TEST_F(HudTest, TheMenusTakeNoTapWhileTheyMoveOrAreAway) {
    auto& hud = Use("Hud/ObjMenues").Get<ObjMenues>();
    auto& options = hud.Obj().Child<Button>("ObjMenuTR/BtnSet");
    options.clicked.Add(hud, Note("tapped"));
    // Taken while the menu is at rest, since the button moves with it; the taps go to this fixed
    // place on the screen.
    const Vec2 place = options.Obj().WorldPosition();
    hud.HideMenus();
    Wait(1);
    Tap(place);
    hud.ShowMenus();
    // The tap at 0.42 s still falls within the opening move and is dropped, while the one at 0.52
    // s is heard. The single note also proves that the tap on the hidden menus did nothing.
    Wait(0.42);
    Tap(place);
    EXPECT_THAT(notes, IsEmpty());
    Wait(0.1);
    Tap(place);
    EXPECT_THAT(notes, ElementsAre("tapped"));
}

TEST_F(HudTest, TheDrawerOpensSaysThatNothingIsOpenYetAndCloses) {
    Object& drawer = Use("Hud/FoldOutMenu");
    drawer.Show();
    Toasts::Inst().requested.Add(drawer, Note("toast"));
    // Each tap needs the half second after it, as the next button is reached only once the drawer
    // has changed state. Just the middle tap asks for a toast.
    for (const char* path : {"state_close/BtnOpen", "state_open/ObjMenuList/BtnLihe", "state_open/BtnClose"}) {
        TapOn(drawer.Child(path));
        Wait(0.5);
    }
    EXPECT_THAT(notes, ElementsAre("toast"));
    EXPECT_FALSE(drawer.Child("state_open").IsActive());
}

TEST_F(HudTest, TheTooltipFitsEveryItemInBothLanguages) {
    auto& tip = Use("Forms/ToolTipForm").Get<ToolTipForm>();
    Object& panel = tip.Obj().Child("ObjContent/ObjSimpleTooltip/ImgPanel");
    // Chinese comes last on purpose: the language stays set after the loop, and the check for the
    // Chinese ending below depends on it.
    for (const auto language : {UseLanguageTypes::En, UseLanguageTypes::Zh}) {
        LanguageMgr::Inst().SetCurLanguageType(language);
        for (const int itemId : ItemConfigMgr::Inst().GetAllItemIds()) {
            const bool isFlower = ItemConfigMgr::Inst().GetItemDataById(itemId)->Type == ItemTypeEnum::FlowerType;
            tip.ShowForm(isFlower ? ToolTipItemType::TypeFlowerSeeding : ToolTipItemType::TypeItem, itemId);
            EXPECT_FALSE(panel.Child<Text>("TextName").Overflows() || panel.Child<Text>("TextDes").Overflows())
                << itemId;
        }
    }
    tip.ShowForm(ToolTipItemType::TypeFlowerSeeding, 13024);
    EXPECT_THAT(TextAt(panel, "TextName"), ::testing::EndsWith("花苗"));
    EXPECT_EQ(panel.Child<Image>("ImgIconbg").SpriteName(), "UIWareHouseItemBg_5");
    // A copy, taken before the form is shown again. Gold sets neither background nor name colour,
    // so both must still be those of the flower shown before it.
    const Color topColour = panel.Child<Text>("TextName").GetColor();
    tip.ShowForm(ToolTipItemType::TypeItem, CommonMgr::GoldItemId);
    EXPECT_EQ(panel.Child<Image>("ImgIconbg").SpriteName(), "UIWareHouseItemBg_5") << "gold has no quality look";
    EXPECT_EQ(panel.Child<Text>("TextName").GetColor(), topColour);
}

TEST_F(HudTest, ATapBesideTheTooltipClosesItAndGoesThrough) {
    // Built before the tooltip so that it lies under it, and stretched so that a tap anywhere can
    // reach it. One note at the end means that the tap on the tooltip's content did not pass
    // through, and the tap beside it did.
    Build(R"({"stretch": true, "button": true})").Get<Button>().clicked.Add(Root(), Note("beneath"));
    auto& tip = Use("Forms/ToolTipForm").Get<ToolTipForm>();
    tip.ShowForm(ToolTipItemType::TypeItem, 10000);
    TapOn(tip.Obj().Child("ObjContent"));
    EXPECT_TRUE(tip.Obj().IsActive());
    Tap({0, -600});
    EXPECT_FALSE(tip.Obj().IsActive());
    EXPECT_THAT(notes, ElementsAre("beneath"));
}

} // namespace
} // namespace posy
