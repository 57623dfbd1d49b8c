/*
 * Runs the game in this process on a clock moved by hand and a save file in a fresh temporary
 * folder. Boot builds a context on the open store, frames move it forward, and Kill drops both.
 * Store opens the file on demand, so edits made between runs gather in one store until Boot or
 * CloseStore saves them.
 */
#include "runtime/host/simulated_device.h"

#include "runtime/core/resources.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace posy {
namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "posy-lane-XXXXXX";
    // mkdtemp replaces the six X's in place, so `pattern` then holds the folder's real name.
    if (!mkdtemp(pattern.data()))
        throw StoreUnavailable("Cannot make a temporary folder.");
    return pattern;
}

} // namespace

TimeZoneSetting::TimeZoneSetting(const std::string& name) {
    // Copied, since setenv may invalidate the pointer; left empty when TZ was unset, so that the
    // destructor unsets it again.
    if (const char* before = std::getenv("TZ"))
        m_before = before;
    Set(name);
}

TimeZoneSetting::~TimeZoneSetting() {
    m_before ? setenv("TZ", m_before->c_str(), 1) : unsetenv("TZ");
    tzset();
}

void TimeZoneSetting::Set(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    tzset();
}

SimulatedDevice::SimulatedDevice()
    : assets(InstalledAssets()), m_tempFolder(MakeTempFolder()), m_saveFile(m_tempFolder / "save.db") {}

SimulatedDevice::~SimulatedDevice() {
    Kill();
    CloseStore();
    std::error_code ignored;
    std::filesystem::remove_all(m_tempFolder, ignored);
}

void SimulatedDevice::Boot() {
    Kill();
    Store().Save();
    m_context.emplace(Environment{clock, *random, Store(), host, assets, locale});
    Input::Inst().Install();
}

void SimulatedDevice::Quit() {
    if (IsRunning())
        Stage::Inst().Quit();
    Kill();
}

void SimulatedDevice::Kill() {
    if (!IsRunning())
        return;
    // The context was built on the store, so it goes first. Save is not called here, unlike in
    // CloseStore.
    m_context.reset();
    m_store.reset();
    host.Deliver(); // Nobody listens now: messages to a dead process are lost.
}

void SimulatedDevice::RunFrame() {
    clock.Advance(kFrameSeconds, !holdWallClock);
    Stage::Inst().RunFrame(kFrameSeconds);
}

void SimulatedDevice::Wait(double seconds) {
    // Rounds to the nearest frame, so less than half a frame runs none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames)
        RunFrame();
}

void SimulatedDevice::Pause(double seconds) {
    Stage::Inst().Pause();
    clock.Advance(seconds);
    Stage::Inst().Resume();
}

PreferenceStore& SimulatedDevice::Store() {
    return m_store ? *m_store : m_store.emplace(m_saveFile);
}

void SimulatedDevice::UseSaveFile(std::filesystem::path file) {
    Kill();
    CloseStore();
    m_saveFile = std::move(file);
}

void SimulatedDevice::CloseStore() {
    if (m_store)
        m_store->Save();
    m_store.reset();
}

} // namespace posy
