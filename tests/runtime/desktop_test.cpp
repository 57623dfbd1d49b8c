#include "runtime/host/desktop.h"

#include "runtime/anim/tween.h"
#include "runtime/core/log.h"
#include "runtime/host/host.h"
#include "runtime/host/preference_store.h"
#include "runtime/scene/stage.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

namespace posy {
namespace {

TEST(Desktop, AFrameThatThrowsEndsTheGameWithItsSaveWritten) {
    const std::filesystem::path home = testing::TempDir() + "posy-desktop-" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    LogCapture log;
    RecordingHost phone;
    const auto start = [&] {
        EXPECT_EQ(&Context::Env().host, &phone);
        Context::Env().store.Set("gold", std::int64_t{5});
        Delay(Stage::Inst().Root(), 0, [] { throw std::runtime_error("a broken frame"); });
    };
    EXPECT_EQ(RunDesktopGame({"Test", "game", "app_icon", start, &phone}), EXIT_FAILURE);
    EXPECT_THAT(log.Take(), testing::Contains("Test: a broken frame"));
    EXPECT_TRUE(PreferenceStore(home / "game/save.db").Find("gold"));
    std::filesystem::remove_all(home);
}

} // namespace
} // namespace posy
