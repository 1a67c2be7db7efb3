#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders of src/ and which of them each may include, one way from the shell down to the data layer:
//
//   shell     everything below
//   commands  the pages, services, charts, platform, data
//   a page    services, charts, platform, data (never another page, the commands or the shell)
//   services  platform, data
//   charts    platform, data
//   platform  data
//   data      nothing
//
// A folder may always include its own files. A folder missing from the table may include nothing and be
// included by nothing, so that a new folder is placed in the table before it is used.
namespace IncludeLayers {

bool MayInclude(const std::string& folder, const std::string& includedFolder);

struct Include {
    int line;
    // The first part of the included path, the folder under src/.
    std::string folder;
    std::string path;
};

// The includes of a source text that name a folder: `#include "x/…"` and `#include <x/…>`.
std::vector<Include> FolderIncludes(const std::string& text);

// One line per include against the table, as "folder/File.cpp:12 includes other/File.h", for every file
// under `sourceRoot` (the src/ folder); also a line for each file lying in a folder the table lacks.
std::vector<std::string> Violations(const std::filesystem::path& sourceRoot);

} // namespace IncludeLayers
