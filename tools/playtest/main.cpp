#include "playtest/driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <iostream>

namespace posy {
namespace {

using nlohmann::json;

int Converse() {
    Driver driver;
    for (std::string line; std::getline(std::cin, line);) {
        json answer;
        try {
            answer = {{"ok", true}, {"value", driver.Execute(line)}};
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
    return 0;
}

void LeaveScreenshot(Session& session, const std::filesystem::path& script) {
    if (!session.device.IsRunning())
        return;
    const auto file = std::filesystem::temp_directory_path() / ("playtest-" + script.stem().string() + ".png");
    try {
        session.SaveShot(file);
        std::cerr << "The screen is in " << file.string() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "No screenshot: " << error.what() << '\n';
    }
}

/// Runs a script on a new device, after the commands of `setUp`.
bool Passes(const std::filesystem::path& script, const std::vector<std::string>& setUp = {},
            const std::filesystem::path& shotFolder = {}) {
    Driver driver;
    driver.shotFolder = shotFolder;
    try {
        for (const std::string& command : setUp)
            driver.Execute(command);
        driver.RunScript(script);
        if (driver.session.log.HasError())
            throw PlayFailure(fmt::format("{}: an error was logged: {}", script.string(),
                                          fmt::join(driver.session.log.Take(), "; ")));
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        if (!setUp.empty())
            std::cerr << fmt::format("With {}\n", fmt::join(setUp, ", "));
        LeaveScreenshot(driver.session, script);
        return false;
    }
}

bool PassesOnEveryDevice(const std::filesystem::path& script, const std::filesystem::path& shotFolder) {
    for (const char* screen : {"screen 540 960", "screen 540 1260", "screen 720 960"}) {
        for (const char* locale : {"locale en", "locale zh"}) {
            if (!Passes(script, {screen, locale}, shotFolder))
                return false;
        }
    }
    return true;
}

int Run(std::deque<std::string> arguments) {
    if (arguments.empty())
        return Converse();
    const auto take = [&] {
        std::string first = std::move(arguments.front());
        arguments.pop_front();
        return first;
    };
    bool everyDevice = false;
    std::filesystem::path shotFolder;
    while (!arguments.empty()) {
        const std::string argument = take();
        if (argument == "--every-device")
            everyDevice = true;
        else if (argument == "--shots" && !arguments.empty())
            shotFolder = take();
        else if (!(everyDevice ? PassesOnEveryDevice(argument, shotFolder) : Passes(argument, {}, shotFolder)))
            return 1;
    }
    return 0;
}

} // namespace
} // namespace posy

int main(int count, char** arguments) {
    return posy::Run({arguments + 1, arguments + count});
}
