/*
 * Lets a test write a layout as JSON, instantiate it under the stage's root and drive it with a
 * simulated finger. The touch helpers change the input first and then run a frame, so the scene
 * has had a chance to react when they return. Listeners from Note append to one shared list, which
 * a test reads directly or empties with TakeNotes.
 */
#pragma once

#include "runtime/core/resources.h"
#include "runtime/scene/layout.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"
#include "support/device_test.h"

namespace posy {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Words = std::vector<std::string>;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

inline auto FailsWith(const std::string& text) {
    return ::testing::ThrowsMessage<AssetError>(::testing::HasSubstr(text));
}

/// Builds objects from layouts written in the test, and touches them.
class SceneFixture : public DeviceTest {
protected:
    static Object& Root() { return Stage::Inst().Root(); }
    static void SetFile(std::string path, std::string json) {
        Resources::Inst().Override(std::move(path), std::move(json));
    }

    Object& Build(std::string layout) {
        // Counting up gives each layout a path of its own, so a second Build does not override the
        // first.
        const std::string path = fmt::format("Templates/Test{}", ++m_built);
        SetFile(path, std::move(layout));
        return Instantiate(path, Root());
    }

    void Frame() { device.RunFrame(); }
    void Press(Vec2 position) {
        Input::Inst().Press(position);
        Frame();
    }
    /// Moves the finger at an even pace.
    void Slide(Vec2 distance, int frames = 10) {
        const Vec2 from = Input::Inst().Position();
        for (int i = 1; i <= frames; ++i) {
            // Measured from the start rather than the last position, so rounding does not add up:
            // over 10 frames, a distance of 100 is at 30 after the third.
            Input::Inst().Move(from + distance * static_cast<float>(i) / static_cast<float>(frames));
            Frame();
        }
    }
    void Release() {
        Input::Inst().Release();
        Frame();
    }
    void Tap(Vec2 position) {
        Press(position);
        Release();
    }

    /// A listener that notes `word` whenever it is called.
    auto Note(std::string word) {
        // Holds `this`, so the listener must not be called after the fixture is gone.
        return [this, word = std::move(word)](auto&&...) { notes.push_back(word); };
    }
    Words TakeNotes() { return std::exchange(notes, {}); }

    Words notes;

private:
    int m_built = 0;
};

} // namespace posy
