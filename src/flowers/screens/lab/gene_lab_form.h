#pragma once

#include "framework/ui/form_names.h"
#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

namespace posy {

struct FlowerNeed;
struct GeneData;

/// A flower on the lab's shelf.
class GeneLabUnlockSeedTemplate : public Widget {
public:
    void InitData(int flowerId, bool isSelected, Action onClick);

private:
    void Bind() override;

    Action m_onClick;
};

/// Unlocks new flowers, for gold, seedlings and items.
class GeneLabForm : public StandardForm {
public:
    GeneLabForm() : StandardForm(FormNames::FormName_GeneLabForm) {}

private:
    void Bind() override;
    void RefreshUIShow() override;

    /// Shows the flower at a place on the shelf, or the last one if the shelf is shorter.
    void Select(std::size_t index);
    void ShowDetail(const GeneData& flower) const;
    bool IsGoldShort() const;
    void Unlock();
    void LeadToSourceOf(const FlowerNeed& need);

    PooledList<GeneLabUnlockSeedTemplate> m_pUnlockSeedArr;
    std::size_t m_nSelShowSeedIndex = 0;
    int m_nSelShowSeedId = 0; ///< 0 for none.
};

} // namespace posy
