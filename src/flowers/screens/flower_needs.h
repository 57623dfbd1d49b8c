#pragma once

#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/ui/widget.h"

#include <vector>

namespace posy {

/// A centred row of cells that set a price against what the player holds. A tap on one explains its item.
///
/// Layout: `{ "cells": the name of those children before their number, "pitch", "shortage": the colour of a count that
/// falls short }`.
class FlowerNeeds : public Widget {
public:
    void Configure(const Fields& settings) override {
        settings("cells", m_sCellName)("pitch", m_fPitch)("shortage", m_sShortageColor);
    }
    void SetNeeds(std::vector<FlowerNeed> needs);
    /// Every cell, with nothing in it: the row of a price that is yet to come.
    void ShowEmptyCells();

    /// The "+" of something that is missing.
    Signal<FlowerNeed> addClicked;

private:
    void Bind() override;
    /// Counted from 0; null past the last.
    Object* Cell(int index) const;
    /// Shows the first `shownCells`, centred, and fills those that have a need.
    void LayOut(int shownCells) const;
    void Fill(Object& cell, const FlowerNeed& need) const;
    static void Empty(Object& cell);

    std::vector<FlowerNeed> m_needs;
    std::string m_sCellName;
    float m_fPitch = 0;
    std::string m_sShortageColor;
};

} // namespace posy
