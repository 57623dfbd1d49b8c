#include "flowers/screens/manual/flower_figures.h"

#include "flowers/rules/cultivate_config_mgr.h"

namespace posy {
namespace {

struct Figure {
    const char* path;
    int CultivateDate::*value;
    bool isTime; ///< Less is better.
};

constexpr Figure kFigures[] = {
    {"PlantInfo/TextGrowthTime", &CultivateDate::GrowthSecTime, true},
    {"PlantInfo/TextHavestTimes", &CultivateDate::HarvestTimes, false},
    {"PlantInfo/TextSingleOutput", &CultivateDate::HarvestNum, false},
    {"PlantInfo/TextSingleExp", &CultivateDate::DropExp1, false},
    {"SeedlingInfo/TextCultivateTime", &CultivateDate::CultivateSecTime, true},
    {"SeedlingInfo/TextCultivateNum", &CultivateDate::CultivateMaxNum, false},
    {"SeedlingInfo/TextCultivateExp", &CultivateDate::DropExp2, false},
};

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

void FlowerFigures::ShowFigures(int flowerId, int baseLv, int starLv) const {
    const CultivateDate& base = *CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, baseLv);
    const CultivateDate& now = *CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, starLv);
    for (const auto& [path, value, isTime] : kFigures) {
        const int gain = isTime ? base.*value - now.*value : now.*value - base.*value;
        const std::string text = isTime ? TimeText(base.*value) : std::to_string(base.*value);
        SetText(path, gain > 0 ? text + GainText(gain, isTime) : text);
        Child(path).Child("ImgUpTag").SetActive(gain > 0);
    }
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
