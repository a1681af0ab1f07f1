#pragma once
// Index keys: the key expression of a tag (a field, UPPER(field), text fields joined with '+'),
// the key built from a record, and the forms a key takes in memory and in the .mdx file.
//
// In memory every key is a byte string compared with memcmp: text keys as their Windows-1252 bytes,
// number and date keys as an 8-byte order-preserving form of a double (dates as Julian day numbers).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace dbf::keys {

struct Part {
    int field = 0;  // index in the field list
    bool upper = false;
};

// The longest key a tag may have, in bytes.
constexpr int kMaxLength = 100;

struct Expr {
    std::vector<Part> parts;
    char type = 'C';    // 'C', 'N' or 'D'
    int length = 0;     // bytes of the in-memory key
    int fileLength = 0; // bytes of the key in the .mdx
};

// Parses a key expression against a field list; nullopt (with the reason) when it names an unknown
// field, joins fields that are not text, or uses anything else.
std::optional<Expr> parse(const std::string& expression, const std::vector<FieldDef>& fields,
                          std::string& why);

// Builds the in-memory key of one record into out[0 .. expr.length).
void build(const Expr& expr, const char* record, const std::vector<int>& offsets,
           const std::vector<FieldDef>& fields, char* out);

// Order-preserving bytes of a double and back.
void encodeDouble(double v, char* out8);
double decodeDouble(const char* in8);

// The number of a numeric field's text (blank -> 0); nullopt for text that is no number.
std::optional<double> parseNumber(std::string_view text);
// The exact amount of a number field's usual text (blanks, an optional sign, digits with at most one
// decimal point and at most four decimals, blanks): as core::Amount::parse reads it, blank as zero.
// nullopt for any other text, which is read the long way.
std::optional<core::Amount> plainAmount(std::string_view text);
// The date of a "yyyymmdd" date field: the empty date when blank (or all zeros), nullopt when the
// text is no date.
std::optional<core::Date> dateOf(std::string_view yyyymmdd);
// Julian day number of a "yyyymmdd" date field (blank or bad -> 0).
double julianDay(std::string_view yyyymmdd);
double julianDay(core::Date d);

// .mdx forms: text keys as they are, dates as a little-endian double Julian day, numbers as
// dBase IV's 12-byte decimal form.
void toFileKey(const Expr& expr, const char* memKey, char* out);
// The in-memory key of a file key; false when the bytes are no valid key.
bool fromFileKey(const Expr& expr, const char* fileKey, char* outMem);

}  // namespace dbf::keys
