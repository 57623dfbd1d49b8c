#pragma once

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/ui/form_mgr.h"
#include "support/rules_test.h"

#include <stdexcept>

namespace posy {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

inline const std::string kGoldKey = "DS_ItemHaveCount10000";
inline const std::string kDiamondKey = "DS_ItemHaveCount10001";
inline const std::string kEnergyKey = "DS_ItemHaveCount10002";

inline PlayerMgr& Player() {
    return PlayerMgr::Inst();
}

/// Stands in for a form: it writes down each request, and closes at once.
class FormSpy : public Tracked, public IDCBaseForm {
public:
    explicit FormSpy(std::string name) : m_name(std::move(name)) { FormMgr::Inst().AddForm(*this); }

    std::string_view GetFormName() const override { return m_name; }
    Object& GetFormObj() const override { throw std::logic_error("a spy has no object"); }
    void ShowForm(const std::string& paraStr) override {
        shown.push_back(paraStr);
        FormMgr::Inst().CloseSecondForm(m_name);
    }

    std::vector<std::string> shown;

private:
    std::string m_name;
};

/// Stands in for the HUD: it writes down each text that it is told to redraw.
class HudSpy : public Tracked {
public:
    HudSpy() {
        Player().wealthRefreshed.Add(*this,
                                     [this](ItemTypeEnum type) { drawn.push_back(Player().GetWealthText(type)); });
        Player().lvAndExpRefreshed.Add(*this, [this] { drawn.push_back(Player().GetExpText()); });
    }

    std::vector<std::string> drawn;
};

/// What one saved entry becomes at start-up.
struct LoadCase {
    const char* before;
    const char* after;
};

class EconomyTest : public RulesTest {
protected:
    void ExpectLoads(const std::string& key, std::initializer_list<LoadCase> cases) {
        for (const auto& [before, after] : cases) {
            SetEntry(key, before);
            Launch();
            EXPECT_EQ(Entry(key), after) << key << " was " << before;
            Quit();
        }
    }
};

} // namespace posy
