/*
 * Fills the guide steps from the table and finds the first step of a chain, which is the one with
 * a trigger. Steps without a trigger are reached through NextStepId.
 */
#include "tasks/rules/guide/sprog_guide_config.h"

#include "framework/data/language.h"

#include <tuple>

namespace posy {

void SprogGuideData::Read(const Fields& row) {
    row("ID", ID)("GuideTypeId", GuideTypeId)("GuideStrenthType", GuideStrenthType);
    row("TriggerType", TriggerType)("TriggerObjectId", TriggerObjectId)("TaskStart", TaskStart);
    row("NextStepId", NextStepId)("IsReset", IsReset);
    row("SceneType", SceneType)("ViewName", ViewName)("WidgetName", WidgetName);
    row("GuideDescCn", GuideDescCn)("GuideDescEn", GuideDescEn)("GuideDescPos", GuideDescPos);
    row("IsDoFocus", IsDoFocus)("IsDoMask", IsDoMask)("SelEffectType", SelEffectType);
    row("DelayToNext", DelayToNext)("RetentionTime", RetentionTime)("IsAuto", IsAuto);
    // One column holds both numbers, the type first and then the id; tie assigns them to the two
    // fields together.
    std::tie(ClickObjectType, ClickObjectId) = ReadIntPair(row, "ClickObject");
}

const std::string& SprogGuideData::GetGuideDesc() const {
    return ByLanguage(GuideDescCn, GuideDescEn);
}

std::vector<const SprogGuideData*> SprogGuideConfigMgr::GetSprogGuideTriggerGuideList() const {
    return m_table.Where([](const SprogGuideData& step) { return step.IsTrigger(); });
}

// Null if the chain has no step with a trigger. SprogGuideMgr then cannot start it over after a
// restart, and ends it instead.
const SprogGuideData* SprogGuideConfigMgr::GetSprogGuideTriggerDataBySprogGuideType(int guideType) const {
    return m_table.FindIf(
        [guideType](const SprogGuideData& step) { return step.IsTrigger() && step.GuideTypeId == guideType; });
}

bool SprogGuideConfigMgr::IsTriggerStep(int id) const {
    // An unknown id is simply not a trigger step.
    const SprogGuideData* step = m_table.Find(id);
    return step && step->IsTrigger();
}

} // namespace posy
