#include "runtime/host/desktop.h"

#include "runtime/audio/speaker.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/core/resources.h"
#include "runtime/host/desktop_box.h"
#include "runtime/host/desktop_data_folder.h"
#include "runtime/host/desktop_endings.h"
#include "runtime/host/desktop_frame_loop.h"
#include "runtime/host/desktop_window.h"
#include "runtime/host/host.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <cstdlib>
#include <random>

namespace posy {
namespace {

/// A run that ends with no quit (its display lost, a frame that threw) still ends as a quit does, whose save notes for
/// the next start what the player has not yet been told; the store's own write then keeps whatever that did not.
/// Each entry is whole: at worst one exchange is left half done, which beats losing all since the last pause.
void SaveAsAtAQuit(PreferenceStore& store) {
    try {
        Stage::Inst().Quit();
    } catch (const std::exception& error) {
        LogError("The quit at the end of the game failed: {}", error.what());
    }
    store.Save();
}

/// Returns whether the last write of the save landed.
bool Play(const DesktopApp& app) {
    PreferenceStore store(SaveFileIn(app.folder));
    SDL_SetHint(SDL_HINT_APP_NAME, app.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    DesktopWindow window(app.title);

    TickedClock clock;
    Random random(std::random_device{}());
    Host noBridge;
    Host& host = app.host ? *app.host : noBridge;
    const Context context({clock, random, store, host, InstalledAssets(), SystemLanguage()});
    const DisplayLossSave lastSave([&store] { SaveAsAtAQuit(store); });
    Input::Inst().Install();
    window.SetIcon(Sprites::Inst().Get(app.iconSprite));
    window.FitCanvas();
    const Speaker speaker;
    app.start();
    try {
        FrameLoop(window, clock, store).Run();
    } catch (...) {
        SaveAsAtAQuit(store);
        throw;
    }
    if (const auto& failure = store.LastFailure()) {
        LogError("{}: the progress since the last save is lost, as {} could not be written: {}", app.title,
                 store.File().string(), failure->message);
        return false;
    }
    return true;
}

} // namespace

int RunDesktopGame(const DesktopApp& app) {
    IgnoreFailedWrites();
    try {
        // From the start to the last byte written, so that a signal that comes at any point waits for the save.
        const QuitSignals quitSignals;
        return Play(app) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        LogError("{}: {}", app.title, error.what());
        ShowRefusal(app, error);
        return EXIT_FAILURE;
    }
}

} // namespace posy
