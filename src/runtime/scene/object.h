#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/ref.h"
#include "runtime/core/type_name.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

class Component;
class Graphic;

/// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

/// The part of its rectangle in which an object takes touches, and hides what lies beneath from them.
enum class HitShape { None, Rect, Diamond };

/// Ties an object to fractions of its parent's rectangle. It stretches where `min` and `max` differ.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A node of the scene tree. It owns its children and its components; everything else holds a `Ref`.
class Object final : public Tracked {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// From the top of the tree. The second of several siblings of one name is "Name[2]".
    std::string Path() const;

    // The tree. Sibling order is draw order.

    Object* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& ChildAt(int index) const { return *m_children[static_cast<std::size_t>(index)]; }
    /// A copy, so that the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// Changes whenever a child comes, goes, is doomed, changes its place in the order, or is shown or hidden.
    unsigned ChildrenRevision() const { return m_childrenRevision; }
    bool IsAtOrBelow(const Object& ancestor) const;

    /// The object at "A/B/C" below this one ("" is this one, ".." its parent), or null.
    Object* Find(std::string_view path);
    /// Like `Find`, but absence is an `AssetError`.
    Object& Child(std::string_view path);
    template <class T> T* Find(std::string_view path) {
        const Object* child = Find(path);
        return child ? child->TryGet<T>() : nullptr;
    }
    template <class T> T& Child(std::string_view path) { return Child(path).Get<T>(); }

    /// Adds a new empty object as the last child.
    Object& AddChild(std::string name);
    /// Takes in a tree that was built apart, which wakes it.
    Object& Adopt(std::unique_ptr<Object> child);
    /// Becomes the last child of `parent`.
    void SetParent(Object& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(m_parent->ChildCount() - 1); }
    /// Takes effect at the end of the frame; a child moved out before then survives.
    void Destroy();
    bool IsDoomed() const { return m_doomed; }

    // Components.

    template <class T, class... Args> T& Add(Args&&... args);
    template <class T> T* TryGet() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// Like `TryGet`, but absence is an `AssetError`.
    template <class T> T& Get() const {
        T* component = TryGet<T>();
        if (!component)
            ThrowMissingComponent(TypeName<T>());
        return *component;
    }
    template <class T> T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }
    /// The nearest `T` on this object or above it.
    template <class T> T* FindAbove() const {
        T* component = TryGet<T>();
        return component || !m_parent ? component : m_parent->FindAbove<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// The component that draws this object, if any. There is at most one.
    Graphic* GetGraphic() const { return m_graphic; }

    // Activity.

    bool IsActive() const { return m_active; }
    bool IsActiveInTree() const { return m_activeInTree; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Placement, in design units. Local values are measured from the parent's origin.

    Vec2 Position() const { return m_position; }
    void SetPosition(Vec2 position) { m_position = position; }
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScale(float scale) { m_scale = Vec2{scale}; }
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    Vec2 Size() const { return m_size; }
    /// Anchored children follow.
    void SetSize(Vec2 size);
    /// Where the origin lies in the rectangle, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return m_pivot; }
    /// The rectangle moves about the origin, and anchored children keep their places in it.
    void SetPivot(Vec2 pivot);
    void SetAnchors(std::optional<Anchors> anchors) { m_anchors = anchors; }

    Rect LocalRect() const { return {-m_pivot * m_size, (1.f - m_pivot) * m_size}; }
    Affine LocalTransform() const { return Affine::From(m_position, m_rotation, m_scale); }
    Affine WorldTransform() const;
    /// Measured from the centre of the screen.
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return WorldTransform() * LocalRect(); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse() * worldPoint; }

    // How the object and all below it are drawn and touched.

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// Nothing below it is drawn or touched outside its rectangle.
    bool Clips() const { return m_clips; }
    void SetClips(bool clips) { m_clips = clips; }
    /// Within the nearest sorting group above, a higher order draws later. Without one, the parent's holds.
    std::optional<int> SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(std::optional<int> order) { m_sortingOrder = order; }
    bool IsSortingGroup() const { return m_sortingGroup; }
    void SetSortingGroup(bool isGroup) { m_sortingGroup = isGroup; }
    /// A raised object is drawn and touched above everything else, wherever it is in the tree.
    bool IsRaised() const { return m_raised; }
    void SetRaised(bool raised) { m_raised = raised; }
    HitShape GetHitShape() const { return m_hitShape; }
    void SetHitShape(HitShape shape) { m_hitShape = shape; }
    /// Below a locked object everything still blocks touches, but nothing answers them.
    bool IsInputLocked() const { return m_inputLocked || (m_parent && m_parent->IsInputLocked()); }
    void SetInputLocked(bool locked) { m_inputLocked = locked; }

private:
    friend class Stage;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void Erase(const Component& component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void MarkActivity();
    void NotifyActivity();
    void NotifyDestroyed();
    [[noreturn]] void ThrowMissingComponent(std::string_view type) const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Graphic* m_graphic = nullptr;
    unsigned m_childrenRevision = 0;

    Vec2 m_position{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
    Vec2 m_size{0};
    Vec2 m_pivot{0.5f};
    std::optional<Anchors> m_anchors;

    float m_alpha = 1;
    std::optional<int> m_sortingOrder;
    HitShape m_hitShape = HitShape::None;
    bool m_active = true;
    bool m_activeInTree = false;
    bool m_doomed = false;
    bool m_clips = false;
    bool m_sortingGroup = false;
    bool m_raised = false;
    bool m_inputLocked = false;
};

} // namespace posy
