#pragma once

#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/screens/main/main_task_btn_template.h"

namespace posy {

/// The HUD's stack of main task cards: those on offer lowest, then those taken. A task beyond the slots is hidden.
class MainTaskShow : public Widget, public IDMainTaskShow {
public:
    void OnTaskListChangeCall() override;
    float OnTaskItemSequenceChangeCall(int taskIndex) override;
    void OnTaskNeedConditionChangeCall(int taskIndex) override;

private:
    void Bind() override;
    MainTaskBtnTemplate* FindCard(int taskIndex) const;
    /// Shrinks away the cards whose tasks have left, and has the rest close up afterwards.
    void RemoveFinishedCards();
    void AddMissingCards();
    /// Sends every card to its slot. Returns the seconds that the card of `taskIndex` takes.
    float Arrange(int taskIndex = 0);
    void Relist();

    std::vector<Vec2> m_pTaskPosArr;
    std::vector<Ref<MainTaskBtnTemplate>> m_pMainTaskBtnList;
    Tween m_pPendingRelist;
};

} // namespace posy
