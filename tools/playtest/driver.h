#pragma once

#include "playtest/command_line.h"
#include "playtest/session.h"

#include <nlohmann/json_fwd.hpp>

namespace posy {

/// Carries out the commands of docs/playtest.md on one session.
class Driver {
public:
    /// Returns the command's value, null for most. Throws when it fails.
    nlohmann::json Execute(std::string_view text);
    /// Throws at the first line that fails, with "file:line" in front of the reason.
    void RunScript(const std::filesystem::path& file);
    /// For the end of `script`: throws if an error was logged that it did not take with "log".
    void RequireNoError(const std::filesystem::path& script);

    Session session;
    /// Where "look" leaves its pictures; empty for nowhere.
    std::filesystem::path shotFolder;

private:
    bool SetUpDevice(std::string_view name, CommandLine& line);
    bool EditSave(std::string_view name, CommandLine& line);
    bool RunProcess(std::string_view name, CommandLine& line);
    bool Play(std::string_view name, CommandLine& line);
    void Compare(CommandLine& line, double patience);
    void Look(const std::string& name);

    std::filesystem::path m_scriptFolder;
    int m_scriptDepth = 0;
};

} // namespace posy
