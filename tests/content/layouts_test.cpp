// The layouts, clips and figures hold what the code and the guide's tables look for in them.
#include "content/settled_game.h"
#include "content/sources.h"
#include "content/tables.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/widget.h"
#include "runtime/anim/animator.h"
#include "runtime/scene/stage.h"

#include <nlohmann/json.hpp>

namespace posy::content {
namespace {

// Maps file names to whole texts, so that AnyHolds can search templates and scenes alike.
NameMap<std::string> Layouts() {
    NameMap<std::string> files = FilesIn("assets/Templates");
    files.merge(FilesIn("assets/Scenes"));
    return files;
}

// Drops folder and extension, as Animator::Length is asked by the bare clip name.
std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem();
}

// A plain substring search, so callers wrap names with Quoted: a bare BtnLand would also be found
// in BtnLandTip, while the quoted name matches only a whole string.
bool AnyHolds(const NameMap<std::string>& files, const std::string& text) {
    return std::ranges::any_of(files, [&](const auto& file) { return file.second.find(text) != std::string::npos; });
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

using LandLayouts = SettledGame;

TEST_F(LandLayouts, EveryPoolTemplateBuildsAndBinds) {
    for (const Row& row : Table("PoolObjects"))
        EXPECT_NO_THROW(TakePooledObject(row.Text("KeyName"), Locate("CanvasUI"))) << row.Text("KeyName");
}

TEST_F(LandLayouts, EveryFormIsRegisteredAndLookedAt) {
    const NameMap<std::string> scripts = FilesIn("tests/screens");
    // The form names come from the string constants in the source, so a new constant is covered
    // without touching this test.
    for (const auto& [name, file] : Search(FilesIn("src/framework/ui"), "constexpr", "\"(FormName_\\w+)\"")) {
        if (name == "FormName_ExploreForm" || name == "FormName_SprogGuideForm" || name == "FormName_ToolTipForm")
            continue; // These take no place in the queue.
        const IDCBaseForm* form = FormMgr::Inst().GetForm(name);
        // An assertion, because the form is dereferenced on the next line; the first unregistered
        // form ends the test.
        ASSERT_TRUE(form) << name;
        // The script is named after the form's object and not after its FormName constant.
        const auto script = scripts.find(form->GetFormObj().Name() + ".play");
        if (script == scripts.end())
            ADD_FAILURE() << name << " has no script in tests/screens";
        else
            EXPECT_THAT(script->second, testing::HasSubstr("\nlook ")) << script->first << " never looks at the screen";
    }
}

TEST_F(LandLayouts, TheGuidesPointAtObjectsThatExist) {
    for (const char* table : {"SprogGuide", "TaskGuide"}) {
        for (const Row& row : Table(table)) {
            Object* object = Locate("LandScene").Find(row.Text("ViewName"));
            row.Expect(object, "ViewName", "it names an object");
            const std::string path = Format(row.Text("WidgetName"), 1);
            // Walks the path one name at a time. A missing name normally sets object to null,
            // which fails below. If the missing name ends in a digit or is one of the two special
            // kinds, the walk stops at the last object found and passes: for List/Item3/BtnGo
            // without an Item3, only List is verified.
            for (const std::string_view name : Split(path, '/')) {
                // Rows of lists are named after their ids as they appear; the guide's own tests walk those.
                if (!object ||
                    (!object->Find(name) &&
                     (std::isdigit(name.back()) || name.starts_with("ObjLandNpcRoad") || name.ends_with("SprogNpc"))))
                    break;
                object = object->Find(name);
            }
            row.Expect(object, "WidgetName", "it names an object");
        }
    }
}

TEST(Layouts, EveryNameThatTheCodeLooksUpIsInALayout) {
    const NameMap<std::string> layouts = Layouts();
    // Matches only a literal that is the whole argument, since a comma or a closing bracket must
    // follow the quote. Names put together at run time, as with fmt::format, are not checked.
    const std::string lookUp =
        R"re(\b(?:Child(?:<\w+>)?|\w*OnClick|SetText|SetShown|SetButtonEnabled)\("([\w/]+)"[,)])re";
    for (const auto& [path, file] : Search(FilesIn("src"), "(\"", lookUp)) {
        // Each part of a path is sought by itself, in any layout; that one lies inside the other
        // is not verified.
        for (const std::string_view name : Split(path, '/'))
            EXPECT_TRUE(AnyHolds(layouts, Quoted(name))) << file << " looks up " << path;
    }
}

TEST(Layouts, EveryClipAndAnimationThatTheCodePlaysExists) {
    const NameMap<std::string> clips = FilesIn("assets/Clips");
    const NameMap<std::string> skeletons = FilesIn("assets/Skeletons");
    // A name may be a clip, which has a file of its own, or an animation, which is only named
    // inside some skeleton file.
    for (const auto& [name, file] : Search(FilesIn("src"), "(\"", R"re(\b(?:Play|Queue)\("(\w+)"[,)])re"))
        EXPECT_TRUE(clips.contains(name + ".json") || AnyHolds(skeletons, Quoted(name))) << file << " plays " << name;
}

TEST(Layouts, TheParticlesOfARipePlantAndAnOpenBoxStopByThemselves) {
    // Nothing stops them, and fifty ripe plots would sparkle for ever.
    const NameMap<std::string> effects = FilesIn("assets/Effects");
    // A missing loop entry counts as true, so each of these effects has to switch looping off
    // explicitly.
    for (const char* effect : {"PlantRipe", "PlantRipeGlow", "PlantRipePetals", "BoxOpen", "BoxPuff"})
        EXPECT_FALSE(nlohmann::json::parse(effects.at(effect + std::string(".json"))).value("loop", true)) << effect;
}

TEST_F(LandLayouts, EveryClipRaisesItsEventsAndTheCodeHearsThem) {
    const NameMap<std::string> sources = FilesIn("src");
    // Starts with each event name that the code passes to OnEvent and loses those that some clip
    // raises; what remains at the end is awaited in vain.
    NameMap<std::string> awaited = Search(sources, "OnEvent(", R"re(OnEvent\([^"]*"(\w+)")re");
    for (const auto& [path, text] : FilesIn("assets/Clips")) {
        const float length = Animator::Length(Stem(path));
        // A clip without events yields an empty array and passes. Each event is a pair of time and
        // name, and its time may equal the clip's length but not exceed it.
        for (const auto& event : nlohmann::json::parse(text).value("events", nlohmann::json::array())) {
            const std::string name = event.at(1);
            EXPECT_LE(event.at(0).get<float>(), length) << path << " ends before " << name;
            EXPECT_TRUE(AnyHolds(sources, Quoted(name))) << "Nothing hears " << name << " of " << path;
            awaited.erase(name);
        }
    }
    EXPECT_THAT(awaited, ::testing::IsEmpty()) << "No clip raises these";
}

} // namespace
} // namespace posy::content
