#pragma once
// The filter text of a table: comparisons of a field with a value, joined by "and" / "or" ("and"
// binding tighter), with "not" and parentheses:  Game_Type = 3 and Price_Play < 1.00
// Operators = <> < <= > >=; text values in single or double quotes (a trailing '*' matches as a
// prefix with = and <>); dates as 'MM/dd/yyyy'; logicals True / False. Field names without regard
// to case. Text compares exactly, on the value without trailing blanks.

#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Dbf.h"

namespace dbf::filter {

struct Node;

class Program {
public:
    Program();
    ~Program();
    Program(Program&&) noexcept;
    Program& operator=(Program&&) noexcept;
    // Throws std::invalid_argument with the reason when the text is not a valid filter.
    // Text values are compared as bytes of the table's code page.
    static Program parse(const std::string& text, const std::vector<FieldDef>& fields,
                         codepage::CodePage page = codepage::CodePage::Windows1252);
    bool empty() const { return root_ == nullptr; }
    bool accepts(const char* record, const std::vector<int>& offsets, const std::vector<FieldDef>& fields) const;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace dbf::filter
