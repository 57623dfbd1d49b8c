/*
 * Checks ClearingRise, which finds how far a panel must move up or down so that each rectangle
 * near it is either wholly covered or left clear by a margin, and returns 0 when no move is needed
 * or none will do.
 */
#include "framework/ui/clearance.h"

#include <gtest/gtest.h>

#include <vector>

namespace posy {
namespace {

/// A panel of 100 by 200 that may move 100 either way, among others that it must cover wholly or leave 10 clear.
TEST(Clearance, APanelMovesTheLeastWaySoThatItCoversWhatItReachesWhollyOrLeavesItClear) {
    const Rect panel{{0, 0}, {100, 200}};
    const Rect acrossItsFoot{{20, -20}, {80, 20}};
    const Rect overItsCorner{{80, -20}, {140, 20}};
    struct Case {
        const char* what;
        std::vector<Rect> others;
        float rise;
    };
    // Covering the first rectangle takes the foot from 0 to -20, a move of 20, while clearing it
    // takes 20 + 10 = 30, so down wins. The corner one reaches to x = 140, past the panel's 100,
    // so it can only be cleared. A gap of exactly 10 counts as clear.
    const Case cases[] = {
        {"nothing beside it", {}, 0},
        {"one far to the right", {{{200, -20}, {260, 20}}}, 0},
        {"one wholly under it", {{{20, 50}, {80, 100}}}, 0},
        {"one just clear below it", {{{20, -40}, {80, -10}}}, 0},
        {"one across its foot: it goes down over it", {acrossItsFoot}, -20},
        {"one that it only partly spans across: it goes up clear of it", {overItsCorner}, 30},
        {"one across its foot, and one below that which going down would cut: it goes up",
         {acrossItsFoot, {{20, -40}, {80, -25}}},
         30},
        {"one over the corner of its foot and one over the corner of its head: it stays, as no move will do",
         {overItsCorner, {{80, 180}, {140, 220}}},
         0},
    };
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(ClearingRise(panel, each.others, 10, -100, 100), each.rise) << each.what;
    // Both answers, -20 and 30, lie outside the range of -10 to 10, so the panel stays.
    EXPECT_FLOAT_EQ(ClearingRise(panel, {{acrossItsFoot}}, 10, -10, 10), 0) << "with no room to move";
}

} // namespace
} // namespace posy
