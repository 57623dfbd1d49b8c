/*
 * Drives the game on a simulated device, one frame at a time. The gestures change the input state
 * and then run at least one frame, so the game has had a chance to react when the call returns.
 * Stage and input are used mostly without a check that the game runs, so Launch or Start comes
 * first. A tap on an object goes through TouchPoint, which finds a spot where the touch really
 * arrives, or throws with the reason why there is none.
 */
#include "playtest/session.h"

#include "framework/audio/audio_manager.h"
#include "framework/ui/widgets/page_view.h"
#include "game/assembly.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "runtime/ui/input.h"
#include "runtime/ui/scroll_view.h"

#include <algorithm>
#include <array>

// The OpenGL driver leaks a little, and is unloaded before LeakSanitizer can name it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}

// Keeps LeakSanitizer from adding a list of matched suppressions to the program's output.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace posy {
namespace {

/// Fractions of an object's rectangle at which a finger tries it, the centre first.
constexpr std::array<Vec2, 9> kTouchSpots{{{0.5f, 0.5f},
                                           {0.5f, 0.8f},
                                           {0.5f, 0.2f},
                                           {0.2f, 0.5f},
                                           {0.8f, 0.5f},
                                           {0.2f, 0.8f},
                                           {0.8f, 0.8f},
                                           {0.2f, 0.2f},
                                           {0.8f, 0.2f}}};

bool IsOnScreen(Vec2 point) {
    return Stage::Inst().Root().LocalRect().Contains(point);
}

bool Reaches(Vec2 point, const Object& object) {
    Object* hit = IsOnScreen(point) ? Session::FrontHit(point) : nullptr;
    if (!hit)
        return false;
    // A label takes no touches itself: touching it means touching what it lies on.
    if (!object.TryGet<PointerHandler>())
        return hit->IsAtOrBelow(object) || object.IsAtOrBelow(*hit);
    // The nearest handler at or above the front hit gets the touch. A button nested inside the
    // object has its own handler and so takes the touch away from it.
    while (hit && !hit->TryGet<PointerHandler>())
        hit = hit->Parent();
    return hit == &object;
}

} // namespace

void Session::SetScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
    // Before the first drawing there is no screen; Draw then opens it with the stored size.
    if (m_screen)
        m_screen->Resize(width, height);
    if (device.IsRunning())
        Stage::Inst().Root().SetSize(Screen::CanvasSize(width, height));
}

void Session::Launch() {
    device.Boot();
    Stage::Inst().Root().SetSize(Screen::CanvasSize(m_width, m_height));
    // Subscribed before the game launches, so that effects started during the launch are kept too.
    AudioManager::Inst().effectStarted.Add(*this, [this](const std::string& name) { m_effects.push_back(name); });
    LaunchGame();
    device.RunFrame();
}

void Session::Start() {
    Launch();
    const auto canStart = [] {
        // The button must be touchable and not merely shown, since anything lying over it would
        // take the tap.
        Object* button = Stage::Inst().SceneName() == "HomeScene" ? FindShown("BtnStart") : nullptr;
        return button && FindTouchPoint(*button);
    };
    if (!WaitUntil(canStart))
        throw PlayFailure("the start button never appeared");
    Tap(Locate("BtnStart"));
    if (!WaitUntil([] { return Stage::Inst().SceneName() == "LandScene" && !FindShown("CanvasLoadEffect"); }))
        throw PlayFailure("the land scene's curtain never opened");
}

void Session::RequireRunning() const {
    if (!device.IsRunning())
        throw PlayFailure("the game is not running");
}

bool Session::WaitUntil(const std::function<bool()>& done, double limit) {
    // Time is counted in frames, not by a clock. The condition is tested before the limit, so one
    // that comes true in the last frame still counts, and one that already holds runs no frame.
    for (double waited = 0; !done(); waited += kFrameSeconds) {
        if (waited >= limit)
            return false;
        device.RunFrame();
    }
    return true;
}

void Session::Press(Vec2 point) {
    Input::Inst().Press(point);
    device.RunFrame();
}

void Session::Move(Vec2 point, double seconds) {
    const Vec2 from = Input::Inst().Position();
    // At least one frame, so a move of 0 seconds still arrives. With 4 frames the finger stands at
    // 1/4, 1/2 and 3/4 of the way and then at the point itself.
    const auto frames = std::max(1LL, std::llround(seconds / kFrameSeconds));
    for (auto frame = 1LL; frame <= frames; ++frame) {
        Input::Inst().Move(glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        device.RunFrame();
    }
}

void Session::Release() {
    Input::Inst().Release();
    device.RunFrame();
}

void Session::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Session::PressBackKey() {
    Input::Inst().PressBackKey();
    device.RunFrame();
}

void Session::SendMessage(std::string method, std::string argument) {
    device.host.Post({"sdkMangerObj", std::move(method), std::move(argument)});
    device.RunFrame();
}

void Session::Reveal(Object& object) {
    // Goes from the innermost view outwards, because scrolling an inner view moves the object on
    // which the outer ones centre.
    for (Object* above = object.Parent(); above; above = above->Parent()) {
        auto* view = above->TryGet<ScrollView>();
        if (!view || !object.IsAtOrBelow(view->Content()))
            continue;
        view->CenterOn(object.WorldRect().Center());
        // Centring can leave a pager between two pages, so it glides to one, and frames run until
        // it rests or the default limit has passed.
        if (const Ref<PageView> pager = above->TryGet<PageView>()) {
            pager->GlideToNearestPage();
            WaitUntil([pager] { return !pager->IsMoving(); });
        }
    }
    device.RunFrame();
}

Object* Session::FrontHit(Vec2 point) {
    const std::vector<Object*> hits = Input::Inst().Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

std::optional<Vec2> Session::FindTouchPoint(Object& object) {
    if (!object.IsActiveInTree())
        return std::nullopt;
    // Spots are fractions of the object's own rectangle and are transformed afterwards, so they
    // stay on the object when it is turned or scaled.
    const Affine transform = object.WorldTransform();
    for (const Vec2 spot : kTouchSpots) {
        if (const Vec2 point = transform * object.LocalRect().At(spot); Reaches(point, object))
            return point;
    }
    return std::nullopt;
}

Vec2 Session::TouchPoint(Object& object) {
    if (const std::optional<Vec2> point = FindTouchPoint(object))
        return *point;
    const Vec2 center = object.WorldRect().Center();
    if (!object.IsActiveInTree())
        throw PlayFailure(object.Path() + " is hidden");
    if (!IsOnScreen(center))
        throw PlayFailure(object.Path() + " is off the screen");
    // None of the spots worked; the object named is the one in front at the centre.
    const Object* cover = FrontHit(center);
    throw PlayFailure(object.Path() + (cover ? " is covered by " + cover->Path() : " takes no touches"));
}

std::vector<Object*> Session::ReachableButtons() {
    Object& root = Stage::Inst().Root();
    std::vector<Object*> objects = Descendants(root, Among::Shown);
    std::erase_if(objects, [&](Object* object) {
        const Button* button = object->TryGet<Button>();
        // The cheap tests come first, as FindTouchPoint may cast a ray at each of nine spots.
        return !button || !button->IsInteractable() || object->IsInputLocked() ||
               !object->WorldRect().Overlaps(root.LocalRect()) || !FindTouchPoint(*object);
    });
    return objects;
}

FrameStats Session::Draw() {
    if (!m_screen)
        m_screen.emplace(m_width, m_height);
    return m_screen->Draw(Stage::Inst().Root());
}

void Session::SaveShot(const std::filesystem::path& file) {
    // Also opens the screen if nothing was drawn before, so m_screen can be used below.
    Draw();
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    m_screen->SavePng(file);
}

} // namespace posy
