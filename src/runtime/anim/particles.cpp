/*
 * Runs particle effects whose motion is computed from age, not summed frame by frame. OnUpdate
 * ages the particles and drops the dead, and OnLateUpdate then adds new ones, already as old as
 * their moment of birth within the frame makes them. Draw and WorldPositions work out each place
 * from the values fixed at birth. Sources are kept in the space of the ground, the scrolling
 * content if there is one and the world if not, and must go through GroundTransform on the way
 * out.
 */
#include "runtime/anim/particles.h"

#include "runtime/anim/key_frames.h"
#include "runtime/core/random.h"
#include "runtime/core/resources.h"
#include "runtime/render/painter.h"
#include "runtime/ui/scroll_view.h"

#include <cmath>

namespace posy {

struct Effect {
    void Read(const Fields& fields) {
        for (const std::string& name : fields.Need<std::vector<std::string>>("pictures"))
            pictures.push_back(PictureNamed(name, fields, "pictures"));
        // Draw dereferences the picture without a test, and OneOf needs at least one item, so an
        // empty list and an empty name are both refused.
        if (pictures.empty() || std::ranges::count(pictures, nullptr) > 0)
            fields.Fail("pictures", "must name pictures");
        fields("duration", duration)("loop", loop)("burst", burst)("rate", rate)("area", area)("life", life);
        fields("speed", speed)("direction", direction)("gravity", gravity)("drag", drag)("size", size);
        fields("rotation", rotation)("spin", spin)("colors", colors);
        // Draw divides the age by the life.
        if (life.x <= 0)
            fields.Fail("life", "must be above 0");
        sizeOverLife.Read(fields, "sizeOverLife");
        alphaOverLife.Read(fields, "alphaOverLife");
    }

    std::vector<const Sprite*> pictures;
    std::vector<Color> colors;
    bool loop = false;
    int burst = 0;
    float duration = 1, rate = 0, gravity = 0, drag = 0;
    Vec2 area{0};
    Vec2 life{1}, speed{0}, direction{0, 360}, size{1}, rotation{0}, spin{0}; ///< Ranges.
    KeyFrames<float> sizeOverLife, alphaOverLife;
};

namespace {

/// Apart from the game's random numbers, so that no effect can change a save.
class EffectRandom : public Singleton<EffectRandom> {
public:
    float In(Vec2 range) { return m_random.Float(range.x, range.y); }
    // The x axis of a frame turned by a random angle is a unit vector in that direction.
    Vec2 Heading(Vec2 degrees) { return Affine::From(Vec2{0}, In(degrees), Vec2{1}).x; }
    template <class T> T OneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(m_random.Int(0, static_cast<int>(items.size())))];
    }

private:
    Random m_random;
};

// Only an object inside the content scrolls with it; one elsewhere in the view, such as on its
// frame, gets null.
Object* ScrollingContentAbove(const Object& object) {
    const ScrollView* view = object.FindAbove<ScrollView>();
    return view && object.IsAtOrBelow(view->Content()) ? &view->Content() : nullptr;
}

} // namespace

void Particles::Configure(const Fields& settings) {
    m_effect = &AssetCache<Effect>::Inst().Get(PathIn("Effects", settings.Need<std::string>("value")));
    settings("playOnEnable", m_playOnEnable);
    SetColor(settings.Get("color", GetColor()));
}

void Particles::OnEnabled() {
    if (m_playOnEnable)
        Play();
}

void Particles::OnUpdate(float seconds) {
    m_step = seconds;
    for (Particle& particle : m_particles)
        particle.age += seconds;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Births wait until tweens have moved the emitter, and are spread along its way, so that a trail has no gaps.
void Particles::OnLateUpdate() {
    if (!m_emitting)
        return;
    // The first frame of a run fires the burst and notes the source. The rate starts with the next
    // frame, when there is a way to spread births along.
    const bool begins = !m_lastSource;
    if (begins)
        m_ground = ScrollingContentAbove(Obj());
    const Vec2 source = GroundTransform().Inverse() * Obj().WorldPosition();
    const Vec2 lastSource = std::exchange(m_lastSource, source).value_or(source);
    for (int i = 0; begins && i < m_effect->burst; ++i)
        Emit(source, 0);
    if (begins || m_step <= 0)
        return;
    // The part of this step that lies past the end of the run. With a duration of 1, a time of 0.9
    // and a step of 0.25 it is 0.15, so the rate counts for 0.1 only.
    const float idle = m_effect->loop ? 0 : std::max(m_time + m_step - m_effect->duration, 0.f);
    for (m_owed += m_effect->rate * (m_step - idle); m_owed >= 1; --m_owed) {
        // How long ago this birth was due. At a rate of 10, a step of 0.25 and nothing owed
        // before, 2.5 are owed: the ages are 0.15 and 0.05, and 0.5 carries over. A rate of 0
        // never owes a whole particle from a fresh start, so it never divides here.
        const float age = (m_owed - 1) / m_effect->rate + idle;
        Emit(glm::mix(source, lastSource, age / m_step), age);
    }
    m_time += m_step;
    m_emitting = m_effect->loop || m_time < m_effect->duration;
}

void Particles::OnDisabled() {
    Stop();
    m_particles.clear();
}

void Particles::Draw(Painter& painter, const Affine& transform, Color tint) {
    if (m_particles.empty())
        return;
    const Affine ground = GroundTransform();
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        // Takes the object's present axes but the particle's own origin, so turning or scaling the
        // object still affects living particles while moving it does not.
        const Affine emitter{transform.x, transform.y, ground * particle.source};
        const Affine local = Affine::From(Travelled(particle), particle.rotation + particle.spin * particle.age,
                                          Vec2{particle.size * m_effect->sizeOverLife.At(progress, 1)});
        // Keys and eases such as inBack can leave the range from 0 to 1.
        const float alpha = std::clamp(m_effect->alphaOverLife.At(progress, 1), 0.f, 1.f);
        painter.DrawSprite(*particle.picture, emitter * local, (tint * particle.color).Faded(alpha));
    }
}

void Particles::Play() {
    m_particles.clear();
    m_lastSource.reset();
    m_time = m_owed = 0;
    // Without an effect nothing is ever emitted, which is why the code that handles particles can
    // use m_effect untested.
    m_emitting = m_effect != nullptr;
}

std::vector<Vec2> Particles::WorldPositions() const {
    std::vector<Vec2> positions;
    Affine emitter = Obj().WorldTransform();
    for (const Particle& particle : m_particles) {
        emitter.origin = GroundTransform() * particle.source;
        positions.push_back(emitter * Travelled(particle));
    }
    return positions;
}

Vec2 Particles::Travelled(const Particle& particle) const {
    const float age = particle.age;
    const float drag = m_effect->drag;
    // Solves motion under drag exactly, so the path does not depend on the frame rate. With a drag
    // of 2 and an age of 1, coasted is 0.432 and fallen 0.284, against 1 and 0.5 without drag. The
    // case of 0 is apart because the formula divides by drag.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    return particle.offset + particle.velocity * coasted + Vec2{0, m_effect->gravity * fallen};
}

void Particles::Emit(Vec2 source, float age) {
    EffectRandom& random = EffectRandom::Inst();
    const Effect& effect = *m_effect;
    // The square root spreads births evenly over the ellipse: a quarter of them fall within half
    // the radius, which is a quarter of the surface. Halving makes `area` the full width and
    // height.
    const float radius = std::sqrt(random.In({0, 1})) / 2;
    const float speed = random.In(effect.speed);
    m_particles.push_back(
        {.picture = random.OneOf(effect.pictures),
         .color = m_startColor.value_or(effect.colors.empty() ? Color{} : random.OneOf(effect.colors)),
         .source = source,
         .offset = random.Heading({0, 360}) * radius * effect.area,
         .velocity = random.Heading(effect.direction) * speed,
         .size = random.In(effect.size),
         .rotation = random.In(effect.rotation),
         .spin = random.In(effect.spin),
         .life = random.In(effect.life),
         .age = age});
}

} // namespace posy
