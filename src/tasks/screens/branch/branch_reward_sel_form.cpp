#include "tasks/screens/branch/branch_reward_sel_form.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/reward_item_move_effect.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/render/image.h"
#include "runtime/ui/button.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

constexpr float kCloseDelay = 0.9f;
constexpr int kTags[] = {BranchTaskMgr::kBaseReward, BranchTaskMgr::kGroupReward1, BranchTaskMgr::kGroupReward2};
constexpr float kPitchOfThree = 285, kPitchOfTwo = 400;

} // namespace

void ObjBranchRewardSelItem::SetRewardItemShowNum(int itemId, int itemNum) const {
    SetActive(itemNum > 0);
    Object& icon = Child("BtnRewardItem/ImgRewardTag");
    KillTweens(icon);
    icon.SetScale(1);
    icon.Get<Image>().SetSprite(ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
    SetShown("BtnRewardItem/RawImgSelTag", false);
    SetText("TextRewardNum", fmt::format("x{}", itemNum));
}

void ObjBranchRewardSelItem::ShowGetRewardEffect(Color color) const {
    SetShown("BtnRewardItem/RawImgSelTag", true);
    Object& icon = Child("BtnRewardItem/ImgRewardTag");
    Animate(icon).ScaleTo(0, 0.2f).Call([&icon, color] {
        const Vec2 portrait = UIMgr::Shared<SpecialTransformMgr>()->PlayerHeadPostion();
        UIMgr::Shared<RewardItemMoveEffect>()->ShowMoveEffect(icon.Get<Image>().SpriteName(), icon.WorldPosition(),
                                                              portrait, color);
    });
}

void BranchRewardSelForm::Bind() {
    for (const int tag : kTags)
        Cell(tag).Obj().Child<Button>("BtnRewardItem").clicked.Add(*this, [this, tag] { OnItemBtnClick(tag); });
}

void BranchRewardSelForm::OnShow(const std::string&) {
    const TaskPtr& task = BranchTaskMgr::Inst().GetTaskItemClass();
    if (!task || !task->IsTaskMeetNeedCondition())
        Close();
}

void BranchRewardSelForm::RefreshUIShow() {
    const TaskItemClass& task = *BranchTaskMgr::Inst().GetTaskItemClass();
    const auto offer = [this](int tag, const TaskGroupReward& reward) {
        Cell(tag).SetRewardItemShowNum(reward.GetShowItemId(), reward.GetShowItemNum());
    };
    SetText("ObjContent/TextTitle", task.GetTaskItemData().GetTaskName());
    Cell(BranchTaskMgr::kBaseReward).SetRewardItemShowNum(CommonMgr::ExpItemId, task.pTaskBaseReward.GetRewardExp());
    offer(BranchTaskMgr::kGroupReward1, task.pTaskGroupReward1);
    offer(BranchTaskMgr::kGroupReward2, task.pTaskGroupReward2);
    CentreCells();
}

void BranchRewardSelForm::CentreCells() const {
    std::vector<Object*> offered;
    for (const int tag : kTags) {
        if (Object& cell = Cell(tag).Obj(); cell.IsActive())
            offered.push_back(&cell);
    }
    const float pitch = offered.size() == 2 ? kPitchOfTwo : kPitchOfThree;
    float x = -pitch * static_cast<float>(std::ssize(offered) - 1) / 2;
    for (Object* cell : offered) {
        cell->SetPosition({x, cell->Position().y});
        x += pitch;
    }
}

void BranchRewardSelForm::OnItemBtnClick(int tag) {
    Obj().SetInputLocked(true);
    BranchTaskMgr::Inst().OnBranchTaskDoSubmit(tag);
    Cell(tag).ShowGetRewardEffect(tag == BranchTaskMgr::kBaseReward ? CommonMgr::RewardGoldEffectColor
                                                                    : CommonMgr::RewardItemEffectColor);
    PlaySound(SoundType::Item_add_lizi);
    m_pDelayedClose = Delay(*this, kCloseDelay, [this] { Close(); });
}

void BranchRewardSelForm::AfterHideAnim() {
    for (const ItemTypeEnum paid : {ItemTypeEnum::Exp, ItemTypeEnum::Gold, ItemTypeEnum::Gem, ItemTypeEnum::Energy})
        PlayerMgr::Inst().RefreshPlayerWeathShowByItemType(paid);
}

ObjBranchRewardSelItem& BranchRewardSelForm::Cell(int tag) const {
    return Child<ObjBranchRewardSelItem>(fmt::format("ObjContent/RawImgRewadItem_{}", tag));
}

} // namespace posy
