#pragma once

#include "framework/ui/standard_form.h"
#include "runtime/anim/tween.h"

namespace posy {

/// The topics of the guide book: trips, greenhouse, planting, orders, bouquets and the lab.
enum class GameDescType { TanSuo = 1, PeiYu, ZhongZhi, DingDan, ChaHua, ShiYanShi, Max };

/// The guide book: one illustrated page to a topic. Its parameter is the topic to open at.
class GameAllDescForm : public StandardForm {
public:
    GameAllDescForm() : StandardForm(FormNames::FormName_GameAllDescForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;

    void ChangePage(int topic);
    void ShowOnlyPage(int topic, float alpha) const;
    void RefreshTopicButtons() const;
    void RefreshPageButtons() const;
    Object& Page(int topic) const;

    int m_nShowTopic = 1;
    Tween m_pFadeSeq;
};

} // namespace posy
