#pragma once

#include "runtime/core/strings.h"

#include <string>

namespace posy::content {

/// The texts of the files at and below a folder of the project, by their paths within it.
NameMap<std::string> FilesIn(std::string_view folder);

/// What the first group of `pattern` matches, each with the path of a file that holds it. Only the lines that hold
/// `hint` are tried, since regular expressions are slow.
NameMap<std::string> Search(const NameMap<std::string>& files, std::string_view hint, const std::string& pattern);

} // namespace posy::content
