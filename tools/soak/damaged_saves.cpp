/*
 * Damages a saved game one entry at a time and requires that the game still starts and plays on.
 * The undamaged save is played first: its entries supply the cases, and its state after start-up
 * is the standard for the others. Each case then gets a fresh Trial, which fails if a main task is
 * lost, an error is logged, or an entry unrelated to the damaged one differs.
 */
#include "soak/damaged_saves.h"

#include "playtest/driver.h"
#include "soak/jobs.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_mgr.h"
#include "tasks/rules/task_slot.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <regex>

namespace posy {
namespace {

using Value = PreferenceStore::Value;
using Entries = NameMap<Value>;

/// Emptied, cut short, garbage, huge, negative, and of the wrong type.
std::vector<Value> DamagesOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const auto everyNumber = [&](const char* format) {
            return std::regex_replace(*text, std::regex("\\d+"), format);
        };
        // From "3_15" come, among others, "3_", "2147483647_2147483647" and "-3_-15"; in the last
        // format $& stands for the number found. The 7 puts a number where text belongs.
        return {"",
                text->substr(0, text->size() / 2),
                "%s_<b>;_|'花",
                everyNumber("2147483647"),
                everyNumber("-$&"),
                std::int64_t{7}};
    }
    // 2147483647 is the largest signed 32-bit number, while 1 << 40 needs more bits and would
    // become 0 if cut to 32.
    return {"", std::int64_t{77777}, std::int64_t{2147483647}, std::int64_t{1} << 40, std::int64_t{-5}, 1.5};
}

std::string Describe(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("\"{}\"", held); }, value);
}

/// Whether start-up may rightly change the entry `key` because of the `damaged` one.
bool Follows(const std::string& key, const std::string& damaged) {
    // Each pattern is "damaged>follower".
    static const std::regex kBonds[] = {
        std::regex(R"(.*Land.*(160\d\d)>.*Land.*\1)"),                      // A plot and its timer.
        std::regex(R"(.*CultivatePen.*(\d)>.*CultivatePen.*\1)"),           // A pen and its timer.
        std::regex(R"(.*(Desk|PetExplore|WanliWell|Make).*>.*\1.*)"),       // The others that have timers.
        std::regex(R"(.*(Energy|10002|PlayerLv).*>.*(EnergyAdd.*|10002))"), // Energy regenerates.
        std::regex(R"(DDS_LoginDays>DDS_.*)"),                              // A first day starts the day's counters.
        std::regex(R"(DS_SystemOpenState.*>DS_SystemOpenAnimData)"),        // A feature opens again.
        // Tasks follow what they ask for and wait for.
        std::regex(R"(.*(Task|Flower|ItemHave|LandItem|PlayerLv|SystemOpen|Plot).*>.*Task.*)"),
    };
    // The joined keys must match as a whole. A \1 asks for the same index on both sides, so a
    // damaged Land16003 excuses a change in LandTime16003 but not in LandTime16004.
    return std::ranges::any_of(kBonds,
                               [&](const std::regex& bond) { return std::regex_match(damaged + '>' + key, bond); });
}

void CheckMainTasksGoOn() {
    for (const auto& [slot, row] : GetSlottedRows(TaskTypeEnum::MainTask)) {
        // A task is due once its row is reached and until it is submitted; a due task must be
        // found under its slot's index.
        const bool isDue =
            TaskMgr::Inst().GetTaskItemState(row->ID) != TaskState::Submitted && TaskMgr::Inst().IsRowReached(*row);
        if (isDue && !MainTaskMgr::Inst().IsHaveTaskByTaskIndex(slot.index))
            throw PlayFailure(fmt::format("main task {} is lost", row->ID));
    }
}

// One game played from the save. Damage has to come before Play, as start-up is what must cope
// with it.
class Trial {
public:
    explicit Trial(const std::filesystem::path& save) {
        m_driver.RunScript(save);
        m_driver.Execute("hold on");
    }

    const Entries& SavedEntries() { return m_driver.session.device.Store().Entries(); }
    void Damage(const std::string& key, Value value) { m_driver.session.device.Store().Set(key, std::move(value)); }

    /// Returns the entries as they were when the curtain had opened.
    Entries Play() {
        m_driver.session.Start();
        // A copy, because the store behind the reference can change while the guide is followed.
        Entries loaded = SavedEntries();
        m_driver.Execute("follow-guide");
        CheckMainTasksGoOn();
        if (m_driver.session.log.HasError())
            throw PlayFailure("an error was logged");
        return loaded;
    }

private:
    Driver m_driver;
};

void CheckOthersUntouched(const Entries& expected, const Entries& loaded, const std::string& damaged) {
    std::vector<std::string> touched;
    for (const auto& [key, value] : expected) {
        const auto found = loaded.find(key);
        // Missing entries count as changed, and so do values of another type. Entries that exist
        // only in the loaded game are not looked at.
        if (key != damaged && (found == loaded.end() || found->second != value) && !Follows(key, damaged))
            touched.push_back(key);
    }
    if (!touched.empty())
        throw PlayFailure(fmt::format("These entries changed with it: {}", fmt::join(touched, ", ")));
}

} // namespace

bool RunDamagedSaves(const std::filesystem::path& save, std::string_view filter) {
    std::vector<std::pair<std::string, Value>> cases;
    Entries expected;
    {
        // Lives only in this block, so its game is gone before the jobs start theirs. If the
        // undamaged save cannot be played, Play throws here before a case is tried.
        Trial sound(save);
        for (const auto& [key, value] : sound.SavedEntries()) {
            for (const Value& damage : key.find(filter) != std::string::npos ? DamagesOf(value) : std::vector<Value>())
                cases.emplace_back(key, damage);
        }
        expected = sound.Play();
    }
    const auto attempt = [&](int index) {
        const auto& [key, damage] = cases[index];
        // Loads the save anew, so the damage of one case cannot reach another.
        Trial trial(save);
        trial.Damage(key, damage);
        CheckOthersUntouched(expected, trial.Play(), key);
    };
    const auto describe = [&](int index) { return cases[index].first + " = " + Describe(cases[index].second); };
    if (!RunJobs(static_cast<int>(cases.size()), attempt, describe))
        return false;
    std::cout << fmt::format("The game went on from each of {} damaged saves.\n", cases.size());
    return true;
}

} // namespace posy
