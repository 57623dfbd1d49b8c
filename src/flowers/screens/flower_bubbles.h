#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/features/system_type.h"

#include <vector>

namespace posy {

/// A bubble over a building that shows some flowers in turn, and hides while there are none.
class FlowerBubble : public Widget {
protected:
    /// Hidden, whatever the flowers, while `feature` is closed. Each flower must be listed once.
    void ShowFlowers(SystemTypeEnum feature, std::vector<int> flowerIds);

private:
    virtual const std::string& IconOf(int flowerId) const = 0;
    void PopIn();
    void ShowIcon(int flowerId);
    void ShowNextIcon();

    std::vector<int> m_flowerIds;
    int m_nShowFlowerId = 0; ///< 0 until the bubble has popped in.
};

/// The flowers that the gene lab offers.
class GeneLabHaveUnlockSeedTip : public FlowerBubble {
    void Bind() override;
    const std::string& IconOf(int flowerId) const override;
};

/// The seedlings that wait in the greenhouse.
class CultivateCompTip : public FlowerBubble {
    void Bind() override;
    const std::string& IconOf(int flowerId) const override;
};

} // namespace posy
