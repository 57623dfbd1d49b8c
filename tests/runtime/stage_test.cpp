/*
 * Checks when the stage creates, enables, starts, disables and destroys components, mostly by
 * comparing the exact order of their notes. A Probe writes to the fixture's list, while a
 * SceneProbe, which a layout makes without arguments, writes to the Diary. Steps and updates are
 * only counted, so they do not crowd the notes.
 */
#include "runtime/scene_fixture.h"

namespace posy {
namespace {

/// Notes the turning points of its life, as "name hook".
struct Probe : Component {
    explicit Probe(Words& notes) : notes(notes) {}
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFixedStep() override { ++steps; }
    void OnUpdate(float) override { ++updates; }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Note(const std::string& hook) const { notes.push_back(Obj().Name() + ' ' + hook); }

    // Belongs to someone else and must outlive the probe, which still writes to it when destroyed.
    Words& notes;
    int steps = 0;
    int updates = 0;
};

struct Diary : Singleton<Diary> {
    Words notes;
};

struct SceneProbe : Probe {
    SceneProbe() : Probe(Diary::Inst().notes) {}
};

struct OnCreation : Component {
    explicit OnCreation(Action action) : action(std::move(action)) {}
    void OnCreated() override { action(); }
    Action action;
};

class StageTest : public SceneFixture {
protected:
    Probe& AddProbe(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(notes); }
};

TEST_F(StageTest, AComponentIsCreatedAndStartedOnceAndRunsOnlyWhileActiveInTheTree) {
    Object& parent = Root().AddChild("Parent");
    parent.Hide();
    const Probe& probe = AddProbe(parent, "A");
    Frame();
    // Under a hidden parent even creation waits.
    EXPECT_THAT(TakeNotes(), IsEmpty());

    parent.Show();
    // Both hooks run inside Show; "started" waits for the next frame.
    EXPECT_THAT(TakeNotes(), ElementsAre("A created", "A enabled"));
    Frame();
    parent.Hide();
    // An object's own flag stays set when only its parent is hidden.
    EXPECT_TRUE(probe.Obj().IsActive());
    Wait(1);
    parent.Show();
    parent.Hide();
    parent.Show();
    Frame();
    EXPECT_THAT(TakeNotes(), ElementsAre("A started", "A disabled", "A enabled", "A disabled", "A enabled"));
    // One for each of the two frames run while the parent was shown; the second spent hidden adds
    // none.
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(StageTest, AnObjectThatHidesItselfOnCreationIsNeverEnabled) {
    Object& object = Root().AddChild("Form");
    // Hidden while it is put together, so that the creation hook runs in Show, when the child is
    // already there.
    object.Hide();
    object.Add<OnCreation>([&] { object.Hide(); });
    AddProbe(object, "Child");
    object.Show();
    Frame();
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(StageTest, FiftyFixedStepsMakeASecondAndPausedTimeMakesNone) {
    const Probe& probe = AddProbe(Root(), "A");
    Stage::Inst().paused.Add(probe, Note("paused"));
    Stage::Inst().resumed.Add(probe, Note("resumed"));
    Wait(600);
    // Drops the notes of the probe's own start.
    TakeNotes();
    Stage::Inst().Pause();
    Pause(100);
    Stage::Inst().Resume();
    Wait(1);
    // 600 seconds before the pause and 1 after it, at 50 steps each, make exactly 30050; even a
    // small drift over the ten minutes would show.
    EXPECT_EQ(probe.steps, 601 * 50);
    EXPECT_THAT(notes, ElementsAre("paused", "resumed"));
}

TEST_F(StageTest, DestructionWaitsForTheEndOfTheFrameAndSparesAChildMovedOut) {
    const Ref<Probe> parent = AddProbe(Root(), "Parent");
    const Ref<Object> rescued = AddProbe(parent->Obj(), "Rescued").Obj();
    Object& unseen = parent->Obj().AddChild("Unseen");
    unseen.Hide();
    unseen.Add<Probe>(notes);
    Frame();
    TakeNotes();

    parent->Obj().Destroy();
    // A second call must not lead to a second "destroyed".
    parent->Obj().Destroy();
    unseen.Destroy();
    // Moved out after its parent was marked but before the frame ends, which is what spares it.
    rescued->SetParent(Root());
    EXPECT_TRUE(parent);
    Frame();
    // Unseen was never enabled, so it has no "disabled", but it is still told of its destruction,
    // and once only although its parent goes too.
    EXPECT_THAT(notes, ElementsAre("Parent disabled", "Parent destroyed", "Unseen destroyed"));
    EXPECT_FALSE(parent);
    EXPECT_TRUE(rescued);
}

TEST_F(StageTest, ARemovedComponentLeavesItsObject) {
    const Ref<Probe> probe = AddProbe(Root(), "A");
    probe->Remove();
    Wait(0.1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(notes.back(), "A destroyed");
    // Only the component is gone: the object is still found, and the error names it. The next one
    // gives the whole path from the root.
    EXPECT_THAT([] { Root().Child<Probe>("A"); }, FailsWith("A: the object has no"));
    EXPECT_THAT([] { Root().Child("A").Child("B/C"); }, FailsWith("A/B/C: no such object"));
}

TEST_F(StageTest, ASceneLoadEndsTheOldSceneBeforeTheNewBeginsAndSparesKeptObjects) {
    Layouts::Inst().RegisterAs<SceneProbe>("probe");
    SetFile("Scenes/Old", R"({"name": "Old", "probe": true, "children": [{"name": "Kept", "probe": true}]})");
    SetFile("Scenes/New", R"({"name": "New", "probe": true, "children": [{"name": "Child", "probe": true}]})");
    Stage& stage = Stage::Inst();
    stage.LoadScene("Scenes/Old");
    Frame();
    stage.KeepAcrossScenes(Root().Child("Old/Kept"));
    // Leaves out the notes of the old scene's own start.
    Diary::Inst().notes.clear();

    stage.PrepareScene("Scenes/New");
    Wait(0.1);
    // Preparing alone changes nothing on the stage: the old scene stays until the activation and
    // the frame after it.
    EXPECT_TRUE(stage.IsScenePrepared());
    EXPECT_EQ(stage.SceneName(), "Old");
    stage.ActivatePreparedScene();
    Frame();
    EXPECT_EQ(stage.SceneName(), "New");
    // Each object is created and enabled before its child, and "started" comes once the whole
    // scene is there. Kept has no notes, as it was neither disabled nor destroyed.
    EXPECT_THAT(Diary::Inst().notes, ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled",
                                                 "Child created", "Child enabled", "New started", "Child started"));
    // Found directly under the root, no longer under Old.
    EXPECT_TRUE(Root().Find("Kept"));
}

TEST_F(StageTest, ReparentingCanKeepTheWorldPlacementAndSurvivesAScaleOfZero) {
    Object& from = Build(R"({"at": [100, 50], "rotation": 30, "scale": [-2, 2], "children": [{"at": [10, 5]}]})");
    Object& to = Build(R"({"at": [-40, 0], "rotation": 90, "scale": 0.5})");
    Object& child = from.ChildAt(0);
    // A point away from the child's origin also catches a wrong rotation or mirroring, which the
    // position alone would miss.
    const Vec2 corner = child.WorldTransform() * Vec2{3, 7};
    child.SetParent(to, Keep::World);
    EXPECT_THAT((child.WorldTransform() * Vec2{3, 7}), IsAt(corner.x, corner.y));

    from.SetScale(0);
    child.SetParent(from, Keep::World);
    child.SetWorldPosition({5, 5});
    // A scale of zero cannot be inverted and puts every point of the child at its parent's (100,
    // 50), so the position asked for is out of reach, but the result must stay finite.
    EXPECT_THAT(child.WorldPosition(), IsAt(100, 50));
    // The child is under `from` by now, so this would close a circle.
    EXPECT_THROW(from.SetParent(child), std::logic_error);
}

} // namespace
} // namespace posy
