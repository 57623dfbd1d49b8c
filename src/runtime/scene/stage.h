#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "runtime/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace posy {

inline constexpr int kFixedStepsPerSecond = 50;
inline constexpr double kFrameSeconds = 1.0 / 60;

/// The tree of all objects, the loaded scene and the frame loop. It needs no window.
class Stage : public Singleton<Stage> {
public:
    Stage();

    /// The parent of the scene and of the kept objects. Its rectangle is the visible canvas.
    Object& Root() { return m_root; }
    /// Moves `object` to the top of the tree, where it survives scene loads.
    void KeepAcrossScenes(Object& object);

    /// Replaces the scene at the end of this frame.
    void LoadScene(std::string path);
    /// Builds a scene at the end of this frame and holds it back until `ActivatePreparedScene`.
    void PrepareScene(std::string path);
    bool IsScenePrepared() const { return m_next && m_next->tree; }
    void ActivatePreparedScene();
    /// "LandScene" for "Scenes/LandScene"; "" before the first load.
    const std::string& SceneName() const { return m_sceneName; }

    /// Runs one frame: host messages, input, fixed steps, updates, tweens, then destruction and scene loads.
    void RunFrame(double seconds);
    /// The frame time so far. Time spent paused is not in it.
    double Time() const { return m_time; }

    /// Going to the background and coming back. Repeats are ignored.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_paused; }
    void Quit() { quitting(); }

    Signal<> paused;
    Signal<> resumed;
    Signal<> quitting;
    Signal<> sceneLoaded;
    /// At the start of each frame, before anything else moves.
    Signal<> frameBegan;
    Signal<> frameEnded;

private:
    friend class Object;
    friend class Component;

    struct NextScene {
        std::string path;
        std::unique_ptr<Object> tree;
        bool mayActivate = false;
    };

    template <class Hook> void ForEachRunning(Hook hook);
    void StartNewComponents();
    void RunFixedSteps(double seconds);
    void DestroyDoomed();
    void AdvanceSceneLoad();

    Object m_root{""};
    std::vector<Ref<Object>> m_kept;
    std::vector<Ref<Component>> m_running;
    std::vector<Ref<Object>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::optional<NextScene> m_next;
    std::string m_sceneName;
    double m_time = 0;
    double m_stepsOwed = 0;
    bool m_paused = false;
};

} // namespace posy
