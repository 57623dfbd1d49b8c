/*
 * Plays tweens on scene objects by letting frames pass, then checks property values and the notes
 * that callbacks leave, in order. Between them the tests fix when a step starts, which tween wins,
 * who owns a callback and how time carries over between laps.
 */
#include "runtime/anim/tween.h"

#include "runtime/scene_fixture.h"

namespace posy {
namespace {

using TweenTest = SceneFixture;

TEST_F(TweenTest, StepsRunInTurnOrTogetherAndReadTheirStartWhenTheyBegin) {
    Object& object = Build(R"({"active": false})");
    Animate(object).Wait(0.1f).MoveXTo(200, 1).With().FadeTo(0, 0.5f, Ease::Linear).Call(Note("done"));
    // Set after the tween is built but before its move begins, so the move starts from 100.
    // Halfway through, the default ease has covered three quarters of the way: 175.
    object.SetPosition({100, 7});
    Wait(0.6);
    EXPECT_THAT(object.Position(), IsAt(175, 7));
    EXPECT_EQ(object.Alpha(), 0);
    EXPECT_THAT(notes, IsEmpty());
    Wait(0.5);
    EXPECT_EQ(object.Position().x, 200);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, TheNewestTweenOfAPropertyWritesLast) {
    Object& object = Build("{}");
    Animate(object).MoveXTo(100, 1);
    Animate(object).MoveXTo(-100, 1);
    Wait(1);
    EXPECT_EQ(object.Position().x, -100);
}

TEST_F(TweenTest, ATweenOfNoLengthCompletesOnTheNextUpdate) {
    // The inner delay is made during an update and must wait for the next one, even with no
    // length.
    Delay(Root(), 0, [this] { Delay(Root(), 0, Note("inner")); });
    Frame();
    EXPECT_THAT(notes, IsEmpty());
    Frame();
    EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCallsBack) {
    Object& killed = Build("{}");
    Object& destroyed = Build("{}");
    Animate(killed).Call([&] { KillTweens(killed); }).Call(Note("after its own kill"));
    Delay(killed, 0, Note("killed by owner"));
    Delay(Root(), 0, Note("killed by handle")).Kill();
    Delay(destroyed, 0.1f, Note("orphaned"));
    // Root owns this sequence and the destroyed object is only its target, so the callback still
    // comes.
    Schedule(Root()).On(destroyed).MoveXTo(5, 0.1f).Call(Note("outlived its target"));
    destroyed.Destroy();
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("outlived its target"));
}

TEST_F(TweenTest, LoopsDoNotDriftAndRoutinesRunOnceAFrame) {
    int steps = 0;
    // A lap is 7.5 frames at 60 a second. Rounding each up to 8 would give 75 laps in ten seconds,
    // not 80.
    Schedule(Root()).Wait(0.125f).Call(Note("lap")).Loop();
    // Returning false ends the routine, so the count stays at 100.
    const Tween routine = EveryFrame(Root(), [&] { return ++steps < 100; });
    Wait(1);
    EXPECT_EQ(steps, 60);
    Wait(9);
    EXPECT_EQ(notes.size(), 80u);
    EXPECT_EQ(steps, 100);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
} // namespace posy
