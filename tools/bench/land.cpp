#include "bench/allocation_counter.h"
#include "bench/late_game.h"
#include "runtime/scene/stage.h"

namespace posy {
namespace {

/// A minute of play, so that the timers' ticks and the customers' comings and goings have their share.
constexpr int kFrames = 3600;

void LandUpdate(benchmark::State& state) {
    LateGame game;
    game.EnterLand();
    for (auto _ : state)
        game.Update();
}

void LandFrameCpu(benchmark::State& state) {
    LateGame game;
    game.EnterLand();
    Peaks peaks;
    AllocationCounter allocations(state);
    for (auto _ : state) {
        game.Update();
        peaks.Take(game.Build());
        allocations.EndFrame();
    }
    peaks.Report(state);
}

/// Every frame from the tap until the curtain has opened, run back to back, with the textures that they load.
void LandLoad(benchmark::State& state) {
    for (auto _ : state) {
        LateGame game;
        game.EnterTitle();
        game.Do("press BtnStart");

        const double start = CpuSeconds();
        game.Do("release");
        Ref<Object> curtain;
        while (!curtain || curtain->IsActive()) {
            game.Build();
            game.GetScreen().Upload();
            game.Update();
            curtain = Stage::Inst().Root().Find("LandScene/CanvasLoadEffect");
        }
        state.SetIterationTime(CpuSeconds() - start);
    }
}

BENCHMARK(LandUpdate)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LandFrameCpu)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LandLoad)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace posy
