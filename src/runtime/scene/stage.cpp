/*
 * Advances the scene tree frame by frame and swaps scenes. `RunFrame` lets the update hooks walk
 * the shared `m_running` list and leaves removal to the end, when `DestroyDoomed` empties the
 * doomed lists. A scene request waits in `m_next` until `AdvanceSceneLoad` has built its tree and
 * may activate it.
 */
#include "runtime/scene/stage.h"

#include "runtime/anim/tween.h"
#include "runtime/host/host.h"
#include "runtime/scene/layout.h"

#include <algorithm>

namespace posy {

Stage::Stage() {
    m_root.m_activeInTree = true;
    m_root.SetSize(kDesignSize);
}

void Stage::KeepAcrossScenes(Object& object) {
    object.SetParent(m_root, Keep::World);
    m_kept.emplace_back(object);
}

void Stage::LoadScene(std::string path) {
    // A newer request replaces a waiting one, along with any tree already built for it.
    m_next = NextScene{std::move(path), nullptr, true};
}

void Stage::PrepareScene(std::string path) {
    m_next = NextScene{std::move(path), nullptr, false};
}

void Stage::ActivatePreparedScene() {
    if (m_next)
        m_next->mayActivate = true;
}

// Goes by index and rereads the size, so the list may grow while a hook runs. A component added
// meanwhile is skipped until it has been started.
template <class Hook> void Stage::ForEachRunning(Hook hook) {
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        if (Component* component = m_running[i].Get(); component && component->m_enabled && component->m_started)
            hook(*component);
    }
}

void Stage::RunFrame(double seconds) {
    m_time += seconds;
    StartNewComponents();
    Context::Env().host.Deliver();
    frameBegan();
    StartNewComponents();
    RunFixedSteps(seconds);
    ForEachRunning([seconds](Component& component) { component.OnUpdate(static_cast<float>(seconds)); });
    Tweens::Inst().Advance(seconds);
    StartNewComponents(); // So that nothing is ever drawn before it has started.
    ForEachRunning([](Component& component) { component.OnLateUpdate(); });
    frameEnded();
    DestroyDoomed();
    AdvanceSceneLoad();
}

void Stage::StartNewComponents() {
    const auto isSettled = [](const Ref<Component>& component) {
        return component && component->m_enabled && component->m_started;
    };
    if (std::ranges::all_of(m_running, isSettled))
        return;
    std::erase_if(m_running, [](const Ref<Component>& component) {
        if (component && !component->m_enabled)
            component->m_listed = false;
        return !component || !component->m_listed;
    });
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        Component& component = *m_running[i];
        // The flag is set before the hook runs, so a nested call cannot start the component twice.
        if (component.m_enabled && !std::exchange(component.m_started, true))
            component.OnStarted();
    }
}

void Stage::RunFixedSteps(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    // The remainder carries over: at 1/60 s each frame owes 0.83 steps, so six frames run five.
    // The sixth brings the sum to 1 give or take rounding, which the slack absorbs.
    for (m_stepsOwed += seconds * kFixedStepsPerSecond; m_stepsOwed >= 1 - kRoundingSlack; --m_stepsOwed)
        ForEachRunning([](Component& component) { component.OnFixedStep(); });
}

void Stage::DestroyDoomed() {
    // A destruction hook may doom more, so this repeats until both lists stay empty.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) {
                component->NotifyDestroyed();
                component->Obj().Erase(*component);
            }
        }
        // Everything is told before anything goes, so that the hooks still find their neighbours.
        const std::vector<Ref<Object>> doomed = std::exchange(m_doomedObjects, {});
        for (const Ref<Object>& object : doomed) {
            if (object)
                object->NotifyDestroyed();
        }
        for (const Ref<Object>& object : doomed) {
            // The returned owner is dropped at once, which deletes the object and all below it.
            if (object)
                object->Detach();
        }
    }
}

void Stage::AdvanceSceneLoad() {
    if (!m_next)
        return;
    if (!m_next->tree)
        m_next->tree = Layouts::Inst().Build(m_next->path);
    if (!m_next->mayActivate)
        return;
    // Emptied first, so that a load requested by a hook or by `sceneLoaded` is kept for the next
    // frame.
    NextScene next = *std::exchange(m_next, std::nullopt);
    for (Object* object : m_root.Children()) {
        if (std::ranges::find(m_kept, Ref<Object>(object)) == m_kept.end())
            object->Destroy();
    }
    DestroyDoomed();
    // Without a slash, `npos + 1` wraps to 0 and the whole path becomes the name.
    m_sceneName = next.path.substr(next.path.rfind('/') + 1);
    next.tree->SetAnchors(Anchors{Vec2{0}, Vec2{1}});
    next.tree->SetSize(m_root.Size());
    m_root.Adopt(std::move(next.tree));
    sceneLoaded();
    StartNewComponents();
}

void Stage::Pause() {
    if (!std::exchange(m_paused, true))
        paused();
}

void Stage::Resume() {
    if (std::exchange(m_paused, false))
        resumed();
}

} // namespace posy
