/*
 * Turns a chore's targets into presses, moves and releases, and runs the game frame by frame in
 * between. `Reach` waits until a target is found, still and touchable, and the taps and drags
 * build on it. `m_form` and `m_scene` hold where the hands believe they are: they steer where
 * `Find` looks and what `RequireUndisturbed` accepts. A popup or a waiting guide ends a chore with
 * an `Interruption`, after which `Settle` can bring the game back to the idle land.
 */
#include "soak/player/hands.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "runtime/ui/input.h"
#include "runtime/ui/scroll_view.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"

namespace posy {
namespace {

/// Between touches the game runs as on a very slow phone, so that weeks of play take minutes.
constexpr double kIdleFrameSeconds = 0.1;
constexpr double kSecondsAfterTap = 0.5;
constexpr double kSecondsToRead = 2.5;
// At 0.1 seconds a frame, this is 10 seconds of game time.
constexpr int kPatienceFrames = 100;
constexpr int kMaxAnswers = 500;
/// An object that moves further than this in a frame would slip from under the finger.
constexpr float kStillDistance = 15;
constexpr float kShortestDrag = 40;

Object* ShownForm() {
    const IDCBaseForm* form = FormMgr::Inst().GetCurShowSecondForm();
    return form ? &form->GetFormObj() : nullptr;
}

bool IsShowing(std::string_view form) {
    return ShownForm() && ShownForm()->Name() == form;
}

// Searches depth first for `first` at any depth, then follows `rest` from there. A match that is
// not active does not end the search, so a hidden twin cannot mask the one that shows.
Object* FindBelow(Object& top, std::string_view first, std::string_view rest) {
    if (!top.IsActive())
        return nullptr;
    if (Object* found = top.Name() == first ? top.Find(rest) : nullptr; found && found->IsActiveInTree())
        return found;
    for (int i = 0; i < top.ChildCount(); ++i) {
        if (Object* found = FindBelow(top.ChildAt(i), first, rest))
            return found;
    }
    return nullptr;
}

bool Answers(const Object& object) {
    const Button* button = object.TryGet<Button>();
    // An object without a button of its own answers as long as its input is not locked.
    return !object.IsInputLocked() && (!button || button->IsInteractable());
}

/// A free spot of the view from which a finger has room to pull by `pull`.
std::optional<Vec2> FindGrip(const ScrollView& view, const Rect& window, Vec2 pull) {
    for (const Vec2 offset : {Vec2{0}, Vec2{0.15f, 0}, Vec2{0, -0.15f}, Vec2{0.15f, -0.15f}, Vec2{-0.15f, 0.15f}}) {
        // Starts half the pull before the spot, so that the drag is centred on it: a pull of 200
        // runs from 100 before to 100 past. The offsets move the whole drag when something covers
        // its start.
        const Vec2 point = window.Center() - pull / 2.f + offset * window.Size();
        if (const Object* hit = Session::FrontHit(point); hit && hit->IsAtOrBelow(view.Obj()))
            return point;
    }
    return std::nullopt;
}

} // namespace

void Hands::RunFrame() {
    // The clock and the stage advance by the same step, so timers and motion agree.
    m_session.device.clock.Advance(kIdleFrameSeconds);
    Stage::Inst().RunFrame(kIdleFrameSeconds);
}

void Hands::Wait(double seconds) {
    // Rounded, because the division can fall just short of a whole number: 0.3 / 0.1 gives
    // slightly less than 3, which truncation would turn into 2 frames.
    for (auto frames = std::llround(seconds / kIdleFrameSeconds); frames > 0; --frames)
        RunFrame();
}

void Hands::WaitUntil(const std::function<bool()>& done, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last frame.
    for (int frame = 0; !done(); ++frame) {
        if (frame == kPatienceFrames)
            throw PlayFailure(fmt::format("the player waited in vain for {}", what));
        RunFrame();
    }
}

Object* Hands::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // While the expected form does not show, the search covers the whole stage. In
    // "ObjTeam1/BtnTeam" only "ObjTeam1" may lie at any depth.
    Object& top = IsShowing(m_form) ? *ShownForm() : Stage::Inst().Root();
    return FindBelow(top, path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1));
}

void Hands::RequireUndisturbed() const {
    // Away from the land only the scene's name is checked, and leaving it is a failure rather than
    // an interruption.
    if (!m_scene.empty()) {
        if (Stage::Inst().SceneName() != m_scene)
            throw PlayFailure(fmt::format("the player was taken out of {}", m_scene));
        return;
    }
    // With no form open, the guide must be idle. With one open, that form must be the one showing
    // and the guide must not be waiting.
    if (m_form.empty() ? !GuideFollower::IsIdle() : !IsShowing(m_form) || GuideFollower::IsGuideWaiting())
        throw Interruption();
}

Vec2 Hands::Reach(const Target& target) {
    const std::string* path = std::get_if<std::string>(&target);
    Ref<Object> object = path ? nullptr : std::get<Object*>(target);
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        // Looked up again each frame, so that an object that appears late or is replaced is still
        // found.
        if (path)
            object = Find(*path);
        const Vec2 before = object ? object->WorldRect().Center() : Vec2{0};
        RunFrame();
        RequireUndisturbed();
        // The centre is compared across one frame, so an object still sliding in is not touched
        // until it slows to 15 or less per frame.
        if (!object || !Answers(*object) || glm::distance(before, object->WorldRect().Center()) > kStillDistance)
            continue;
        if (const std::optional<Vec2> point = Session::FindTouchPoint(*object))
            return *point;
        // One pull may not be enough. The loop then measures again and pulls further, until its
        // frames run out.
        ScrollTowards(*object);
    }
    if (object)
        Session::TouchPoint(*object); // Says what is in the way.
    throw PlayFailure(fmt::format("{} is hidden or disabled", object ? object->Path() : path ? *path : "an object"));
}

void Hands::ScrollTowards(Object& object) {
    const auto* view = object.FindAbove<ScrollView>();
    if (!view)
        return;
    // Only the part of the viewport that lies on the screen can be gripped.
    const Rect window = view->Viewport().WorldRect().Intersection(Stage::Inst().Root().LocalRect());
    // Each pull covers at most 60% of the window: in one 500 high, an object 700 away takes 300,
    // 300 and then 100.
    const Vec2 longest = window.Size() * 0.6f;
    const Vec2 pull =
        glm::clamp(view->PositionCenteredOn(object.WorldRect().Center()) - view->ContentPosition(), -longest, longest);
    const std::optional<Vec2> grip = glm::length(pull) < kShortestDrag ? std::nullopt : FindGrip(*view, window, pull);
    if (!grip)
        return;
    Pull(*grip, pull);
}

void Hands::Pull(Vec2 grip, Vec2 pull) {
    m_session.Press(grip);
    m_session.Move(grip + pull, 0.1);
    Wait(0.4); // A finger that rests before it lifts leaves the view where it is.
    m_session.Release();
}

void Hands::Touch(const Target& target) {
    // A bubble may sway in between the finger and its aim. Lifting the finger then does nothing.
    for (bool hasSlipped = true; hasSlipped;) {
        const Vec2 point = Reach(target);
        const Object* aim = Input::HandlerOf(Session::FrontHit(point));
        m_session.Press(point);
        // The aim is looked up again after the press, because the press may run the game on. If it
        // has changed, the loop reaches for the target anew.
        hasSlipped = Input::HandlerOf(Session::FrontHit(point)) != aim;
        m_session.Release();
    }
}

void Hands::Tap(const Target& target) {
    Touch(target);
    Wait(kSecondsAfterTap);
}

void Hands::Open(const Target& target, std::string_view form) {
    const std::string from = m_form;
    Touch(target);
    // Any form other than the previous one ends the wait, as does the guide. Whether it is the
    // expected one is settled by the last line, which throws an `Interruption` if not.
    WaitUntil([&] { return GuideFollower::IsGuideWaiting() || (ShownForm() && !IsShowing(from)); }, form);
    // Set only now, since `Touch` had to find the target in the form before.
    m_form = form;
    Wait(kSecondsAfterTap);
    RequireUndisturbed();
}

void Hands::GoTo(const Target& target, std::string_view scene) {
    Touch(target);
    WaitUntil([&] { return Stage::Inst().SceneName() == scene && !UIMgr::Inst().IsDoUIShowOrHide; }, scene);
    m_form.clear();
    // An empty scene stands for the land and turns the checks for popups and the guide back on.
    m_scene = scene == "LandScene" ? "" : scene;
    Wait(kSecondsAfterTap);
}

void Hands::Drag(const Target& target, const std::vector<Vec2>& points, const std::function<bool()>& isEnough) {
    m_session.Press(Reach(target));
    // `isEnough` is asked before each move, so the finger may lift without having moved at all.
    for (auto point = points.begin(); point != points.end() && !isEnough(); ++point) {
        m_session.Move(*point, 0.1);
        Wait(0.2);
    }
    m_session.Release();
    Wait(kSecondsAfterTap);
}

void Hands::Settle() {
    m_form.clear();
    // The limit keeps a screen that comes back after each answer from holding the player forever.
    for (int answers = 0; !GuideFollower::IsIdle(); ++answers) {
        if (answers == kMaxAnswers)
            throw PlayFailure("the player cannot get back to the land");
        AnswerScreen();
        Wait(kSecondsAfterTap);
    }
}

void Hands::AnswerScreen() {
    // `Settle` waits another 0.5 seconds after each answer, so 2 seconds here make up the 2.5 for
    // reading.
    if (GuideFollower::IsGuideWaiting() || Find("ObjDialogContent/BtnNext"))
        Wait(kSecondsToRead - kSecondsAfterTap);
    if (IsShowing("MainTaskInfoForm") && !SprogGuideMgr::Inst().IsGuiding())
        return Pull({-300, 300}, {0, kShortestDrag}); // It has no cross: a touch on the map closes it.
    if (!IsShowing("GetRewardForm") || GuideFollower::IsGuideWaiting())
        return m_follower.Step();
    // Its other button plays a video.
    if (const std::optional<Vec2> point = Session::FindTouchPoint(ShownForm()->Child("ObjContent/BtnConfim")))
        m_session.Tap(*point);
}

} // namespace posy
