#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// A popup of the map of places. It takes no place in the form queue, and opens and closes with clips of its own:
/// "<clips>ShowAnim" ends with the event "AfterShowAnim", and "<clips>HideAnim" with "AfterHideAnim".
class MapPanel : public StandardForm {
protected:
    MapPanel(std::string_view name, std::string_view clips, SoundType sound = SoundType::tankuang_pop)
        : StandardForm(name, {.sound = sound}), m_sClips(clips) {}

    void Open() { ShowForm(""); }
    /// Closes, and does `next` when the panel has gone.
    void CloseThen(Action next);
    /// Plays a clip and calls `done` at one of its events. A new clip drops the `done` of the one before.
    void PlayUntil(const std::string& clip, std::string event, Action done);

    void PlayOpenAnim(Action done) override;

private:
    void PlayCloseAnim(Action done) override;
    void AfterHideAnim() override { CallIfSet(std::exchange(f_AfterHide, {})); }

    std::string m_sClips;
    Action f_AfterHide;
};

} // namespace posy
