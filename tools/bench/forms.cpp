#include "bench/late_game.h"
#include "framework/data/language.h"
#include "framework/ui/notices.h"
#include "framework/ui/standard_form.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/main/main_task_info_form.h"

namespace posy {
namespace {

/// How a form is brought up.
struct Opening {
    std::string parameter;
    std::string save;   ///< Playtest commands that give the late save what the form needs.
    std::string leadUp; ///< And those that come just before the opening.
    Action open;        ///< For a form that cannot just be requested.
};

void OpenMainTask() {
    const MainTaskMgr& tasks = MainTaskMgr::Inst();
    const auto& listed =
        tasks.GetTakeMainTaskList().empty() ? tasks.GetCanTakeMainTaskList() : tasks.GetTakeMainTaskList();
    MainTaskInfoForm::Request(listed.at(0)->GetTaskTakeIndex(), 0);
}

/// Any other form is requested with no parameter.
const NameMap<Opening> kOpenings{
    {"BranchRewardSelForm",
     {.save = "set-string DS_TaskItemSaveData20001 2001_20001_1_0;null_null_null_null_1-13001-6-6_null_null_null_null_"
              "null_null_null_null;104-0-300-50-0_null_null_10200-2-0_10203-1-0"}},
    {"CultivateForm", {"0"}},
    {"CultivateManualForm", {"1_0"}},
    {"CultivateUnlockPenForm", {"6", "unset DS_CultivatePenState6"}},
    {"FlowerShopOrderDetailForm",
     {.leadUp = "reveal LandRoadNpcTemplate[2]/BtnOrder\npress LandRoadNpcTemplate[2]/BtnOrder",
      .open = [] { Input::Inst().Release(); }}},
    {"FlowerShopSaleSelForm", {"1"}},
    {"FlowerShopTimeMakeForm", {.save = "set-string DS_VaseGoodsMakeData 1_14000_30"}},
    {"FlowerShopTypeMakeForm", {"0"}},
    {"FlowerStarUpForm", {"13001_1"}},
    {"GameAllDescForm", {"1"}},
    // It shows only what waits for it: here the longest, a save moved aside.
    {"GameNoticeForm",
     {.open =
          [] {
              Notices::Inst().Post({[] {
                  return NoticeTexts{Tr(2024010), Tr(2024011),
                                     Tr(2024012, "/home/player/.local/share/posy-lane/save.db.damaged-1", 806)};
              }});
          }}},
    {"GemsShopForm", {"1003_0_Menu_null"}},
    {"GeneLabForm", {"0"}},
    {"GetRewardForm", {"10_12500_30_0_10002-5-1_13001-3-2"}},
    {"LandHarvestForm", {"0_0"}},
    {"LandSeedSelForm", {"16001", "set-string DS_LandItemData16001 0_1_0_0_0"}},
    {"LandSpeedUpForm",
     {"16001", "set-string DS_LandItemData16001 0_1_3_130011_1\n"
               "set-string DS_TimerDataDate_LandTimerItem1_16001 999999_2031-04-01-12-00-00"}},
    {"MainTaskInfoForm", {.open = OpenMainTask}},
    {"PlayerLvUpTipForm", {"12_13"}},
    {"PlotForm", {.open = [] { PlotMgr::Inst().PlayPlot(3001009); }}},
    {"SystemOpenAnimForm", {"107"}},
    {"TaskCenterForm", {"1_0"}},
    {"UnlockLandForm", {"16050", "unset DS_LandItemData16050"}},
};

std::vector<std::string> RegisteredForms() {
    LateGame game;
    game.Do("start");
    std::vector<std::string> names;
    for (const Object* object : Stage::Inst().Root().Child("LandScene/CanvasUI").Children()) {
        if (const Form* form = object->TryGet<Form>())
            names.emplace_back(form->GetFormName().substr(std::string_view("FormName_").size()));
    }
    return names;
}

/// The slowest of some frames, with and without the driver's loading of atlas pages.
struct Slowest {
    double seconds = 0;
    double withUploads = 0;
};

Slowest Median(const Slowest& a, const Slowest& b, const Slowest& c) {
    const auto of = [&](double Slowest::*figure) {
        return std::clamp(c.*figure, std::min(a.*figure, b.*figure), std::max(a.*figure, b.*figure));
    };
    return {of(&Slowest::seconds), of(&Slowest::withUploads)};
}

/// Times the frame in which `begin` acts, and those of the next seconds, so that no work hides in a later one.
template <class Begin> Slowest TimeFrames(LateGame& game, Peaks& peaks, Begin begin) {
    constexpr int kFrames = 150;
    Slowest slowest;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = CpuSeconds();
        if (frame == 0)
            begin();
        game.Update();
        peaks.Take(game.Build());
        slowest.seconds = std::max(slowest.seconds, CpuSeconds() - start);
        game.GetScreen().Upload();
        slowest.withUploads = std::max(slowest.withUploads, CpuSeconds() - start);
    }
    return slowest;
}

/// In a new game, so that no earlier form has left glyphs or pages for this one.
Slowest OpenFirstTime(const std::string& form, std::string_view locale, Peaks& peaks) {
    const Opening opening = kOpenings.contains(form) ? kOpenings.at(form) : Opening{};
    const std::string name = "FormName_" + form;
    LateGame game;
    game.Do(fmt::format("locale {}\n{}", locale, opening.save));
    game.EnterLand();
    game.Do(opening.leadUp);
    bool opened = false;
    const Tracked watcher;
    Stage::Inst().frameEnded.Add(watcher, [&] { opened |= FormMgr::Inst().GetForm(name)->GetFormObj().IsActive(); });
    const Slowest slowest = TimeFrames(game, peaks, [&] {
        if (opening.open)
            opening.open();
        else
            FormMgr::Inst().ShowSecondForm(name, opening.parameter);
    });
    if (!opened)
        throw PlayFailure(form + " did not open");
    return slowest;
}

void WorstFormOpen(benchmark::State& state) {
    for (auto _ : state) {
        Peaks peaks;
        Slowest worst;
        for (const std::string& form : RegisteredForms()) {
            for (const char* locale : {"en", "zh"}) {
                const auto open = [&] { return OpenFirstTime(form, locale, peaks); };
                Slowest slowest = open();
                // One of thousands of frames is bound to be interrupted, so a record has to be the median of three.
                if (slowest.seconds > worst.seconds || slowest.withUploads > worst.withUploads)
                    slowest = Median(slowest, open(), open());
                if (slowest.seconds > worst.seconds)
                    state.SetLabel(fmt::format("{} ({})", form, locale));
                worst = {std::max(worst.seconds, slowest.seconds), std::max(worst.withUploads, slowest.withUploads)};
            }
        }
        state.SetIterationTime(worst.seconds);
        state.counters["msWithUploads"] = worst.withUploads * 1000;
        peaks.Report(state);
    }
}

/// The heaviest thing that a player can do with one tap.
void WorstHarvestFrame(benchmark::State& state) {
    for (auto _ : state) {
        LateGame game;
        game.EnterLand();
        game.Do("form LandHarvestForm 0_0\nwait 1\npress BtnHarvest");
        Peaks peaks;
        state.SetIterationTime(TimeFrames(game, peaks, [] { Input::Inst().Release(); }).seconds);
        peaks.Report(state);
    }
}

BENCHMARK(WorstHarvestFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WorstFormOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace posy
