/*
 * Resolves a layout file into one plain JSON tree. Each file is expanded by its own Expander,
 * which holds the values of that file's parameters; a "use" starts another one for the template
 * and takes its result as the base. Apply then lays the object's own keys over that base, adds its
 * children, and makes the changes under "set", in this order. The sources are parsed once and stay
 * unchanged, since the result is built from copies.
 */
#include "runtime/scene/layout_expander.h"

#include "runtime/core/resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace posy {
namespace {

/// The files as they are written, each parsed once.
class LayoutSources : public Singleton<LayoutSources> {
public:
    // ExpandFile holds the returned reference while nested templates load further files, so the
    // map must not move its values as it grows.
    const Json& Get(const std::string& path) {
        auto found = m_files.find(path);
        if (found == m_files.end())
            found = m_files.emplace(path, Resources::Inst().Load(path)).first;
        return found->second;
    }

private:
    NameMap<Json> m_files;
};

/// A JSON object that outgrows its room copies all that is below it, so this one starts with plenty.
Json NewObject() {
    constexpr std::size_t kRoom = 16;
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(kRoom);
    return object;
}

/// Expands the objects of one file, with the values given to that file's "params".
class Expander {
public:
    static Json ExpandFile(const std::string& path, const Json& arguments, int depth) {
        constexpr int kMaxDepth = 32;
        const Json& source = LayoutSources::Inst().Get(path);
        Expander expander(path, depth);
        // The depth counts nested uses, not nested children: the first file has 0 and each "use"
        // adds 1. A template that uses itself would recurse without end; it stops here at depth
        // 33.
        if (depth > kMaxDepth)
            expander.Fail("the template uses itself");
        expander.TakeArguments(source, arguments);
        return expander.Expand(source);
    }

private:
    Expander(std::string path, int depth) : m_path(std::move(path)), m_depth(depth) {}

    [[noreturn]] void Fail(std::string_view reason) const {
        throw AssetError(fmt::format("{}.json: {}", m_path, reason));
    }

    void Refuse(const Json& source, const char* key, std::string_view reason) const {
        if (source.contains(key))
            Fail(fmt::format("\"{}\" {}", key, reason));
    }

    // The "params" of the file are the defaults, and the arguments replace them by name. With
    // "params" {"w": 100} and "with" {"w": 80}, "$w" becomes 80. A null argument counts as a value
    // too, and a key set to it is then erased by SetKey.
    void TakeArguments(const Json& source, const Json& arguments) {
        m_params = source.value("params", Json::object());
        for (const auto& [name, value] : arguments.items()) {
            if (!m_params.contains(name))
                Fail(fmt::format("\"with\" gives \"{}\", which is not among its \"params\"", name));
            m_params[name] = value;
        }
    }

    Json Expand(const Json& source) const {
        if (!source.is_object())
            Fail("expected an object, not " + source.dump());
        Json object = NewObject();
        if (const auto use = source.find("use"); use != source.end()) {
            // The arguments are resolved with the parameters of this file, since the template's
            // Expander knows just its own.
            const Json arguments = Substitute(source.value("with", Json::object()));
            object = ExpandFile("Templates/" + Substitute(*use).get<std::string>(), arguments, m_depth + 1);
        } else {
            Refuse(source, "with", "needs a \"use\" beside it");
        }
        // This replaces the template's path on the object itself, while the objects below it that
        // came from the template keep theirs. Error messages can so name the file in which each
        // was written.
        object["file"] = m_path;
        Apply(source, object);
        return object;
    }

    /// Lays the keys of `source` over those that `object` has from its template.
    void Apply(const Json& source, Json& object) const {
        for (const auto& [key, value] : source.items()) {
            if (key == "script")
                AddScripts(Substitute(value), object);
            else if (key != "use" && key != "with" && key != "params" && key != "set" && key != "children" &&
                     key != "slot")
                SetKey(key, Substitute(value), object);
        }
        if (const auto children = source.find("children"); children != source.end()) {
            // At this point "slot" is still the one from the template, or missing, in which case
            // the children go directly below the object. A missing "children" starts as null,
            // which push_back turns into an array.
            Json& siblings = Descendant(object, object.value("slot", ""))["children"];
            for (const Json& child : *children) {
                Refuse(child, "params", "belongs at the top of the file");
                siblings.push_back(Expand(child));
            }
        }
        // Comes after the children, so that a path can also lead to one that was just added. An
        // empty path means the object itself.
        if (const auto overrides = source.find("set"); overrides != source.end()) {
            for (const auto& [path, keys] : overrides->items()) {
                for (const char* key : {"use", "with", "params"})
                    Refuse(keys, key, fmt::format("cannot be in \"set\": \"{}\" is made by then", path));
                Apply(keys, Descendant(object, path));
            }
        }
        // Set last, because the children above had to go into the template's slot. With "Body"
        // there and "Body/List" here, the children of this object land in Body, and those given by
        // its users in List.
        if (const auto slot = source.find("slot"); slot != source.end())
            object["slot"] = *slot;
    }

    void AddScripts(const Json& names, Json& object) const {
        if (names.is_null())
            Fail(R"("script" cannot be null: to remove a script, write "ItsName": null)");
        for (const Json& name : names) // A single name iterates as a list of one.
            SetKey(name.get<std::string>(), true, object);
    }

    // Null removes the key, a key of the object itself is replaced, and the settings of a
    // component are merged. {"a": 1, "b": 2} patched with {"b": null, "c": 3} gives {"a": 1, "c":
    // 3}.
    static void SetKey(const std::string& key, Json value, Json& object) {
        if (value.is_null()) {
            object.erase(key);
        } else if (IsObjectKey(key)) {
            object[key] = std::move(value);
        } else {
            // True adds the component with no settings of its own, or leaves those from the
            // template as they are. Anything else that is not an object becomes its "value": 5
            // turns into {"value": 5}, and false into {"value": false}, which does not remove the
            // component.
            if (!value.is_object())
                value = value == true ? Json::object() : Json::object({{"value", std::move(value)}});
            object[key].merge_patch(value);
        }
    }

    // Follows the names in `path` from `object`, taking the first child that matches. The result
    // points into `object`, so it may go stale once something above it gains a key or a child.
    Json& Descendant(Json& object, const std::string& path) const {
        if (path.empty())
            return object;
        Json* current = &object;
        for (const std::string_view name : Split(path, '/')) {
            // For an object without children this makes a null entry, whose begin equals its end,
            // so the search ends in Fail.
            Json& children = (*current)["children"];
            const auto child = std::find_if(children.begin(), children.end(),
                                            [&](const Json& each) { return each.value("name", "") == name; });
            if (child == children.end())
                Fail(fmt::format("\"{}\" has no object \"{}\"", object.value("name", ""), path));
            current = &*child;
        }
        return *current;
    }

    /// `value`, with the parameter of that name for every "$name".
    Json Substitute(Json value) const {
        // The string must be the name as a whole: "$w" is replaced, "width $w" is not. The
        // parameter goes in with its own JSON type and is not searched for further names. An
        // unknown name stays as it is written.
        if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
            const auto param = m_params.find(value.get<std::string>().substr(1));
            return param == m_params.end() ? value : *param;
        }
        if (value.is_structured()) {
            for (Json& item : value)
                item = Substitute(std::move(item));
        }
        return value;
    }

    std::string m_path;
    int m_depth;
    Json m_params;
};

} // namespace

// SetKey goes by this list, so a key that Place or SetFlags reads must be in it. Otherwise it
// would pass for a component, and "alpha": 0.5 would arrive as {"value": 0.5}.
bool IsObjectKey(std::string_view key) {
    constexpr std::array<std::string_view, 17> kKeys{"name",  "file",     "children",     "slot",   "at",      "size",
                                                     "scale", "rotation", "pivot",        "anchor", "stretch", "active",
                                                     "alpha", "clip",     "sortingGroup", "order",  "hit"};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

Json ExpandLayout(std::string_view path) {
    try {
        return Expander::ExpandFile(std::string(path), Json::object(), 0);
    } catch (const Json::exception& error) {
        // Catches the library's own errors, such as a "use" that is not a string. They may come
        // from a nested template, but the message names the outermost file.
        throw AssetError(fmt::format("{}.json: {}", path, error.what()));
    }
}

} // namespace posy
