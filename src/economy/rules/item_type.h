#pragma once

namespace posy {

/// The kind of an item.
enum class ItemTypeEnum {
    None = 0,
    Gold = 2,
    Gem = 3,
    Energy = 4,
    Heart = 5,
    Exp = 6,
    FuncType = 100,
    NormalType = 101, ///< Props.
    FlowerType = 102,
    VaseGoodType = 103,
    VaseType = 104,
};

} // namespace posy
