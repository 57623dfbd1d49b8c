/*
 * Turns a resource path into parsed JSON. A text stored as an override for the path wins over the
 * file under the asset folder, and Load serves both readers, which hand the data on with the
 * file's name, and for a list the row counted from 1.
 */
#include "runtime/core/resources.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace posy {
namespace {

std::string ReadFile(const std::filesystem::path& found, std::string_view path) {
    // Cleared first, so that a value left by an earlier call is not reported as the cause; ENOENT
    // stands in when the failed open sets none.
    errno = 0;
    const std::ifstream file(found);
    if (!file)
        throw CannotOpen(fmt::format("{}.json", path), errno != 0 ? errno : ENOENT);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace

std::filesystem::path InstalledAssets() {
    // An executable at /opt/game/bin/run gives /opt/game/share/posy-lane, whatever the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "posy-lane";
}

std::filesystem::path Resources::FileOf(std::string_view path) const {
    return m_assets / fmt::format("{}.json", path);
}

bool Resources::Exists(std::string_view path) const {
    return m_overrides.contains(path) || std::filesystem::exists(FileOf(path));
}

Json Resources::Load(std::string_view path) const {
    try {
        const auto overridden = m_overrides.find(path);
        return Json::parse(overridden != m_overrides.end() ? overridden->second : ReadFile(FileOf(path), path));
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}.json: {}", path, error.what()));
    }
}

void Resources::ReadObject(std::string_view path, const Fields::Reader& read) const {
    Fields::Read(Load(path), fmt::format("{}.json", path), read);
}

void Resources::ReadRows(std::string_view path, const Fields::Reader& read) const {
    const Json rows = Load(path);
    if (!rows.is_array())
        throw AssetError(fmt::format("{}.json: expected a list of rows", path));
    for (std::size_t i = 0; i < rows.size(); ++i)
        Fields::Read(rows[i], fmt::format("{}.json, row {}", path, i + 1), read);
}

} // namespace posy
