#pragma once

#include "playtest/guide_follower.h"

#include <variant>

namespace posy {

/// A popup, a story or the guide came between the player and what they were doing.
struct Interruption {};

/// An object, or the path of one that is shown or soon will be. The path's first name may lie at any depth of the
/// form that the hands have opened, or else of the scene.
using Target = std::variant<Object*, std::string>;

/// All that the bot can do to the game: taps, drags and the back key, at a human's pace. What stays out of reach for
/// no reason is a `PlayFailure`.
class Hands {
public:
    explicit Hands(Session& session) : m_session(session), m_follower(session) {}

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& done, std::string_view what);

    Object* Find(std::string_view path) const;
    /// Waits for the object, drags it into view, and returns where to touch it.
    Vec2 Reach(const Target& target);
    void Tap(const Target& target);
    /// Taps, and goes on in the form that this opens.
    void Open(const Target& target, std::string_view form);
    /// Taps, and goes on in the scene that this leads to once its curtain has opened.
    void GoTo(const Target& target, std::string_view scene);
    /// Drags from an object through the points, but lets go as soon as `isEnough`.
    void Drag(const Target& target, const std::vector<Vec2>& points, const std::function<bool()>& isEnough);

    /// Reads and closes whatever shows, and follows the guide, until the land is idle.
    void Settle();

private:
    void RunFrame();
    void RequireUndisturbed() const;
    void ScrollTowards(Object& object);
    void Touch(const Target& target);
    void Pull(Vec2 grip, Vec2 pull);
    void AnswerScreen();

    Session& m_session;
    GuideFollower m_follower;
    std::string m_form;  ///< Empty on the land.
    std::string m_scene; ///< Empty on the land.
};

} // namespace posy
