/*
 * Turns the paths written in playtest commands into live objects of the stage. A lookup lists the
 * tree, drops the objects whose own and ancestors' names do not end in the given path, and insists
 * on a single match where one object is wanted. Nothing is cached, so each lookup walks the tree
 * as it is now.
 */
#include "playtest/object_paths.h"

#include "runtime/core/strings.h"
#include "runtime/scene/stage.h"

#include <algorithm>

namespace posy {
namespace {

void Gather(Object& object, Among among, std::vector<Object*>& found) {
    // The walk stops here, so nothing below a hidden object is visited either.
    if (among == Among::Shown && !object.IsActiveInTree())
        return;
    found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        Gather(object.ChildAt(i), among, found);
}

// Counts from 1, the object included: among siblings Item, Label, Item the last gets 2. The object
// must have a parent.
int PlaceAmongNamesakes(const Object& object) {
    int place = 0;
    for (int i = 0; i <= object.SiblingIndex(); ++i)
        place += object.Parent()->ChildAt(i).Name() == object.Name() ? 1 : 0;
    return place;
}

// A bare name fits every namesake, while "Item[2]" leaves "[2]" after the name and fits the second
// Item only.
bool IsCalled(const Object& object, std::string_view name) {
    if (!name.starts_with(object.Name()) || !object.Parent())
        return false;
    name.remove_prefix(object.Name().size());
    return name.empty() || (name.starts_with('[') && name == fmt::format("[{}]", PlaceAmongNamesakes(object)));
}

// Climbs from the last name upwards. IsCalled refuses the root, which has no parent, so the climb
// ends before a null object is read.
bool EndsIn(const Object* object, const std::vector<std::string_view>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, object = object->Parent()) {
        if (!IsCalled(*object, *name))
            return false;
    }
    return true;
}

std::vector<Object*> MatchesAmong(std::string_view path, Among among) {
    const std::vector<std::string_view> names = Split(path, '/');
    std::vector<Object*> objects = Descendants(Stage::Inst().Root(), among);
    std::erase_if(objects, [&](const Object* object) { return !EndsIn(object, names); });
    return objects;
}

Object* AtMostOne(std::string_view path, const std::vector<Object*>& matches) {
    if (matches.size() <= 1)
        return matches.empty() ? nullptr : matches.front();
    std::string message = fmt::format("\"{}\" matches {} objects:", path, matches.size());
    for (const Object* match : matches)
        message += ' ' + match->Path();
    throw PlayFailure(message);
}

} // namespace

std::vector<Object*> Descendants(Object& top, Among among) {
    std::vector<Object*> found;
    Gather(top, among, found);
    return found;
}

std::vector<Object*> Matches(std::string_view path) {
    std::vector<Object*> shown = MatchesAmong(path, Among::Shown);
    return shown.empty() ? MatchesAmong(path, Among::All) : shown;
}

Object& Locate(std::string_view path) {
    Object* match = AtMostOne(path, Matches(path));
    if (!match)
        throw PlayFailure(fmt::format("no object matches \"{}\"", path));
    return *match;
}

// Several shown matches still throw; only their absence gives null.
Object* FindShown(std::string_view path) {
    return AtMostOne(path, MatchesAmong(path, Among::Shown));
}

} // namespace posy
