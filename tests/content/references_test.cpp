// Whatever a table names exists, and so does every row that the code names.
#include "content/tables.h"
#include "runtime/core/resources.h"
#include "runtime/render/sprite.h"
#include "support/device_test.h"

#include <climits>
#include <set>

namespace posy::content {
namespace {

using Content = DeviceTest;

// One kind of reference between tables: the ids read from `columns` of `table` must each be the id
// of a row of `target`. Columns that share a target and a way of reading share an entry, so a
// table such as GeneLab or TaskConfig appears several times.
struct Link {
    std::string table;
    std::vector<std::string> columns;
    std::string target;
    // A pointer to the `Row` method that takes the ids out of a cell. An entry that gives none
    // reads with `Row::Heads`; the entries ending in `&Row::Numbers` have every number of the cell
    // looked up as an id.
    Ints (Row::*ids)(const std::string&) const = &Row::Heads;
};

TEST_F(Content, EveryIdInATableHasItsRow) {
    const Link links[] = {
        {"Cultivation", {"FlowerId"}, "GeneLab"},
        {"Exploreseed", {"FlowerID"}, "GeneLab"},
        {"GeneLab", {"FlowerId", "UnlockItem1", "UnlockItem2", "UnlockItem3"}, "ItemConfig"},
        {"GeneLab", {"UnlockNeedSeed"}, "GeneLab"},
        {"LandLvUp", {"AdditionalConditions"}, "TaskConfig"},
        {"NPCData", {"FlowerShopOrderDialog"}, "Language"},
        {"NPCData", {"ID"}, "NPCintr"},
        {"PetExplore", {"RewardVase"}, "Vase"},
        {"PetExplore", {"RewardItem"}, "ItemConfig"},
        {"PlayerLvUp", {"RewardItem"}, "ItemConfig"},
        {"PlotData", {"TaskID"}, "TaskConfig"},
        {"PlotData", {"SenceID"}, "PlotSence"},
        {"PlotDialog", {"NPC1", "NPC2"}, "NPCData"},
        {"PlotDialog", {"ConversationID"}, "PlotConversation"},
        {"PlotSence", {"TalkID"}, "PlotDialog"},
        {"ShopGroup", {"GoodsId"}, "ItemConfig"},
        {"SprogGuide", {"NextStepId"}, "SprogGuide"},
        {"SystemOpen", {"UnlockTaskId"}, "TaskConfig"},
        {"TaskConfig", {"NeedTaskIdStr"}, "TaskConfig", &Row::Numbers},
        {"TaskConfig", {"TakePlotID", "SubmitPlotId", "TakePlayPlotId"}, "PlotData"},
        {"TaskConfig", {"PlantTargetStr", "UnlockFlowerIdsStr"}, "GeneLab", &Row::Numbers},
        {"TaskConfig", {"FlowerLvUpStr"}, "GeneLab"},
        {"TaskConfig",
         {"NeedItemStr", "RewardItemsStr", "VideoRewardItemsStr", "GroupReawrdItemsStr1", "GroupReawrdItemsStr2"},
         "ItemConfig"},
        {"TreasureBox", {"Reward"}, "ItemConfig"},
        {"Vase", {"FlowerIds1", "FlowerIds2", "FlowerIds3"}, "GeneLab", &Row::Numbers},
        {"VaseGoods", {"VaseId"}, "Vase"},
    };
    for (const Link& link : links) {
        for (const Row& row : Table(link.table)) {
            for (const std::string& column : link.columns) {
                // A cell that yields no id runs this loop zero times and so passes.
                for (const int id : (row.*link.ids)(column)) {
                    row.Expect(HasRow(link.target, id), column, "it names a row of " + link.target);
                    // For any target but ItemConfig the first half is true and the id is not
                    // looked at. For ItemConfig 10004 fails and 10005 passes, although the rows
                    // 10000 to 10004 exist, as the next test demands.
                    row.Expect(link.target != "ItemConfig" || id > 10004, column, "a currency is no listed item");
                }
            }
        }
    }
}

// Covers the other direction: ids that are written in code, where no table cell leads to them.
TEST_F(Content, TheRowsThatTheCodeNamesExist) {
    struct Range {
        std::string table;
        int first, last;
    };
    // Both ends count. A single row has the same number twice, and 16001 to 16050 asks LandLvUp
    // for 50 rows.
    const Range ranges[] = {
        {"ItemConfig", 10000, 10004},   {"ItemConfig", 10100, 10100}, {"ItemConfig", 10200, 10203},
        {"ItemConfig", 10214, 10214},   {"GeneLab", 13002, 13002},    {"LandLvUp", 16001, 16050},
        {"Flowerpot", 1001, 1006},      {"TreasureBox", 1001, 1003},  {"Vase", 10401, 10405},
        {"VaseGoods", 14000, 14000},    {"ShopConfig", 1001, 1003},   {"NPCData", 21004, 21004},
        {"PlotData", 3001001, 3001001}, {"TaskGuide", 1001, 1015},    {"Exploreseed", 22001, 22016},
        {"PlayerLvUp", 1, 30},          {"SprogGuide", 10205, 10205}, {"SprogGuide", 99999, 99999},
        {"SprogGuide", 10301, 10301},   {"SprogGuide", 11201, 11201}, {"SprogGuide", 11501, 11501},
    };
    for (const auto& [table, first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            EXPECT_TRUE(HasRow(table, id)) << table << " has no row " << id;
    }
    // This row is looked up by its level and not by its id, so the count is checked: neither no
    // row nor two may match.
    EXPECT_EQ(Where("TreviFountain", "BuildLv", 1).size(), 1u);
}

TEST_F(Content, IdsAreUniqueListsAreWholeAndNothingIsNegative) {
    // Matched against the column's name, anywhere in it: these columns may hold numbers below 0.
    const auto maySink = ::testing::ContainsRegex("Pos|Offset|Rota");
    // The whole cell must consist of brackets, digits, commas, semicolons and hyphens; the `]`
    // comes first in the set because only there does it stand for itself. "10001,-5" is a list,
    // "icon_1" is not.
    const auto isList = ::testing::MatchesRegex(R"([][0-9,;-]+)");
    // A table that failed to appear would simply not be walked below, and everything would pass.
    // Adding or removing a table means changing this count.
    ASSERT_EQ(TableNames().size(), 35u);
    for (const std::string& table : TableNames()) {
        std::set<int> ids;
        for (const Row& row : Table(table)) {
            const std::string idColumn = row.Columns().front();
            // `insert` reports false for an id that is already in the set. The set is made anew
            // for each table, so two tables may use the same number.
            row.Expect(ids.insert(row.Id()).second, idColumn, "an id is used once");
            // The first row is the yardstick for the rest of its table.
            row.Expect(row.Columns() == Table(table).front().Columns(), idColumn, "every row has every column");
            for (const std::string& column : row.Columns()) {
                // Text that is no plain list is passed over, since a hyphen in a name or a
                // sentence is no minus sign.
                if (row.IsText(column) && !::testing::Value(row.Text(column), isList))
                    continue;
                for (const int number : row.Numbers(column))
                    row.Expect(number >= 0 || ::testing::Value(column, maySink), column, "it is not negative");
            }
        }
    }
}

TEST_F(Content, EveryTimeIsInItsUnit) {
    struct Time {
        std::string table, column;
        // `INT_MAX` as `most` means that there is no upper limit, and it also selects the failure
        // message for milliseconds.
        int least, most; ///< Of a time that is not 0.
    };
    // Milliseconds, but for the pace of energy and the length of a trip, which are seconds. The growing and making
    // times are checked with their rows.
    const Time times[] = {
        {"TaskConfig", "CD", 1000, INT_MAX},
        {"SprogGuide", "DelayToNext", 100, INT_MAX},
        {"SprogGuide", "RetentionTime", 1000, INT_MAX},
        {"PlayerLvUp", "EnergyAddDisTime", 1, 3600},
        {"Exploreseed", "ExploreTime", 1, 24 * 3600},
    };
    for (const auto& [table, column, least, most] : times) {
        for (const Row& row : Table(table)) {
            const int time = row.Int(column);
            // The limits are set to catch a value in the wrong unit: a CD of 5 fails and 5000
            // passes, while an ExploreTime of 3600 passes and 3600000 is above 86400 and fails.
            row.Expect(time == 0 || (least <= time && time <= most), column,
                       most == INT_MAX ? "it is in milliseconds" : "it is in seconds");
        }
    }
}

TEST_F(Content, EveryPictureInATableIsBaked) {
    // Maps each table to those of its columns that hold picture names.
    const NameMap<std::vector<std::string>> pictures{
        {"GeneLab", {"Icon", "Pic", "SeedingIcon", "PlantImg1", "PlantImg2", "PlantImg3"}},
        {"HeadFrame", {"texture"}},
        {"HeadKuang", {"texture"}},
        {"ItemConfig", {"IconSmall"}},
        {"NPCData",
         {"FlowerOrder", "FlowerShopOrder", "FaceID", "Ordinary", "Surprised", "Angry", "Eyeclosed", "Excited",
          "Lovely"}},
        {"PlotSence", {"BackgroundPic"}},
        {"Recharge", {"IconPath"}},
        {"SystemOpen", {"OpenIcon", "TipIcon"}},
        {"TaskConfig", {"FrameImg"}},
        {"Vase", {"VasePic"}},
        {"VaseGoods", {"FlowerPic1", "FlowerPic2", "FlowerPic3"}},
    };
    for (const auto& [table, columns] : pictures) {
        for (const Row& row : Table(table)) {
            // The word "null" in a cell stands for no picture and is accepted; any other text has
            // to be found among the sprites.
            for (const std::string& column : columns)
                row.Expect(row.Text(column) == "null" || Sprites::Inst().Find(row.Text(column)), column,
                           "it names a picture");
        }
    }
}

TEST_F(Content, EverySoundFigureAndTemplateInATableExists) {
    for (const Row& sound : Table("Sound"))
        sound.Expect(exists(InstalledAssets() / (sound.Text("SoundPath") + ".ogg")), "SoundPath", "it names a sound");
    // Only customers who place vase orders need a figure here; other rows of NPCData are not
    // looked at.
    for (const Row& customer : Where("NPCData", "IsVaseOrderNpc", 1))
        customer.Expect(Resources::Inst().Exists("Skeletons/" + customer.Text("SkeletonRes")), "SkeletonRes",
                        "it names a figure");

    // Filled from ResourcesPath and emptied by PoolObjects, so that the two tables are compared in
    // both directions.
    std::set<std::string> keys;
    for (const Row& resource : Table("ResourcesPath")) {
        resource.Expect(Resources::Inst().Exists(resource.Text("ResourcePath")), "ResourcePath", "it names a template");
        keys.insert(resource.Text("ResourceKeyName"));
    }
    for (const Row& pooled : Table("PoolObjects")) {
        const int set = pooled.Int("AddType");
        // `erase` returns 1 only the first time, so this fails both for a key that ResourcesPath
        // lacks and for a key that is pooled twice.
        pooled.Expect(keys.erase(pooled.Text("KeyName")) == 1, "KeyName", "it is a key of ResourcesPath");
        pooled.Expect(set != 3, "AddType", "there is no flower-shop scene");
        pooled.Expect(set == 0 || pooled.Text("KeyName") != "LandRoadNpcTemplate", "AddType",
                      "customers outlast scenes");
    }
    // Whatever is left was listed in ResourcesPath but never pooled.
    EXPECT_THAT(keys, ::testing::IsEmpty()) << "These keys are not in PoolObjects";
}

TEST_F(Content, EveryAttributionEventHasATokenOfItsOwn) {
    std::set<std::string> tokens;
    // `Has` comes first, so an event without a token fails there and puts nothing into the set.
    for (const Row& event : Table("AdjustData"))
        event.Expect(event.Has("Token") && tokens.insert(event.Text("Token")).second, "Token", "it is used once");
}

} // namespace
} // namespace posy::content
