/*
 * Binds the widgets of a layout once and gives them shortcuts to children, sounds, videos and the
 * pool. `TakePooledObject` fetches an instance, notes its key in the widgets on it and binds the
 * whole tree; `ReturnToPool` uses that key to give it back.
 */
#include "framework/ui/widget.h"

#include "framework/audio/audio_manager.h"
#include "framework/platform/rewarded_video.h"
#include "framework/ui/pool_mgr.h"
#include "framework/ui/widgets/button_feedback.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/ui/button.h"

namespace posy {

void Widget::InitUI() {
    // The flag is set before `Bind` runs, so widgets that look each other up while binding do not
    // recurse.
    if (!std::exchange(m_bIsInitUI, true))
        Bind();
}

void Widget::InitAll(Object& top) {
    // Goes by index and reads the size at each pass, because a `Bind` may add components to this
    // object.
    for (std::size_t i = 0; i < top.Components().size(); ++i) {
        if (auto* widget = dynamic_cast<Widget*>(top.Components()[i].get()))
            widget->InitUI();
    }
    for (Object* child : top.Children())
        InitAll(*child);
}

void Widget::ReturnToPool() {
    KillTweens(*this);
    PoolMgr::Inst().PoolObject(Obj(), m_sPoolKey);
}

Button& Widget::OnClick(std::string_view path, Action action) const {
    Button& button = Child<Button>(path);
    button.clicked.Add(*this, std::move(action));
    return button;
}

void Widget::SetText(std::string_view path, std::string text) const {
    Child<Text>(path).Set(std::move(text));
}

void Widget::SetSprite(std::string_view path, std::string_view name) const {
    Child<Image>(path).SetSprite(name);
}

void Widget::SetButtonEnabled(std::string_view path, bool enabled) const {
    Child<Button>(path).SetInteractable(enabled);
    ButtonEffectCtrl::SetTouchEnabel(Child(path), enabled);
}

bool Widget::WatchVideo(Action onWatched, int taskSaveKey, Action onNotWatched, LateRefusal late) const {
    const auto whileAlive = [this](Action action) { return WhileAlive(*this, [action] { CallIfSet(action); }); };
    // The handle is tested first: `asking` may use the widget itself, as that of `StandardForm`
    // does, and must not run once it is gone.
    const auto isAsking = [handle = GetHandle(), asking = AskingNow()] { return handle.IsAlive() && asking(); };
    return ShowRewardedVideo(whileAlive(std::move(onWatched)), taskSaveKey, whileAlive(std::move(onNotWatched)),
                             isAsking, late);
}

void PlaySound(SoundType type) {
    AudioManager::Inst().PlayEffectSound(type);
}

Object& TakePooledObject(std::string_view key, Object& parent) {
    Object* object = PoolMgr::Inst().GetObject(key, parent);
    if (!object)
        throw AssetError(fmt::format("The pool has no template \"{}\"", key));
    // Only widgets on the top object get the key, so `ReturnToPool` belongs on one of these, not
    // on a child's widget.
    for (const auto& component : object->Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            widget->m_sPoolKey = key;
    }
    Widget::InitAll(*object);
    return *object;
}

} // namespace posy
