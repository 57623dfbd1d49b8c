#pragma once

#include "economy/rules/shops/recharge_mgr.h"
#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// A pack of diamonds, in a cell of half or of full width.
class StoreItemTemplate : public Widget {
public:
    void InitData(int itemId);
    /// Shows the badge while the pack's first purchase is still to come.
    void RefreshJiaoBiao() const;
    bool IsFullWidth() const { return m_nBgType == 2; }
    bool IsHalfWidth() const { return m_nBgType == 1; }

private:
    void Bind() override;
    void OnBtnBuyClick();
    void SetCanBuy(bool can) const;

    int m_nItemId = 0;
    int m_nBgType = 0;
};

/// Sells diamonds for money, the largest pack first.
class StoreForm : public StandardForm, public IDStoreForm {
public:
    StoreForm() : StandardForm(FormNames::FormName_StoreForm) {}

    void RefreshJiaoBiao(int /*itemId*/) override { RefreshBadges(); }
    void OnRechangeSucCall() override { Close(); }

private:
    void Bind() override;
    void RefreshUIShow() override;
    void AfterShowAnim() override;
    void OnHide() override { RechargeMgr::Inst().SetStoreForm(nullptr); }

    void RefreshBadges() const;
    float PlacePacks() const;

    PooledList<StoreItemTemplate> m_packs;
};

} // namespace posy
