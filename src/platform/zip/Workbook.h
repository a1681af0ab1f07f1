#pragma once
// A spreadsheet workbook (Office Open XML, SpreadsheetML) of one sheet, built from scratch: rows of
// cells, each a number (its text written as given, so "001" keeps its zeros) or a text kept once
// in the shared strings. The program's workbooks (the Revenue e-file workbook, the annual site
// list) are written through it.
//
// The archive holds seven parts, in this order: "[Content_Types].xml", "_rels/.rels",
// "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml" and
// "xl/sharedStrings.xml". The first five are one line each; the sheet and the shared strings have one
// element per line, each line ended by CR LF. All are UTF-8 without a byte-order mark. Nothing is
// staged on disk: parts() gives the parts' bytes, archive() the ZIP, save() writes the archive through
// a new file renamed over the destination (files::replaceWhole), so a failed save leaves an old
// workbook of that name whole.
//
// Call order: construct with the sheet's name, addRow() each row from the first, then parts(),
// archive() or save(). A row's cells take the columns A, B, ... in order.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace workbook {

struct Cell {
    enum class Kind { Number, Text };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8; a number's text as it is to be stored

    static Cell number(std::string text) { return {Kind::Number, std::move(text)}; }
    static Cell string(std::string text) { return {Kind::Text, std::move(text)}; }
};

// How a text finds an entry already in the shared strings: the same bytes, or the same letters
// regardless of case (the entry keeps the spelling met first).
enum class TextMatch { Exact, IgnoreCase };

struct Part {
    std::string name;   // the name in the archive
    std::string bytes;
};

class Workbook {
public:
    explicit Workbook(std::string sheetName, TextMatch match = TextMatch::Exact);

    void addRow(const std::vector<Cell>& cells);
    int rowCount() const { return rows_; }

    std::vector<Part> parts() const;
    std::vector<char> archive() const;
    // Writes the archive to `path`, replacing a file of that name only once the new one is complete.
    // Throws files::Error (the file and the system's cause) or zip::Error.
    void save(const std::string& path) const;

private:
    int sharedIndex(const std::string& text);

    std::string sheetName_;
    TextMatch match_;
    int rows_ = 0;
    std::string sheetRows_;               // the row elements written so far
    std::vector<std::string> strings_;    // the shared strings in order
    std::unordered_map<std::string, int> index_;  // lookup key -> position in strings_
};

// The letters of a column numbered from 1 in bijective base 26: 1 "A", 26 "Z", 27 "AA", 53 "BA".
std::string columnLetters(int column);
// The text as XML 1.0 text: & < > " ' replaced by their XML entities; the characters XML does not
// allow (the control characters other than tab, line feed and carriage return, U+FFFE, U+FFFF) left
// out; each byte that begins no well-formed UTF-8 sequence written as U+FFFD, so that no text makes a
// part of the workbook unreadable.
std::string escapeXml(std::string_view text);

}  // namespace workbook
