#pragma once

#include "runtime/core/date_time.h"
#include "soak/player/player.h"

namespace posy {

/// The player's habit: a quarter of an hour in the morning, at noon and in the evening, on a device of their own.
class Visits {
public:
    explicit Visits(int seed);

    /// Plays one visit, or until `isOver`. That is asked whenever the land is idle.
    void Visit(const std::function<bool()>& isOver);
    /// Lets the time to the next visit pass, in the background or with the game closed.
    void StayAway(bool quits);
    /// Closes the game, lets `meanwhile` look at the device, and starts again.
    void Restart(const std::function<void()>& meanwhile);

    /// Counted from 1.
    int Day() const { return m_visitsDone / kVisitsPerDay + 1; }
    /// From the start button on.
    double SecondsPlayed() const;
    /// The part of them in which there was nothing to do.
    double SecondsIdle() const { return m_secondsIdle; }
    /// Where the player stands, for the report of a failure.
    std::string Describe() const;

    Session session;
    Player player{session};
    /// A chore to leave undone for now.
    Chore postponed = nullptr;

private:
    static constexpr int kVisitsPerDay = 3;

    bool DoRound(const std::function<bool()>& mustStop);
    bool Attempt(Chore chore);
    void CheckConduct();

    DateTime m_firstMidnight;
    int m_visitsDone = 0;
    std::optional<double> m_visitStart;
    double m_secondsPlayed = 0;
    double m_secondsIdle = 0;
};

} // namespace posy
