/*
 * Turns a filter's text into a tree of nodes and tests raw record bytes against that tree. Parsing
 * is recursive descent, one method for each level of binding, all moving one shared cursor through
 * the text. Values are converted once, while parsing, into the form their field's type is compared
 * in, so a record costs only a walk of the tree. Nodes name a field by its index, so the field
 * list and offsets given for a record must be in the order of the list given to the parser.
 */
#include "platform/dbf/FilterText.h"

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/dbf/Cp1252.h"
#include "platform/dbf/Keys.h"

namespace dbf::filter {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// And and Or use both children, Not only `a`. A Cmp has no children and uses the one of text,
// number and flag that its field's type calls for.
struct Node {
    enum Kind { And, Or, Not, Cmp } kind = Cmp;
    std::unique_ptr<Node> a, b;
    // comparison
    int field = 0;
    Op op = Op::Eq;
    std::string text;  // Windows-1252 for text fields
    bool prefix = false;
    // Holds the day number for date fields as well, so dates and numbers compare the same way.
    double number = 0;
    bool flag = false;
};

namespace {

using cp1252::upperAscii;

// Holds references to the text and the field list, so both must outlive it. `i` is the next byte
// to read and never passes the end of the text.
struct Parser {
    const std::string& s;
    const std::vector<FieldDef>& fields;
    codepage::CodePage page;
    std::size_t i = 0;

    [[noreturn]] void fail(const std::string& why) {
        throw std::invalid_argument("filter \"" + s + "\": " + why);
    }
    void skip() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    std::string word() {
        skip();
        const std::size_t b = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
        return s.substr(b, i - b);
    }
    // `kw` must be in capitals, since only the word from the text is raised. A whole word is read
    // before comparing, so a field named ORDER is not taken for OR. When the word differs the
    // cursor goes back to its start, for the next method to read it again.
    bool keyword(const char* kw) {
        skip();
        const std::size_t save = i;
        const std::string w = word();
        if (!w.empty() && upperAscii(w) == kw) return true;
        i = save;
        return false;
    }

    // Each AND chain is read whole by andExpr before the next OR is looked for, so A or B and C
    // becomes Or(A, And(B, C)). Chains lean left: the tree so far becomes the left child of the
    // next node.
    std::unique_ptr<Node> orExpr() {
        auto left = andExpr();
        while (keyword("OR")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Or;
            n->a = std::move(left);
            n->b = andExpr();
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<Node> andExpr() {
        auto left = unary();
        while (keyword("AND")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::And;
            n->a = std::move(left);
            n->b = unary();
            left = std::move(n);
        }
        return left;
    }
    // NOT takes just the next unary, so "not A = 1 and B = 2" is And(Not(A = 1), B = 2). Negating
    // the whole needs parentheses.
    std::unique_ptr<Node> unary() {
        if (keyword("NOT")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Not;
            n->a = unary();
            return n;
        }
        skip();
        if (i < s.size() && s[i] == '(') {
            ++i;
            auto n = orExpr();
            skip();
            if (i >= s.size() || s[i] != ')') fail("a closing parenthesis is missing");
            ++i;
            return n;
        }
        return comparison();
    }
    std::unique_ptr<Node> comparison() {
        const std::string name = word();
        if (name.empty()) fail("a field name is expected at position " + std::to_string(i + 1));
        int f = -1;
        // The search runs to the end of the list, so of two fields with the same name the later
        // one is taken.
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (upperAscii(fields[k].name) == upperAscii(name)) f = static_cast<int>(k);
        if (f < 0) fail("the field " + name + " does not exist");
        auto n = std::make_unique<Node>();
        n->field = f;
        skip();
        // At the end of the text the compared piece is empty, so this returns false and reads
        // nothing beyond it.
        auto take = [&](const char* t) {
            if (s.compare(i, std::strlen(t), t) == 0) {
                i += std::strlen(t);
                return true;
            }
            return false;
        };
        // The two-character operators go first: if "<" were tried before "<=", the "=" would be
        // left over as the start of the value.
        if (take("<>") || take("!="))
            n->op = Op::Ne;
        else if (take("<="))
            n->op = Op::Le;
        else if (take(">="))
            n->op = Op::Ge;
        else if (take("<"))
            n->op = Op::Lt;
        else if (take(">"))
            n->op = Op::Gt;
        else if (take("=="))
            n->op = Op::Eq;
        else if (take("="))
            n->op = Op::Eq;
        else
            fail("an operator is expected after " + name);
        skip();
        std::string value;
        if (i < s.size() && (s[i] == '\'' || s[i] == '"')) {
            // The value runs to the next quote of the same kind and there is no escape, so a text
            // holding one kind of quote must be written in the other.
            const char q = s[i++];
            const std::size_t b = i;
            while (i < s.size() && s[i] != q) ++i;
            if (i >= s.size()) fail("a closing quote is missing");
            value = s.substr(b, i - b);
            ++i;
        } else {
            // A bare value ends at a blank or at ')', so in "(A = 3)" the parenthesis is left for
            // unary to close.
            const std::size_t b = i;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != ')') ++i;
            value = s.substr(b, i - b);
            if (value.empty()) fail("a value is expected after " + name);
        }
        const FieldDef& fd = fields[static_cast<std::size_t>(f)];
        if (fd.type == FieldType::Memo) fail("the field " + name + " is a memo field and cannot be compared");
        switch (fd.type) {
            case FieldType::Numeric:
            case FieldType::Float: {
                const auto v = keys::parseNumber(value);
                // A value of blanks alone, or a quoted empty one, is refused whatever parseNumber
                // makes of it.
                if (!v || value.find_first_not_of(" ") == std::string::npos) fail("\"" + value + "\" is not a number");
                n->number = *v;
                break;
            }
            case FieldType::Date: {
                // Only a quoted empty value gets here, as a bare one has already failed. It
                // compares as day 0.
                if (value.empty()) {
                    n->number = 0;
                    break;
                }
                const auto d = core::Date::parse(value);
                if (!d) fail("\"" + value + "\" is not a date");
                n->number = keys::julianDay(*d);
                break;
            }
            case FieldType::Logical: {
                const std::string u = upperAscii(value);
                if (u == "TRUE" || u == "T" || u == "Y" || u == "YES")
                    n->flag = true;
                else if (u == "FALSE" || u == "F" || u == "N" || u == "NO")
                    n->flag = false;
                else
                    fail("\"" + value + "\" is not True or False");
                if (n->op != Op::Eq && n->op != Op::Ne) fail("logical fields compare only with = and <>");
                break;
            }
            default:
                // 'Ab*' becomes the prefix "Ab", and '*' alone an empty prefix that fits every
                // value. With < or > the star is an ordinary character.
                if (!value.empty() && value.back() == '*' && (n->op == Op::Eq || n->op == Op::Ne)) {
                    n->prefix = true;
                    value.pop_back();
                }
                // Converted here because eval compares the record's bytes as stored. Trailing
                // blanks go, as eval cuts them from the field too, but a prefix keeps its own.
                n->text = codepage::fromUtf8(page, value);
                while (!n->prefix && !n->text.empty() && n->text.back() == ' ') n->text.pop_back();
                break;
        }
        return n;
    }
};

template <class T>
bool compare(Op op, const T& a, const T& b) {
    switch (op) {
        case Op::Eq: return a == b;
        case Op::Ne: return a != b;
        case Op::Lt: return a < b;
        case Op::Le: return a <= b;
        case Op::Gt: return a > b;
        case Op::Ge: return a >= b;
    }
    return false;
}

// `rec` must reach at least to the end of the last field compared. And and Or stop at the left
// child when it decides the result.
bool eval(const Node& n, const char* rec, const std::vector<int>& offsets, const std::vector<FieldDef>& fields) {
    switch (n.kind) {
        case Node::And: return eval(*n.a, rec, offsets, fields) && eval(*n.b, rec, offsets, fields);
        case Node::Or: return eval(*n.a, rec, offsets, fields) || eval(*n.b, rec, offsets, fields);
        case Node::Not: return !eval(*n.a, rec, offsets, fields);
        case Node::Cmp: break;
    }
    const auto fi = static_cast<std::size_t>(n.field);
    const FieldDef& fd = fields[fi];
    // A view into the record, not a copy. The offset counts from the record's first byte, the
    // deletion flag included.
    std::string_view raw(rec + offsets[fi], static_cast<std::size_t>(fd.width));
    switch (fd.type) {
        case FieldType::Numeric:
        // A field parseNumber cannot read counts as 0, so it meets both = 0 and < 1.
        case FieldType::Float: return compare(n.op, keys::parseNumber(raw).value_or(0.0), n.number);
        case FieldType::Date: return compare(n.op, keys::julianDay(raw), n.number);
        case FieldType::Logical: {
            // Whatever is not T or Y in either case counts as False, a blank included.
            const char c = raw.empty() ? ' ' : raw[0];
            const bool v = c == 'T' || c == 't' || c == 'Y' || c == 'y';
            return compare(n.op, v, n.flag);
        }
        default: break;
    }
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
    // The field has lost its trailing blanks by now, so one holding "AB" does not fit the prefix
    // "AB ".
    if (n.prefix) {
        const bool match = raw.substr(0, n.text.size()) == std::string_view(n.text);
        return n.op == Op::Eq ? match : !match;
    }
    // Order is by unsigned byte value in the code page, not by alphabet: "Z" comes before "a".
    const int c = raw.compare(std::string_view(n.text));
    return compare(n.op, c, 0);
}

}  // namespace

// These are defined here because unique_ptr can destroy a Node only where the type is complete,
// and the header just declares it.
Program::Program() = default;
Program::~Program() = default;
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;

Program Program::parse(const std::string& text, const std::vector<FieldDef>& fields, codepage::CodePage page) {
    Program p;
    // A blank filter leaves no root, and accepts then takes every record.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return p;
    Parser ps{text, fields, page};
    p.root_ = ps.orExpr();
    ps.skip();
    // orExpr stops at the first thing it cannot join on. In "A = 1 B = 2" that is the B, reported
    // as position 7, since positions count from 1.
    if (ps.i != text.size()) ps.fail("unexpected text at position " + std::to_string(ps.i + 1));
    return p;
}

bool Program::accepts(const char* record, const std::vector<int>& offsets,
                      const std::vector<FieldDef>& fields) const {
    return !root_ || eval(*root_, record, offsets, fields);
}

}  // namespace dbf::filter
