#pragma once

#include "economy/rules/portrait_config.h"
#include "framework/ui/pooled_list.h"

namespace posy {

/// A picture, or a frame, to choose. Layout: the path of the image that shows it.
class PortraitCell : public Widget {
public:
    void Configure(const Fields& settings) override;
    void SetChoice(const HeadFrameData& choice, bool isChosen, Action onClick);

private:
    void Bind() override;

    std::string m_sImagePath;
    Action fucClickCall;
};

/// The pictures, or the frames, nine to a page. Layout: the pool key of its cells.
class PortraitGrid : public Widget {
public:
    void Configure(const Fields& settings) override;
    /// Lays the choices out, and turns to the first page.
    void ShowChoices(const std::vector<HeadFrameData>& choices, int chosenId);

    Signal<const HeadFrameData&> chosen;

private:
    void FillCells(int chosenId);

    std::string m_sCellKey;
    PooledList<PortraitCell> m_cells;
    std::vector<HeadFrameData> m_choices;
};

} // namespace posy
