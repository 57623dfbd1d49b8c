#pragma once

#include "runtime/core/context.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/guide/sprog_guide_config.h"

#include <set>
#include <vector>

namespace posy {

/// Runs the newbie guide's chains, one step at a time. A strong chain that fires meanwhile waits; a weak one is
/// dropped. The steps are shown by the guide form, through `FormMgr`.
class SprogGuideMgr : public Singleton<SprogGuideMgr> {
public:
    /// Also fires the triggers that came earlier in the start-up.
    void InitData();

    void OnPlayerLvUpCall(int playerOldLv);
    void OnTaskTakeCall(int taskId);
    void OnTaskSubmitCall(int taskId);
    void OnSystemOpenCall(SystemTypeEnum type);
    void OnPlotOverCall(int plotId);

    /// Shows a step without making it current. With no guide form, nothing happens.
    void ShowSprogGuideUI(int guideId) const;
    /// The step is over: the next one of its chain becomes current, or else the first of the next chain.
    void OnSprogGuideStepDataOverCall(int guideId);
    /// Shows the current step, or closes the guide form when there is none.
    void OnSprogGuideStepOverCall() const;
    /// Gives up the step's chain, closes the guide form, and shows the next chain if one waits.
    void StopSprogGuide(int guideId);

    bool IsGuiding() const { return m_nCurSprogGuideId > 0; }
    int CurSprogGuideId() const { return m_nCurSprogGuideId; }

private:
    /// Something happened to the objects from `firstId` to `lastId`: only a level-up spans several.
    struct Event {
        GuideTrigger trigger;
        int firstId;
        int lastId;
        GuideTaskMoment taskMoment = GuideTaskMoment::None;

        bool Fires(const SprogGuideData& step) const;
    };

    void LoadCurStep();
    void Raise(const Event& event);
    void Trigger(const SprogGuideData& first);
    void CutCurStepShort();
    void EndChain(const SprogGuideData* step);
    void StartNextChain();
    const SprogGuideData* CurStep() const;
    void SetCurSprogGuideId(int guideId);
    void SaveQueue() const;

    bool m_bHaveInitData = false;
    std::vector<Event> m_pEarlyEvents;
    std::set<int> m_pDoneChains;
    std::vector<int> m_pTriggerSprogGuideIdList;
    int m_nCurSprogGuideId = 0;
};

} // namespace posy
