/*
 * Names the sounds that code can ask for, with numbers that link them to rows of the sound table.
 * SoundMgr stores clips under these numbers and AudioManager casts a SoundType to int to find one,
 * so a number changed here must change in the table too. Gaps between the groups leave room to add
 * a sound without shifting others.
 */
#pragma once

namespace posy {

/// Each number is the `groupID` of a row of "Config/Sound".
enum class SoundType {
    // MusicManager holds this while no theme is chosen; it equals no real theme, so the next
    // choice starts.
    None = -1,

    // Music themes.
    bgm_exploreTheme = 0,
    bgm_flowerShopTheme = 1,
    bgm_mapTheme = 2,
    bgm_startTheme = 3,

    // Interface effects.
    baoxiang_open = 100,
    book_fanye = 101,
    button_dianji = 102,
    buy = 103,
    car_move = 104,
    dianji_cuowu = 105,
    gold_add_more = 106,
    gold_add_one = 107,
    item_feiru_more = 108,
    item_feiru_one = 109,
    jiasu_jiesuo = 110,
    kapian_Flip = 111,
    level_up = 112,
    map_open = 113,
    shouhuo = 114,
    tankuang_pop = 115,
    zhangpeng_drop = 116,
    PropBuySuc = 117,
    SystemOpen = 118,
    StarUp = 119,
    ADBtnClick = 120,
    StarUp1 = 121,
    StoreBuy = 122,

    // Gameplay actions.
    action_addFeiLiao = 500,
    action_addSand = 501,
    action_addShaChong = 502,
    action_plant = 503,
    action_plantDrop = 504,
    action_uproot_plant = 505,
    action_water = 506,
    tips_qipao = 507,
    Pet = 508,
    CultivateGetSeedling = 509,
    CultivatePenUnlock = 510,
    CutivatePlant = 511,
    MarketCarSubmit = 512,
    FlowerUnlock = 513,
    PlantHarvest = 514,
    WanWellGet = 515,

    // Voices.
    boy_tanxi = 600,
    boy_yeah = 601,
    girl_tanxi = 602,
    girl_yeah = 603,
    Item_sheer = 604,

    // Effect accents.
    Levelup_wings = 700,
    Reward_ShowUp = 701,
    Item_add_lizi = 702,
    Lab_unlock = 703,
    Systemopen_Reward = 704,
    SprogGuide = 705,
};

} // namespace posy
