#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class TaskCenterContent;

/// The daily tasks and the milestones, under a tab each. After a claim it makes way for the reward and comes back.
///
/// Its parameter is the tab (2 for the milestones), "_", and 1 to keep the lists where they were scrolled to.
class TaskCenterForm : public StandardForm {
public:
    TaskCenterForm() : StandardForm(FormNames::FormName_TaskCenterForm, {.backKey = false}) {}

private:
    enum Tab { Daily = 1, Develop = 2 };

    void Bind() override;
    void BindTab(Tab tab);
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void RefreshRedDots(Tab tab) const;
    TaskCenterContent& ContentOf(Tab tab) const;
    /// `kind` is "Btn" for the tab's button, "Img" for its selected look.
    Object& TabPart(std::string_view kind, Tab tab) const;

    Tab m_nShowType = Daily;
};

} // namespace posy
