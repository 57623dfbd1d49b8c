#include "bench/late_game.h"
#include "framework/data/save_data_mgr.h"

#include <chrono>

namespace posy {
namespace {

constexpr int kFirstPlot = 16001;
constexpr int kChangedEntries = 50;

/// The frame of play in which the store writes what changed in the last half minute: here 50 entries of the late
/// save, to the temporary folder's disk, in real time.
void SaveWhilePlaying(benchmark::State& state) {
    LateGame game;
    game.EnterLand();
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int plot = 0; plot < kChangedEntries; ++plot) {
            const std::string key = SaveKey("DS_LandItemData", kFirstPlot + plot);
            SaveDataMgr::Inst().SetStringSaveData(key, SaveDataMgr::Inst().GetStringSaveData(key, ""));
        }
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        game.Update();
        SaveDataMgr::Inst().SaveDataToDisk();
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worstMs"] = worst;
}

BENCHMARK(SaveWhilePlaying)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace posy
