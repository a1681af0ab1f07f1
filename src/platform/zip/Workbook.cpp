/*
 * Turns rows of cells into the XML parts of a spreadsheet package and zips them. addRow() appends
 * each row's XML to sheetRows_ and, for a text, writes only its position in strings_, which
 * sharedIndex() finds or adds; parts() later wraps the rows and lists strings_ in that same order.
 * The fixed parts come from small functions whose part names, relationship ids and targets must
 * agree with each other and with the names in parts(). archive() feeds the parts to zip::Writer,
 * and save() passes the result to files::replaceWhole.
 */
#include "platform/zip/Workbook.h"

#include <QString>

#include "core/FileText.h"
#include "platform/shell/Files.h"
#include "platform/zip/Zip.h"

namespace workbook {

namespace {

constexpr const char* kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kCrLf = "\r\n";

// The Default entries go by extension and the Override entries by exact name, so a part renamed or
// added in parts() needs its entry here changed too.
std::string contentTypes() {
    // The std::string comes first because two character pointers cannot be joined with +.
    return std::string(kDeclaration) +
           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
           R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
           R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
           R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
           R"(</Types>)";
}

std::string packageRelationships() {
    return std::string(kDeclaration) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
           R"(</Relationships>)";
}

// The sheet's r:id must be an Id that workbookRelationships() gives to the worksheet. The name
// stands inside a quoted attribute, so its quotes have to be escaped as well.
std::string workbookPart(const std::string& sheetName) {
    return std::string(kDeclaration) + R"(<workbook xmlns=")" + kMain +
           R"(" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
           R"(<sheets><sheet name=")" + escapeXml(sheetName) + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
}

// The targets are relative to the folder of the workbook part, so "styles.xml" here is
// "xl/styles.xml" in the archive.
std::string workbookRelationships() {
    return std::string(kDeclaration) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
           R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
           R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
           R"(</Relationships>)";
}

// addRow() writes no style number on a cell, so each cell takes the first and only cellXfs entry.
// Each count attribute must match the elements that follow it.
std::string styles() {
    return std::string(kDeclaration) + R"(<styleSheet xmlns=")" + kMain + R"(">)" +
           R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
           R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
           R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
           R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
           R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
           R"(</styleSheet>)";
}

// A reader drops the blanks at the ends of a text unless it is told to keep them.
bool needsPreserve(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The empty test must come first, since front() and back() are undefined on an empty string.
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

// The characters XML 1.0 allows in a document.
bool xmlAllows(char32_t c) {
    // The gap between 0xD7FF and 0xE000 is the surrogate range, which holds no characters of its
    // own.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

std::string columnLetters(int column) {
    std::string letters;
    // Works from the last letter to the first; taking 1 off n makes each digit run from A to Z
    // with no zero. For 28, 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A: "AB". For 26, 25
    // gives Z and n becomes 0. Zero or less gives an empty string.
    for (int n = column; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const core::Utf8Char d = core::decodeUtf8(text, i);
        // Only one byte is skipped, so decoding resumes at the very next byte: "a", 0xFF, "b"
        // becomes "a", U+FFFD, "b".
        if (d.length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (d.length > 1) {
            // A character XML forbids is dropped, yet i still moves past all its bytes, so none of
            // them is decoded again as a stray byte.
            if (xmlAllows(d.code)) out.append(text.substr(i, d.length));
            i += d.length;
            continue;
        }
        switch (const char c = text[i++]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (xmlAllows(static_cast<unsigned char>(c))) out += c;
        }
    }
    return out;
}

Workbook::Workbook(std::string sheetName, TextMatch match) : sheetName_(std::move(sheetName)), match_(match) {}

int Workbook::sharedIndex(const std::string& text) {
    // The key serves only the lookup; the text itself is what gets stored. With IgnoreCase, "Main"
    // and then "MAIN" share one folded key, so both return the same index and strings_ holds just
    // "Main".
    const std::string key =
        match_ == TextMatch::Exact ? text : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded().toStdString();
    // The size before the push is the position the new text will take. If the key is already
    // there, emplace leaves the old position in place and that one is returned.
    const auto [it, added] = index_.emplace(key, static_cast<int>(strings_.size()));
    if (added) strings_.push_back(text);
    return it->second;
}

void Workbook::addRow(const std::vector<Cell>& cells) {
    // The count goes up before use, so rows are numbered from 1, and a row without cells still
    // takes a number.
    const std::string r = std::to_string(++rows_);
    sheetRows_ += R"(<row r=")" + r + R"(">)" + kCrLf;
    int column = 0;
    for (const Cell& cell : cells) {
        const std::string ref = columnLetters(++column) + r;
        if (cell.kind == Cell::Kind::Number)
            sheetRows_ += R"(<c r=")" + ref + R"("><v>)" + escapeXml(cell.text) + "</v></c>" + kCrLf;
        else
            sheetRows_ += R"(<c r=")" + ref + R"(" t="s"><v>)" + std::to_string(sharedIndex(cell.text)) + "</v></c>" + kCrLf;
    }
    sheetRows_ += std::string("</row>") + kCrLf;
}

std::vector<Part> Workbook::parts() const {
    // sheetRows_ is copied, not used up, so parts() may be called again, also after more rows.
    std::string sheet = std::string(kDeclaration) + kCrLf + R"(<worksheet xmlns=")" + kMain + R"(">)" + kCrLf +
                        "<sheetData>" + kCrLf + sheetRows_ + "</sheetData>" + kCrLf + "</worksheet>" + kCrLf;
    const std::string n = std::to_string(strings_.size());
    std::string shared = std::string(kDeclaration) + kCrLf + R"(<sst xmlns=")" + kMain + R"(" count=")" + n +
                         R"(" uniqueCount=")" + n + R"(">)" + kCrLf;
    for (const std::string& s : strings_) {
        // The blanks are tested on the escaped text because escaping can drop a control character
        // and leave a blank at the end: 0x01 followed by " a" becomes " a".
        const std::string text = escapeXml(s);
        shared += (needsPreserve(text) ? R"(<si><t xml:space="preserve">)" : "<si><t>") + text + "</t></si>" + kCrLf;
    }
    shared += std::string("</sst>") + kCrLf;
    return {{"[Content_Types].xml", contentTypes()},
            {"_rels/.rels", packageRelationships()},
            {"xl/workbook.xml", workbookPart(sheetName_)},
            {"xl/_rels/workbook.xml.rels", workbookRelationships()},
            {"xl/styles.xml", styles()},
            {"xl/worksheets/sheet1.xml", std::move(sheet)},
            {"xl/sharedStrings.xml", std::move(shared)}};
}

std::vector<char> Workbook::archive() const {
    // The writer's default stamp is the current time, so the same workbook archived at two moments
    // can differ in its bytes.
    zip::Writer zip;
    for (const Part& p : parts()) zip.add(p.name, p.bytes);
    return zip.bytes();
}

void Workbook::save(const std::string& path) const {
    // The archive is complete in memory before the destination is touched, so a zip::Error leaves
    // an existing file alone. The vector must outlive the next call, which receives only its
    // pointer and size.
    const std::vector<char> bytes = archive();
    files::replaceWhole(path, {{bytes.data(), bytes.size()}});
}

}  // namespace workbook
