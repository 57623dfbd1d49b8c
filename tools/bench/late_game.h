#pragma once

#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace posy {

/// The pixels of the screen that every benchmark draws on.
inline constexpr glm::ivec2 kBenchScreen{720, 1280};

/// The time that this thread has spent working, which other programs on the machine hardly change.
double CpuSeconds();

/// The most that any of some frames took.
struct Peaks {
    void Take(const FrameStats& frame);
    /// As the counters "drawCalls" and "textureMB".
    void Report(benchmark::State& state) const;

    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

/// Writes the save on which `LateGame` plays.
void WriteLateSave(const std::filesystem::path& file);

/// The game on a late save with every plot ripe, and a screen of its own that has shown nothing yet.
class LateGame {
public:
    LateGame();

    /// Runs commands of the playtest driver, one to a line.
    void Do(std::string_view commands);
    /// Launches the game, and shows the loading screen and the title.
    void EnterTitle();
    /// Does that, starts, waits until customers are on the road, and shows the land.
    void EnterLand();

    void Update() { m_driver.session.device.RunFrame(); }
    FrameStats Build();
    Screen& GetScreen() { return m_screen; }

private:
    /// Runs enough frames for a scene to load its pages and glyphs, and for those of the last to go.
    void Show();

    Screen m_screen{kBenchScreen.x, kBenchScreen.y};
    Driver m_driver;
};

} // namespace posy
