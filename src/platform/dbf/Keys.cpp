#include "platform/dbf/Keys.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dbf/Cp1252.h"
#include "platform/dbf/LittleEndian.h"

// The steps of reading a field's number, taken into their callers.
#if defined(__GNUC__)
#define TAVRINO_DBF_INLINE [[gnu::always_inline]] inline
#else
#define TAVRINO_DBF_INLINE inline
#endif

namespace dbf::keys {
namespace {

using cp1252::upperAscii;

int findField(const std::vector<FieldDef>& fields, const std::string& name) {
    const std::string u = upperAscii(name);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (upperAscii(fields[i].name) == u) return static_cast<int>(i);
    return -1;
}

// term := NAME | UPPER '(' terms ')' ; terms := term ('+' term)*
struct Parser {
    const std::string& s;
    const std::vector<FieldDef>& fields;
    std::string& why;
    std::size_t i = 0;

    void skip() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    std::string ident() {
        skip();
        const std::size_t b = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
        return s.substr(b, i - b);
    }
    bool terms(std::vector<Part>& out, bool upper, int depth) {
        if (depth > 8) {
            why = "too deeply nested";
            return false;
        }
        for (;;) {
            const std::string name = ident();
            if (name.empty()) {
                why = "a field name is missing";
                return false;
            }
            skip();
            if (i < s.size() && s[i] == '(') {
                if (upperAscii(name) != "UPPER") {
                    why = "the function " + name + " is not supported";
                    return false;
                }
                ++i;
                if (!terms(out, true, depth + 1)) return false;
                skip();
                if (i >= s.size() || s[i] != ')') {
                    why = "a closing parenthesis is missing";
                    return false;
                }
                ++i;
            } else {
                const int f = findField(fields, name);
                if (f < 0) {
                    why = "the field " + name + " does not exist";
                    return false;
                }
                out.push_back({f, upper});
            }
            skip();
            if (i < s.size() && s[i] == '+') {
                ++i;
                continue;
            }
            return true;
        }
    }
};

}  // namespace

std::optional<Expr> parse(const std::string& expression, const std::vector<FieldDef>& fields,
                          std::string& why) {
    Parser p{expression, fields, why};
    Expr e;
    if (!p.terms(e.parts, false, 0)) return std::nullopt;
    p.skip();
    if (p.i != expression.size()) {
        why = "unexpected text after the key";
        return std::nullopt;
    }
    const FieldType t0 = fields[static_cast<std::size_t>(e.parts[0].field)].type;
    const bool numeric = t0 == FieldType::Numeric || t0 == FieldType::Float;
    if (e.parts.size() == 1 && !e.parts[0].upper && (numeric || t0 == FieldType::Date)) {
        e.type = numeric ? 'N' : 'D';
        e.length = 8;
        e.fileLength = numeric ? 12 : 8;
        return e;
    }
    int len = 0;
    for (const Part& part : e.parts) {
        const FieldDef& f = fields[static_cast<std::size_t>(part.field)];
        if (f.type != FieldType::Character &&
            (f.type == FieldType::Numeric || f.type == FieldType::Float || f.type == FieldType::Date ||
             f.type == FieldType::Logical)) {
            why = "the field " + f.name + " is not a text field";
            return std::nullopt;
        }
        len += f.width;
    }
    if (len > kMaxLength) {
        why = "the key is longer than 100 characters";
        return std::nullopt;
    }
    e.type = 'C';
    e.length = len;
    e.fileLength = len;
    return e;
}

void encodeDouble(double v, char* out8) {
    if (v == 0.0 || std::isnan(v)) v = 0.0;  // one form for +0, -0 (and no NaN in a key)
    std::uint64_t b = std::bit_cast<std::uint64_t>(v);
    b = (b & 0x8000000000000000ull) ? ~b : (b | 0x8000000000000000ull);
    for (int k = 7; k >= 0; --k) {
        out8[k] = static_cast<char>(b & 0xFF);
        b >>= 8;
    }
}

double decodeDouble(const char* in8) {
    std::uint64_t b = 0;
    for (int k = 0; k < 8; ++k) b = (b << 8) | static_cast<unsigned char>(in8[k]);
    b = (b & 0x8000000000000000ull) ? (b & ~0x8000000000000000ull) : ~b;
    return std::bit_cast<double>(b);
}

namespace {

// A number field's usual text: blanks, an optional sign, 1 to 19 digits with at most one decimal
// point among them, and blanks or NULs to the end of the field; or blanks and NULs only, which read
// as no digits: zero. Read by plainNumber, which says whether the text is one.
struct PlainNumber {
    bool negative = false;
    std::uint64_t mantissa = 0;  // the digits without the point
    int digits = 0;
    int decimals = 0;  // digits after the point
};

// The blanks before a number: eight bytes at a time while the field is that long.
TAVRINO_DBF_INLINE const char* pastBlanks(const char* p, const char* end) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
    while (end - p >= 8) {
        const std::uint64_t w = le::get64(p) ^ kBlanks;  // zero bytes where the blanks are
        if (w != 0) return p + std::countr_zero(w) / 8;
        p += 8;
    }
    while (p != end && *p == ' ') ++p;
    return p;
}

// Adds the digits from p on to `mantissa`; returns where they end.
TAVRINO_DBF_INLINE const char* addDigits(const char* p, const char* end, std::uint64_t& mantissa) {
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit >= 10) break;
        mantissa = mantissa * 10 + digit;  // wraps past 19 digits, which are not taken
    }
    return p;
}

TAVRINO_DBF_INLINE bool plainNumber(std::string_view text, PlainNumber& n) {
    const char* const end = text.data() + text.size();
    const char* p = pastBlanks(text.data(), end);
    const char* const sign = p;
    if (p != end && (*p == '-' || *p == '+')) n.negative = *p++ == '-';
    const char* const whole = p;
    p = addDigits(p, end, n.mantissa);
    n.digits = static_cast<int>(p - whole);
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        p = addDigits(p, end, n.mantissa);
        n.decimals = static_cast<int>(p - fraction);
        n.digits += n.decimals;
    }
    const char* const last = p;  // one past the number's text
    for (; p != end; ++p)
        if (*p != ' ' && *p != '\0') return false;
    if (last == sign) return true;  // blank
    return n.digits > 0 && n.digits <= 19;
}

constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull};

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    // The usual field text with at most 15 digits, without strtod: the digits and the power of ten
    // are both exact doubles, so one division gives the correctly rounded value, the same that
    // strtod gives.
    if (PlainNumber n; plainNumber(text, n)) {
        if (n.digits <= 15) {
            double v = static_cast<double>(n.mantissa);
            if (n.decimals > 0) v /= static_cast<double>(kPow10[n.decimals]);
            return n.negative ? -v : v;
        }
    }
    // Any other text as strtod reads it (a blank field was read above).
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\0')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\0')) --e;
    bool digit = false;
    for (std::size_t k = b; k < e; ++k) {
        const char c = text[k];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    const std::string number(text.substr(b, e - b));
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<core::Amount> plainAmount(std::string_view text) {
    PlainNumber n;
    if (!plainNumber(text, n)) return std::nullopt;
    if (n.decimals > 4) return std::nullopt;
    // Whole dollars up to what a count of ten-thousandths holds.
    if (n.mantissa / kPow10[n.decimals] > 922337203685476ull) return std::nullopt;
    const auto v = static_cast<std::int64_t>(n.mantissa * kPow10[4 - n.decimals]);
    return core::Amount::fromRaw(n.negative ? -v : v);
}

std::optional<core::Date> dateOf(std::string_view t) {
    // The usual field, eight digits, read as one word; anything else is blank or no date.
    if (t.size() == 8) {
        const std::uint64_t w = le::get64(t.data());  // the first character in the low byte
        constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kZeros = 0x3030303030303030ull;
        // Every byte 0x30 to 0x39: its high half 3, and still 3 with 6 added.
        if ((w & kHigh) == kZeros && ((w + 0x0606060606060606ull) & kHigh) == kZeros) {
            // Each digit's value in its byte, then each pair as one number (ten times the first plus
            // the second, below 100: no byte carries into the next) in the first byte of the pair.
            const std::uint64_t digits = w - kZeros;
            const std::uint64_t pairs = digits * 10 + (digits >> 8);
            const auto pair = [pairs](int k) { return static_cast<int>((pairs >> (16 * k)) & 0xFF); };
            const int y = pair(0) * 100 + pair(1);
            const int m = pair(2);
            const int d = pair(3);
            if (y == 0 && m == 0 && d == 0) return core::Date();  // "00000000"
            const core::Date date = core::Date::fromYmd(y, m, d);  // empty for an impossible day
            if (date.isEmpty()) return std::nullopt;
            return date;
        }
    }
    for (char c : t)
        if (c != ' ' && c != '\0') return std::nullopt;
    return core::Date();
}

double julianDay(std::string_view t) { return julianDay(dateOf(t).value_or(core::Date())); }

double julianDay(core::Date d) {
    if (d.isEmpty()) return 0;
    return static_cast<double>(d.serial() + 2415019);  // 12/30/1899 is Julian day 2415019
}

void build(const Expr& expr, const char* record, const std::vector<int>& offsets,
           const std::vector<FieldDef>& fields, char* out) {
    if (expr.type == 'C') {
        for (const Part& p : expr.parts) {
            const auto fi = static_cast<std::size_t>(p.field);
            const char* src = record + offsets[fi];
            const int w = fields[fi].width;
            if (p.upper) {
                for (int k = 0; k < w; ++k)
                    out[k] = static_cast<char>(cp1252::upper(static_cast<unsigned char>(src[k])));
            } else {
                std::memcpy(out, src, static_cast<std::size_t>(w));
            }
            out += w;
        }
        return;
    }
    const auto fi = static_cast<std::size_t>(expr.parts[0].field);
    const std::string_view text(record + offsets[fi], static_cast<std::size_t>(fields[fi].width));
    double v = 0;
    if (expr.type == 'N')
        v = parseNumber(text).value_or(0.0);
    else
        v = julianDay(text);
    encodeDouble(v, out);
}

// dBase IV numeric keys: byte 0 = 0x34 + the count of digits before the decimal point, byte 1 = the
// count of significant digits times 4 (0x80 added for a negative number), then up to 20 digits as
// packed decimal, first digit in the high half of byte 2.
void toFileKey(const Expr& expr, const char* memKey, char* out) {
    if (expr.type == 'C') {
        std::memcpy(out, memKey, static_cast<std::size_t>(expr.fileLength));
        return;
    }
    const double v = decodeDouble(memKey);
    if (expr.type == 'D') {
        std::uint64_t b = std::bit_cast<std::uint64_t>(v);
        for (int k = 0; k < 8; ++k) {
            out[k] = static_cast<char>(b & 0xFF);
            b >>= 8;
        }
        return;
    }
    std::memset(out, 0, 12);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15e", std::fabs(v));  // d.ddddddddddddddde+XX
    std::string digits;
    digits += buf[0];
    for (int k = 2; k < 17; ++k) digits += buf[k];
    const int exp10 = std::atoi(buf + 18);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (v == 0.0 || digits.empty() || digits == "0") {
        out[0] = 0x34;
        out[1] = 0;
        return;
    }
    out[0] = static_cast<char>(0x34 + exp10 + 1);
    out[1] = static_cast<char>((static_cast<int>(digits.size()) << 2) | (v < 0 ? 0x80 : 0));
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int d = digits[k] - '0';
        auto& byte = reinterpret_cast<unsigned char&>(out[2 + k / 2]);
        byte = static_cast<unsigned char>(byte | (k % 2 == 0 ? d << 4 : d));
    }
}

bool fromFileKey(const Expr& expr, const char* fileKey, char* outMem) {
    if (expr.type == 'C') {
        std::memcpy(outMem, fileKey, static_cast<std::size_t>(expr.length));
        return true;
    }
    if (expr.type == 'D') {
        std::uint64_t b = 0;
        for (int k = 7; k >= 0; --k) b = (b << 8) | static_cast<unsigned char>(fileKey[k]);
        const double v = std::bit_cast<double>(b);
        if (!std::isfinite(v)) return false;
        encodeDouble(v, outMem);
        return true;
    }
    const auto* u = reinterpret_cast<const unsigned char*>(fileKey);
    const int n = (u[1] & 0x7C) >> 2;
    if (n > 20) return false;
    if (n == 0) {
        encodeDouble(0.0, outMem);
        return true;
    }
    std::string text = "0.";
    for (int k = 0; k < n; ++k) {
        const int d = (k % 2 == 0) ? (u[2 + k / 2] >> 4) : (u[2 + k / 2] & 0x0F);
        if (d > 9) return false;
        text += static_cast<char>('0' + d);
    }
    text += 'e';
    text += std::to_string(static_cast<int>(u[0]) - 0x34);
    double v = std::strtod(text.c_str(), nullptr);
    if (u[1] & 0x80) v = -v;
    if (!std::isfinite(v)) return false;
    encodeDouble(v, outMem);
    return true;
}

}  // namespace dbf::keys
