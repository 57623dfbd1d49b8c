/*
 * Plays small clips, skeletons and particle effects, most of them written as JSON by the tests,
 * and checks poses, events and error messages at chosen moments. The fixture stores the shared
 * files before each test, and its helpers build an object from JSON and hand back the component to
 * examine. Listeners append names to the fixture's notes, so one list shows which events came, how
 * often and in what order. Checks made straight after a call, with no Wait or Frame between, show
 * what that call does at once.
 */
#include "runtime/anim/animator.h"
#include "runtime/anim/components.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/skeleton.h"
#include "runtime/scene_fixture.h"
#include "runtime/ui/components.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

class AnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterAnimComponents();
        // Rise keys the height of Tip but not its x, which must stay at the 7 it was built with.
        SetFile("Clips/Rise", R"({"length": 1, "events": [[0, "start"], [0.5, "half"], [1, "end"]], "tracks": {
            "Tip": {"y": [[0, 10], [1, 110, "linear"]], "active": [[0, 1], [0.9, 0]]}}})");
        SetFile("Clips/Tick", R"({"length": 0.25, "loop": true, "events": [[0, "tick"], [0.25, "tock"]]})");
        // Each "at" is a place in the figure, not an offset from the parent: the hand rests at
        // (80, 100), 30 to the right of the joint of "lower" and 80 from that of "upper".
        SetFile("Skeletons/Arm", R"({
            "bones": [{"name": "upper", "at": [0, 100]}, {"name": "lower", "parent": "upper", "at": [50, 100]}],
            "slots": [{"name": "hand", "bone": "lower", "at": [80, 100], "picture": "sparkle"}],
            "skins": {"gloved": {"hand": "fx_star"}},
            "animations": {
                "rest": {"length": 0.5},
                "raise": {"length": 1, "bones": {"upper": {"rotation": [[0, 0], [1, 90]]},
                                                 "lower": {"scale": [[0.5, 2]], "scaleX": [[0, 1.5]]}}}}})");
    }

    // The setting is pasted in as JSON, so a clip's name brings its own quotes: `true` starts
    // nothing by itself, a name starts that clip. The listener joins after Build and still hears
    // an event at time 0.
    Animator& AnimatorWith(const std::string& setting) {
        auto& animator =
            Build(R"({"children": [{"name": "Tip", "at": [7, 0]}], "animator": )" + setting + "}").Get<Animator>();
        animator.event.Add(animator, [this](const std::string& name) { notes.push_back(name); });
        return animator;
    }
    Skeleton& Figure(const std::string& name) { return Build(R"({"skeleton": ")" + name + "\"}").Get<Skeleton>(); }
    static Vec2 Hand(Skeleton& arm) { return arm.SlotTransform("hand").origin; }
};

TEST_F(AnimationTest, AClipMovesWhatItKeysRaisesEachEventOnceAndHoldsItsLastPose) {
    Animator& animator = AnimatorWith("true");
    const Object& tip = animator.Obj().Child("Tip");
    animator.Play("Rise");
    EXPECT_THAT(tip.Position(), IsAt(7, 10));
    Wait(0.75);
    // Three quarters of the way from 10 to 110: 10 + 0.75 * 100 = 85.
    EXPECT_THAT(tip.Position(), IsAt(7, 85));
    EXPECT_TRUE(tip.IsActive());
    Wait(0.25);
    EXPECT_FALSE(animator.IsPlaying());
    Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "half", "end"));
    EXPECT_THAT(tip.Position(), IsAt(7, 110));
    EXPECT_FALSE(tip.IsActive());

    animator.Play("Rise");
    Wait(0.6);
    animator.Play("Rise");
    EXPECT_THAT(tip.Position(), IsAt(7, 10)) << "A replay starts from the beginning.";
    EXPECT_TRUE(tip.IsActive());
    Wait(1);
    // The run cut short at 0.6 gave "start" and "half" but no "end"; the replay then gave all
    // three.
    EXPECT_THAT(notes, ElementsAre("start", "half", "start", "half", "end"));
}

TEST_F(AnimationTest, AnEventMayStartAnotherClipAndHidingStopsIt) {
    Animator& animator = AnimatorWith(R"("Rise")");
    animator.OnEvent(animator, "half", [&] { animator.Play("Tick"); });
    Wait(1);
    // Rise is replaced at 0.5, so its "end" never comes. The half second left holds two rounds of
    // Tick, 0.25 each.
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "half", "tick", "tock", "tick", "tock"));
    animator.Hide();
    EXPECT_FALSE(animator.IsPlaying());
    animator.Show();
    // Showing starts the clip named in the setting, not Tick, which was playing when the object
    // was hidden.
    EXPECT_TRUE(animator.IsPlaying("Rise"));
}

TEST_F(AnimationTest, AClipThatHidesItsObjectAtTheEndStillRaisesItsLastEvent) {
    // The empty track name stands for the animator's own object. It goes inactive at 0.5, the very
    // time of the event, and hiding stops an animator, so the event must not be lost to that.
    SetFile("Clips/Vanish",
            R"({"length": 0.5, "events": [[0.5, "gone"]], "tracks": {"": {"active": [[0, 1], [0.5, 0]]}}})");
    const Animator& animator = AnimatorWith(R"("Vanish")");
    Wait(1);
    EXPECT_FALSE(animator.Obj().IsActive());
    EXPECT_THAT(notes, ElementsAre("gone"));
}

TEST_F(AnimationTest, BonesTurnAboutTheirJointsAndACutShortMovementFades) {
    Skeleton& arm = Figure("Arm");
    EXPECT_THAT(Hand(arm), IsAt(80, 100));
    arm.Play("raise");
    // The first pose is taken at once. "scale" holds the 2 of its key at 0.5 before that time too,
    // and multiplies with "scaleX": 50 + 30 * 2 * 1.5 = 140.
    EXPECT_THAT(Hand(arm), IsAt(140, 100));
    Wait(2);
    // A quarter turn about the joint of "upper" at (0, 100) carries the hand from 140 to its right
    // to 140 above it.
    EXPECT_THAT(Hand(arm), IsAt(0, 240));

    arm.Play("raise");
    Wait(0.5);
    const Vec2 halfway = Hand(arm);
    arm.Play("rest");
    // Cutting "raise" short must not make the hand jump: "rest" begins from the pose it finds, and
    // the fade is over within 0.2 seconds.
    EXPECT_THAT(Hand(arm), IsAt(halfway.x, halfway.y));
    Wait(0.2);
    EXPECT_THAT(Hand(arm), IsAt(80, 100));
}

TEST_F(AnimationTest, QueuedAnimationsFollowAtTheEndOrAfterTheirDelay) {
    Skeleton& arm = Figure("Arm");
    arm.completed.Add(arm, [this](const std::string& name) { notes.push_back(name); });
    arm.Hide();
    arm.Play("raise");
    // The delay counts from the start of "raise" in the animation's own time, so at half speed it
    // takes 0.5 seconds. The entry queued without a delay waits for the end of "rest".
    arm.Queue("rest", false, 0.25f);
    arm.Queue("raise", true);
    arm.SetSpeed(0.5f);
    // Nothing advances while the figure is hidden, or "raise" would be long over at the next
    // check.
    Wait(5);
    arm.Show();
    Wait(0.4);
    EXPECT_EQ(arm.Current(), "raise");
    Wait(0.2);
    EXPECT_EQ(arm.Current(), "rest");
    Wait(5.5);
    // The first "raise" was cut off by the delay and so did not complete. "rest" ends 1.5 seconds
    // after showing, and the looping "raise" completes at 3.5 and 5.5; the waits add up to 6.1.
    EXPECT_THAT(notes, ElementsAre("rest", "raise", "raise"));
}

TEST_F(AnimationTest, ALikenessKeepsWhatItDoesNotReplaceAndPicturesArePerFigure) {
    // The likeness runs through two files: Short takes the length of "rest" from Slow and "raise"
    // from Arm, and its slot gives a picture but keeps the inherited bone and place.
    SetFile("Skeletons/Slow", R"({"like": "Skeletons/Arm", "animations": {"rest": {"length": 4}}})");
    SetFile("Skeletons/Short", R"({"like": "Skeletons/Slow", "slots": [{"name": "hand", "picture": "fx_leaf"}]})");
    Skeleton& one = Figure("Short");
    Skeleton& other = Figure("Short");
    EXPECT_EQ(one.Length("rest"), 4);
    EXPECT_EQ(one.Length("raise"), 1);
    one.SetSlotPicture("hand", "fx_petal");
    EXPECT_EQ(other.SlotPicture("hand"), "fx_leaf");
    one.SetSkin("gloved");
    other.SetSkin("gloved");
    // A picture set on the figure itself outranks the skin's.
    EXPECT_EQ(one.SlotPicture("hand"), "fx_petal");
    EXPECT_EQ(other.SlotPicture("hand"), "fx_star");
    one.SetSkeleton("Skeletons/Arm");
    // Changing the skeleton drops both the picture set by hand and the skin.
    EXPECT_EQ(one.SlotPicture("hand"), "sparkle");
    EXPECT_THAT([&] { one.Play("wave"); }, FailsWith(R"(Skeletons/Arm.json has no animation "wave")"));
}

TEST_F(AnimationTest, ParticlesTrailBehindTheirEmitterScrollWithTheMapAndLeaveTheGamesDiceAlone) {
    RegisterUiComponents();
    SetFile("Effects/Dots", R"({"pictures": ["sparkle"], "duration": 0.5, "burst": 1, "rate": 9, "life": 1})");
    Object& map = Build(R"({"size": 100, "scrollView": {"content": "Land"}, "children": [
        {"name": "Land", "size": [100, 900], "children": [{"name": "Dots", "particles": "Dots"}]}]})");
    auto& dots = map.Child<Particles>("Land/Dots");
    // A copy of the game's dice, taken before the first frame of the effect, to compare with at
    // the end.
    Random untouched = *device.random;
    Frame();
    dots.Obj().SetPosition({300, 0});
    map.Get<ScrollView>().SetContentPosition({0, 40});
    Wait(0.9);
    const std::vector<Vec2> positions = dots.WorldPositions();
    // One from the burst and four from the rate, as 0.5 * 9 = 4.5 makes four whole ones. The first
    // was let go before the emitter moved and, with a life of 1, is still there.
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_THAT(positions.front(), IsAt(0, 40));
    EXPECT_THAT(positions.back(), IsAt(300, 40));

    dots.Play();
    Frame();
    // Playing again clears the particles of the earlier run and begins with a new burst.
    EXPECT_THAT(dots.WorldPositions(), ElementsAre(IsAt(300, 40)));
    // Longer than the 0.5 of letting go and the life of 1 together.
    Wait(1.6);
    EXPECT_FALSE(dots.IsPlaying());
    // Shown again, as a clip does with the splash of a pooled watering can, it starts again.
    dots.Obj().Hide();
    dots.Obj().Show();
    Frame();
    EXPECT_THAT(dots.WorldPositions(), ElementsAre(IsAt(300, 40)));
    // Equal draws show that the particles took none from the game's dice.
    EXPECT_EQ(RandomRange(0.f, 1.f), untouched.Float(0, 1));
}

TEST_F(AnimationTest, MistakesInTheFilesAreErrorsThatSayWhere) {
    struct Case {
        std::string component, folder, json, message;
    };
    // The folder and the text of a file called Bad, and what the error must say. Entries are
    // counted from one there: "slots 1" is the first slot.
    const Case cases[] = {
        {"animator", "Clips", R"({"length": 1, "tracks": {"": {"x": [[0, 1, "fast"]]}}})", R"("x" has a bad key)"},
        {"animator", "Clips", R"({"length": 1, "tracks": {"": {"x": [[1, 0], [0, 1]]}}})", "out of order"},
        {"animator", "Clips", R"({"length": 1, "tracks": {"Nobody": {}}})", "Nobody: no such object"},
        {"animator", "Clips", R"({"length": 1, "events": [[2, "late"]]})", "after the end"},
        {"skeleton", "Skeletons", R"({"like": "Skeletons/Bad"})", "must name another skeleton"},
        {"skeleton", "Skeletons", R"({"slots": [{"name": "a", "bone": "b"}]})", R"(Bad.json, slots 1: "b")"},
        {"particles", "Effects", R"({"pictures": ["nothing"]})", "names no picture: nothing"},
    };
    for (const Case& each : cases) {
        // Several cases write the same path, so each begins with a fresh boot, after which the
        // components are registered again.
        device.Boot();
        RegisterAnimComponents();
        SetFile(each.folder + "/Bad", each.json);
        EXPECT_THAT([&] { Build("{\"" + each.component + R"(": "Bad"})"); }, FailsWith(each.message));
    }
}

TEST_F(AnimationTest, EverySkeletonAndEffectOfTheGameLoads) {
    for (const auto& kind : {std::pair("skeleton", "Skeletons"), std::pair("particles", "Effects")}) {
        for (const auto& file : std::filesystem::directory_iterator(device.assets / kind.second))
            EXPECT_NO_THROW(Build(fmt::format(R"({{"{}": "{}"}})", kind.first, file.path().stem().string())));
    }
    // Without this the test would pass even if both folders were empty.
    EXPECT_GT(Root().ChildCount(), 0);
}

} // namespace
} // namespace posy
