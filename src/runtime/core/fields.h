#pragma once

#include "runtime/core/geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace posy {

using Json = nlohmann::ordered_json;

/// A mistake in our own assets. The message names the file, the row or object, and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An asset's file that could not be opened, in the system's own words unless it is missing: with no descriptor free,
/// a file that is there is no missing file.
AssetError CannotOpen(std::string_view file, int systemError);

/// The keys of one JSON object, a table row or a component's settings, read into variables:
///
///     row("Id", Id)("Name", Name);
///
/// An absent key leaves its variable alone. A wrong type, or a key that nothing asked for, is an `AssetError`.
class Fields {
public:
    using Reader = std::function<void(const Fields&)>;

    /// Hands `object` to `read`, then checks that it left no key unread. `where` begins every error message.
    static void Read(const Json& object, std::string where, const Reader& read);

    template <class T> const Fields& operator()(std::string_view key, T& value) const {
        if (const Json* json = Raw(key); json && !Convert(*json, value))
            Fail(key, "has the wrong type");
        return *this;
    }

    template <class T> T Get(std::string_view key, T fallback = {}) const {
        (*this)(key, fallback);
        return fallback;
    }

    template <class T> T Need(std::string_view key) const {
        if (!Raw(key))
            Fail(key, "is missing");
        return Get<T>(key);
    }

    /// Reads a word that stands for one of a few values.
    template <class T>
    const Fields& Choose(std::string_view key, T& value,
                         std::initializer_list<std::pair<std::string_view, T>> choices) const {
        if (!Raw(key))
            return *this;
        const auto word = Get<std::string>(key);
        for (const auto& choice : choices) {
            if (choice.first == word) {
                value = choice.second;
                return *this;
            }
        }
        Fail(key, "cannot be \"" + word + "\"");
    }

    /// Reads each object of the list under `key`.
    void Each(std::string_view key, const Reader& read) const;
    /// Reads each object of the name-to-object map under `key`.
    void EachNamed(std::string_view key, const std::function<void(const std::string&, const Fields&)>& read) const;
    std::vector<std::string> Keys() const;

    /// The value as it stands, or null. Either way the key counts as read.
    const Json* Raw(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const;

private:
    Fields(const Json& object, std::string where);

    static bool Convert(const Json& json, bool& value);
    static bool Convert(const Json& json, int& value);
    static bool Convert(const Json& json, float& value);
    static bool Convert(const Json& json, std::string& value);
    static bool Convert(const Json& json, Vec2& value); ///< [x, y], or one number for both.
    static bool Convert(const Json& json, Color& value);
    static bool ConvertEach(const Json& json, const std::function<bool(const Json&)>& convert);

    template <class T>
    requires std::is_enum_v<T>
    static bool Convert(const Json& json, T& value) {
        int number = 0;
        const bool isNumber = Convert(json, number);
        value = static_cast<T>(number);
        return isNumber;
    }

    template <class T> static bool Convert(const Json& json, std::vector<T>& values) {
        values.clear();
        return ConvertEach(json, [&](const Json& item) { return Convert(item, values.emplace_back()); });
    }

    const Json& m_object;
    std::string m_where;
    mutable std::vector<bool> m_read;
};

} // namespace posy
