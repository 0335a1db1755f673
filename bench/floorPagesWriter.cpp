// Writes the content of the plain dialog (floorPages.h) from the preferences
// window's page tables, as a header of plain data: the build runs it, so the
// dialog shows the window's texts without linking any of the window's code.
// Usage: planet_floor_pages_writer <output header>
// The file is rewritten only when its text changes, so that relinking the
// tables does not rebuild the dialog.
#include "prefs/pages/prefsPages.h"
#include "prefs/pages/prefsTabs.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A C++ literal of the text, every byte outside printable ASCII as an octal
// escape (at most three digits, so no following character is swallowed).
std::string fLiteral(const char* text) {
    if (!text) {
        return "nullptr";
    }
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte > 0x7e) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out + "\"";
}

// The plain widget of each kind, in the order of ControlKind; nullptr: none.
// A tab picture is the tab's own; the dialog has no widget nobody tagged.
constexpr const char* kPlainWidgets[] = {
    "CheckBox",      "ComboBox", "LineEdit",   "ReadOnlyLineEdit",
    "PlainTextEdit", "Slider",   "PushButton", "Label",
    "WrappedLabel",  "Frame",    nullptr,      nullptr};
static_assert(std::size(kPlainWidgets) == std::size_t(ControlKind::Other) + 1, "one per kind");

const char* fWidget(const PrefsRow& row) {
    // A label taller than a line holds several.
    if (row.kind == ControlKind::Label && row.at.height > LINE_HEIGHT) {
        return "WrappedLabel";
    }
    return kPlainWidgets[std::size_t(row.kind)];
}

int fFrameIndex(std::span<const PrefsRow> rows, const char* frame) {
    if (!frame) {
        return -1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::strcmp(rows[i].name, frame) == 0) {
            return static_cast<int>(i);
        }
    }
    return -2;
}

// Writes the rows as the array `name`, their items as arrays before it; false
// when a row is of a kind the dialog has no widget for.
bool writeRows(std::ostream& out, const std::string& name, std::span<const PrefsRow> rows) {
    std::ostringstream table;
    table << "inline constexpr FloorRow " << name << "[] = {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrefsRow& row = rows[i];
        const char* widget = fWidget(row);
        const int frame = fFrameIndex(rows, row.parent);
        if (!widget || frame < -1) {
            std::fprintf(stderr, "planet_floor_pages_writer: no plain widget for %s\n", row.name);
            return false;
        }
        std::string items = "{}";
        if (!row.items.empty()) {
            items = name + "Items" + std::to_string(i);
            out << "inline constexpr const char* " << items << "[] = {";
            // A list that inserts each item at the head shows them reversed.
            std::vector<const char*> shown(row.items.begin(), row.items.end());
            if (row.eachAtHead) {
                shown.assign(row.items.rbegin(), row.items.rend());
            }
            for (const char* item : shown) {
                out << fLiteral(item) << ", ";
            }
            out << "};\n";
        }
        table << "    {FloorWidget::" << widget << ", " << fLiteral(row.caption) << ", "
              << fLiteral(row.label) << ", " << fLiteral(row.note) << ", " << frame << ", "
              << (row.visible ? "true" : "false") << ", " << row.slider.minimum << ", "
              << row.slider.maximum << ", " << row.slider.designed << ", " << items << "},\n";
    }
    table << "};\n";
    out << table.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: planet_floor_pages_writer <output header>\n");
        return 2;
    }
    std::ostringstream out;
    out << "// Written by planet_floor_pages_writer from the preferences window's page tables.\n"
           "#pragma once\n#include \"floorPages.h\"\n\nnamespace bench::floorData {\n";
    std::ostringstream pages;
    pages << "inline constexpr FloorPage kFloorPages[] = {\n";
    int index = 0;
    for (const PrefsTab& tab : prefsTabs()) {
        const std::string rows = "page" + std::to_string(index++);
        if (!writeRows(out, rows, tab.rows())) {
            return 1;
        }
        pages << "    {" << fLiteral(tab.label) << ", " << fLiteral(tab.pageCaption) << ", "
              << fLiteral(tab.iconWord) << ", floorData::" << rows << "},\n";
    }
    pages << "};\n";
    if (!writeRows(out, "buttonRow", buttonRowRows())) {
        return 1;
    }
    // The window's font before any setting: the family a first run stores.
    const SettingKey* font = fFindSettingKey(QLatin1String(KEY_PREFS_FONT));
    out << "} // namespace bench::floorData\n\nnamespace bench {\n"
        << pages.str() << "// The rows of the window below its pages.\n"
        << "inline constexpr std::span<const FloorRow> kFloorButtonRow = floorData::buttonRow;\n"
        << "// The family of the window's font before any setting; nullptr: Qt's.\n"
        << "inline constexpr const char* kFloorFontFamily = "
        << fLiteral(font ? font->defaultValue : nullptr) << ";\n"
        << "} // namespace bench\n";

    const std::string text = out.str();
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (old && oldText.str() == text) {
            return 0;
        }
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    return file.good() ? 0 : 1;
}
