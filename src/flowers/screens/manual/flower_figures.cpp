/*
 * Writes a flower's growing figures into two tab pages, driven by one table that names the page,
 * the text object and the CultivateDate field of each figure. ShowFigures compares the rows of two
 * star levels and adds the gain to the base figure where there is one. ShowTab then switches
 * between the pages without recomputing anything.
 */
#include "flowers/screens/manual/flower_figures.h"

#include "flowers/rules/cultivate_config_mgr.h"

namespace posy {
namespace {

struct Figure {
    const char* page;
    const char* name; ///< What follows "Text" and "ImgUpTag" in the names of its objects.
    // A pointer to member, so one loop can read the same field from both the base row and the
    // current row.
    int CultivateDate::*value;
    bool isTime; ///< Less is better.
};

constexpr Figure kFigures[] = {
    {"PlantInfo", "GrowthTime", &CultivateDate::GrowthSecTime, true},
    {"PlantInfo", "HavestTimes", &CultivateDate::HarvestTimes, false},
    {"PlantInfo", "SingleOutput", &CultivateDate::HarvestNum, false},
    {"PlantInfo", "SingleExp", &CultivateDate::DropExp1, false},
    {"SeedlingInfo", "CultivateTime", &CultivateDate::CultivateSecTime, true},
    {"SeedlingInfo", "CultivateNum", &CultivateDate::CultivateMaxNum, false},
    {"SeedlingInfo", "CultivateExp", &CultivateDate::DropExp2, false},
};

// Minutes and seconds without padding: 125 gives 2'5". Zero and below are shown as less than a
// second.
std::string TimeText(int seconds) {
    return seconds <= 0 ? "< 0'1\"" : fmt::format("{}'{}\"", seconds / 60, seconds % 60);
}

std::string GainText(int gain, bool isTime) {
    return isTime ? fmt::format("<color=#E0282D>(-{})</color>", TimeText(gain))
                  : fmt::format("<color=#1CBF0A> (+{})</color>", gain);
}

} // namespace

void FlowerFigures::Bind() {
    OnClick("BtnTypePlant", [this] { ShowTab(true); });
    OnClick("BtnTypeCultivate", [this] { ShowTab(false); });
}

// Both levels must have a row for this flower, as the results are dereferenced unchecked.
void FlowerFigures::ShowFigures(int flowerId, int baseLv, int starLv) const {
    const CultivateDate& base = *CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, baseLv);
    const CultivateDate& now = *CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, starLv);
    for (const auto& [page, name, value, isTime] : kFigures) {
        // Turned round for times, so that a positive gain is an improvement in either case. A
        // growth time of 300 at the base and 240 now gains 60, and reads 5'0" followed by (-1'0").
        const int gain = isTime ? base.*value - now.*value : now.*value - base.*value;
        const std::string text = isTime ? TimeText(base.*value) : std::to_string(base.*value);
        SetText(fmt::format("{}/Text{}", page, name), gain > 0 ? text + GainText(gain, isTime) : text);
        SetShown(fmt::format("{}/ImgUpTag{}", page, name), gain > 0);
    }
    // Leaves exactly one page showing, whichever tab was open for the flower before.
    ShowTab(false);
}

void FlowerFigures::ShowTab(bool isPlot) const {
    const auto setChosen = [this](const std::string& tab, const char* page, bool chosen) {
        SetButtonEnabled(tab, !chosen);
        SetShown(tab + "/ImgSelected", chosen);
        SetShown(page, chosen);
    };
    setChosen("BtnTypePlant", "PlantInfo", isPlot);
    setChosen("BtnTypeCultivate", "SeedlingInfo", !isPlot);
}

} // namespace posy
