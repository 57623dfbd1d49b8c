/*
 * Draws the island's moving parts: places that are locked, opening, open or bare under a tent,
 * tents that follow their team's timer, and waves. Taps are passed to the map object, which brings
 * up the panels. A place works out its look from its stored state and from where the teams are, so
 * it must be refreshed when a team arrives, as the tent does when it is pitched. Parent, place and
 * timer are used without a test, so they must be set before the first refresh or tap.
 */
#include "explore/screens/places/map_views.h"

#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "explore/screens/places/map_bg.h"
#include "framework/ui/widgets/countdown_text.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/core/random.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"

namespace posy {
namespace {

constexpr char kTent[] = "ObjTentAnim";
constexpr float kPlaceButtonRestSeconds = 0.5f;
constexpr char kFire[] = "ObjTentAnim/ObjFireAnim";

void PlayThenLoop(Skeleton& skeleton, std::string_view once, std::string_view loop) {
    skeleton.Play(once);
    skeleton.Queue(loop, true);
}

} // namespace

void ModelMapPlaceTemplate::SetParentObj(ObjModelMapBg& map) {
    m_pParentObj = map;
}

void ModelMapPlaceTemplate::Bind() {
    OnClick("BtnPlace", [this] { OnBtnPlaceClick(); });
    OnClick("BtnLockTip", [this] { m_pParentObj->ShowLockTip(*m_pPlace); });
}

// Gives 0 until SetPlace has run, so the id can be asked for at any time.
int ModelMapPlaceTemplate::GetMapPlaceId() const {
    return m_pPlace ? m_pPlace->ID : 0;
}

void ModelMapPlaceTemplate::SetPlace(const ExploreseedData& place) {
    // Only the address is kept, so the row must outlive this widget.
    m_pPlace = &place;
    for (const char* picture : {"ImgNormal", "ImgShaded"})
        SetSprite(picture, fmt::format("place_{}", place.ID));
    SetText("ImgNormal/TextName", place.GetName());
}

void ModelMapPlaceTemplate::RefreshModelMapPlaceShow() {
    // With every part hidden first, a place that has a team on it stays bare, and the branches
    // below need to show only their own parts. This also clears a selection animation left
    // running.
    for (Object* part : Obj().Children())
        part->Hide();
    if (std::ranges::count(ModelMapFindTeamTimer::Teams(), m_pPlace->ID, &ModelMapFindTeamTimer::GetFindMapPlaceId) > 0)
        return;
    const ExploresDataMgr& places = ExploresDataMgr::Inst();
    const bool isOpen = places.GetMapState(m_pPlace->ID) == ExploreseedState::Normal;
    if (isOpen && !places.HaveShowUnlockTip(m_pPlace->ID))
        ShowOpening();
    else
        ShowState(isOpen);
}

void ModelMapPlaceTemplate::ShowState(bool isOpen) {
    for (const char* part : {"ImgShaded", "ImgLock", "BtnLockTip"})
        SetShown(part, !isOpen);
    for (const char* part : {"ImgNormal", "BtnPlace"})
        SetShown(part, isOpen);
    // An unfinished rest is dropped with its delay, because the button becomes usable at once.
    m_pBtnSequence.Kill();
    Child<Button>("BtnPlace").SetInteractable(true);
}

void ModelMapPlaceTemplate::ShowOpening() {
    SetShown("ImgShaded", true);
    SetShown("ImgLock", true);
    m_pParentObj->SetSceneTouchEnabel(false);
    Schedule(*this)
        .Wait(0.3f)
        .Call([this] {
            SetShown("ImgLock", false);
            SetShown("ObjUnlockAnim", true);
            Child<Skeleton>("ObjUnlockAnim").Play("xiaosuo");
        })
        .Wait(1.5f)
        .Call([this] {
            SetShown("ObjUnlockAnim", false);
            m_pParentObj->ShowSceneUnlcokMapPlaceTip();
        })
        .Wait(1.5f)
        .Call([this] {
            ShowState(true);
            m_pParentObj->SetSceneTouchEnabel(true);
            ExploresDataMgr::Inst().SetHaveShowUnlockTip(m_pPlace->ID);
        });
}

void ModelMapPlaceTemplate::OnBtnPlaceClick() {
    m_pParentObj->ShowSelTeamTip(*this);
    SetShown("ObjNormalSelAnim", true);
    // The button rests a moment, so that a quick second tap does not ask for a team twice.
    Button& button = Child<Button>("BtnPlace");
    button.SetInteractable(false);
    // An earlier delay would wake the button before this rest is over.
    m_pBtnSequence.Kill();
    m_pBtnSequence = Delay(*this, kPlaceButtonRestSeconds, [&button] { button.SetInteractable(true); });
}

void ObjModelFindTeamTemplate::SetParentObj(ObjModelMapBg& map) {
    m_pParentObj = map;
}

void ObjModelFindTeamTemplate::Bind() {
    OnClick("BtnTeam", [this] { OnBtnTeamClick(); });
}

void ObjModelFindTeamTemplate::Follow(ModelMapFindTeamTimer& team) {
    m_pTimer = team;
    team.findStarted.Add(*this, [this] { OnTeamStartFindCall(); });
    team.timeLeftChanged.Add(*this, [this] { RefreshCountdown(); });
    team.findEnded.Add(*this, [this] { OnModelMapFindTeamOverCall(); });
}

// Draws the tent as it stands, without the landing that OnTeamStartFindCall plays. A finished run
// loops "yan" with the time hidden, the same picture that OnModelMapFindTeamOverCall ends in.
void ObjModelFindTeamTemplate::RefreshOnStart() const {
    if (!m_pTimer->IsOut())
        return Hide();
    Pitch();
    const bool isFinding = m_pTimer->GetTeamState() == ModelMapFindState::Finding;
    Child<Skeleton>(kTent).Play("daiji", true);
    Child<Skeleton>(kFire).Play(isFinding ? "daiji" : "yan", true);
    SetShown("ImgTimeBg", isFinding);
}

// The timer must already name its place. Refreshing that place makes it find the team and hide its
// own parts, so that the tent stands there alone.
void ObjModelFindTeamTemplate::Pitch() const {
    ModelMapPlaceTemplate& place = m_pParentObj->GetMapPlaceTransByMapPlaceId(m_pTimer->GetFindMapPlaceId());
    place.RefreshModelMapPlaceShow();
    Obj().SetPosition(place.Obj().Position());
    RefreshCountdown();
    Show();
}

void ObjModelFindTeamTemplate::RefreshCountdown() const {
    SetText("ImgTimeBg/TextTime", HoursMinutesAndSeconds(m_pTimer->GetTimerCurTimeIntCount()));
}

void ObjModelFindTeamTemplate::OnTeamStartFindCall() {
    Pitch();
    PlaySound(SoundType::zhangpeng_drop);
    for (const char* figure : {kTent, kFire})
        PlayThenLoop(Child<Skeleton>(figure), "chuxian", "daiji");
    SetShown("ImgTimeBg", false);
    Delay(*this, 1.2f, [this] { SetShown("ImgTimeBg", true); });
}

void ObjModelFindTeamTemplate::OnModelMapFindTeamOverCall() {
    // A run that ends within 1.2 seconds of its start still has the delay that shows the time.
    // Killing it keeps the time hidden.
    KillTweens(*this);
    PlayThenLoop(Child<Skeleton>(kFire), "mie", "yan");
    SetShown("ImgTimeBg", false);
}

// During a run a tap offers to finish it, and afterwards a tap collects the find. If the timer
// hands back no place, the tent stays and no card appears.
void ObjModelFindTeamTemplate::OnBtnTeamClick() {
    if (m_pTimer->GetTeamState() == ModelMapFindState::Finding) {
        m_pParentObj->ShowTeamFindingTip(*m_pTimer);
    } else if (const ExploreseedData* place = m_pTimer->OnTeamGetRewardCall()) {
        Hide();
        m_pParentObj->ShowTeamReward(*place);
    }
}

void ObjModelFindMapBoLangParent::RefreshOnStart() {
    Schedule(*this).Call([this] { ShowBoLangAnim(); }).Wait(5).Loop();
}

void ObjModelFindMapBoLangParent::ShowBoLangAnim() const {
    std::vector<Object*> waves = Obj().Children();
    std::ranges::for_each(waves, &Object::Hide);
    // Waves outside the stage are struck off, so that a pick is not spent on one nobody sees.
    std::erase_if(waves,
                  [](const Object* wave) { return !Stage::Inst().Root().LocalRect().Contains(wave->WorldPosition()); });
    const auto showOne = [&waves] {
        const auto wave = waves.begin() + RandomRange(0, static_cast<int>(waves.size()));
        (*wave)->Show();
        // A wave that has been picked leaves the list, so the second pick cannot choose it again.
        // With a single wave in view, the list is then empty and the second pick is skipped.
        waves.erase(wave);
    };
    if (!waves.empty())
        showOne();
    if (!waves.empty() && RandomRange(0, 100) >= 50)
        showOne();
}

} // namespace posy
