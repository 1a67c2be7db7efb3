/*
 * Tests the layer table, the include reader and the tree walk. The first test runs MayInclude over
 * pairs of folders, and the second feeds FolderIncludes one text holding every form a directive
 * may take. The third builds a small tree in a temporary directory and compares the whole report
 * of Violations. The last runs Violations over the program's own src folder and expects no
 * complaint.
 */
#include "IncludeLayers.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders first; binary mode keeps the newlines as written.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST(IncludeLayers, EachFolderMayIncludeOnlyTheFoldersBelowIt) {
    struct Case {
        const char* folder;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"shell", "shell", true},
        {"shell", "commands", true},
        {"shell", "desktop", true},
        {"shell", "services", true},
        {"shell", "data", true},
        {"commands", "bookkeeping", true},
        {"commands", "services", true},
        {"commands", "charts", true},
        {"commands", "shell", false},
        {"desktop", "desktop", true},
        {"desktop", "services", true},
        {"desktop", "charts", true},
        {"desktop", "platform", true},
        {"bookkeeping", "data", true},
        {"desktop", "bookkeeping", false},
        {"bookkeeping", "desktop", false},
        {"settings", "members", false},
        {"desktop", "commands", false},
        {"desktop", "shell", false},
        {"services", "platform", true},
        {"services", "data", true},
        {"services", "charts", false},
        {"services", "desktop", false},
        {"services", "shell", false},
        {"charts", "platform", true},
        {"charts", "services", false},
        {"charts", "desktop", false},
        {"platform", "data", true},
        {"platform", "services", false},
        {"platform", "shell", false},
        {"data", "data", true},
        {"data", "platform", false},
        {"data", "services", false},
        // A folder the layers do not name yet.
        {"reports", "data", false},
        {"shell", "reports", false},
    };
    // The streamed pair names the failing case, since one test body runs all of them.
    for (const Case& c : cases)
        EXPECT_EQ(IncludeLayers::MayInclude(c.folder, c.included), c.allowed)
            << c.folder << " -> " << c.included;
}

TEST(IncludeLayers, ReadsEveryFormOfAnIncludeThatNamesAFolder) {
    const std::string text = "#include \"desktop/DesktopPage.h\"\n"
                             "  #  include <services/SharedForm.h>\n"
                             "#include \"Local.h\"\n"
                             "#include <QWidget>\n"
                             "// #include is spelled out in a comment here\n"
                             "#include\"data/Clock.h\" // trailing note\n";
    const std::vector<IncludeLayers::Include> found = IncludeLayers::FolderIncludes(text);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[0].path, "desktop/DesktopPage.h");
    EXPECT_EQ(found[1].line, 2);
    EXPECT_EQ(found[1].folder, "services");
    EXPECT_EQ(found[2].line, 6);
    EXPECT_EQ(found[2].path, "data/Clock.h");
}

TEST(IncludeLayers, FindsEveryIncludeAgainstTheTableInATree) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // Write creates this src folder on first use; the temporary directory is removed when
    // temporary goes out of scope.
    const fs::path root = fs::path(temporary.path().toStdString()) / "src";
    Write(root / "desktop/DesktopPage.cpp", "#include \"desktop/DesktopPage.h\"\n"
                                            "#include \"bookkeeping/BookkeepingPage.h\"\n"
                                            "#include \"services/SharedForm.h\"\n");
    Write(root / "bookkeeping/BookkeepingPage.h", "#pragma once\n#include \"platform/Twips.h\"\n");
    Write(root / "services/TabbedPage.h",
          "#pragma once\n\n#include <QWidget>\n#include \"shell/MainWindow.h\"\n");
    // QtCore is neither in the table nor a folder of the tree, so that include is passed over.
    Write(root / "data/Clock.cpp", "#include <QtCore/QDateTime>\n#include \"data/Clock.h\"\n");
    Write(root / "shell/MainWindow.cpp",
          "#include \"commands/Dispatch.h\"\n#include \"desktop/DesktopPage.h\"\n");
    // Reported as lying in an unknown folder, so its include of data is never checked.
    Write(root / "reports/Report.cpp", "#include \"data/Clock.h\"\n");
    // Not a source extension, so its include of the shell is never read.
    Write(root / "services/CMakeLists.txt", "#include \"shell/not-a-source.h\"\n");

    // Violations sorts its answer, so the expected lines are in string order, not the order the
    // files were written.
    EXPECT_EQ(IncludeLayers::Violations(root),
              (std::vector<std::string>{
                  "desktop/DesktopPage.cpp:2 includes bookkeeping/BookkeepingPage.h",
                  "reports/Report.cpp lies in a folder the layers do not name",
                  "services/TabbedPage.h:4 includes shell/MainWindow.h",
              }));
}

TEST(IncludeLayers, EverySourceFileOfTheProgramIncludesOnlyWhatItsFolderMay) {
    const fs::path root = fs::path(SUIYING_SOURCE_DIR) / "src";
    // The walk itself must see the program, or an empty answer would prove nothing.
    std::set<std::string> seen;
    // Only the first part of each path is kept, so seen holds the top folders that contain at
    // least one .cpp file.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".cpp")
            seen.insert(fs::relative(entry.path(), root).begin()->string());
    for (const char* folder : {"data", "platform", "services", "desktop", "shell"})
        EXPECT_TRUE(seen.count(folder)) << folder;

    EXPECT_EQ(IncludeLayers::Violations(root), std::vector<std::string>());
}
