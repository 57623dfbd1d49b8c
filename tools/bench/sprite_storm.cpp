/*
 * Measures frames with thousands of moving, translucent sprites and some labels. `Storm` boots a
 * device, fills the stage and runs a few frames before any timing, and `MeasureStorm` then times
 * whichever part of a frame it is handed. The three benchmarks differ just in that part: building
 * and presenting, presenting alone, or building alone.
 */
#include "bench/allocation_counter.h"
#include "bench/late_game.h"
#include "runtime/host/simulated_device.h"
#include "runtime/render/image.h"
#include "runtime/render/screen.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"

namespace posy {
namespace {

// Turns pixels of the bench screen into design units, so that sprites and labels keep a set size
// in pixels.
constexpr float kUnitsPerPixel = kDesignSize.x / kBenchScreen.x;
constexpr int kSprites = 5000;
constexpr int kLabels = 200;
constexpr int kWarmUpFrames = 10;

/// Circles its starting point, and turns.
class Swirl : public Component {
public:
    void OnUpdate(float seconds) override {
        // Adds a step at right angles to the velocity, which turns it by about one radian a
        // second. Each such step also lengthens it a little, so the next line brings it back to
        // `kSpeed`; without that the circles would widen.
        m_velocity += Vec2{-m_velocity.y, m_velocity.x} * seconds;
        m_velocity = glm::normalize(m_velocity) * kSpeed;
        Obj().SetPosition(Obj().Position() + m_velocity * seconds);
        Obj().SetRotation(Obj().Rotation() + 90 * seconds);
    }

private:
    static constexpr float kSpeed = 20;
    // Just the direction matters, as the first update sets the length.
    Vec2 m_velocity{RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f)};
};

/// A screen full of small translucent sprites, under Chinese labels.
class Storm {
public:
    Storm() {
        m_device.Boot();
        for (int i = 0; i < kSprites; ++i)
            AddSprite();
        for (int i = 0; i < kLabels; ++i)
            AddLabel();
        // The last of these frames leaves its figures in `stats`, and its quads in the screen for
        // `SpriteStormFloor` to present.
        for (int i = 0; i < kWarmUpFrames; ++i) {
            stats = UpdateAndBuild();
            screen.Present();
        }
    }

    FrameStats UpdateAndBuild() {
        m_device.RunFrame();
        return screen.Build(Stage::Inst().Root());
    }

    Screen screen{kBenchScreen.x, kBenchScreen.y};
    FrameStats stats;

private:
    static Object& Scatter() {
        Object& object = Stage::Inst().Root().AddChild("Thing");
        // Keeps the starting points within the middle nine tenths of the design size, in both
        // directions.
        object.SetPosition(kDesignSize * Vec2{RandomRange(-0.45f, 0.45f), RandomRange(-0.45f, 0.45f)});
        return object;
    }

    static void AddSprite() {
        Object& object = Scatter();
        object.SetSize(Vec2{16 * kUnitsPerPixel});
        object.SetAlpha(0.6f);
        object.Add<Image>().SetSprite("icon_gold");
        object.Add<Swirl>();
    }

    static void AddLabel() {
        Text& text = Scatter().Add<Text>();
        text.SetFontSize(24 * kUnitsPerPixel);
        text.Set("花巷的春天");
    }

    SimulatedDevice m_device;
};

template <class Frame> void MeasureStorm(benchmark::State& state, Frame frame) {
    Storm storm;
    // Taken from the last warm-up frame, so they describe one frame and do not grow with the
    // iterations.
    state.counters["drawCalls"] = storm.stats.drawCalls;
    state.counters["vertices"] = storm.stats.vertices;
    // Made after the storm, so that the allocations of its setup and warm-up are not counted.
    AllocationCounter allocations(state);
    for (auto _ : state) {
        frame(storm);
        allocations.EndFrame();
    }
}

void SpriteStorm(benchmark::State& state) {
    MeasureStorm(state, [](Storm& storm) {
        storm.UpdateAndBuild();
        storm.screen.Present();
    });
}

/// The same quads, made beforehand and handed straight to SDL.
void SpriteStormFloor(benchmark::State& state) {
    // Nothing is updated or built here, so each iteration presents what the warm-up built last.
    MeasureStorm(state, [](Storm& storm) { storm.screen.Present(); });
}

/// Our own share of the storm.
void SpriteStormCpu(benchmark::State& state) {
    MeasureStorm(state, [](Storm& storm) { storm.UpdateAndBuild(); });
}

BENCHMARK(SpriteStorm)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteStormFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteStormCpu)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace posy
