#pragma once

#include "framework/audio/sound_type.h"
#include "framework/platform/rewarded_video.h"
#include "runtime/core/signal.h"
#include "runtime/scene/component.h"

#include <string>

namespace posy {

class Button;

/// The base of every script in a layout. `Bind` runs once, before anything else can use the widget, and whether or
/// not its object is shown: with its scene, as it comes out of the pool, or when another widget looks it up.
class Widget : public Component {
public:
    void InitUI();
    /// Binds every widget at and below `top`, parents first.
    static void InitAll(Object& top);

    void OnCreated() final { InitUI(); }

    /// Gives a widget from `TakePooled` back. Its tweens and delayed calls stop.
    void ReturnToPool();

protected:
    /// Finds the children, hooks the buttons and signs up with the managers.
    virtual void Bind() {}

    Object& Child(std::string_view path) const { return Obj().Child(path); }
    /// "" is this widget's own object.
    template <class T> T& Child(std::string_view path) const {
        T& component = Obj().Child<T>(path);
        if constexpr (std::derived_from<T, Widget>)
            component.InitUI();
        return component;
    }

    Button& OnClick(std::string_view path, Action action) const;
    void SetText(std::string_view path, std::string text) const;
    void SetText(std::string_view path, int number) const { SetText(path, std::to_string(number)); }
    void SetSprite(std::string_view path, std::string_view name) const;
    void SetShown(std::string_view path, bool shown) const { Child(path).SetActive(shown); }
    /// Sets whether a button answers, and its look with it.
    void SetButtonEnabled(std::string_view path, bool enabled) const;

    /// Plays a rewarded video, with the usual toasts when there is none or it is not watched to the end. Returns
    /// whether one was started. The answer may come at once or much later, and is dropped if this widget is gone. The
    /// news that it was not watched changes nothing once the widget stops `AskingNow`, and is told as `late` says.
    bool WatchVideo(Action onWatched, int taskSaveKey = 0, Action onNotWatched = {},
                    LateRefusal late = LateRefusal::Told) const;
    /// Tells, later, whether the widget still waits for the answers to what it asks now.
    virtual std::function<bool()> AskingNow() const {
        return [] { return true; };
    }

private:
    friend Object& TakePooledObject(std::string_view key, Object& parent);

    std::string m_sPoolKey;
    bool m_bIsInitUI = false;
};

void PlaySound(SoundType type);

/// A bound, shown instance of a pool template, as the last child of `parent`. An unknown key is an `AssetError`.
Object& TakePooledObject(std::string_view key, Object& parent);

/// The same, as its script. The key is the script's name unless given.
template <class T> T& TakePooled(Object& parent, std::string_view key = TypeName<T>()) {
    return TakePooledObject(key, parent).Get<T>();
}

} // namespace posy
