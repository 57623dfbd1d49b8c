#pragma once

#include "playtest/session.h"

namespace posy {

/// A new player who touches only what the screen points at: reads stories and talk to the end, taps under the hand,
/// copies the seed drag, and closes the popups in between.
class GuideFollower {
public:
    explicit GuideFollower(Session& session) : m_session(session) {}

    /// The land scene, with no guide, no form and nothing in the way of a touch.
    static bool IsIdle();
    /// Whether a guide step is laid out and waits for the player.
    static bool IsGuideWaiting();

    /// Does the one thing that the screen asks for now. If it asks for nothing yet, a frame passes.
    void Step();
    /// Goes on until the scene has been idle for a moment. A screen that never gets there is a `PlayFailure`.
    void Follow();
    /// Goes on until that step waits for the player. It is a `PlayFailure` if the guide ends without it.
    void FollowTo(int guideId);
    /// Goes on until `done`. False if the scene became idle first.
    bool FollowUntil(const std::function<bool()>& done);

    /// The steps answered so far, in order.
    const std::vector<int>& AnsweredSteps() const { return m_answeredSteps; }

private:
    void AnswerGuide();
    void AnswerForm(Object& form);
    bool TapIfReachable(Object& form, std::string_view name);

    Session& m_session;
    std::vector<int> m_answeredSteps;
    std::string m_sTappedOwnButtonOf; ///< The popup whose own button was the last answer.
};

} // namespace posy
