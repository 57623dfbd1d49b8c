/*
 * Plays scripts on a simulated game or, given no arguments, answers commands line by line in JSON.
 * Each run of a script gets a driver of its own, whereas a conversation keeps one driver
 * throughout. A failure travels as an exception and ends up either in an answer or in the report
 * with a status of 1.
 */
#include "playtest/playtest.h"

#include "playtest/driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace posy {
namespace {

using Answer = nlohmann::ordered_json;

void Converse(std::istream& commands, std::ostream& answers) {
    Driver driver;
    for (std::string line; std::getline(commands, line);) {
        Answer answer;
        try {
            answer = {{"ok", true}, {"value", driver.Execute(line)}};
        } catch (const std::exception& error) {
            // A failed command is answered like any other, so the conversation goes on with the
            // next line.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        if (!driver.session.device.IsRunning())
            driver.session.device.CloseStore(); // The other side may go on to read, copy or replace the file.
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw outside the
        // try block. The flush lets the other side read this answer before it sends its next
        // command.
        answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
}

void LeaveScreenshot(Session& session, const std::filesystem::path& script, std::ostream& report) {
    if (!session.device.IsRunning())
        return;
    const auto file = std::filesystem::temp_directory_path() / ("playtest-" + script.stem().string() + ".png");
    try {
        session.SaveShot(file);
        report << "The screen is in " << file.string() << '\n';
    } catch (const std::exception& error) {
        // This runs while another failure is being reported, so a failed drawing must not replace
        // it.
        report << "No screenshot: " << error.what() << '\n';
    }
}

/// Runs a script on a new device, after the commands of `setUp`.
bool Passes(const std::filesystem::path& script, const std::vector<std::string>& setUp,
            const std::filesystem::path& shotFolder, std::ostream& report) {
    // Declared outside the try block, so the handler can still draw the screen on which the script
    // failed.
    Driver driver;
    driver.shotFolder = shotFolder;
    try {
        for (const std::string& command : setUp)
            driver.Execute(command);
        driver.RunScript(script);
        driver.RequireNoError(script);
        return true;
    } catch (const std::exception& error) {
        report << error.what() << '\n';
        if (!setUp.empty())
            report << fmt::format("With {}\n", fmt::join(setUp, ", "));
        LeaveScreenshot(driver.session, script, report);
        return false;
    }
}

bool PassesOnEveryDevice(const std::filesystem::path& script, const std::filesystem::path& shotFolder,
                         std::ostream& report) {
    // Three screens in two locales make six runs; the first failure skips the rest.
    for (const char* screen : {"screen 540 960", "screen 540 1260", "screen 720 960"}) {
        for (const char* locale : {"locale en", "locale zh"}) {
            if (!Passes(script, {screen, locale}, shotFolder, report))
                return false;
        }
    }
    return true;
}

} // namespace

int RunPlaytest(std::deque<std::string> arguments, std::istream& commands, std::ostream& answers,
                std::ostream& report) {
    if (arguments.empty())
        Converse(commands, answers);
    const auto take = [&] {
        std::string first = std::move(arguments.front());
        arguments.pop_front();
        return first;
    };
    // Options act only on the scripts after them: in "a --every-device b", a runs once and b six
    // times.
    bool everyDevice = false;
    std::filesystem::path shotFolder;
    while (!arguments.empty()) {
        const std::string argument = take();
        if (argument == "--every-device")
            everyDevice = true;
        else if (argument == "--shots" && !arguments.empty())
            shotFolder = take();
        else if (!(everyDevice ? PassesOnEveryDevice(argument, shotFolder, report)
                               : Passes(argument, {}, shotFolder, report)))
            return 1;
    }
    return 0;
}

} // namespace posy
