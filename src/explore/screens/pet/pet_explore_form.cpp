/*
 * Lets the player pick a map and a way to pay for a start, or end a run early with diamonds. The
 * form keeps only the tag of the selected map; what the cards, texts and buttons show is read from
 * PetExploreMgr on each refresh. Purchases go to the manager, and its signals for the start and
 * end of a run close the form.
 */
#include "explore/screens/pet/pet_explore_form.h"

#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_mgr.h"
#include "explore/screens/pet/pet_explore_map_item.h"
#include "framework/data/language.h"
#include "framework/platform/ad_mgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace posy {
namespace {

// Tags run from 1 to 5. A tag names the card's widget and is also the explore type that BuyRun
// receives.
constexpr int kMapCount = 5;

/// A way to pay for a start, with its line on how many were used today.
struct Start {
    PetExploreCost cost;
    const char* button;
    const char* description;
    // The id of a text that takes the count of starts, such as "2/5", as its argument.
    int descriptionText;
};

constexpr Start kStarts[] = {
    {PetExploreCost::Free, "ObjContent/BtnFree", "ObjContent/TextFreeDesc", 2022001},
    {PetExploreCost::Video, "ObjContent/BtnVideoExplore", "ObjContent/TextVideoDesc", 2022002},
    {PetExploreCost::Gems, "ObjContent/BtnGemExplore", "ObjContent/TextGemDesc", 2022003},
};

bool IsExploring() {
    return PetExploreMgr::Inst().GetPetExploreState() == PetExploreState::Exploring;
}

} // namespace

void PetExploreForm::Bind() {
    for (int tag = 1; tag <= kMapCount; ++tag)
        MapItem(tag).SetMapTag(tag, [this, tag] { SelectMap(tag); });
    // The cost is copied now, but the selected tag is read at the click, so each button starts the
    // map chosen last.
    for (const Start& start : kStarts)
        OnClick(start.button, [this, cost = start.cost] { PetExploreMgr::Inst().BuyRun(m_nSelMapTag, cost); });
    OnClick("ObjContent/BtnSpeedGem", [] { PetExploreMgr::Inst().BuySpeedUp(); });
    CloseOnClick("ObjContent/BtnExit");
    SetText("ObjContent/BtnSpeedGem/TextBtnNormal/TextGemNum", PetExploreMgr::kSpeedUpCostGemsNum);
    for (const char* look : {"TextBtnNormal", "TextBtnDisable"})
        SetText(fmt::format("ObjContent/BtnGemExplore/{}/TextBtnGemExploreNum", look),
                PetExploreMgr::kGemExploreCostGemsNum);

    PetExploreMgr& pet = PetExploreMgr::Inst();
    pet.exploreStarted.Add(*this, [this] { Close(); });
    pet.exploreEnded.Add(*this, [this] { Close(); });
    // The new day has cleared the counts, so the free start may take the place of the other two
    // again.
    pet.newDayWhileIdle.Add(*this, [this] { RefreshBtns(); });
}

void PetExploreForm::RefreshUIShow() {
    // The type is 0 when idle, which becomes map 1; otherwise the map of the run is selected.
    SelectMap(std::max(PetExploreMgr::Inst().GetPetExploreType(), 1));
    RefreshBtns();
}

// The manager sets Finished before it raises exploreEnded, so the test below already sees the new
// state when that signal closes the form.
void PetExploreForm::AskForInterstitial() {
    // The dog's homecoming is not to be missed for an advertisement.
    if (PetExploreMgr::Inst().GetPetExploreState() != PetExploreState::Finished)
        ADMgr::Inst().ShowInterstitial();
}

void PetExploreForm::SelectMap(int mapTag) {
    m_nSelMapTag = mapTag;
    for (int tag = 1; tag <= kMapCount; ++tag)
        MapItem(tag).SetSelMapTag(IsExploring(), mapTag);
    const PetExploreData* run = PetExploreConfigMgr::Inst().GetExploreDataById(PetExploreMgr::Inst().GetPetExploreId());
    // A run keeps the row it started with, so a level gained since then does not change the reward
    // shown.
    const PetExploreData& map = run ? *run : PetExploreMgr::GetMapForPlayer(mapTag);
    SetText("ObjContent/RewardItem1/TextNum", fmt::format("x{}", map.RewardExp));
}

void PetExploreForm::RefreshBtns() const {
    const PetExploreMgr& pet = PetExploreMgr::Inst();
    const bool idle = pet.GetPetExploreState() == PetExploreState::Idle;
    const bool freeLeft = pet.HasStartsLeft(PetExploreCost::Free);
    for (const Start& start : kStarts) {
        // While the free start is left, only its button shows. Once it is used (1/1), it gives way
        // to the video and gem buttons.
        const bool shown = idle && (start.cost == PetExploreCost::Free) == freeLeft;
        const std::string used =
            fmt::format("{}/{}", pet.GetStartsToday(start.cost), PetExploreMgr::GetMaxStarts(start.cost));
        SetShown(start.button, shown);
        SetShown(start.description, shown);
        SetText(start.description, Tr(start.descriptionText, used));
        // A used-up way stays visible but disabled, as the video button does at 5/5.
        SetButtonEnabled(start.button, pet.HasStartsLeft(start.cost));
    }
    SetShown("ObjContent/BtnSpeedGem", IsExploring());
}

PetExploreMapItem& PetExploreForm::MapItem(int mapTag) const {
    return Child<PetExploreMapItem>(fmt::format("ObjContent/ExploreMapItem{}", mapTag));
}

} // namespace posy
