/*
 * Checks that each source file under a root folder includes only from folders its layer may reach.
 * folders() gives each known top folder a layer, layerMayInclude orders the layers, and MayInclude
 * joins the two while letting a folder include itself. Violations walks the tree, reads each
 * source file, pulls its folder includes out through FolderIncludes, tests each one with
 * MayInclude and returns the complaints sorted.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace IncludeLayers {
namespace {

enum class Layer { Data, Platform, Services, Charts, Page, Commands, Shell };

// Built once on first call; the nine page folders share one layer, which is what keeps them from
// including one another.
const std::map<std::string, Layer>& folders() {
    static const std::map<std::string, Layer> table = {
        {"data", Layer::Data},     {"platform", Layer::Platform}, {"services", Layer::Services},
        {"charts", Layer::Charts}, {"commands", Layer::Commands}, {"shell", Layer::Shell},
        {"desktop", Layer::Page},  {"bookkeeping", Layer::Page},  {"categories", Layer::Page},
        {"accounts", Layer::Page}, {"loans", Layer::Page},        {"plans", Layer::Page},
        {"members", Layer::Page},  {"notebook", Layer::Page},     {"settings", Layer::Page},
    };
    return table;
}

// Only meets two different folders, because MayInclude answers same-folder pairs first, so a false
// for Page to Page forbids a page including another page.
bool layerMayInclude(Layer from, Layer to) {
    switch (from) {
    case Layer::Shell:
        return true;
    case Layer::Commands:
        return to != Layer::Shell && to != Layer::Commands;
    case Layer::Page:
        return to == Layer::Services || to == Layer::Charts || to == Layer::Platform || to == Layer::Data;
    case Layer::Services:
    case Layer::Charts:
        return to == Layer::Platform || to == Layer::Data;
    case Layer::Platform:
        return to == Layer::Data;
    case Layer::Data:
        return false;
    }
    return false;
}

// The comparison is case-sensitive, so a file ending in ".H" is not read.
bool isSource(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" ||
           extension == ".inl";
}

} // namespace

bool MayInclude(const std::string& folder, const std::string& includedFolder) {
    const auto from = folders().find(folder);
    const auto to = folders().find(includedFolder);
    // The lookup comes before the same-folder test, so an unknown folder may not include even
    // itself.
    if (from == folders().end() || to == folders().end()) return false;
    if (folder == includedFolder) return true;
    return layerMayInclude(from->second, to->second);
}

std::vector<Include> FolderIncludes(const std::string& text) {
    // Group 1 must be followed by a slash, so "Local.h" or <QWidget> never match, and the leading
    // ^\s*# passes over a directive spelled out in a // comment. For #include"data/Clock.h" group
    // 1 is data and group 2 is Clock.h.
    static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">/]+)/([^">]*)[">])");
    std::vector<Include> result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, directive))
            result.push_back({number, match[1].str(), match[1].str() + "/" + match[2].str()});
    }
    return result;
}

std::vector<std::string> Violations(const std::filesystem::path& sourceRoot) {
    std::vector<std::string> result;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), sourceRoot);
        // For a file directly under the root this is its own file name, which no key of the table
        // holds, so each folder include it makes is reported.
        const std::string folder = relative.begin()->string();
        // A file in an unknown folder is reported once and its includes are not checked.
        if (relative.has_parent_path() && !folders().count(folder)) {
            result.push_back(relative.generic_string() + " lies in a folder the layers do not name");
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        for (const Include& include : FolderIncludes(text.str())) {
            // Only what names a folder of our own; a library's header such as <QtCore/QString> is no layer.
            if (!folders().count(include.folder) &&
                !std::filesystem::is_directory(sourceRoot / include.folder))
                continue;
            if (!MayInclude(folder, include.folder))
                result.push_back(relative.generic_string() + ":" + std::to_string(include.line) +
                                 " includes " + include.path);
        }
    }
    // Sorting makes the answer independent of the order in which the directory walk yields files.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace IncludeLayers
