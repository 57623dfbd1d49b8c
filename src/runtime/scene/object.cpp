/*
 * Keeps the tree of objects, in which a parent owns its children and its components, and children
 * point back to it. Changes of parent or activity go through RefreshActivity, which first corrects
 * the flags of the branch and then lets the components run their hooks. Hooks may change the tree
 * while it is being walked, and the loops here allow for that. Destruction is handed to the Stage.
 * Sizes and pivots pass their changes on to anchored children.
 */
#include "runtime/scene/object.h"

#include "runtime/core/fields.h"
#include "runtime/scene/graphic.h"
#include "runtime/scene/stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace posy {

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    if (!m_parent)
        return m_name;
    int namesakes = 0;
    int place = 0;
    for (const auto& sibling : m_parent->m_children) {
        namesakes += sibling->m_name == m_name ? 1 : 0;
        if (sibling.get() == this)
            place = namesakes;
    }
    // The second of two objects "Star" below "Hud" gives "Hud/Star[2]". This form is for messages:
    // Find compares plain names and does not understand the number.
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", m_name, place) : m_name;
    const std::string above = m_parent->Path();
    return above.empty() ? name : above + '/' + name;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(m_children.size());
    std::ranges::transform(m_children, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

bool Object::IsAtOrBelow(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsAtOrBelow(ancestor));
}

Object* Object::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // Removes the name and its slash; the minimum covers a last name, which has none. "A/B" leaves
    // "B", while "A" and "A/" both leave an empty path, which ends the search at that child.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name == "..")
        return m_parent ? m_parent->Find(path) : nullptr;
    const auto child = std::ranges::find_if(m_children, [&](const auto& each) { return each->m_name == name; });
    return child == m_children.end() ? nullptr : (*child)->Find(path);
}

Object& Object::Child(std::string_view path) {
    Object* child = Find(path);
    if (!child)
        throw AssetError(fmt::format("{}/{}: no such object", Path(), path));
    return *child;
}

void Object::ThrowMissingComponent(std::string_view type) const {
    throw AssetError(fmt::format("{}: the object has no {}", Path(), type));
}

Object& Object::AddChild(std::string name) {
    return Adopt(std::make_unique<Object>(std::move(name)));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *m_children.emplace_back(std::move(child));
    adopted.m_parent = this;
    ++m_childrenRevision;
    // Hooks may run in here, so the object must already be linked in both directions.
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The activity flag stays as it was, so a move between two active parents runs no
// hooks, while Adopt below a hidden one disables the branch.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    ++m_parent->m_childrenRevision;
    m_parent = nullptr;
    return self;
}

void Object::SetParent(Object& parent, Keep keep) {
    if (parent.IsAtOrBelow(*this))
        throw std::logic_error(Path() + " cannot be moved below itself");
    if (keep == Keep::World) {
        // Must be worked out before Detach, because the world transform is read through the old
        // parent. Position, rotation and scale cannot express a skew, so one that results from the
        // new parent is lost.
        const Affine local = parent.WorldTransform().Inverse() * WorldTransform();
        m_position = local.origin;
        // Under a parent of scale 0 no scale would do, so the object keeps its own.
        if (local.Determinant() != 0) {
            // A mirrored object gets its negative sign on the x scale. The rotation is therefore
            // read from the y axis, whose scale is kept positive: axes (-2, 0) and (0, 3) give
            // scale (-2, 3) and rotation 0.
            const float mirror = local.Determinant() < 0 ? -1 : 1;
            m_scale = {mirror * glm::length(local.x), glm::length(local.y)};
            m_rotation = std::atan2(-local.y.x, local.y.y) * 180 / std::numbers::pi_v<float>;
        }
    }
    parent.Adopt(Detach());
}

int Object::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

// The index counts among the siblings without this object: in A, B, C, moving A to 1 gives B, A,
// C. Values out of range go to the nearest end. The parent stays the same, so activity needs no
// refresh.
void Object::SetSiblingIndex(int index) {
    Object* parent = m_parent;
    std::unique_ptr<Object> self = Detach();
    m_parent = parent;
    parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

// Nothing is freed here, so a component may destroy its own object from within a hook.
void Object::Destroy() {
    m_doomed = true;
    if (m_parent)
        ++m_parent->m_childrenRevision;
    Stage::Inst().m_doomedObjects.emplace_back(this);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&attached)) {
        if (m_graphic)
            throw AssetError(Path() + ": an object can draw only one thing");
        m_graphic = graphic;
    }
    // Comes last, because in an active object it runs OnCreated and OnEnabled at once, and these
    // may use the object and its graphic.
    attached.SyncActivity();
}

void Object::Erase(const Component& component) {
    if (m_graphic == &component)
        m_graphic = nullptr;
    std::erase_if(m_components, [&](const auto& each) { return each.get() == &component; });
}

void Object::SetActive(bool active) {
    if (m_parent && active != m_active)
        ++m_parent->m_childrenRevision;
    m_active = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Without a parent this is never true, so a tree under construction runs no hooks until it is
    // adopted below an active object.
    if (m_activeInTree == (m_active && m_parent && m_parent->m_activeInTree))
        return;
    // The flags of the whole branch are right before any hook looks at them.
    MarkActivity();
    NotifyActivity();
}

void Object::MarkActivity() {
    m_activeInTree = m_active && m_parent && m_parent->m_activeInTree;
    for (const auto& child : m_children) {
        // A child that is itself switched off already has a false flag, as has all below it.
        if (child->m_active)
            child->MarkActivity();
    }
}

void Object::NotifyActivity() {
    // Goes by index because a hook may add components, which can move the vector's storage.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->SyncActivity();
    for (std::size_t i = 0; i < m_children.size();) {
        Object* child = m_children[i].get();
        child->NotifyActivity();
        // If a hook moved the children about, start over: telling one twice does nothing.
        i = i < m_children.size() && m_children[i].get() == child ? i + 1 : 0;
    }
}

void Object::NotifyDestroyed() {
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->NotifyDestroyed();
    // Works on a copy of the list, since hooks may change the original. A child that a hook has
    // moved to another parent is left out.
    for (Object* child : Children()) {
        if (child->m_parent == this)
            child->NotifyDestroyed();
    }
}

void Object::SetSize(Vec2 size) {
    const Vec2 growth = size - m_size;
    m_size = size;
    for (const auto& child : m_children) {
        if (!child->m_anchors)
            continue;
        const auto [min, max] = *child->m_anchors;
        // Child positions count from this object's pivot. If the width grows by 40 with pivot 0.5,
        // a child anchored at 1 moves by 40 * (1 - 0.5) = 20 and so keeps its distance to the
        // right edge. One stretched from 0 to 1 with pivot 0.5 stays and grows by 40.
        child->m_position += growth * (glm::mix(min, max, child->m_pivot) - m_pivot);
        if (min != max)
            child->SetSize(child->m_size + growth * (max - min));
    }
}

void Object::SetPivot(Vec2 pivot) {
    // Anchored children move against the pivot and so keep their place in the rectangle: at width
    // 100, going from 0.5 to 0 shifts them by 50. The others keep their position relative to the
    // pivot.
    const Vec2 shift = (m_pivot - pivot) * m_size;
    m_pivot = pivot;
    for (const auto& child : m_children) {
        if (child->m_anchors)
            child->m_position += shift;
    }
}

Affine Object::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Object::SetWorldPosition(Vec2 position) {
    m_position = m_parent ? m_parent->ToLocal(position) : position;
}

} // namespace posy
