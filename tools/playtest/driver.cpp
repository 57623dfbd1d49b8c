/*
 * Turns one line of a playtest script into calls on the session, its device and the game's own
 * managers. Execute takes the first word as the name: a reading returns its value at once, while
 * other names are offered to one group of commands after another until one accepts it. The groups
 * share a single CommandLine whose position moves with each word taken, so the order of reads is
 * the order of words in the script. Failures travel as exceptions, and RunScript, which calls
 * Execute for its lines and is called by it for "include", puts the place in front of them.
 */
#include "playtest/driver.h"

#include "framework/ui/form_mgr.h"
#include "playtest/guide_follower.h"
#include "playtest/layout_check.h"
#include "playtest/readings.h"
#include "runtime/core/resources.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace posy {
namespace {

using nlohmann::json;

// Takes two words and brings them to one form with dashes throughout: "2031-03-10 12:00:00" is
// parsed as "2031-03-10-12-00-00".
DateTime ReadMoment(CommandLine& line) {
    std::string text = line.Word();
    text += '-' + line.Word();
    std::ranges::replace(text, ':', '-');
    if (const std::optional<DateTime> moment = DateTime::ParseMoment(text))
        return *moment;
    throw PlayFailure("expected a moment such as 2031-03-10 12:00:00");
}

/// A name of the time zone database, which would otherwise be read as UTC without a word.
std::string ReadTimeZone(CommandLine& line) {
    std::string name = line.Word();
    const char* database = std::getenv("TZDIR");
    // A zone is a regular file below the database folder, so a region alone, such as "Europe", is
    // refused because it is a folder.
    if (name.find("..") != std::string::npos ||
        !std::filesystem::is_regular_file(std::filesystem::path(database ? database : "/usr/share/zoneinfo") / name))
        throw PlayFailure(fmt::format("no time zone is called \"{}\"", name));
    return name;
}

double ReadSeconds(CommandLine& line) {
    const double seconds = line.Number();
    // Written as a negation so that NaN, which fails every comparison, is refused as well. Zero
    // passes.
    if (!(seconds >= 0))
        throw PlayFailure("time cannot run backwards");
    return seconds;
}

Vec2 ReadPair(CommandLine& line) {
    const double x = line.Number();
    return {x, line.Number()};
}

/// "X Y", or the path of an object that a touch can reach.
Vec2 ReadTouchPoint(CommandLine& line) {
    // The kind of the next word decides: a number starts a pair, anything else is taken as a path.
    return line.NextIsNumber() ? ReadPair(line) : Session::TouchPoint(Locate(line.Word()));
}

/// "X Y", or the path of an object that may well be covered, as by what the finger is dragging.
Vec2 ReadPoint(CommandLine& line) {
    return line.NextIsNumber() ? ReadPair(line) : Locate(line.Word()).WorldRect().Center();
}

void RequestForm(CommandLine& line) {
    std::string name = line.Word();
    // The prefix is optional in a script: "PlotForm" and "FormName_PlotForm" ask for the same
    // form.
    if (!name.starts_with("FormName_"))
        name.insert(0, "FormName_");
    if (!FormMgr::Inst().GetForm(name))
        throw PlayFailure(fmt::format("no form is registered as \"{}\"", name));
    FormMgr::Inst().ShowSecondForm(name, line.WordOr(""));
}

void RequestScene(const std::string& path) {
    if (!Resources::Inst().Exists(path))
        throw PlayFailure(fmt::format("there is no scene \"{}\"", path));
    Stage::Inst().LoadScene(path);
}

TextHandler& FocusedField() {
    if (!Input::Inst().Focus())
        throw PlayFailure("no input field has the focus");
    return *Input::Inst().Focus();
}

// Joins the remaining words with single spaces and hands them to the field in one call.
void Type(CommandLine& line) {
    std::string text = line.Word();
    while (!line.AtEnd())
        text += ' ' + line.Word();
    FocusedField().OnText(text);
}

void PressKey(CommandLine& line) {
    using Key = TextHandler::Key;
    constexpr std::pair<std::string_view, Key> kKeys[] = {{"enter", Key::Enter},
                                                          {"backspace", Key::Backspace},
                                                          {"delete", Key::Delete},
                                                          {"left", Key::Left},
                                                          {"right", Key::Right}};
    const std::string name = line.Word();
    const auto key = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (key == std::end(kKeys))
        throw PlayFailure(fmt::format("\"{}\" is none of enter, backspace, delete, left and right", name));
    // The field is looked up again for each repeat, so a key that takes the focus away makes the
    // next repeat throw. "key backspace 3" sends three presses; a count of zero or less sends none
    // and does not ask for a focus.
    for (int times = line.AtEnd() ? 1 : line.Int(); times > 0; --times)
        FocusedField().OnKey(key->second);
}

/// As a player might do by mistake while the game runs: the file and its logs go, and a folder takes the file's name.
void PutFolderInPlaceOfSave(const std::filesystem::path& file) {
    // The empty suffix stands for the save itself, the others for the files that SQLite keeps
    // beside a database. One that does not exist is passed over without an error. The save must go
    // first, as a folder cannot be created where a file has the name.
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + companion);
    std::filesystem::create_directory(file);
}

} // namespace

json Driver::Execute(std::string_view text) {
    CommandLine line(text);
    if (line.AtEnd())
        return nullptr;
    const std::string name = line.Word();
    if (IsReading(name))
        return Read(session, name, line);
    // The path is relative to the folder of the script that holds the line, not to the working
    // directory.
    if (name == "include")
        RunScript(m_scriptFolder / line.Word());
    else if (name == "expect" || name == "until")
        Compare(line, name == "until" ? 30 : 0);
    else if (!SetUpDevice(name, line) && !EditSave(name, line) && !RunProcess(name, line) && !Play(name, line))
        throw PlayFailure(fmt::format("\"{}\" is not a command", name));
    // Checked only after the command has run: "quit now" quits the game and then fails on the
    // extra word.
    line.RequireEnd();
    return nullptr;
}

void Driver::RunScript(const std::filesystem::path& file) {
    constexpr int kMaxDepth = 16;
    std::ifstream script(file);
    if (!script)
        throw PlayFailure(fmt::format("{}: cannot be read", file.string()));
    // Sixteen scripts may be open inside one another; the next one throws here, before any member
    // has changed.
    if (m_scriptDepth == kMaxDepth)
        throw PlayFailure("a script includes itself");
    const std::filesystem::path outerFolder = std::exchange(m_scriptFolder, file.parent_path());
    ++m_scriptDepth;
    // The failure is kept rather than thrown from the loop, so that the depth and the folder are
    // restored first and the driver can go on to other scripts. In nested scripts each level adds
    // its own place, outermost first: "a:3: b:7: reason".
    std::optional<std::string> failure;
    std::string text;
    for (int number = 1; !failure && std::getline(script, text); ++number) {
        try {
            Execute(text);
        } catch (const std::exception& error) {
            failure = fmt::format("{}:{}: {}", file.string(), number, error.what());
        }
    }
    --m_scriptDepth;
    m_scriptFolder = outerFolder;
    if (failure)
        throw PlayFailure(*failure);
}

void Driver::RequireNoError(const std::filesystem::path& script) {
    if (session.log.HasError())
        throw PlayFailure(
            fmt::format("{}: an error was logged: {}", script.string(), fmt::join(session.log.Take(), "; ")));
}

// Like the other groups, returns false for a name that is not its own without having taken a word,
// so the next group finds the line untouched.
bool Driver::SetUpDevice(std::string_view name, CommandLine& line) {
    SimulatedDevice& device = session.device;
    if (name == "clock") {
        device.clock.Set(ReadMoment(line));
    } else if (name == "zone") {
        device.timeZone.Set(ReadTimeZone(line));
    } else if (name == "hold") {
        device.holdWallClock = line.Either("on", "off");
    } else if (name == "seed") {
        // A negative seed is allowed and wraps around: -1 becomes the largest 64-bit value.
        device.random->Seed(static_cast<std::uint64_t>(line.LongInt()));
    } else if (name == "locale") {
        device.locale = line.Either("en", "zh") ? "en" : "zh";
    } else if (name == "screen") {
        constexpr float kMaxPixels = 8192;
        const Vec2 size = ReadPair(line);
        // Checked before the casts below, since converting a float that an int cannot hold is
        // undefined. The casts drop any fraction.
        if (!Rect{Vec2{1}, Vec2{kMaxPixels}}.Contains(size))
            throw PlayFailure("no screen has that size");
        session.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    } else if (name == "bridge") {
        device.host.bridgeOn = line.Either("on", "off");
    } else if (name == "store-folder") {
        PutFolderInPlaceOfSave(device.SaveFile());
    } else if (name == "answer") {
        if (line.Word() != "hasVideo")
            throw PlayFailure("only hasVideo can be answered");
        device.host.hasVideo = line.Either("true", "false");
    } else {
        return false;
    }
    return true;
}

bool Driver::EditSave(std::string_view name, CommandLine& line) {
    if (name != "store" && name != "set-int" && name != "set-ints" && name != "set-string" && name != "unset")
        return false;
    if (session.device.IsRunning())
        throw PlayFailure("the save file belongs to the running game");
    const std::string word = line.Word();
    // For "store" the word is a file; for the commands below it is a key, or the start of one.
    if (name == "store") {
        session.device.UseSaveFile(word);
        return true;
    }
    PreferenceStore& store = session.device.Store();
    if (name == "set-int") {
        store.Set(word, line.LongInt());
    } else if (name == "set-ints") {
        const int first = line.Int();
        const int last = line.Int();
        const std::int64_t value = line.LongInt();
        // "set-ints Level 3 5 1" sets Level3, Level4 and Level5 to 1, and a first above the last
        // sets nothing. The counter is wider than the bounds, so it can step past the largest int
        // and end the loop.
        for (std::int64_t id = first; id <= last; ++id)
            store.Set(word + std::to_string(id), value);
    } else if (name == "set-string") {
        store.Set(word, line.Word());
    } else {
        store.Remove(word);
    }
    return true;
}

// "away" belongs here only while the game is not running, when there are no frames to play and the
// clock is simply moved on.
bool Driver::RunProcess(std::string_view name, CommandLine& line) {
    if (name == "launch")
        session.Launch();
    else if (name == "start")
        session.Start();
    else if (name == "quit")
        session.device.Quit();
    else if (name == "kill")
        session.device.Kill();
    else if (name == "away" && !session.device.IsRunning())
        session.device.clock.Advance(ReadSeconds(line));
    else
        return false;
    return true;
}

bool Driver::Play(std::string_view name, CommandLine& line) {
    const NameMap<Action> commands{
        {"wait", [&] { session.device.Wait(ReadSeconds(line)); }},
        {"pause", [&] { session.device.Pause(ReadSeconds(line)); }},
        {"message",
         [&] {
             // Taken in a statement of its own because the order in which arguments are evaluated
             // is unspecified, and the method must be read before its optional argument.
             std::string method = line.Word();
             session.SendMessage(std::move(method), line.WordOr(""));
         }},
        {"form", [&] { RequestForm(line); }},
        {"scene",
         [&] {
             RequestScene(line.Word());
             session.device.RunFrame();
         }},
        {"tap", [&] { session.Tap(ReadTouchPoint(line)); }},
        {"tap-at", [&] { session.Tap(ReadPoint(line)); }},
        {"press", [&] { session.Press(ReadTouchPoint(line)); }},
        {"move",
         [&] {
             const Vec2 point = ReadPoint(line);
             session.Move(point, line.AtEnd() ? 0.2 : ReadSeconds(line));
         }},
        {"release", [&] { session.Release(); }},
        {"reveal", [&] { session.Reveal(Locate(line.Word())); }},
        {"back", [&] { session.PressBackKey(); }},
        {"type", [&] { Type(line); }},
        {"key", [&] { PressKey(line); }},
        {"follow-guide",
         [&] {
             // Each command gets a new follower, so no answered steps or tapped popups carry over
             // from an earlier one.
             GuideFollower follower(session);
             line.AtEnd() ? follower.Follow() : follower.FollowTo(line.Int());
         }},
        {"shot", [&] { session.SaveShot(line.Word()); }},
        {"look", [&] { Look(line.Word()); }},
    };
    const auto command = commands.find(name);
    if (command == commands.end())
        return false;
    // Comes after the lookup, so an unknown name is reported as such even when no game runs, and
    // before the action, so no word is read in vain.
    session.RequireRunning();
    command->second();
    return true;
}

void Driver::Compare(CommandLine& line, double patience) {
    // The cut comes first, leaving only the reading and its arguments in the line. The right side
    // must be valid JSON, so a string needs its quotes.
    const json expected = json::parse(line.CutAtEquals());
    const std::string reading = line.Word();
    // Checked ahead of the wait, where a PlayFailure only means "not yet" and a misspelt name
    // would use up the whole patience.
    if (!IsReading(reading))
        throw PlayFailure(fmt::format("\"{}\" is not a reading", reading));
    if (patience > 0)
        session.RequireRunning();
    std::string found;
    const auto isEqual = [&] {
        // Reading uses up the arguments, so each try works on a fresh copy of the line.
        CommandLine arguments = line;
        try {
            const json value = Read(session, reading, arguments);
            found = "got " + value.dump();
            return value == expected;
        } catch (const PlayFailure& failure) {
            found = failure.what(); // What is waited for may not exist yet.
            return false;
        }
    };
    if (!session.WaitUntil(isEqual, patience))
        throw PlayFailure(fmt::format("expected {}, but {}", expected.dump(), found));
    // Only copies were read, so the arguments still stand in the line and would fail the check for
    // its end in Execute.
    while (!line.AtEnd())
        line.Word();
}

void Driver::Look(const std::string& name) {
    const Vec2 pixels = session.ScreenPixels();
    // The picture is saved before the layout is checked, so a screen with faults leaves one too. A
    // look named "shop" at 1280 by 720 in English gives "shop-en-1280x720.png".
    if (shotFolder.empty())
        session.Draw();
    else
        session.SaveShot(shotFolder / fmt::format("{}-{}-{}x{}.png", name, session.device.locale, pixels.x, pixels.y));
    if (const std::vector<std::string> faults = FindLayoutFaults(); !faults.empty())
        throw PlayFailure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

} // namespace posy
