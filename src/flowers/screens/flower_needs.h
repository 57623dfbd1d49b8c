#pragma once

#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/ui/widget.h"

#include <vector>

namespace posy {

/// A row of cells that set a price against what the player holds, in their order; a cell beyond the price stays in
/// its place, empty. A tap on a filled one explains its item.
///
/// Layout: `{ "cells": the name of those children before their number, "shortage": the colour of a count that falls
/// short }`.
class FlowerNeeds : public Widget {
public:
    void Configure(const Fields& settings) override { settings("cells", m_sCellName)("shortage", m_sShortageColor); }
    void SetNeeds(std::vector<FlowerNeed> needs);

    /// The "+" of something that is missing.
    Signal<FlowerNeed> addClicked;

private:
    void Bind() override;
    /// Counted from 0; null past the last.
    Object* Cell(int index) const;
    /// Null for an empty cell: it takes no tap, and one that reaches it anyway does nothing.
    const FlowerNeed* NeedAt(int index) const;
    void Fill(Object& cell, const FlowerNeed& need) const;
    static void Empty(Object& cell);
    /// Whether a tap on the cell explains its item.
    static void SetExplains(Object& cell, bool explains);

    std::vector<FlowerNeed> m_needs;
    std::string m_sCellName;
    std::string m_sShortageColor;
};

} // namespace posy
