/*
 * Gives each feature a fixed number. SystemOpenMgr builds save keys and the pending list from it,
 * so renumbering an entry would hand its stored opening to another feature.
 */
#pragma once

namespace posy {

/// The features of the game. The numbers are in tables and saves.
enum class SystemTypeEnum {
    // The value a SystemOpenData row has until it is read.
    None = 0,
    PlayerInfo = 1,
    GameMenu = 2,
    GameStrategy = 3,
    GameSet = 4,
    GameAd = 5,
    GameEmail = 6,
    GameVIP = 7,
    GameRecharge = 8,
    MainTask = 101,
    LandSystem = 102,
    PlantSystem = 103,
    BrachTask = 104,
    FlowerOrder = 105,
    MarketOrder = 106,
    Laboratory = 107,
    Cultivate = 108,
    VaseGood = 109,
    WareHouse = 110,
    WareHouseSellSystem = 111,
    PetExplore = 112,
    CultivateManual = 113,
    BaseShop = 114,
    WanliWell = 115,
    XuYuanChiShop = 116,
    GoldShop = 117,
    EnergyShop = 118,
    DailyTask = 119,
    Develop = 120,
    Synthesis = 121,
    TimeTask = 122,
};

} // namespace posy
