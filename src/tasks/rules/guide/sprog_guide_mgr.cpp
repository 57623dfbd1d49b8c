/*
 * Runs the guide as a small state machine: one current step, a list of first steps that wait, and
 * the set of chains that are done. Events are matched against the first steps, and a match starts
 * its chain, queues it or is dropped. The end of a step takes two calls, in this order:
 * OnSprogGuideStepDataOverCall moves the state on, then OnSprogGuideStepOverCall shows the result.
 * The state is saved as it moves, so that LoadCurStep can settle an interrupted chain at the next
 * start.
 */
#include "tasks/rules/guide/sprog_guide_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/form_mgr.h"

#include <algorithm>

namespace posy {
namespace {

const SprogGuideData* FindStep(int guideId) {
    return SprogGuideConfigMgr::Inst().GetSprogGuideDataById(guideId);
}

std::string DoneKey(int chain) {
    return SaveKey(SaveDataDefine::DS_SprogGuideDoneState, chain);
}

} // namespace

void SprogGuideMgr::InitData() {
    for (const SprogGuideData* first : SprogGuideConfigMgr::Inst().GetSprogGuideTriggerGuideList()) {
        if (SaveDataMgr::Inst().GetIntSaveData(DoneKey(first->GuideTypeId), 0, 0, 1) == 1)
            m_pDoneChains.insert(first->GuideTypeId);
    }
    m_pTriggerSprogGuideIdList = SaveDataMgr::Inst().ReadIdList(SaveDataDefine::DS_TriggerSprogGuideIdList,
                                                                [](int id) { return FindStep(id) != nullptr; });
    // Needs the done chains and the waiting list loaded, since it may end a chain and start the
    // next one.
    LoadCurStep();

    // Set before the replay, or Raise would only store the events again. The exchange empties the
    // member first, so the loop runs over a list that nothing else changes.
    m_bHaveInitData = true;
    for (const Event& event : std::exchange(m_pEarlyEvents, {}))
        Raise(event);
}

void SprogGuideMgr::LoadCurStep() {
    m_nCurSprogGuideId = SaveDataMgr::Inst().GetIntSaveData(SaveDataDefine::DS_CurSprogGuideId, 0);
    const SprogGuideData* step = CurStep();
    if (!step) {
        // Zero means that no guide was running; any other id without a step is reported and
        // dropped.
        if (std::exchange(m_nCurSprogGuideId, 0) != 0)
            SaveDataMgr::Inst().Reject(SaveDataDefine::DS_CurSprogGuideId, "there is no such guide step");
        if (!m_pTriggerSprogGuideIdList.empty())
            StartNextChain();
        return;
    }
    const auto* first = SprogGuideConfigMgr::Inst().GetSprogGuideTriggerDataBySprogGuideType(step->GuideTypeId);
    // If the game closed at the third step of a chain and that step has IsReset 1, the chain is
    // current again from its first step. Otherwise the chain is marked done and a waiting one
    // takes its place. Nothing is shown here.
    if (step->IsReset == 1 && first)
        SetCurSprogGuideId(first->ID);
    else
        EndChain(step);
}

void SprogGuideMgr::OnPlayerLvUpCall(int playerOldLv) {
    // Both ends count: going from level 3 to 5 fires the triggers of levels 3, 4 and 5. A level 3
    // chain that has already run is held back by the set of done chains.
    Raise({GuideTrigger::Level, playerOldLv, PlayerMgr::Inst().PlayerLv()});
}

void SprogGuideMgr::OnTaskTakeCall(int taskId) {
    Raise({GuideTrigger::Task, taskId, taskId, GuideTaskMoment::Take});
}

void SprogGuideMgr::OnTaskSubmitCall(int taskId) {
    Raise({GuideTrigger::Task, taskId, taskId, GuideTaskMoment::Submit});
}

void SprogGuideMgr::OnSystemOpenCall(SystemTypeEnum type) {
    Raise({GuideTrigger::SystemOpen, static_cast<int>(type), static_cast<int>(type)});
}

void SprogGuideMgr::OnPlotOverCall(int plotId) {
    Raise({GuideTrigger::PlotOver, plotId, plotId});
}

bool SprogGuideMgr::Event::Fires(const SprogGuideData& step) const {
    // TaskStart matters for task triggers alone; other events ignore it.
    return step.TriggerType == trigger && step.TriggerObjectId >= firstId && step.TriggerObjectId <= lastId &&
           (trigger != GuideTrigger::Task || step.TaskStart == taskMoment);
}

void SprogGuideMgr::Raise(const Event& event) {
    if (!m_bHaveInitData) {
        m_pEarlyEvents.push_back(event);
        return;
    }
    for (const SprogGuideData* first : SprogGuideConfigMgr::Inst().GetSprogGuideTriggerGuideList()) {
        if (event.Fires(*first) && !m_pDoneChains.contains(first->GuideTypeId))
            Trigger(*first);
    }
}

// With no current step, a chain of any strength starts at once. If one event fires two chains, the
// second therefore finds the first under way: it waits if it is strong and is lost if it is weak.
void SprogGuideMgr::Trigger(const SprogGuideData& first) {
    const SprogGuideData* current = CurStep();
    if (!current) {
        SetCurSprogGuideId(first.ID);
        ShowSprogGuideUI(first.ID);
        return;
    }
    const bool isUnderWay =
        current->GuideTypeId == first.GuideTypeId || std::ranges::count(m_pTriggerSprogGuideIdList, first.ID) > 0;
    if (isUnderWay || first.GuideStrenthType != GuideStrength::Strong)
        return;
    // Queued before the current step is cut, since the end of a chain takes its successor from
    // this list.
    m_pTriggerSprogGuideIdList.push_back(first.ID);
    SaveQueue();
    if (current->GuideStrenthType == GuideStrength::Weak)
        CutCurStepShort();
}

void SprogGuideMgr::CutCurStepShort() {
    FormMgr& forms = FormMgr::Inst();
    // With no form, or with the current step still waiting in it, the step is ended here through
    // the same two calls that end any step.
    if (forms.GetSprogGuideForm() && forms.GetWaitingSprogGuideId() != m_nCurSprogGuideId) {
        forms.StopCurSprogGuide();
        return;
    }
    // The form has never seen this step, and would end the one it showed last.
    forms.DropWaitingSprogGuide();
    OnSprogGuideStepDataOverCall(m_nCurSprogGuideId);
    OnSprogGuideStepOverCall();
}

void SprogGuideMgr::ShowSprogGuideUI(int guideId) const {
    // Leaving here also skips the start report, so a step that could not be shown is not counted.
    if (!FormMgr::Inst().GetSprogGuideForm())
        return;
    FormMgr::Inst().ShowSprogGuideForm(guideId);
    DotDataMgr::Inst().OnSprogGuideStartCall(guideId);
}

void SprogGuideMgr::OnSprogGuideStepDataOverCall(int guideId) {
    const SprogGuideData* step = FindStep(guideId);
    // A NextStepId without a step ends the chain. If guideId itself is unknown, EndChain gets null
    // and the state stays as it is.
    if (step && FindStep(step->NextStepId))
        SetCurSprogGuideId(step->NextStepId);
    else
        EndChain(step);
}

void SprogGuideMgr::OnSprogGuideStepOverCall() const {
    if (IsGuiding())
        ShowSprogGuideUI(m_nCurSprogGuideId);
    else
        FormMgr::Inst().CloseSprogGuideForm();
}

void SprogGuideMgr::StopSprogGuide(int guideId) {
    EndChain(FindStep(guideId));
    // Closed before the next chain is shown, or its first step would be closed along with the old
    // one.
    FormMgr::Inst().CloseSprogGuideForm();
    if (IsGuiding())
        ShowSprogGuideUI(m_nCurSprogGuideId);
}

void SprogGuideMgr::EndChain(const SprogGuideData* step) {
    if (!step)
        return;
    // insert tells whether the chain is new to the set, so a chain that ends twice is saved once.
    if (m_pDoneChains.insert(step->GuideTypeId).second)
        SaveDataMgr::Inst().SetIntSaveData(DoneKey(step->GuideTypeId), 1);
    // A step can be shown without being current; its end must not take another chain with it.
    const SprogGuideData* current = CurStep();
    // Also true when nothing is current, so a waiting chain can start then.
    if (!current || current->GuideTypeId == step->GuideTypeId)
        StartNextChain();
}

void SprogGuideMgr::StartNextChain() {
    if (m_pTriggerSprogGuideIdList.empty()) {
        // Zero is what IsGuiding reads as no guide.
        SetCurSprogGuideId(0);
        return;
    }
    // The new current step is saved before the shortened list, so the chain is recorded in at
    // least one of them throughout.
    SetCurSprogGuideId(m_pTriggerSprogGuideIdList.front());
    m_pTriggerSprogGuideIdList.erase(m_pTriggerSprogGuideIdList.begin());
    SaveQueue();
}

const SprogGuideData* SprogGuideMgr::CurStep() const {
    return FindStep(m_nCurSprogGuideId);
}

void SprogGuideMgr::SetCurSprogGuideId(int guideId) {
    m_nCurSprogGuideId = guideId;
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_CurSprogGuideId, guideId);
}

void SprogGuideMgr::SaveQueue() const {
    SaveDataMgr::Inst().SaveIdList(SaveDataDefine::DS_TriggerSprogGuideIdList, m_pTriggerSprogGuideIdList);
}

} // namespace posy
