#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class DailyShop;
struct RewardItemStruct;

/// Sells one currency: four packs, the first of them free once a day, and rewarded videos.
class DailyShopForm : public StandardForm {
protected:
    /// The last two name the text that gives a pack's amount, and the one for the next video's.
    DailyShopForm(std::string_view formName, DailyShop& (*shop)(), const char* packText, const char* videoText);

    void Bind() override;

private:
    void RefreshUIShow() override;
    void AfterShowAnim() override;

    void RefreshPack(int pack) const;
    void OnBtnItemClick(int pack);
    void OnBtnVideoClick();
    void ShowReward(const RewardItemStruct& reward);

    DailyShop& (*m_shop)();
    const char* m_packText;
    const char* m_videoText;
    /// The offers stay as they were until the player has put the reward away.
    bool m_bIsShowReward = false;
};

class GoldShopForm : public DailyShopForm {
public:
    GoldShopForm();
};

class EnergyShopForm : public DailyShopForm {
public:
    EnergyShopForm();

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void OnHide() override;
};

/// Keeps the time to the next energy written while its form is open, "00:00" when none regenerates. Its form holds
/// it hidden.
class EnergyTimeUpdate : public Widget {
public:
    void OnFormShowCall();
    void OnFormCloseCall() { m_bIsFormShown = false; }

private:
    void Bind() override;
    void RefreshTextTimeShow(int lastTime) const;

    bool m_bIsFormShown = false;
};

} // namespace posy
