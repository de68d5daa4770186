// Holds the layers of the source tree: every #include "folder/file.h" under
// src/ must follow an allowed edge, and widget headers stay in platform, app
// and window files. It reads the sources, so a new file is checked without
// any change here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---- The allowed edges ----------------------------------------------------------------------

// Lower layers first; a folder may include its own layer's files and every
// layer below it. The subsystem folders share one layer and may include one
// another only along the edges listed further down.
const std::vector<std::vector<std::string>> Layers = {
    {"platform"},
    {"common"},
    {"record"},
    {"domain"},
    {"dialogs", "options", "select", "edit", "family", "notes", "sources", "witnesses", "locations", "todo",
     "pictures", "print", "gedcom", "reports", "charts", "tools", "compare"},
    {"app"},
};

// The shared dialogs and message boxes serve every subsystem.
const std::string SharedDialogs = "dialogs";

// The other edges between subsystem folders: reports and charts lay out their
// pages on the print surface.
const std::set<std::pair<std::string, std::string>> SubsystemEdges = {
    {"reports", "print"},
    {"charts", "print"},
};

int LayerOf(const std::string& folder)
{
    for (std::size_t layer = 0; layer < Layers.size(); ++layer)
        if (std::find(Layers[layer].begin(), Layers[layer].end(), folder) != Layers[layer].end())
            return static_cast<int>(layer);
    return -1;
}

bool IsSubsystem(const std::string& folder) { return LayerOf(folder) == LayerOf(SharedDialogs); }

bool EdgeAllowed(const std::string& from, const std::string& to)
{
    const int fromLayer = LayerOf(from);
    const int toLayer = LayerOf(to);
    if (fromLayer < 0 || toLayer < 0)
        return false;
    if (from == to || toLayer < fromLayer)
        return true;
    if (fromLayer != toLayer || !IsSubsystem(from))
        return false;
    return to == SharedDialogs || SubsystemEdges.count({from, to}) > 0;
}

// ---- Widget headers ---------------------------------------------------------------------------

// A window's files: "gedcomin_form.cpp", and the parts of a large window,
// "options_form_load.cpp".
bool IsWindowFile(const fs::path& file)
{
    const std::string stem = file.stem().string();
    const std::string mark = "_form";
    return (stem.size() > mark.size() && stem.compare(stem.size() - mark.size(), mark.size(), mark) == 0) ||
           stem.find(mark + "_") != std::string::npos;
}

bool MayIncludeWidgets(const std::string& folder, const fs::path& file)
{
    return folder == "platform" || folder == "app" || IsWindowFile(file);
}

// A header of Qt's widget module, <QDialog> or <QtWidgets/QDialog>.
bool IsWidgetHeader(const std::string& header, const fs::path& widgetsFolder)
{
    if (header.rfind("QtWidgets", 0) == 0)
        return true;
    return header.find('/') == std::string::npos && fs::exists(widgetsFolder / header);
}

// ---- Reading the sources ----------------------------------------------------------------------

struct Include {
    fs::path file;         // relative to src/
    int line = 0;
    bool angled = false;   // <...> rather than "..."
    std::string header;    // as written
};

std::vector<Include> IncludesUnder(const fs::path& sourceFolder)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, directive))
                includes.push_back({fs::relative(entry.path(), sourceFolder), number, match[1] == "<", match[2]});
        }
    }
    std::sort(includes.begin(), includes.end(),
              [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return includes;
}

std::string FolderOf(const fs::path& relative) { return relative.begin()->string(); }

// The folder of an included header; a header named without a folder is in
// the including file's folder.
std::string IncludedFolder(const Include& include)
{
    const fs::path header(include.header);
    return header.has_parent_path() ? FolderOf(header) : FolderOf(include.file);
}

std::string Where(const Include& include)
{
    return "src/" + include.file.generic_string() + ":" + std::to_string(include.line) + " includes " +
           (include.angled ? "<" + include.header + ">" : "\"" + include.header + "\"");
}

// One line per include that breaks a rule.
std::vector<std::string> Faults(const std::vector<Include>& includes, const fs::path& widgetsFolder)
{
    std::vector<std::string> faults;
    for (const Include& include : includes) {
        const std::string folder = FolderOf(include.file);
        if (include.angled) {
            if (IsWidgetHeader(include.header, widgetsFolder) && !MayIncludeWidgets(folder, include.file))
                faults.push_back(Where(include) + ": a widget header outside platform, app and window files");
            continue;
        }
        const std::string target = IncludedFolder(include);
        if (!EdgeAllowed(folder, target))
            faults.push_back(Where(include) + ": " + folder + " may not include " + target);
        else if (IsWindowFile(include.header) && !MayIncludeWidgets(folder, include.file))
            faults.push_back(Where(include) + ": a window header outside platform, app and window files");
    }
    return faults;
}

std::string Listed(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

// ---- Tests ------------------------------------------------------------------------------------

TEST(IncludeLayers, EveryIncludeUnderSrcFollowsTheLayers)
{
    const std::vector<Include> includes = IncludesUnder(KW6_SOURCE_DIR);
    ASSERT_FALSE(includes.empty()) << "no sources read under " << KW6_SOURCE_DIR;
    const std::vector<std::string> faults = Faults(includes, KW6_WIDGETS_INCLUDE_DIR);
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the layers:" << Listed(faults);
}

TEST(IncludeLayers, TheRulesTellEdgesApart)
{
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } edges[] = {
        {"common", "platform", true},   {"record", "common", true},    {"domain", "platform", true},
        {"gedcom", "domain", true},     {"gedcom", "dialogs", true},   {"reports", "print", true},
        {"app", "gedcom", true},        {"gedcom", "gedcom", true},    {"platform", "common", false},
        {"common", "record", false},    {"record", "domain", false},   {"record", "dialogs", false},
        {"dialogs", "options", false},  {"print", "reports", false},   {"gedcom", "app", false},
        {"gedcom", "select", false},    {"common", "nowhere", false},
    };
    for (const auto& edge : edges)
        EXPECT_EQ(EdgeAllowed(edge.from, edge.to), edge.allowed) << edge.from << " -> " << edge.to;

    const std::pair<const char*, bool> files[] = {
        {"gedcom/gedcomin_form.cpp", true},  {"options/options_form_load.cpp", true},
        {"select/select_form.h", true},      {"record/name_forms.h", false},
        {"record/btr_reports.cpp", false},   {"platform/form.h", false},
    };
    for (const auto& [file, window] : files)
        EXPECT_EQ(IsWindowFile(file), window) << file;
}

TEST(IncludeLayers, AFaultNamesTheFileTheLineAndTheRule)
{
    const fs::path widgets(KW6_WIDGETS_INCLUDE_DIR);
    const std::vector<Include> includes = {
        {"record/btr_reports.cpp", 14, false, "dialogs/msgboxj15_form.h"},
        {"gedcom/gedcom_sources.cpp", 21, false, "gedcom/msgboxj12_form.h"},
        {"select/select_fill.cpp", 3, true, "QLabel"},
        {"common/dates.cpp", 9, true, "QtWidgets/QWidget"},
        {"common/dates.cpp", 10, true, "QDate"},
        {"gedcom/gedcomin_form.cpp", 12, true, "QDialog"},
        {"app/main.cpp", 13, true, "QApplication"},
    };
    EXPECT_EQ(Faults(includes, widgets),
              (std::vector<std::string>{
                  "src/record/btr_reports.cpp:14 includes \"dialogs/msgboxj15_form.h\": record may not include dialogs",
                  "src/gedcom/gedcom_sources.cpp:21 includes \"gedcom/msgboxj12_form.h\": a window header outside "
                  "platform, app and window files",
                  "src/select/select_fill.cpp:3 includes <QLabel>: a widget header outside platform, app and window "
                  "files",
                  "src/common/dates.cpp:9 includes <QtWidgets/QWidget>: a widget header outside platform, app and "
                  "window files",
              }));
}

} // namespace
