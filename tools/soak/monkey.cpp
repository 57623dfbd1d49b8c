/*
 * Plays the game with random taps, drags, messages, pauses and restarts, one process per seed.
 * Play sets up a save and a screen, then runs bursts in which Act draws weighted actions. Each
 * action becomes text commands that go through Do, which appends them to a script before the
 * driver executes them. A logged error or a negative count in the store throws, which fails the
 * job and leaves the script behind for a replay.
 */
#include "soak/monkey.h"

#include "playtest/driver.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "runtime/ui/scroll_view.h"
#include "soak/jobs.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace posy {
namespace {

constexpr int kBursts = 10;
constexpr int kActionsPerBurst = 250;
constexpr const char* kSaves[] = {"new.inc", "middle.inc", "late.inc"};

// The child that writes the script and the parent that names or removes it both work out the path
// from the seed, so nothing has to pass between the processes.
std::filesystem::path ReplayScript(int seed) {
    return std::filesystem::temp_directory_path() / fmt::format("monkey-{}.play", seed);
}

/// Does all that it does through the driver's commands, and writes each down first.
class Monkey {
public:
    explicit Monkey(int seed)
        : m_seed(seed), m_random(static_cast<std::uint64_t>(seed)), m_script(ReplayScript(seed)) {}

    void Play(const std::filesystem::path& saves) {
        Do("seed {}", m_seed);
        // Seed 7 gives 7 % 3 = 1, the middle save. The path is made absolute because the script
        // lies in the temporary folder and may be replayed from any other.
        Do("include \"{}\"", absolute(saves / kSaves[m_seed % std::size(kSaves)]).string());
        Do("screen {}", Pick({"540 960", "540 1260", "720 960"}));
        Do("bridge {}", Pick({"on", "off"}));
        Do("start");
        for (int burst = 0; burst < kBursts; ++burst) {
            if (OneIn(4))
                OpenLanguageForm();
            for (int action = 0; action < kActionsPerBurst; ++action)
                Act();
            Do("follow-guide");
            CheckCounts();
        }
        // One more start on whatever the run has left behind, so that a state the game cannot take
        // up again fails here rather than passing unseen.
        Do("quit");
        Do("start");
        Do("quit");
        Do("expect rejected = []");
    }

private:
    // The command is written and flushed before it runs, so even a crash leaves it as the last
    // line of the script. Anything done to the game without going through here would be missing
    // from the replay.
    template <class... Args> void Do(fmt::format_string<Args...> format, Args&&... args) {
        const std::string command = fmt::format(format, std::forward<Args>(args)...);
        m_script << command << std::endl;
        m_driver.Execute(command);
        if (m_driver.session.log.HasError())
            throw PlayFailure("An error was logged at: " + command);
    }

    // The upper bound is exclusive: OneIn(4) draws from 0 to 3. Pick relies on the same to stay
    // inside its list.
    bool OneIn(int chances) { return m_random.Int(0, chances) == 0; }
    template <class T> T Pick(std::initializer_list<T> choices) {
        return std::data(choices)[m_random.Int(0, static_cast<int>(choices.size()))];
    }

    static std::string Words(Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); }
    std::string Anywhere() {
        return Words(Stage::Inst().Root().LocalRect().At({m_random.Float(0, 1), m_random.Float(0, 1)}));
    }

    std::vector<Object*> ShownButtons() const {
        std::vector<Object*> buttons = Descendants(Stage::Inst().Root(), Among::Shown);
        std::erase_if(buttons, [](const Object* object) { return !object->TryGet<Button>(); });
        return buttons;
    }

    /// Mostly a button that can be reached: blind taps would seldom get anywhere.
    std::string Somewhere() {
        std::vector<Object*> buttons = OneIn(6) ? std::vector<Object*>() : ShownButtons();
        // Those in front come last in the tree, and are tried first, though not always taken.
        while (!buttons.empty()) {
            const int count = static_cast<int>(buttons.size());
            // Half the draws take any button, the others one of the last 12. With 40 buttons those
            // are places 28 to 39.
            const auto button = buttons.begin() + m_random.Int(OneIn(2) ? 0 : std::max(count - 12, 0), count);
            if (const std::optional<Vec2> point = Session::FindTouchPoint(**button))
                return Words(*point);
            // A button that no finger can reach is dropped, so the list shrinks until one is found
            // or a blind point is used.
            buttons.erase(button);
        }
        return Anywhere();
    }

    void Act() {
        struct Deed {
            int weight;
            void (Monkey::*perform)();
        };
        static constexpr Deed kDeeds[] = {
            {1100, &Monkey::Tap},    {250, &Monkey::DoubleTap}, {250, &Monkey::Drag}, {120, &Monkey::Wander},
            {100, &Monkey::BackKey}, {100, &Monkey::Message},   {60, &Monkey::Pause}, {10, &Monkey::JumpClock},
            {9, &Monkey::Draw},      {1, &Monkey::Restart},
        };
        // The weights add up to 2000, so every roll lands on a deed. A roll of 1400 falls to 300
        // after Tap and 50 after DoubleTap, and goes below zero at Drag. A new deed must take its
        // weight from the others or raise this bound.
        int roll = m_random.Int(0, 2000);
        for (const auto& [weight, perform] : kDeeds) {
            if ((roll -= weight) < 0) {
                (this->*perform)();
                break;
            }
        }
        // One action in three is followed by the next with no wait between them.
        if (!OneIn(3))
            Do("wait {}", Pick({0.02, 0.05, 0.1, 0.25, 0.5}));
    }

    void Tap() { Do("tap {}", Somewhere()); }
    void BackKey() { Do("back"); }
    void Draw() { Do("stats"); }
    void Pause() { Do("pause {}", Pick({0, 1, 20, 400, 5000, 90000})); }

    void DoubleTap() {
        // The point is chosen once, so the second tap hits the same spot even if the first one has
        // changed what lies there.
        const std::string point = Somewhere();
        Do("tap {}", point);
        Do("wait {}", Pick({0.0, 0.05, 0.2}));
        Do("tap {}", point);
    }

    void Drag() {
        Do("press {}", Somewhere());
        Do("move {} {}", Anywhere(), Pick({0.02, 0.1, 0.3}));
        // One drag in ten is disturbed while the finger is still down.
        if (OneIn(10))
            (this->*Pick({&Monkey::BackKey, &Monkey::Pause, &Monkey::Message}))();
        Do("release");
    }

    /// Scrolls to some far part of the map or a list, if a finger could.
    void Wander() {
        const std::vector<Object*> buttons = ShownButtons();
        if (buttons.empty())
            return;
        const Object& button = *buttons[m_random.Int(0, static_cast<int>(buttons.size()))];
        // The view must be enabled and have a reachable point, since the reveal command would
        // otherwise stand for a scroll that no player could make.
        if (auto* view = button.FindAbove<ScrollView>();
            view && view->IsEnabled() && Session::FindTouchPoint(view->Viewport()))
            Do("reveal \"{}\"", button.Path());
    }

    /// Whether or not anything is waiting for it.
    void Message() {
        if (OneIn(8))
            Do("answer hasVideo {}", !OneIn(4));
        const char* product = Pick({"posylane.diamonds.60", "no.such.product", "\"\""});
        if (OneIn(3))
            Do("message {} {}", Pick({"PurchaseSuccess", "PurchaseFail", "LouDanCall", "NoSuchMessage"}), product);
        else
            Do("message onRewardedCb {}", Pick({"0", "0", "1", "2", "banana"}));
    }

    void JumpClock() {
        const double seconds = Pick({30, 3600, kSecondsPerDay, 400 * kSecondsPerDay}) * Pick({-1, 1});
        std::string moment = m_driver.session.device.clock.Now().AddSeconds(seconds).MomentText();
        moment[moment.size() - 9] = ' ';
        Do("clock {}", moment);
    }

    void Restart() {
        Do("{}", Pick({"quit", "quit", "kill"}));
        Do("away {}", Pick({0, 600, 200000}));
        Do("start");
    }

    void OpenLanguageForm() {
        Do("follow-guide");
        Do("form GameLanguageSelForm");
        Do("wait 0.5");
    }

    // Only integers are checked; entries of other types are passed over. The exception names the
    // key and its value.
    void CheckCounts() {
        for (const auto& [key, value] : m_driver.session.device.Store().Entries()) {
            const auto* number = std::get_if<std::int64_t>(&value);
            if (number && *number < 0)
                throw PlayFailure(fmt::format("{} is {}", key, *number));
        }
    }

    int m_seed;
    Random m_random;
    std::ofstream m_script;
    Driver m_driver;
};

} // namespace

bool RunMonkeys(const std::filesystem::path& saves, int firstSeed, int count) {
    const auto describe = [&](int index) {
        return fmt::format("seed {}; replay it with: playtest {}", firstSeed + index,
                           ReplayScript(firstSeed + index).string());
    };
    // If any seed fails, all the scripts stay, those of the passed seeds too. They are removed
    // only once every job has passed.
    if (!RunJobs(
            count, [&](int index) { Monkey(firstSeed + index).Play(saves); }, describe))
        return false;
    for (int index = 0; index < count; ++index)
        remove(ReplayScript(firstSeed + index));
    std::cout << fmt::format("The game withstood {} random actions.\n", count * kBursts * kActionsPerBurst);
    return true;
}

} // namespace posy
