/*
 * Plays the bot's days on a simulated device. A visit starts the game if it is closed, then runs
 * rounds of chores until the caller's `isOver` or the quarter of an hour ends it, and waits when a
 * round finds nothing to do. After a chore that did something, the screen is settled, the host
 * calls and the log are checked, and the wishes are read afresh. Between visits the clock moves on
 * to the next hour of the habit. Misconduct leaves as a PlayFailure.
 */
#include "soak/player/visits.h"

#include "land/rules/land_item_mgr.h"
#include "runtime/core/random.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

constexpr double kVisitSeconds = 15 * 60;
constexpr std::array kVisitHours{8, 13, 20};
/// With nothing to do, the player looks on for a moment and then away.
constexpr double kLookSeconds = 3, kLookAwaySeconds = 7;

// The order is a priority: each round starts again at the front, so an earlier chore gets at what
// is held before a later one.
constexpr Chore kRound[] = {
    Harvest,       TendMainTasks, DigUp,       BuySupplies,     UnlockFlower,   BuyStar,       BuyTray,
    BuyPlot,       TendTrays,     Plant,       Water,           DrawFromWell,   TakeFreePacks, LoadTruck,
    DeliverOrders, OpenOrderBox,  RenewOrders, CollectBouquets, ServeCustomer,  MakeBouquets,  TendDesks,
    TendPet,       ExploreIsland, ClaimFavour, ClaimDailyTask,  ClaimMilestone, UseHourglass,  LookIntoWarehouse};
/// Then the other chores get their turn.
constexpr int kMaxRepeats = 8;

} // namespace

Visits::Visits(int seed) {
    SimulatedDevice& device = session.device;
    device.random->Seed(static_cast<std::uint64_t>(seed));
    device.host.bridgeOn = true;
    m_firstMidnight = device.clock.Now().Date();
    device.clock.Set(m_firstMidnight.AddSeconds(kVisitHours[0] * 3600));
}

double Visits::SecondsPlayed() const {
    return m_secondsPlayed + (m_visitStart ? session.device.clock.RealSeconds() - *m_visitStart : 0);
}

void Visits::Visit(const std::function<bool()>& isOver) {
    m_visitStart = session.device.clock.RealSeconds();
    if (!session.device.IsRunning())
        session.Start();
    player.hands.Wait(1);
    const auto mustStop = [&] {
        player.hands.Settle();
        CheckConduct();
        // m_secondsPlayed stands still until the visit ends, so the difference is the length of
        // this visit alone.
        return isOver() || SecondsPlayed() - m_secondsPlayed >= kVisitSeconds;
    };
    while (!mustStop()) {
        if (DoRound(mustStop))
            continue;
        player.hands.Wait(kLookSeconds);
        m_secondsIdle += kLookSeconds;
        // Only when a second round finds nothing either does the game go to the background; a
        // wholly empty pass thus adds 3 + 7 = 10 idle seconds.
        if (DoRound(mustStop))
            continue;
        session.device.Pause(kLookAwaySeconds);
        m_secondsIdle += kLookAwaySeconds;
    }
    m_secondsPlayed = SecondsPlayed();
    m_visitStart.reset();
}

bool Visits::DoRound(const std::function<bool()>& mustStop) {
    bool didAny = false;
    player.wishes = Wishes::Read();
    for (const Chore chore : kRound) {
        for (int repeats = 0; repeats < kMaxRepeats && chore != postponed && Attempt(chore); ++repeats) {
            didAny = true;
            if (mustStop())
                return true;
            player.wishes = Wishes::Read();
        }
    }
    return didAny;
}

bool Visits::Attempt(Chore chore) {
    if (player.isWasteful) {
        // Repeated before each attempt, because DoRound replaces the wishes after each chore that
        // did something.
        player.wishes.keptSeedlings.clear();
        player.wishes.keptItems.erase(CommonMgr::GoldItemId);
    }
    try {
        return chore(player);
    } catch (const Interruption&) {
        // An interrupted chore counts as done, so DoRound settles the screen through `mustStop`
        // and may try it again.
        return true;
    }
}

void Visits::CheckConduct() {
    for (const HostCall& call : session.device.host.TakeCalls()) {
        if (call.method == "showVideo" || call.method == "purchase")
            throw PlayFailure(fmt::format("the player was led to \"{}\"", call.method));
    }
    if (session.log.HasError())
        throw PlayFailure(fmt::format("an error was logged: {}", fmt::join(session.log.Take(), "; ")));
    // Emptied only after the search for errors, so that the next check sees just what is new.
    session.log.Take();
    session.TakeEffects();
}

void Visits::StayAway(bool quits) {
    SimulatedDevice& device = session.device;
    // Counted first, so Day() and the hour below already belong to the next visit. After the third
    // visit m_visitsDone is 3: Day() gives 2 and 3 % 3 picks hour 8, which is eight o'clock on the
    // second day.
    ++m_visitsDone;
    const DateTime next =
        m_firstMidnight.AddSeconds((Day() - 1) * kSecondsPerDay + kVisitHours[m_visitsDone % kVisitsPerDay] * 3600);
    const double seconds = next.SecondsSince(device.clock.Now());
    if (quits) {
        device.Quit();
        device.clock.Advance(seconds);
    } else {
        device.Pause(seconds);
    }
    if (const std::vector<std::string> rejected = device.Store().RejectedKeys(); !rejected.empty())
        throw PlayFailure(fmt::format("the game rejected what it had saved as {}", fmt::join(rejected, ", ")));
}

void Visits::Restart(const std::function<void()>& meanwhile) {
    session.device.Quit();
    meanwhile();
    session.Start();
    player.hands.Settle();
}

std::string Visits::Describe() const {
    std::string text =
        fmt::format("day {}, level {}, {} plots, {} gold, {} diamonds, {} energy", Day(), Level(),
                    LandItemMgr::Inst().GetUnlockLandNum(), Gold(), Diamonds(), Held(CommonMgr::EnergyItemId));
    for (const TaskPtr& task : MainTaskMgr::Inst().GetTakeMainTaskList())
        text += fmt::format("\n  main task {}", task->GetDataSaveStr());
    for (const auto& [itemId, count] : player.wishes.items)
        text += fmt::format("\n  wants {} of {}, and has {}", count, itemId, Held(itemId));
    return text;
}

} // namespace posy
