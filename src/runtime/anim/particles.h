#pragma once

#include "runtime/scene/graphic.h"

#include <optional>
#include <string_view>
#include <vector>

namespace posy {

struct Effect;
struct Sprite;

/// Emits and draws an effect of Effects/. Particles stay where they were born when the object moves, but scroll with
/// the scroll view that it is in. Hiding the object clears them. They never draw on the game's random numbers.
///
/// Layout: `"particles": "Twinkle"`, or `{ "value": "Twinkle", "playOnEnable": true, "color" }`.
class Particles : public Graphic {
public:
    void Configure(const Fields& settings) override;
    void OnEnabled() override;
    void OnUpdate(float seconds) override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

    /// Clears the particles and starts from 0. On a hidden object it starts when that is shown.
    void Play();
    /// Emits no more; the particles that there are live on.
    void Stop() { m_emitting = false; }
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    /// The colour of the particles born from now on, in place of the effect's own.
    void SetStartColor(Color color) { m_startColor = color; }

    /// Where the living particles are in the world.
    std::vector<Vec2> WorldPositions() const;

private:
    /// All that is drawn at birth; the rest follows from its age.
    struct Particle {
        const Sprite* picture;
        Color color;
        Vec2 source; ///< Where the emitter was on the ground.
        Vec2 offset;
        Vec2 velocity;
        float size, rotation, spin, life, age;
    };

    Affine GroundTransform() const { return m_ground ? m_ground->WorldTransform() : Affine{}; }
    Vec2 Travelled(const Particle& particle) const;
    void Emit(Vec2 source, float age);

    const Effect* m_effect = nullptr;
    std::vector<Particle> m_particles;
    std::optional<Color> m_startColor;
    Ref<Object> m_ground;             ///< The scrolling content that the particles stay on, if any.
    std::optional<Vec2> m_lastSource; ///< None until the first frame of a run.
    float m_time = 0;
    float m_step = 0;
    float m_owed = 0; ///< The part of a particle that the rate has not yet emitted.
    bool m_emitting = false;
    bool m_playOnEnable = true;
};

} // namespace posy
