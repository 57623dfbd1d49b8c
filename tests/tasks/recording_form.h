#pragma once

#include "framework/ui/form_mgr.h"
#include "runtime/scene/stage.h"

namespace posy {

/// A popup that writes down the parameter of each showing, and stays open until it is closed.
struct RecordingForm : Tracked, IDCBaseForm {
    explicit RecordingForm(std::string_view name) : name(name) { FormMgr::Inst().AddForm(this); }

    std::string_view GetFormName() const override { return name; }
    Object& GetFormObj() const override { return Stage::Inst().Root(); }
    void ShowForm(const std::string& paraStr) override {
        showings.push_back(paraStr);
        CallIfSet(onShow);
    }
    void Close() const { FormMgr::Inst().CloseSecondForm(name); }

    std::string_view name;
    std::vector<std::string> showings;
    Action onShow;
};

} // namespace posy
