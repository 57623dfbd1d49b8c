#pragma once

#include "runtime/core/context.h"
#include "runtime/core/fields.h"
#include "runtime/core/strings.h"
#include "runtime/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// Builds objects from the layout files. docs/layouts.md describes their format.
class Layouts : public Singleton<Layouts> {
public:
    using AddComponent = Component& (*)(Object&);

    /// Lets layouts name these components by their class names.
    template <class... T> void Register() { (RegisterAs<T>(TypeName<T>()), ...); }
    template <class T> void RegisterAs(std::string_view name) {
        m_components.emplace(name, [](Object& object) -> Component& { return object.Add<T>(); });
    }

    /// A new tree that is not yet part of the scene.
    std::unique_ptr<Object> Build(std::string_view path);

    /// Which text of a pair such as ["Watch", "观看"] is shown from now on.
    void SetLanguageIndex(std::size_t index) { m_languageIndex = index; }
    /// Reads a setting that is a text or a pair of texts: one text, or the pair.
    std::vector<std::string> ReadTranslations(const Fields& settings, std::string_view key) const;
    /// The one text, or that of the pair in the language shown now.
    const std::string& InLanguage(const std::vector<std::string>& translations) const;
    /// Reads a setting that is a text or a pair of texts, in the language shown now.
    std::string Localized(const Fields& settings, std::string_view key) const {
        return InLanguage(ReadTranslations(settings, key));
    }

private:
    NameMap<AddComponent> m_components;
    NameMap<std::shared_ptr<const Json>> m_templates;
    std::size_t m_languageIndex = 0;
};

/// Builds the template at a resource path as the last child of `parent`.
inline Object& Instantiate(std::string_view path, Object& parent) {
    return parent.Adopt(Layouts::Inst().Build(path));
}

} // namespace posy
