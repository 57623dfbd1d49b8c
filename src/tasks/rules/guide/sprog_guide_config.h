#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

enum class GuideStrength {
    None = 0,
    Strong = 1, ///< Blocks all but its target.
    Weak = 2,   ///< Only points.
};

/// What starts a chain at its first step.
enum class GuideTrigger { None = 0, Level = 1, Task = 2, SystemOpen = 3, PlotOver = 4 };
enum class GuideTaskMoment { None = 0, Take = 1, Submit = 2 };

/// One step of the newbie guide.
struct SprogGuideData {
    int ID = 0;
    int GuideTypeId = 0; ///< Its chain.
    GuideStrength GuideStrenthType = GuideStrength::None;
    GuideTrigger TriggerType = GuideTrigger::None;
    int TriggerObjectId = 0; ///< The level, task, feature or story.
    GuideTaskMoment TaskStart = GuideTaskMoment::None;
    int NextStepId = 0;
    int IsReset = 0;   ///< 1: if the game closes at this step the chain starts over; otherwise it counts as done.
    int SceneType = 0; ///< A `GameSceneTag`.
    std::string ViewName, WidgetName;
    int ClickObjectType = 0; ///< 1 and 5 lie on the map, which brings them to the centre first.
    int ClickObjectId = 0;
    std::string GuideDescCn, GuideDescEn;
    int GuideDescPos = 0; ///< 1 to 4: beside the hand; 5 to 7: in the dialog at the top, centre or bottom.
    int IsDoFocus = 0;    ///< Not 0: it has a target.
    int IsDoMask = 0;
    int SelEffectType = 0;
    int DelayToNext = 0;   ///< Milliseconds.
    int RetentionTime = 0; ///< Milliseconds after which a step with `IsAuto` ends by itself.
    int IsAuto = 0;

    void Read(const Fields& row);
    bool IsTrigger() const { return TriggerType > GuideTrigger::None; }
    const std::string& GetGuideDesc() const;
};

class SprogGuideConfigMgr : public Singleton<SprogGuideConfigMgr> {
public:
    void SetSprogGuideDataList(std::vector<SprogGuideData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<SprogGuideData>& GetSprogGuideDataList() const { return m_table.Rows(); }
    const SprogGuideData* GetSprogGuideDataById(int id) const { return m_table.Find(id); }

    /// The first step of each chain. Their order decides between chains that one event starts.
    std::vector<const SprogGuideData*> GetSprogGuideTriggerGuideList() const;
    const SprogGuideData* GetSprogGuideTriggerDataBySprogGuideType(int guideType) const;
    bool IsTriggerStep(int id) const;

private:
    ConfigTable<SprogGuideData, &SprogGuideData::ID> m_table;
};

} // namespace posy
