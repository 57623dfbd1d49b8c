#pragma once

#include "runtime/core/clock.h"
#include "runtime/core/context.h"
#include "runtime/core/random.h"
#include "runtime/host/host.h"
#include "runtime/host/store/preference_store.h"

#include <optional>

namespace posy {

/// Puts the process in a time zone, in which every local date is read, and gives back the one before at the end.
class TimeZoneSetting {
public:
    explicit TimeZoneSetting(const std::string& name);
    TimeZoneSetting(const TimeZoneSetting&) = delete;
    TimeZoneSetting& operator=(const TimeZoneSetting&) = delete;
    ~TimeZoneSetting();

    /// A name such as "Europe/Berlin".
    void Set(const std::string& name);

private:
    std::optional<std::string> m_before;
};

/// A phone for tests and tools: its clock moves only when frames run, and its save file is a temporary one.
/// The clock, the file and the settings last from one run of the game to the next; nothing else does.
class SimulatedDevice {
public:
    SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;
    ~SimulatedDevice();

    /// Makes a new, empty context. One that is running is killed first.
    void Boot();
    bool IsRunning() const { return m_context.has_value(); }
    /// Ends the run with, and without, the quit notification.
    void Quit();
    void Kill();

    void RunFrame();
    void Wait(double seconds);
    /// Goes to the background, lets time pass, and comes back.
    void Pause(double seconds);

    /// The running game's store, or else the file's. Changes to the file's are saved at the next boot.
    PreferenceStore& Store();
    void UseSaveFile(std::filesystem::path file);
    const std::filesystem::path& SaveFile() const { return m_saveFile; }
    /// While the game is not running: writes the edits to the file and unlocks it, so that others can use it.
    void CloseStore();

    /// UTC at first, so that the same script gives the same save anywhere. Set it before the clock.
    TimeZoneSetting timeZone{"UTC"};
    ManualClock clock;
    std::unique_ptr<Random> random = std::make_unique<Random>();
    RecordingHost host;
    std::filesystem::path assets;
    std::string locale = "en";
    bool holdWallClock = false;

private:
    std::filesystem::path m_tempFolder;
    std::filesystem::path m_saveFile;
    std::optional<PreferenceStore> m_store;
    std::optional<Context> m_context;
};

} // namespace posy
