#pragma once

#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/ui/widget.h"

#include <vector>

namespace posy {

/// A row of cells, its children, that set a price against what the player holds. A tap on one explains its item.
///
/// Layout: `{ "shortage": the colour of a count that falls short }`.
class FlowerNeeds : public Widget {
public:
    void Configure(const Fields& settings) override { settings("shortage", m_sShortageColor); }
    void SetNeeds(std::vector<FlowerNeed> needs);

    /// The "+" of something that is missing.
    Signal<FlowerNeed> addClicked;

private:
    void Bind() override;
    void Fill(Object& cell, const FlowerNeed& need) const;

    std::vector<FlowerNeed> m_needs;
    std::string m_sShortageColor;
};

} // namespace posy
