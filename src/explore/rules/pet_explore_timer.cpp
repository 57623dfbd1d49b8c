#include "explore/rules/pet_explore_timer.h"

#include "explore/rules/pet_explore_mgr.h"

namespace posy {

void PetExploreTimer::InitData(std::string itemName, int itemId) {
    SavedCountdown::InitData(std::move(itemName), itemId);
    if (PetExploreMgr::Inst().GetPetExploreState() != PetExploreState::Exploring) {
        DropStaleRun();
        return;
    }
    if (GetRunSeconds() == 0)
        return; // A run that has lost its time waits to be finished with diamonds.
    ResumeRun();
    if (IsTimerUpdateRun())
        StartCount(GetTimerCurTimeIntCount()); // The pet's run goes on in whole seconds.
}

void PetExploreTimer::OnTimeEndCall() {
    ClearRun();
    PetExploreMgr::Inst().OnTimerEndCall();
}

} // namespace posy
