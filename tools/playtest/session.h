#pragma once

#include "playtest/object_paths.h"
#include "runtime/core/log.h"
#include "runtime/core/ref.h"
#include "runtime/host/simulated_device.h"
#include "runtime/render/screen.h"

#include <optional>

namespace posy {

/// The real game on a simulated device, with a finger to play it. Whatever cannot be done throws `PlayFailure`.
class Session : public Tracked {
public:
    void SetScreenSize(int width, int height);
    Vec2 ScreenPixels() const { return {m_width, m_height}; }

    /// Starts at the first scene, with nothing left in memory from an earlier run.
    void Launch();
    /// Launches, taps the start button, and waits until the land scene's curtain has opened.
    void Start();
    void RequireRunning() const;
    /// Runs frames until `done`. Answers false if that takes longer than `limit` seconds.
    bool WaitUntil(const std::function<bool()>& done, double limit = 30);

    void Press(Vec2 point);
    void Move(Vec2 point, double seconds = 0.2);
    void Release();
    void Tap(Vec2 point);
    void Tap(Object& object) { Tap(TouchPoint(object)); }
    void PressBackKey();
    /// A message from the phone's side of the bridge, handled in one frame.
    void SendMessage(std::string method, std::string argument);
    /// Scrolls the map or lists that hold `object` until it is as central as it gets.
    void Reveal(Object& object);

    /// What a touch there would hit, or null.
    static Object* FrontHit(Vec2 point);
    /// A point at which a touch reaches `object`: its centre, unless only some other part of it is free.
    static std::optional<Vec2> FindTouchPoint(Object& object);
    /// Like `FindTouchPoint`, but says why there is none.
    static Vec2 TouchPoint(Object& object);
    /// Every button that would answer a tap now.
    static std::vector<Object*> ReachableButtons();

    FrameStats Draw();
    void SaveShot(const std::filesystem::path& file);
    /// The sound effects started since the last call.
    std::vector<std::string> TakeEffects() { return std::exchange(m_effects, {}); }

    LogCapture log;
    SimulatedDevice device;

private:
    int m_width = 540;
    int m_height = 960;
    std::optional<Screen> m_screen; ///< Opened by the first drawing: most scripts never draw.
    std::vector<std::string> m_effects;
};

} // namespace posy
