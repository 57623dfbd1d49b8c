#pragma once

#include <string_view>

namespace posy {

/// The name of a class as it is written in layouts and errors: "GoldShopForm".
template <class T> constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace posy
