/*
 * Answers the commands that look at the game, with the result as JSON. Read finds the command in
 * one table, checks that the game runs if the table asks for it, and lets the entry's function
 * take its own arguments from the line. Readings of the store, the host calls, the log and the
 * audio need no running game, so a script can inspect what a closed one left behind.
 */
#include "playtest/readings.h"

#include "framework/audio/audio_manager.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input_field.h"

#include <nlohmann/json.hpp>

namespace posy {
namespace {

using nlohmann::json;

template <class... T> json ToJson(const std::variant<T...>& value) {
    return std::visit(
        []<class Held>(const Held& held) -> json {
            // The choice is made at compile time because monostate has no conversion to JSON; the
            // other branch must not be compiled for it.
            if constexpr (std::is_same_v<Held, std::monostate>)
                return nullptr;
            else
                return held;
        },
        value);
}

json Paths(const std::vector<Object*>& objects) {
    json paths = json::array();
    for (const Object* object : objects) {
        // The root has no parent and is left out of the list.
        if (object->Parent())
            paths.push_back(object->Path());
    }
    return paths;
}

json Entry(Session& session, CommandLine& line) {
    // An absent key reads as null, just like an entry that holds nothing.
    const PreferenceStore::Value* value = session.device.Store().Find(line.Word());
    return value ? ToJson(*value) : json(nullptr);
}

json Entries(Session& session, CommandLine&) {
    json entries = json::object();
    for (const auto& [key, value] : session.device.Store().Entries())
        entries[key] = ToJson(value);
    return entries;
}

json Calls(Session& session, CommandLine&) {
    json calls = json::array();
    for (const HostCall& call : session.device.host.TakeCalls()) {
        json& words = calls.emplace_back(json::array({call.method}));
        for (const HostValue& argument : call.arguments)
            words.push_back(ToJson(argument));
    }
    return calls;
}

json Audio(Session& session, CommandLine&) {
    // Without a running game the manager is not asked and the music is null, but effects collected
    // earlier can still be taken. Reading them empties their list.
    const auto music = session.device.IsRunning() ? AudioManager::Inst().AudibleMusic() : std::nullopt;
    return {{"music", music ? json(*music) : json(nullptr)}, {"effects", session.TakeEffects()}};
}

json TextOf(Session&, CommandLine& line) {
    const Object& object = Locate(line.Word());
    // The field comes first, so the answer is what it holds and not what a Text on the same object
    // shows.
    const auto* field = object.TryGet<InputField>();
    return field ? field->Get() : object.Get<Text>().Get();
}

json RectOf(Session&, CommandLine& line) {
    const Rect rect = Locate(line.Word()).WorldRect();
    // For -0.004 the product is -0.4, which rounds to -0; adding 0.0 turns that into plain 0.
    const auto rounded = [](float value) { return std::round(value * 100.0) / 100 + 0.0; }; // Never -0.
    return {{"x", rounded(rect.Center().x)},
            {"y", rounded(rect.Center().y)},
            {"width", rounded(rect.Size().x)},
            {"height", rounded(rect.Size().y)}};
}

json Tree(Session&, CommandLine& line) {
    return Paths(Descendants(line.AtEnd() ? Stage::Inst().Root() : Locate(line.Word())));
}

json Stats(Session& session, CommandLine&) {
    const FrameStats stats = session.Draw();
    return {{"drawCalls", stats.drawCalls},
            {"vertices", stats.vertices},
            {"textureBytes", stats.textureBytes},
            {"objects", stats.objects}};
}

struct Reading {
    json (*read)(Session&, CommandLine&);
    // An entry that leaves this out is refused while the game is not running.
    bool needsGame = true;
};

const NameMap<Reading> kReadings{
    {"entry", {Entry, false}},
    {"entries", {Entries, false}},
    {"rejected", {[](Session& session, CommandLine&) -> json { return session.device.Store().RejectedKeys(); }, false}},
    {"calls", {Calls, false}},
    {"log", {[](Session& session, CommandLine&) -> json { return session.log.Take(); }, false}},
    {"audio", {Audio, false}},
    {"shown", {[](Session&, CommandLine& line) -> json { return FindShown(line.Word()) != nullptr; }}},
    {"text", {TextOf}},
    {"picture", {[](Session&, CommandLine& line) -> json { return Locate(line.Word()).Get<Image>().SpriteName(); }}},
    {"rect", {RectOf}},
    {"reachable", {[](Session&, CommandLine& line) -> json {
         // A path that matches nothing shown answers false, but one that matches several objects
         // throws.
         Object* object = FindShown(line.Word());
         return object && !object->IsInputLocked() && Session::FindTouchPoint(*object);
     }}},
    {"buttons", {[](Session&, CommandLine&) { return Paths(Session::ReachableButtons()); }}},
    {"tree", {Tree}},
    {"stats", {Stats}},
};

} // namespace

bool IsReading(std::string_view name) {
    return kReadings.contains(name);
}

json Read(Session& session, std::string_view name, CommandLine& line) {
    const auto reading = kReadings.find(name);
    if (reading->second.needsGame)
        session.RequireRunning();
    json value = reading->second.read(session, line);
    // Checked last, because only the reading itself knows how many words it takes.
    line.RequireEnd();
    return value;
}

} // namespace posy
