#pragma once

#include "runtime/core/context.h"
#include "runtime/core/fields.h"
#include "runtime/core/strings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace posy {

/// The folder of baked assets that belongs to the running executable.
std::filesystem::path InstalledAssets();

/// Reads the JSON assets by resource path: "Config/Vase" is Config/Vase.json in the context's asset folder.
class Resources : public Singleton<Resources> {
public:
    Resources() : m_assets(Context::Env().assets) {}
    /// In another folder, also outside any context.
    explicit Resources(std::filesystem::path assets) : m_assets(std::move(assets)) {}

    bool Exists(std::string_view path) const;
    /// Throws `AssetError` when the file is missing or is not JSON.
    Json Load(std::string_view path) const;
    /// Reads a file that holds one object.
    void ReadObject(std::string_view path, const Fields::Reader& read) const;
    /// Reads a file that holds a list of objects.
    void ReadRows(std::string_view path, const Fields::Reader& read) const;

    /// Puts `json` in the place of a file, for tests.
    void Override(std::string path, std::string json) { m_overrides[std::move(path)] = std::move(json); }

private:
    std::filesystem::path FileOf(std::string_view path) const;

    std::filesystem::path m_assets;
    NameMap<std::string> m_overrides;
};

/// Every asset of one kind, read on first use through `T::Read(const Fields&)` and then shared. A kind that is put
/// together from several files has `T::Load(path)` instead.
template <class T> class AssetCache : public Singleton<AssetCache<T>> {
public:
    const T& Get(std::string_view path) {
        auto found = m_assets.find(path);
        if (found == m_assets.end()) {
            T asset;
            if constexpr (requires { asset.Load(path); })
                asset.Load(path);
            else
                Resources::Inst().ReadObject(path, [&](const Fields& fields) { asset.Read(fields); });
            found = m_assets.emplace(path, std::move(asset)).first;
        }
        return found->second;
    }

private:
    NameMap<T> m_assets;
};

} // namespace posy
