#pragma once

#include "runtime/scene/object.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace posy {

/// A command that cannot be carried out, or an expectation that does not hold.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Among { All, Shown };

/// The objects at and below `top`, parents first.
std::vector<Object*> Descendants(Object& top, Among among = Among::All);

/// The objects whose path ends in `path`: the shown ones if there are any, else the hidden ones.
std::vector<Object*> Matches(std::string_view path);
/// The one match, or a `PlayFailure`.
Object& Locate(std::string_view path);
/// The one shown match, or null.
Object* FindShown(std::string_view path);

} // namespace posy
