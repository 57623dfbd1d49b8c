/*
 * Reads JSON objects strictly: a reader callback asks for keys, each lookup goes through `Raw`,
 * which ticks the key off, and `Read` then rejects whatever was left unticked. Nested lists and
 * maps go back through `Read`, with a longer `where` so that an error names the full path. The
 * `Convert` overloads only report a mismatch; `Fail` turns it into an exception.
 */
#include "runtime/core/fields.h"

#include "runtime/core/strings.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace posy {

Fields::Fields(const Json& object, std::string where)
    : m_object(object), m_where(std::move(where)), m_read(object.size()) {}

void Fields::Read(const Json& object, std::string where, const Reader& read) {
    if (!object.is_object())
        throw AssetError(where + ": expected an object");
    const Fields fields(object, std::move(where));
    read(fields);
    // Counts in the same iteration order as `Raw`, so that `m_read[index]` belongs to this key.
    std::size_t index = 0;
    for (auto field = object.begin(); field != object.end(); ++field, ++index) {
        if (!fields.m_read[index])
            fields.Fail(field.key(), "is an unknown key");
    }
}

// An absent key counts as an empty list, but an explicit JSON null is an error.
void Fields::Each(std::string_view key, const Reader& read) const {
    const Json* list = Raw(key);
    if (!list)
        return;
    if (!list->is_array())
        Fail(key, "must be a list");
    // Entries are numbered from 1 in messages: the first under "rows" is reported as "rows 1".
    for (std::size_t i = 0; i < list->size(); ++i)
        Read((*list)[i], fmt::format("{}, {} {}", m_where, key, i + 1), read);
}

void Fields::EachNamed(std::string_view key, const std::function<void(const std::string&, const Fields&)>& read) const {
    const Json* map = Raw(key);
    if (!map)
        return;
    if (!map->is_object())
        Fail(key, "must be an object");
    // The names are data, so they are passed to `read` and never checked as unknown keys; the keys
    // inside each entry still are.
    for (auto entry = map->begin(); entry != map->end(); ++entry) {
        Read(*entry, fmt::format("{}, {} \"{}\"", m_where, key, entry.key()),
             [&](const Fields& fields) { read(entry.key(), fields); });
    }
}

std::vector<std::string> Fields::Keys() const {
    std::vector<std::string> keys;
    for (auto field = m_object.begin(); field != m_object.end(); ++field)
        keys.push_back(field.key());
    return keys;
}

// Searches linearly, since an ordered object keeps its fields as a sequence. The position found is
// also the key's index in `m_read`.
const Json* Fields::Raw(std::string_view key) const {
    std::size_t index = 0;
    for (const auto& [name, value] : m_object.get_ref<const Json::object_t&>()) {
        if (name == key) {
            m_read[index] = true;
            return &value;
        }
        ++index;
    }
    return nullptr;
}

void Fields::Fail(std::string_view key, std::string_view reason) const {
    throw AssetError(fmt::format("{}: \"{}\" {}", m_where, key, reason));
}

bool Fields::Convert(const Json& json, bool& value) {
    if (json.is_boolean())
        value = json.get<bool>();
    return json.is_boolean();
}

bool Fields::Convert(const Json& json, int& value) {
    // Refuses 2.0, which is stored as a float, and 3000000000, which would not fit, before
    // anything is written to `value`.
    if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>()))
        return false;
    value = json.get<int>();
    return true;
}

bool Fields::Convert(const Json& json, float& value) {
    if (json.is_number())
        value = json.get<float>();
    return json.is_number();
}

bool Fields::Convert(const Json& json, std::string& value) {
    if (json.is_string())
        value = json.get<std::string>();
    return json.is_string();
}

bool Fields::Convert(const Json& json, Vec2& value) {
    // A single number such as 2 gives {2, 2}.
    if (json.is_number())
        return Convert(json, value.x) && Convert(json, value.y);
    return json.is_array() && json.size() == 2 && Convert(json[0], value.x) && Convert(json[1], value.y);
}

bool Fields::Convert(const Json& json, Color& value) {
    const auto color = json.is_string() ? ParseColor(json.get_ref<const std::string&>()) : std::nullopt;
    // Text that is no colour leaves the old value in place.
    value = color.value_or(value);
    return color.has_value();
}

// An empty list succeeds; otherwise the first item that fails ends the pass.
bool Fields::ConvertEach(const Json& json, const std::function<bool(const Json&)>& convert) {
    return json.is_array() && std::all_of(json.begin(), json.end(), convert);
}

AssetError CannotOpen(std::string_view file, int systemError) {
    // Only ENOENT means that the file is absent; other codes keep the system's explanation.
    return AssetError(systemError == ENOENT
                          ? fmt::format("{}: no such file", file)
                          : fmt::format("{}: cannot be opened: {}", file, std::strerror(systemError)));
}

} // namespace posy
