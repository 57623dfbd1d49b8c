/*
 * Plays a panel's own opening and closing clips, and keeps a follow-up action until the panel has
 * gone.
 */
#include "explore/screens/places/map_panel.h"

#include "runtime/anim/animator.h"

namespace posy {

void MapPanel::CloseThen(Action next) {
    // Stored before Close, so that AfterHideAnim finds it even if the panel hides at once.
    f_AfterHide = std::move(next);
    Close();
}

void MapPanel::PlayUntil(const std::string& clip, std::string event, Action done) {
    Animator& animator = Child<Animator>("");
    animator.event.Remove(animator);
    animator.OnEvent(animator, std::move(event), std::move(done));
    animator.Play(clip);
}

void MapPanel::PlayOpenAnim(Action done) {
    PlayUntil(m_sClips + "ShowAnim", "AfterShowAnim", std::move(done));
}

void MapPanel::PlayCloseAnim(Action done) {
    PlayUntil(m_sClips + "HideAnim", "AfterHideAnim", std::move(done));
}

} // namespace posy
