/*
 * Prepares a game far along for the benchmarks by sending text commands to a playtest driver, and
 * gathers their figures. The same setup fills either a save file or the driver inside a
 * `LateGame`. From there the steps build on each other: `EnterLand` goes through `EnterTitle`, and
 * both end with frames that are updated, built and uploaded.
 */
#include "bench/late_game.h"

#include "runtime/core/resources.h"
#include "runtime/scene/stage.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace posy {
namespace {

constexpr int kFirstPlot = 16001;
constexpr int kPlots = 50;
constexpr int kFirstFlower = 13001;
constexpr int kFlowers = 24;

void SetUpLateSave(Driver& driver) {
    driver.RunScript(InstalledAssets().parent_path() / "saves" / "late.inc");
    for (int plot = 0; plot < kPlots; ++plot) {
        const int id = kFirstPlot + plot;
        // Plots take the flowers in turn: plot 25 has id 16026 and flower 13002, so its value is
        // "0_1_4_130021_0".
        driver.Execute(fmt::format("set-string DS_LandItemData{} 0_1_4_{}1_0", id, kFirstFlower + plot % kFlowers));
        // The timer's key counts plots from 1, and ends in the plot's id.
        driver.Execute(fmt::format("unset DS_TimerDataDate_LandTimerItem{}_{}", plot + 1, id));
    }
}

} // namespace

double CpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Peaks::Take(const FrameStats& frame) {
    drawCalls = std::max(drawCalls, frame.drawCalls);
    textureBytes = std::max(textureBytes, frame.textureBytes);
}

void Peaks::Report(benchmark::State& state) const {
    state.counters["drawCalls"] = drawCalls;
    state.counters["textureMB"] = static_cast<double>(textureBytes) / 1e6;
}

void WriteLateSave(const std::filesystem::path& file) {
    Driver driver;
    // The file is chosen before the setup, so that the entries are set on it.
    driver.session.device.UseSaveFile(file);
    SetUpLateSave(driver);
}

LateGame::LateGame() {
    m_driver.session.SetScreenSize(kBenchScreen.x, kBenchScreen.y);
    SetUpLateSave(m_driver);
}

void LateGame::Do(std::string_view commands) {
    for (const std::string_view command : Split(commands, '\n'))
        m_driver.Execute(command);
}

void LateGame::EnterTitle() {
    Do("launch");
    // Shows the loading screen before waiting for the title's button to come within reach.
    Show();
    Do("until reachable BtnStart = true");
    Show();
}

void LateGame::EnterLand() {
    EnterTitle();
    Do("tap BtnStart\nwait 60\nuntil shown LandRoadNpcTemplate[2]/BtnOrder = true");
    Show();
}

void LateGame::Show() {
    constexpr int kFrames = 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        Update();
        Build();
        m_screen.Upload();
    }
}

FrameStats LateGame::Build() {
    return m_screen.Build(Stage::Inst().Root());
}

} // namespace posy
