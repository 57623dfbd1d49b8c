/*
 * Checks the playtest command language at two levels. The fixture's tests hand RunPlaytest a whole
 * session or a script file and compare its exit status and printed text; the others give commands
 * straight to a Driver, whose Execute returns a json value or throws PlayFailure. Within one test
 * the commands share a single game and save, so each acts on what the earlier ones left, and their
 * order matters.
 */
#include "playtest/playtest.h"

#include "playtest/driver.h"
#include "support/project_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace posy {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

// A whole command rather than a bare path, so it can stand in a command list before "start".
const std::string kSettled = "include " + (ProjectFolder() / "tests/saves/settled.inc").string();

class Playtest : public testing::Test {
protected:
    // Members are initialized before this body runs, so m_folder already has its value.
    Playtest() { std::filesystem::create_directories(m_folder); }
    ~Playtest() override { std::filesystem::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(m_folder / name) << text;
        return m_folder / name;
    }

    /// The exit status. All that it printed is in `m_output`.
    int Run(std::deque<std::string> arguments, const std::string& input = "") {
        std::istringstream commands(input);
        std::ostringstream output;
        // One stream takes both outputs, so m_output keeps answers and errors in the order they
        // were printed.
        const int status = RunPlaytest(std::move(arguments), commands, output, output);
        m_output = output.str();
        return status;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path m_folder = testing::TempDir() + "posy-playtest-" + std::to_string(getpid());
    std::string m_output;
};

/// The value of the last command.
json Play(Driver& driver, std::initializer_list<std::string> commands) {
    // Stays null when the list is empty. A command that fails throws out of the loop, and the rest
    // do not run.
    json value;
    for (const std::string& command : commands)
        value = driver.Execute(command);
    return value;
}

TEST_F(Playtest, AnswersEveryLineWithOneLineAndGoesOnAfterAFailure) {
    // One session, so the order counts: Count is listed, then unset, which is why the later
    // expectation gets null. Name can be edited until "launch", after which the same kind of edit
    // is refused. 5000000000 does not fit in 32 bits, so it also shows that integers are kept
    // wider.
    const std::pair<std::string, std::string> exchanges[] = {
        {"# Only a comment", R"({"ok":true,"value":null})"},
        {R"(set-string Name "Ann # 花"  # Quotes group)", R"({"ok":true,"value":null})"},
        {"set-int Count 5000000000", R"({"ok":true,"value":null})"},
        {"dance", R"({"ok":false,"error":"\"dance\" is not a command"})"},
        {"wait 1", R"({"ok":false,"error":"the game is not running"})"},
        {"entries", R"({"ok":true,"value":{"Count":5000000000,"Name":"Ann # 花"}})"},
        {"unset Count", R"({"ok":true,"value":null})"},
        {"expect entry Count = 5", R"({"ok":false,"error":"expected 5, but got null"})"},
        {"launch", R"({"ok":true,"value":null})"},
        {"entry Name", R"({"ok":true,"value":"Ann # 花"})"},
        {"unset Name", R"({"ok":false,"error":"the save file belongs to the running game"})"},
        {"shown Nothing", R"({"ok":true,"value":false})"},
        {"until shown LandScene = true", R"({"ok":false,"error":"expected true, but got false"})"},
    };
    std::string commands, answers;
    for (const auto& [command, answer] : exchanges) {
        commands += command + '\n';
        answers += answer + '\n';
    }
    // Five of these lines are answered with a failure, yet the session runs to its end and the
    // status is 0.
    EXPECT_EQ(Run({}, commands), 0);
    EXPECT_EQ(m_output, answers);
}

/// Hands out one line, and looks at the save file when it is asked for the next.
class ReadsTheSaveBetweenLines : public std::stringbuf {
public:
    ReadsTheSaveBetweenLines(const std::string& lines, std::filesystem::path file)
        : std::stringbuf(lines), m_file(std::move(file)) {}

    std::size_t entryCount = 0;

private:
    // The stream calls this once the buffered text is used up, which is when the session asks for
    // a line after "set-int". By then that edit has been answered, and the end of file returned
    // here ends the session.
    int_type underflow() override {
        // Opens the file a second time while the session still runs, so it must be both written
        // and free.
        entryCount = PreferenceStore(m_file).Entries().size();
        return traits_type::eof();
    }

    std::filesystem::path m_file;
};

TEST_F(Playtest, AnEditIsInTheFileAndTheFileIsFreeOnceItIsAnswered) {
    const std::filesystem::path file = m_folder / "save.db";
    ReadsTheSaveBetweenLines buffer("store " + file.string() + "\nset-int Count 5\n", file);
    std::istream commands(&buffer);
    std::ostringstream answers;
    RunPlaytest({}, commands, answers, answers);
    // The count starts at 0, so this also fails if the buffer was never asked for more.
    EXPECT_EQ(buffer.entryCount, 1u);
}

TEST_F(Playtest, AScriptStopsAtItsFirstFailureAndSaysWhereAndLeavesAPicture) {
    Write("inner.inc", "launch\n\ntap BtnNowhere\n");
    const std::string script = Write("driver-failure.play", "seed 2\ninclude inner.inc\ndance\n");
    EXPECT_EQ(Run({script}), 1);
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "playtest-driver-failure.png";
    EXPECT_THAT(m_output, AllOf(HasSubstr(script + ":2: "), HasSubstr(R"(inner.inc:3: no object matches "BtnNowhere")"),
                                HasSubstr(picture.string())));
    // The picture lies outside m_folder, so the fixture would not delete it. Removing it also
    // proves that it was there, since remove returns false for a missing file.
    EXPECT_TRUE(std::filesystem::remove(picture));
}

TEST(PlaytestLog, AnErrorCountsUntilItIsTakenAndAWarningNever) {
    Driver driver;
    LogWarning("a warning");
    EXPECT_NO_THROW(driver.RequireNoError("script"));
    LogError("an error");
    // Reading the log hands over both messages and takes the error, so the next check passes until
    // another error is logged.
    EXPECT_EQ(driver.Execute("log"), json({"a warning", "an error"}));
    EXPECT_NO_THROW(driver.RequireNoError("script"));
    LogError("another");
    EXPECT_THROW(driver.RequireNoError("script"), PlayFailure);
}

TEST(PlaytestPaths, ATapThatCannotLandSaysWhy) {
    Driver driver;
    Play(driver, {kSettled, "start"});
    const auto expectFailure = [&](const std::string& command, const std::string& reason) {
        EXPECT_THAT([&] { driver.Execute(command); }, testing::ThrowsMessage<PlayFailure>(HasSubstr(reason)));
    };
    // Several plots have a BtnLand, so the bare name is refused and the message gives a longer
    // path. The next case is the tail of BtnSet, which must not match, as names are compared
    // whole.
    expectFailure("tap BtnLand", "ObjLandItem2/BtnLand");
    expectFailure("tap tnSet", "no object matches");
    expectFailure("tap BtnMusic1", "is hidden");
    expectFailure("tap BtnBuildBusStop", "is off the screen");
    expectFailure("type Ann", "no input field");
    // Opens the options, whose backdrop then covers the very button that was just tapped.
    Play(driver, {"tap BtnSet", "wait 0.5"});
    expectFailure("tap BtnSet", "is covered by LandScene/CanvasUI/GameSetForm/Backdrop");
    EXPECT_NO_THROW(driver.Execute("tap BtnExit")) << "Of some forty, only one is shown.";
}

TEST(PlaytestPaths, EveryPrintedPathLeadsBackToItsObject) {
    Driver driver;
    const json paths = Play(driver, {kSettled, "start", "tree GameSetForm"});
    // Makes sure the list holds a sibling that needs an index, so the loop below tests that form
    // of path too.
    EXPECT_THAT(paths.get<std::vector<std::string>>(), testing::Contains(testing::EndsWith("/Decor[2]")));
    for (const std::string path : paths)
        EXPECT_EQ(driver.Execute("tree " + path)[0], path);
}

TEST(PlaytestDevice, TypingReachesTheFocusedField) {
    Driver driver;
    // The tap gives the field its focus, and the second "type" adds to the first instead of
    // replacing it.
    EXPECT_EQ(Play(driver, {"launch", "until shown HomeScene = true", "scene Templates/Hud/ObjLogin", "tap InputUser",
                            R"(type "Ann 花")", "type Lee", "text InputUser"}),
              "Ann 花Lee");
}

TEST(PlaytestDevice, AHeldClockMovesOnlyInAPauseAndAKillLosesWhatCameAfterIt) {
    Driver driver;
    // The clock is held before the start, so the two seconds of waiting leave it at noon.
    Play(driver, {kSettled, "hold on", "start", "wait 2"});
    EXPECT_EQ(DateTime::Now().MomentText(), "2031-03-10-12-00-00");
    // The music is switched off after the pause, and the kill comes before that change is saved.
    // The entry reads 0 in the running game but is null afterwards.
    Play(driver, {"pause 90", "tap BtnSet", "wait 0.5", "tap BtnMusic1", "expect entry DS_MusicState = 0", "kill"});
    EXPECT_EQ(driver.Execute("entry DS_MusicState"), nullptr);
    EXPECT_EQ(driver.Execute("entry DDS_LoginDays"), "1_1_2031-03-10");
    Play(driver, {"launch", "wait 1"});
    // Noon plus the 90 seconds of the pause; the waits before and after the kill add nothing.
    EXPECT_EQ(DateTime::Now().MomentText(), "2031-03-10-12-01-30");
}

TEST(PlaytestDevice, TheSameScriptAndSeedGiveTheSameSave) {
    const auto saveWith = [](const std::string& seed) {
        Driver driver;
        // The pause of 90000 seconds is 25 hours, so the play crosses into another day. Each call
        // has its own Driver, and the entries are read after the quit.
        return Play(driver, {kSettled, seed, "start", "pause 90000", "wait 2", "quit", "entries"});
    };
    const json save = saveWith("seed 7");
    EXPECT_EQ(saveWith("seed 7"), save);
    // Without this, a seed that had no effect would pass the check above.
    EXPECT_NE(saveWith("seed 8"), save);
}

} // namespace
} // namespace posy
