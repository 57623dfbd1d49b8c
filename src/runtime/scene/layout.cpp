/*
 * Turns layout files into trees of objects. Layouts::Build expands a file at the first request for
 * its path and keeps the result as a template, from which a Builder makes a fresh tree at each
 * call. The Builder goes depth first: it places an object against the finished rectangle of its
 * parent, sets its flags and adds its components, then does the same for the children. The
 * settings of the components wait in a list until the whole tree stands.
 */
#include "runtime/scene/layout.h"

#include "runtime/scene/layout_expander.h"

#include <nlohmann/json.hpp>

namespace posy {
namespace {

// A string names a point as a fraction of a rectangle, with y growing upwards, so "top" is (0.5,
// 1). A missing key or a value of another type goes to the plain reader.
void ReadPoint(const Fields& fields, std::string_view key, Vec2& point) {
    if (const Json* value = fields.Raw(key); !value || !value->is_string()) {
        fields(key, point);
        return;
    }
    fields.Choose<Vec2>(key, point,
                        {{"top-left", {0, 1}},
                         {"top", {0.5f, 1}},
                         {"top-right", {1, 1}},
                         {"left", {0, 0.5f}},
                         {"center", {0.5f, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"bottom-left", {0, 0}},
                         {"bottom", {0.5f, 0}},
                         {"bottom-right", {1, 0}}});
}

/// "stretch" is true or the margins [left, top, right, bottom]; a pair of nulls leaves that axis alone.
void Stretch(const Fields& fields, const Rect& parent, Anchors& anchors, Object& object) {
    const Json& stretch = *fields.Raw("stretch");
    const Json margins = stretch == true ? Json{0, 0, 0, 0} : stretch;
    if (!margins.is_array() || margins.size() != 4)
        fields.Fail("stretch", "must be true or four margins");
    // Starts from what Place has just set, so that an axis with null margins keeps it. Place must
    // therefore set position and size before it calls this.
    Vec2 position = object.Position();
    Vec2 size = object.Size();
    for (int axis = 0; axis < 2; ++axis) {
        // The y axis points up, so its low margin is the bottom one, at index 3, and its high
        // margin is the top one, at index 1.
        const Json& low = margins[axis == 0 ? 0 : 3];
        const Json& high = margins[axis == 0 ? 2 : 1];
        if (!low.is_number() || !high.is_number())
            continue;
        anchors.min[axis] = 0;
        anchors.max[axis] = 1;
        // With a parent from -50 to 50 and margins 10 and 20, the size is 100 - 10 - 20 = 70. A
        // pivot of 0.5 then puts the position at -50 + 10 + 35 = -5.
        size[axis] = parent.Size()[axis] - low.get<float>() - high.get<float>();
        position[axis] = parent.min[axis] + low.get<float>() + size[axis] * object.Pivot()[axis];
    }
    object.SetPosition(position);
    object.SetSize(size);
}

void Place(const Fields& fields, const Object* parent, Object& object) {
    // The root of a template has no parent yet, so it is placed against a rectangle of the design
    // size.
    const Rect parentRect = parent ? parent->LocalRect() : Rect::Around(Vec2{0}, kDesignSize);
    Vec2 pivot = object.Pivot();
    ReadPoint(fields, "pivot", pivot);
    Vec2 anchor = parent ? parent->Pivot() : Vec2{0.5f};
    ReadPoint(fields, "anchor", anchor);

    object.SetPivot(pivot);
    object.SetPosition(parentRect.At(anchor) + fields.Get("at", Vec2{0}));
    object.SetSize(fields.Get("size", Vec2{0}));
    object.SetScale(fields.Get("scale", Vec2{1}));
    object.SetRotation(fields.Get("rotation", 0.f));

    Anchors anchors{anchor, anchor};
    if (fields.Raw("stretch"))
        Stretch(fields, parentRect, anchors, object);
    // Without either key the object gets no anchors here, and Object::SetSize on its parent then
    // leaves it alone.
    if (fields.Raw("stretch") || fields.Raw("anchor"))
        object.SetAnchors(anchors);
}

void SetFlags(const Fields& fields, Object& object) {
    object.SetActive(fields.Get("active", true));
    object.SetAlpha(fields.Get("alpha", 1.f));
    object.SetClips(fields.Get("clip", false));
    object.SetSortingGroup(fields.Get("sortingGroup", false));
    // DrawOrder gives an object without an order that of its parent, so a missing key is not the
    // same as 0.
    if (fields.Raw("order"))
        object.SetSortingOrder(fields.Get<int>("order"));
    HitShape shape = HitShape::None;
    fields.Choose("hit", shape, {{"rect", HitShape::Rect}, {"diamond", HitShape::Diamond}});
    object.SetHitShape(shape);
}

/// Builds the whole tree first and configures the components afterwards, so that settings can name any object.
class Builder {
public:
    explicit Builder(const NameMap<Layouts::AddComponent>& components) : m_components(components) {}

    std::unique_ptr<Object> Build(const Json& layout) {
        auto root = std::make_unique<Object>(NameOf(layout));
        Fill(layout, *root, root->Name());
        // Fill lists the components of an object before those of its children, so parents are
        // configured first. The settings point into `layout`, which has to outlive this loop.
        for (Unconfigured& each : m_unconfigured) {
            Fields::Read(*each.settings, std::move(each.where),
                         [&](const Fields& settings) { each.component->Configure(settings); });
        }
        return root;
    }

private:
    struct Unconfigured {
        Component* component;
        const Json* settings;
        std::string where;
    };

    static std::string NameOf(const Json& layout) {
        const auto name = layout.find("name");
        return name != layout.end() && name->is_string() ? name->get<std::string>() : "Decor";
    }

    void Fill(const Json& layout, Object& object, const std::string& path) {
        const std::string where = fmt::format("{}.json, {}", layout.value("file", ""), path);
        Fields::Read(layout, where, [&](const Fields& fields) {
            for (const auto* handledElsewhere : {"name", "file", "slot", "children"})
                fields.Raw(handledElsewhere);
            Place(fields, object.Parent(), object);
            SetFlags(fields, object);
            for (const auto& [key, settings] : layout.get_ref<const Json::object_t&>()) {
                // Adding a component runs no hooks yet: the tree hangs below no active object, so
                // Component::SyncActivity finds nothing to change.
                if (const auto type = m_components.find(key); type != m_components.end())
                    m_unconfigured.push_back({&type->second(object), fields.Raw(key), where + ", " + key});
            }
        });
        if (const auto children = layout.find("children"); children != layout.end()) {
            for (const Json& childLayout : *children) {
                Object& child = object.AddChild(NameOf(childLayout));
                Fill(childLayout, child, path + '/' + child.Name());
            }
        }
    }

    const NameMap<Layouts::AddComponent>& m_components;
    std::vector<Unconfigured> m_unconfigured;
};

} // namespace

std::unique_ptr<Object> Layouts::Build(std::string_view path) {
    auto found = m_templates.find(path);
    if (found == m_templates.end()) {
        Json layout = ExpandLayout(path);
        // Replaces any "stretch" of the file itself. A scene fills the design size and, through
        // its anchors, follows later size changes of the parent that adopts it.
        if (path.starts_with("Scenes/"))
            layout["stretch"] = true;
        // The shared pointer keeps the template at a fixed address, so the layout in use stays put
        // even if a component's Configure builds another path and the map grows.
        found = m_templates.emplace(path, std::make_shared<const Json>(std::move(layout))).first;
    }
    return Builder(m_components).Build(*found->second);
}

std::vector<std::string> Layouts::ReadTranslations(const Fields& settings, std::string_view key) const {
    const Json* value = settings.Raw(key);
    if (!value || !value->is_array())
        return {settings.Get<std::string>(key)};
    auto pair = settings.Get<std::vector<std::string>>(key);
    // Both texts may be empty, or neither: ["", ""] passes and ["Watch", ""] fails. The size is
    // tested first because the rest reads both entries.
    if (pair.size() != 2 || pair[0].empty() != pair[1].empty())
        settings.Fail(key, "needs a text in each of the two languages");
    return pair;
}

// Needs a list as ReadTranslations returns it, with one or two texts. For two, the language index
// must be 0 or 1.
const std::string& Layouts::InLanguage(const std::vector<std::string>& translations) const {
    return translations.size() == 2 ? translations[m_languageIndex] : translations.front();
}

} // namespace posy
