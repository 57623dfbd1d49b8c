/*
 * Reads a folder of the project into memory as texts keyed by relative path, then runs a regular
 * expression over such texts line by line. An empty file keeps its entry, with an empty text.
 */
#include "content/sources.h"

#include "content/tables.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace posy::content {

NameMap<std::string> FilesIn(std::string_view folder) {
    NameMap<std::string> files;
    const std::filesystem::path top = ProjectFolder() / folder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(top)) {
        if (file.is_regular_file())
            files[file.path().lexically_relative(top)] =
                (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    }
    return files;
}

NameMap<std::string> Search(const NameMap<std::string>& files, std::string_view hint, const std::string& pattern) {
    NameMap<std::string> found;
    const std::regex expression(pattern);
    for (const auto& [path, text] : files) {
        for (const std::string_view line : Split(text, '\n')) {
            if (line.find(hint) == std::string_view::npos)
                continue;
            // A line can hold several matches, so all are walked. `emplace` leaves an existing
            // entry alone, so a name found in two files keeps the path met first.
            for (std::cregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                found.emplace((*match)[1], path);
        }
    }
    return found;
}

} // namespace posy::content
