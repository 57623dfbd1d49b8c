#include "runtime/host/desktop_language.h"

#include <cstdlib>
#include <string_view>

namespace posy {

/// As gettext reads the settings: the first that is set of LC_ALL, LC_MESSAGES and LANG, and before it the first of
/// the list in LANGUAGE, unless that locale is C.
std::string SystemLanguage() {
    std::string locale = "C";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    const char* languages = std::getenv("LANGUAGE");
    if (languages && *languages && locale != "C" && locale != "POSIX")
        locale = std::string_view(languages).substr(0, std::string_view(languages).find(':'));
    return locale.substr(0, locale.find_first_of("_.@"));
}

} // namespace posy
