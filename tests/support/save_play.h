#pragma once

#include "playtest/driver.h"
#include "support/project_folder.h"
#include "support/scratch_disk.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

// What the tests of the save notices share: starting the settled garden on a save of their own, and reading it.

namespace posy::save_play {

using nlohmann::json;

inline const std::string kSettled = "include " + (ProjectFolder() / "tests/saves/settled.inc").string();

inline json Do(Driver& driver, const std::string& command) {
    return driver.Execute(command);
}

inline std::string Shots(const std::string& name) {
    std::filesystem::create_directories(ProjectFolder() / "build/shots/notices");
    return (ProjectFolder() / "build/shots/notices" / name).string();
}

inline std::string SaveOn(const ScratchDisk& disk) {
    return (disk.Folder() / "save.db").string();
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The entries but the moment of the last write, which each write records.
inline json WithoutTheMoment(json entries) {
    entries.erase("DS_TimeZoneData");
    return entries;
}

/// Starts the settled garden with its save at `file`.
inline void StartAt(Driver& driver, const std::filesystem::path& file) {
    Do(driver, "store " + file.string());
    Do(driver, kSettled);
    Do(driver, "start");
}

/// Starts the settled garden with its save on `disk`.
inline void StartOn(Driver& driver, const ScratchDisk& disk, const std::string& locale = "en") {
    Do(driver, "store " + SaveOn(disk));
    Do(driver, kSettled);
    Do(driver, "locale " + locale);
    Do(driver, "start");
}

} // namespace posy::save_play
