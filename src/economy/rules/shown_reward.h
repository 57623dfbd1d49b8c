#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace posy {

/// What the reward popup shows, as `UIMgr::ShowGetRewardForm` wrote it.
struct ShownReward {
    struct Entry {
        int id = 0; ///< An item, currencies included; for seedlings, their flower.
        int count = 0;
        bool isSeedling = false;
    };

    /// Empty, with a warning, for a parameter that makes no sense.
    static std::optional<ShownReward> Parse(std::string_view parameter);
    /// Pays all of it once more, without refreshing the HUD.
    void GrantAgain() const;

    std::vector<Entry> wealth; ///< Diamonds, gold and experience, as far as there are any.
    std::vector<Entry> items;
    bool offersDouble = false;
};

} // namespace posy
