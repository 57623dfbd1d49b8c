#include "bench/cold_start.h"

#include "bench/late_game.h"
#include "game/assembly.h"
#include "runtime/host/desktop.h"
#include "runtime/scene/stage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace posy {
namespace {

/// A new process, from before its libraries are loaded, with a window, a speaker and the late save.
void ColdStart(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / fmt::format("posy-bench-{}", getpid());
    std::filesystem::create_directories(home / kDesktopApp.folder);
    WriteLateSave(home / kDesktopApp.folder / "save.db");
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' exec /proc/{}/exe {}",
                    home.string(), getpid(), kFirstFrameOption);
    for (auto _ : state) {
        std::FILE* game = popen(command.c_str(), "r");
        if (!game || std::fgetc(game) == EOF)
            throw PlayFailure("the game showed no frame");
        state.PauseTiming();
        pclose(game);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(home);
}

BENCHMARK(ColdStart)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first scene is loaded at the end of the first frame, so a frame that begins with a scene follows one shown.
void ReportSecondFrame() {
    if (Stage::Inst().SceneName().empty())
        return;
    std::puts("shown");
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int PlayFirstFrame() {
    DesktopApp app = kDesktopApp;
    app.start = [] {
        kDesktopApp.start();
        Stage::Inst().frameBegan.Add(Stage::Inst(), ReportSecondFrame);
    };
    return RunDesktopGame(app);
}

} // namespace posy
