/*
 * Plays the part of a finger on single widgets, by taps, slides and waits, and checks what they
 * show and report. Build turns a piece of JSON into an object with its scripts, and callbacks
 * append to `notes` in the order in which they fire, so one ElementsAre settles what happened,
 * what did not and in which order. TakeNotes also empties the notes, which splits a test into
 * stages. Many waits are picked to end inside an animation or just past it, so a changed duration
 * needs its waits changed too.
 */
#include "economy/screens/rewards/move_reward_tip.h"
#include "framework/app/canvas_load_effect.h"
#include "framework/ui/pool_mgr.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/button_feedback.h"
#include "framework/ui/widgets/language_lists.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "framework/widget_fixture.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "runtime/ui/button.h"

namespace posy {
namespace {

using WidgetsTest = WidgetFixture;

TEST_F(WidgetsTest, AButtonLooksPressedOnlyUnderTheFingerAndWhileItIsEnabled) {
    Object& button = Build(R"({"size": 100, "scale": 2, "button": true, "ButtonChangeScale": true,
        "ButtonChangeObj": {"normal": ["Up"], "down": ["Down"], "disabled": ["Off"]},
        "children": [{"name": "Up"}, {"name": "Down"}, {"name": "Off"}]})");
    const auto noteLook = [&] {
        for (const Object* child : button.Children()) {
            if (child->IsActive())
                notes.push_back(fmt::format("{} {:.1f}", child->Name(), button.Scale().x));
        }
    };
    Press({0, 0});
    // Each slide is counted from where the finger is: 0 keeps it on the button, 300 takes it past
    // the edge, which is 100 from the centre at scale 2, and -300 brings it back to the middle.
    // Hence Down, Up, Down.
    for (const float distance : {0.f, 300.f, -300.f}) {
        Slide({distance, 0});
        noteLook();
    }
    // Disabled with the finger still on it. The new press lands on a disabled button and must give
    // the Off look at full scale. Enabling it under that same finger gives Up and not Down: a
    // press made while it was off does not count later.
    ButtonEffectCtrl::SetTouchEnabel(button, false);
    Release();
    Press({0, 0});
    noteLook();
    ButtonEffectCtrl::SetTouchEnabel(button, true);
    noteLook();
    EXPECT_THAT(notes, ElementsAre("Down 1.9", "Up 2.0", "Down 1.9", "Off 2.0", "Up 2.0"));
}

TEST_F(WidgetsTest, EachClickPlaysItsOwnSecondSound) {
    Build(R"({"size": 100, "button": true, "ButtonAudioHelp": {"value": "button_dianji", "then": "buy"}})");
    NoteSounds();
    Tap({0, 0});
    // The second tap comes before the first click's delayed sound, so one timer shared by both
    // clicks would lose a "buy".
    Tap({0, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("button_dianji", "button_dianji"));
    Wait(0.3);
    EXPECT_THAT(notes, ElementsAre("buy", "buy"));
}

TEST_F(WidgetsTest, ABackdropPassesTheTapThatHidesItOverTheObjectToSkip) {
    Object& top = Build(R"({"children": [{"name": "Plot", "size": 100, "button": true},
        {"name": "Blocker", "size": 900, "button": true},
        {"name": "Backdrop", "size": 900, "button": true, "script": "PassMouseEvent"}]})");
    // Later children lie in front, so Backdrop takes the first tap and the two buttons under it
    // hear nothing.
    for (Object* child : top.Children())
        child->Get<Button>().clicked.Add(top, Note(child->Name()));
    Tap({0, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("Backdrop"));

    // Blocker is the object to skip. The tap at 300 lies on both sheets of 900 but outside Plot,
    // which ends at 50, so Backdrop alone is noted.
    auto& pass = top.Child<PassMouseEvent>("Backdrop");
    pass.SetEnable(true);
    pass.SetStopTouchObj(top.Child("Blocker"));
    Tap({300, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("Backdrop"));

    // Switches the passing off and hides the backdrop in the middle of the tap. Plot is still
    // expected to get that tap.
    top.Child<Button>("Backdrop").clicked.Add(top, [&] {
        pass.SetEnable(false);
        pass.Hide();
    });
    Tap({0, 0});
    EXPECT_THAT(notes, ElementsAre("Backdrop", "Plot"));
}

TEST_F(WidgetsTest, ARelayTakesADragOnlyOnceSomebodyListensForIt) {
    auto& relay = EventTriggerListener::Get(Build(R"({"size": 400, "hit": "rect"})"));
    const auto slip = [this] {
        Press({0, 0});
        Slide({100, 0});
        Release();
    };
    // With nobody listening for drags, the slip counts as a click. Once onEndDrag has a listener
    // the same slip is a drag and no longer a click, and with touch disabled it is neither, so
    // three slips leave two notes.
    relay.onClick.Add(relay, [this](const PointerEvent&) { notes.emplace_back("click"); });
    slip();
    relay.onEndDrag.Add(relay, [this](const PointerEvent&) { notes.emplace_back("drag"); });
    slip();
    relay.SetTouchEnable(false);
    slip();
    EXPECT_THAT(notes, ElementsAre("click", "drag"));
}

TEST_F(WidgetsTest, ABubblePulsesOutBackInAndBackAboutItsOwnScaleForEver) {
    const Object& bubble = Build(R"({"scale": 2, "PaoPaoShakeAnim": {"seconds": 0.5}})");
    std::vector<float> scales;
    // Ten samples cover five moves of half a second: 2 to 2.2, back to 2, down to 1.8, back to 2
    // and out again, so the last two show the cycle starting over. Halfway through the second move
    // the scale is 2.2 - 0.75 * 0.2 = 2.05.
    for (int halfMove = 0; halfMove < 10; ++halfMove) {
        Wait(0.25);
        scales.push_back(bubble.Scale().y);
    }
    // Each move eases out: half its time covers three quarters of the way.
    EXPECT_THAT(scales, ::testing::Pointwise(::testing::FloatNear(0.01f),
                                             {2.15f, 2.2f, 2.05f, 2.f, 1.85f, 1.8f, 1.95f, 2.f, 2.15f, 2.2f}));
}

TEST_F(WidgetsTest, AStarGrowsFromTheScaleItHasAndThenWinksOnceASecond) {
    Roll({50}); // Its first growth takes half a second.
    const Object& star = Build(R"({"scale": 0.4, "script": "StarWink"})");
    std::vector<float> scales;
    // Sampled before each wait, so the first value is the scale it was built with. Halfway through
    // the growth it is 0.4 + 0.75 * 0.6 = 0.85. From 1 it then shrinks to 0 and grows back, half a
    // second each way.
    for (int quarter = 0; quarter < 7; ++quarter) {
        scales.push_back(star.Scale().y);
        Wait(0.25);
    }
    EXPECT_THAT(scales, ::testing::Pointwise(::testing::FloatNear(0.01f), {0.4f, 0.85f, 1.f, 0.25f, 0.f, 0.75f, 1.f}));
}

TEST_F(WidgetsTest, ToastsStartHalfASecondApartAndGoBackToThePool) {
    PoolMgr::Inst().OnEnterLandScene();
    Object& layer = Build(R"({"script": "ObjMoveUpTips", "children": [{"name": "ObjTipContent"}]})").ChildAt(0);
    const auto shown = [&] {
        Words texts;
        for (Object* toast : layer.Children()) {
            if (toast->IsActive())
                texts.push_back(TextAt(*toast, "TextMoveUpTip"));
        }
        return texts;
    };
    ShowToast("first");
    ShowToast("second");
    // 0.45 seconds is just short of the second toast's start, and 0.6 just past it.
    Wait(0.45);
    EXPECT_THAT(shown(), ElementsAre("first"));
    Wait(0.15);
    EXPECT_THAT(shown(), ElementsAre("first", "second"));
    Wait(5);
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(WidgetsTest, ThePoolHandsAnInstanceToOneTakerAndWithoutItsPast) {
    constexpr char kKey[] = "WareItemTemplate";
    PoolMgr& pool = PoolMgr::Inst();
    pool.OnEnterLandScene();
    Object& used = TakePooledObject(kKey, Root());
    // Parked halfway through this animation, so position, scale and callback are all still
    // pending.
    Animate(used).MoveTo({500, 0}, 1).With().ScaleTo(3, 1).Call(Note("arrived"));
    Wait(0.5);
    const int parkedBefore = pool.Count();
    pool.PoolObject(used, kKey);
    // Parked twice on purpose: the second call must change nothing, or two takers would later be
    // handed the same object.
    pool.PoolObject(used, kKey);
    EXPECT_EQ(pool.Count(), parkedBefore + 1);

    EXPECT_EQ(pool.GetObject(kKey, Root()), &used);
    EXPECT_NE(pool.GetObject(kKey, Root()), &used);
    // Long enough for the old animation to have ended, had it gone on: the object would stand at
    // 500 with scale 3, and "arrived" would be in the notes.
    Wait(1);
    EXPECT_THAT(used.Position(), IsAt(0, 0));
    EXPECT_THAT(used.Scale(), IsAt(1, 1));
    EXPECT_THAT(notes, IsEmpty());

    // The Ref turns empty once its object is destroyed. After the pool has left the scene, a
    // request gives null and logs a line that names the key.
    const Ref<Object> parked = used;
    pool.PoolObject(used, kKey);
    pool.OnLeaveLandScene();
    Frame();
    EXPECT_FALSE(parked);
    EXPECT_EQ(pool.GetObject(kKey, Root()), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(::testing::HasSubstr(kKey)));
}

TEST_F(WidgetsTest, TheCurtainBlocksWhileItShowsAndReportsOnlyItsLatestRun) {
    Object& button = Build(R"({"size": 100, "button": true})");
    button.Get<Button>().clicked.Add(button, Note("tapped"));
    Object& top = Build(R"({"use": "Curtain/Curtain"})");
    Widget::InitAll(top);
    auto& curtain = top.Get<CanvasLoadEffect>();

    // Overtaken after half a second by the run below, so its callback must not be called at all.
    curtain.PlayHideAnim(Note("dropped"));
    Wait(0.5);
    curtain.PlayShowAnim(Note("covered"));
    const auto& strip = top.Child<LoadEffectItem>("ObjContent/LoadItem6");
    EXPECT_TRUE(strip.GetMoveState());
    Wait(3);
    EXPECT_FALSE(strip.GetMoveState());
    // The curtain is closed and at rest here, and must still take the tap. The one "tapped" comes
    // from the tap after it has lifted.
    Tap({0, 0});
    curtain.PlayHideAnim(Note("uncovered"));
    Wait(3);
    Tap({0, 0});
    EXPECT_THAT(notes, ElementsAre("covered", "uncovered", "tapped"));
}

TEST_F(WidgetsTest, ALanguageListSetsTheTextAndPlacesItFromWhereItFirstStood) {
    Object& label = Build(R"({"at": [10, 0], "text": "", "LanguageTextListHelp": {"list": [
        {"langType": 1, "text": "Rose", "offSetPos": [5, 5]}, {"langType": 2, "text": "玫瑰", "offSetPos": [0, -3]}]}})");
    EXPECT_EQ(TextAt(label, ""), "Rose");
    // The first entry put the label at (15, 5). The second offset is counted from (10, 0), where
    // it was built, which gives (10, -3) and not (15, 2).
    label.Get<LanguageTextListHelp>().ChangeLanguage(UseLanguageTypes::Zh);
    EXPECT_EQ(TextAt(label, ""), "玫瑰");
    EXPECT_THAT(label.Position(), IsAt(10, -3));
}

TEST_F(WidgetsTest, ThePictureListsDifferOverMissingPictures) {
    struct Case {
        const char *list, *before, *entry, *after;
    };
    // A Sprite list fills an empty image and keeps the old picture when its entry is blank. An
    // Atlas list leaves an empty image empty, clears the picture when its entry is blank, and
    // swaps it when both are given.
    for (const auto& [list, before, entry, after] :
         {Case{"Sprite", "", "tree", "tree"}, Case{"Sprite", "rock", "", "rock"}, Case{"Atlas", "", "tree", ""},
          Case{"Atlas", "rock", "", ""}, Case{"Atlas", "rock", "tree", "tree"}}) {
        // Doubled braces are fmt's escape for literal ones. "bush" would show up if the wrong
        // language's entry were picked.
        const Object& picture = Build(fmt::format(R"({{"image": "{}", "Language{}ListHelp": {{"list": [
            {{"langType": 1, "sprImg": "{}"}}, {{"langType": 2, "sprImg": "bush"}}]}}}})",
                                                  before, list, entry));
        EXPECT_EQ(picture.Get<Image>().SpriteName(), after) << list << ": " << before << ", " << entry;
    }
}

TEST_F(WidgetsTest, ARewardIconReportsEachShowThatRunsToItsEnd) {
    Object& effect = Build(R"({"use": "Pool/ObjMoveRewardTipItemTemplate"})");
    const auto& icon = effect.Child<ObjMoveRewardShowItemTemplate>("ObjBigItemParent/BigRewardShowItem");
    icon.PlayShowAnim1(Note("shown"));
    Wait(1);
    // Overtaken by PlayStatic after 0.05 seconds: its callback must not run, and the tag must end
    // at full size, not wherever the animation had left it.
    icon.PlayShowAnim(Note("cut short"));
    Wait(0.05);
    icon.PlayStatic();
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("shown"));
    EXPECT_THAT(icon.Obj().Child("ImgRewardTag").Scale(), IsAt(1, 1));
}

} // namespace
} // namespace posy
