/*
 * Plays two whole games with the bot and judges them: a full one up to the last level and the last
 * main task, and a wasteful one up to a middling level. Game repeats visits and absences in
 * PlayUntil, whose end condition is asked after each chore; in the full game that same condition
 * also watches the pacing and writes the saves. A broken expectation is thrown as a PlayFailure
 * and turned into a report and a false result by Passes. Heap size is sampled on the way and
 * compared at the end.
 */
#include "soak/player/whole_game.h"

#include "explore/rules/pet_explore_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "runtime/scene/stage.h"
#include "soak/player/save_script.h"
#include "soak/player/visits.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <malloc.h>

#include <iostream>

namespace posy {
namespace {

// The pacing.
constexpr int kFirstHarvestMinutes = 3;
// Pairs of a level and the minute of play by which it must be reached: level 2 within 5 minutes,
// level 5 within 30.
constexpr std::pair<int, int> kLevelsByMinute[] = {{2, 5}, {5, 30}};
constexpr int kLevelOfLastFeature = 12;
constexpr int kFirstDayOfLastLevel = 14, kLastDayOfLastLevel = 35;
/// So many days without a new level or a finished main task are being stuck.
constexpr int kStuckDays = 4;

constexpr int kFirstFlowerId = 13001;
constexpr int kMiddleLevel = 9;
constexpr int kLevelOfWastefulGame = 10;

/// From this level on the game is never closed, so that whatever it hoards has time to show.
constexpr int kLevelOfLongRun = 22;
/// By this level the pools and lists have reached their size.
constexpr int kLevelOfFullPools = 26;
// Must be even, since one call of ChangeLanguageAndBack reloads the land twice.
constexpr int kReloads = 50;
constexpr std::int64_t kHeapSlack = 512 * 1024;

std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added to
    // count them too.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void CheckHeap(std::int64_t before, std::string_view when) {
    const std::int64_t now = HeapInUse();
    std::cout << fmt::format("The heap went from {} to {} KB {}.\n", before / 1024, now / 1024, when);
    // Growth up to and including the slack of 512 KB passes, which leaves room for caches and
    // fragmentation.
    if (now > before + kHeapSlack)
        throw PlayFailure("memory grows");
}

void Require(bool holds, std::string_view otherwise) {
    if (!holds)
        throw PlayFailure(std::string(otherwise));
}

int MainTasksLeft() {
    const auto rows = TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(TaskTypeEnum::MainTask);
    return static_cast<int>(std::ranges::count_if(rows, [](const TaskItemData* row) {
        return TaskMgr::Inst().GetTaskItemState(row->ID) != TaskState::Submitted;
    }));
}

/// One player's game, and the watch that is kept over it.
class Game {
public:
    Game(int seed, std::filesystem::path savesFolder)
        : m_visits(seed), m_seed(seed), m_savesFolder(std::move(savesFolder)) {}

    /// Reports a failure, with a picture of the screen.
    bool Passes(void (Game::*play)()) {
        try {
            (this->*play)();
            return true;
        } catch (const PlayFailure& failure) {
            std::cerr << fmt::format("The player of seed {} failed: {}\n", m_seed, failure.what());
        }
        // Both the picture and Describe need a running game, so a failure while it is closed is
        // reported by its message only.
        if (m_visits.session.device.IsRunning()) {
            const auto shot = std::filesystem::temp_directory_path() / fmt::format("posy-player-{}.png", m_seed);
            m_visits.session.SaveShot(shot);
            std::cerr << fmt::format("{}\nThe screen is in {}\n", m_visits.Describe(), shot.string());
        }
        return false;
    }

    void PlayToTheEnd() {
        std::cout << "level  day  minutes  idle  taskless  plots    gold  diamonds  island runs\n";
        // The condition has side effects on purpose: being asked after each chore, it lets the
        // watch and the saves see the game at every step. The watch comes first, so a save is
        // never written from a state that has just failed it.
        PlayUntil([this] {
            WatchPacing();
            WriteSavesWhenDue();
            return Level() == CommonMgr::PlayerMaxLv && MainTasksLeft() == 0;
        });
        std::cout << fmt::format("The last main task was done on day {}.\n", m_visits.Day());
        std::cout << fmt::format("The first team went to the island {} times, and came back with {} finds.\n",
                                 m_visits.player.TimesDone("island run"), m_visits.player.TimesDone("island find"));
        // The sample was taken at the end of the first visit that reached level 26. Without one,
        // the heap is measured against 0.
        CheckHeap(m_heapWithFullPools.value_or(0), fmt::format("from level {} on", kLevelOfFullPools));
        const std::vector<std::string> unused = m_visits.player.UnusedFeatures();
        Require(unused.empty(), fmt::format("never used: {}", fmt::join(unused, ", ")));
        Require(m_dayOfLastLevel >= kFirstDayOfLastLevel, "the last level came too soon");
        ReloadAgainAndAgain();
    }

    void PlayWastefully() {
        // Has Visits drop the kept seedlings and the kept gold before each chore. This game is not
        // watched for pacing, but PlayUntil still fails it when it gets stuck.
        m_visits.player.isWasteful = true;
        PlayUntil([] { return Level() >= kLevelOfWastefulGame; });
        std::cout << fmt::format("A player who dug up {} plants and kept nothing reached level {} on day {}.\n",
                                 m_visits.player.TimesDone("digging up"), Level(), m_visits.Day());
    }

private:
    void PlayUntil(const std::function<bool()>& isOver) {
        std::pair<int, int> progress;
        for (int visit = 1, dayOfProgress = 1;; ++visit) {
            m_visits.Visit(isOver);
            // Visit also returns when its time is up, so the condition is asked again to tell the
            // two endings apart.
            if (isOver())
                return;
            // Either a new level or a change in the open main tasks counts as progress. If the
            // last one came on day 5, the visits of days 6 to 8 may pass without any, and the
            // first on day 9 fails.
            if (const std::pair now{Level(), MainTasksLeft()}; std::exchange(progress, now) != now)
                dayOfProgress = m_visits.Day();
            Require(m_visits.Day() - dayOfProgress < kStuckDays, "the player is stuck");
            if (Level() >= kLevelOfFullPools && !m_heapWithFullPools)
                m_heapWithFullPools = HeapInUse();
            // Below level 22, closing the game alternates with leaving it in the background, and
            // the seed's parity decides which comes first: seed 1 closes it after visit 1, seed 2
            // after visit 2.
            m_visits.StayAway(Level() < kLevelOfLongRun && (visit + m_seed) % 2 == 0);
        }
    }

    void WatchPacing() {
        const double minutes = m_visits.SecondsPlayed() / 60;
        const MainTaskMgr& tasks = MainTaskMgr::Inst();
        const bool hasTask = !tasks.GetTakeMainTaskList().empty() || !tasks.GetCanTakeMainTaskList().empty();
        // The whole time since the last look is booked as taskless if there is no main task now,
        // neither taken nor on offer. m_minutes has to be updated after this line and before
        // OnNextLevel, which reads it.
        m_minutesWithoutTask += hasTask ? 0 : minutes - m_minutes;
        m_minutes = minutes;

        // The guide leads through the first harvest, so this is the moment at which it lets go.
        if (!m_hasHarvested && Held(kFirstFlowerId) > 0) {
            m_hasHarvested = true;
            std::cout << fmt::format("(the first harvest: {:.1f} minutes)\n", minutes);
        }
        Require(m_hasHarvested || minutes <= kFirstHarvestMinutes, "the first harvest is late");
        for (const auto& [level, limit] : kLevelsByMinute)
            Require(m_level >= level || minutes <= limit, fmt::format("level {} is late", level));
        Require(m_level == CommonMgr::PlayerMaxLv || m_visits.Day() <= kLastDayOfLastLevel, "the last level is late");
        const TaskPtr& favour = BranchTaskMgr::Inst().GetTaskItemClass();
        Require(!favour || !favour->pTNCVideo.IsEnable(), "the favours have run into their video");
        // Several levels gained between two looks are taken one by one, so each gets its row and
        // the check at level 12 cannot be skipped.
        while (m_level < Level())
            OnNextLevel();
    }

    void OnNextLevel() {
        ++m_level;
        m_dayOfLastLevel = m_visits.Day();
        // Two levels in one look would leave 0 minutes for the second; the floor of 0.1 keeps the
        // percentages below from dividing by zero. With 10 minutes spent and 2.5 idle, the row
        // shows 25%.
        const double spent = std::max(m_minutes - std::exchange(m_minutesAtLevel, m_minutes), 0.1);
        const double idle = (m_visits.SecondsIdle() - std::exchange(m_idleAtLevel, m_visits.SecondsIdle())) / 60;
        std::cout << fmt::format("{:5} {:4} {:8.1f} {:4.0f}% {:8.0f}% {:6} {:7} {:9} {:12}", m_level, m_visits.Day(),
                                 m_minutes, 100 * idle / spent, 100 * std::exchange(m_minutesWithoutTask, 0) / spent,
                                 LandItemMgr::Inst().GetUnlockLandNum(), Gold(), Diamonds(),
                                 m_visits.player.TimesDone("island run"))
                  << std::endl;
        if (m_level != kLevelOfLastFeature)
            return;
        for (const SystemOpenData* feature : SystemOpenConfigMgr::Inst().GetMainSystemOpenDataList())
            Require(IsOpen(feature->SystemType), fmt::format("{} opens late", feature->NameEn));
    }

    void WriteSavesWhenDue() {
        if (m_savesFolder.empty())
            return;
        if (m_savesWritten == 0 && Level() >= kMiddleLevel && IsAnyDeskSelling())
            WriteSave("middle.inc", "A game in full swing");
        const bool isLateDue = m_savesWritten == 1 && Level() == CommonMgr::PlayerMaxLv;
        // Holding back the main tasks keeps the game from ending before the late save has its
        // moment. The hold is lifted at the first look after that save, when m_savesWritten is 2.
        // The stuck check still runs meanwhile, so the moment has to come within its days.
        m_visits.postponed = isLateDue ? TendMainTasks : nullptr;
        if (isLateDue && !NextPlot() && IsAnyDeskSelling() &&
            PetExploreMgr::Inst().GetPetExploreState() == PetExploreState::Exploring)
            WriteSave("late.inc", "Every plot open, and the last main tasks still to do");
    }

    void WriteSave(const char* name, const char* what) {
        // Put together before Restart, because Level() asks the game, and the game is closed when
        // the script is written.
        const std::string comment = fmt::format(
            "# {}: the bot's save at level {}, on day {}.\n# Written by: soak player {} --saves tests/saves\n", what,
            Level(), m_visits.Day(), m_seed);
        m_visits.Restart([&] { WriteSaveScript(m_visits.session.device, m_savesFolder / name, comment); });
        ++m_savesWritten;
    }

    /// A change of language reloads the land scene.
    void ChangeLanguageAndBack() {
        Hands& hands = m_visits.player.hands;
        for (const char* choice : {"ImgLanguSelBg1/BtnSel", "ImgLanguSelBg2/BtnSel"}) {
            hands.Open("BtnSet", "GameSetForm");
            hands.Open("BtnLanguageSel", "GameLanguageSelForm");
            hands.Tap(choice);
            // The scene must be seen to go before it is awaited; otherwise the second wait would
            // be met at once by the land that is about to be left.
            hands.WaitUntil([] { return Stage::Inst().SceneName() != "LandScene"; }, "the curtain");
            hands.WaitUntil([] { return Stage::Inst().SceneName() == "LandScene"; }, "the land");
            hands.Wait(3);
            hands.Settle();
        }
        // CheckConduct does not run here, so calls and effects are emptied by hand, or they would
        // pile up and count as growth of the heap.
        m_visits.session.device.host.TakeCalls();
        m_visits.session.TakeEffects();
    }

    void ReloadAgainAndAgain() {
        // One round before the measurement, so that whatever is set up only once by a reload is
        // not taken for growth.
        ChangeLanguageAndBack();
        const std::int64_t before = HeapInUse();
        for (int reloads = 0; reloads < kReloads; reloads += 2)
            ChangeLanguageAndBack();
        CheckHeap(before, fmt::format("over {} reloads of the land", kReloads));
        Require(!m_visits.session.log.HasError(), "an error was logged");
    }

    Visits m_visits;
    int m_seed;
    std::filesystem::path m_savesFolder;
    int m_savesWritten = 0;

    bool m_hasHarvested = false;
    int m_level = 1;
    int m_dayOfLastLevel = 0;
    double m_minutes = 0;
    double m_minutesAtLevel = 0, m_idleAtLevel = 0, m_minutesWithoutTask = 0;
    std::optional<std::int64_t> m_heapWithFullPools;
};

} // namespace

bool RunPlayer(int seed, const std::filesystem::path& savesFolder) {
    // The temporary Game is destroyed at the end of the condition, so the first session is gone
    // before the second begins. A failed first game also spares the second.
    if (!Game(seed, savesFolder).Passes(&Game::PlayToTheEnd))
        return false;
    return Game(seed, {}).Passes(&Game::PlayWastefully);
}

} // namespace posy
