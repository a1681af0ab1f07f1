#pragma once
// Money held exactly: a signed 64-bit count of ten-thousandths of a dollar.
//
// A table's number is read from its decimal text exactly (dbf::Field::asAmount); only a number that
// arrives as a double (a field whose text is no plain decimal, a rate the person types) is rounded, once, at the
// conversion (fromDouble: the decimal the double is written as, to the nearest ten-thousandth, half
// away from zero). Every computation afterwards is exact integer arithmetic.
// Multiplication by a count is exact; multiplication by a rate rounds the product to the nearest
// ten-thousandth, half away from zero. The tax-return lines round to whole dollars with
// roundedToDollars(), half away from zero, as fixed notation with no decimals would.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace core {

class Amount {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Amount() = default;

    static constexpr Amount fromRaw(std::int64_t tenThousandths) { return Amount(tenThousandths); }
    static Amount fromDouble(double value);
    static constexpr Amount fromCents(std::int64_t cents) { return Amount(cents * 100); }
    static constexpr Amount fromDollars(std::int64_t dollars) { return Amount(dollars * kScale); }
    // Parses "123.45", "-0.5", "(12.00)", "1,234.50" (blanks around are ignored); false on anything else
    // or on more than four decimals.
    static bool parse(const std::string& text, Amount& out);
    // An amount a person typed into a field, read exactly (no double on the way): blank is 0; a leading
    // "+" or "-", or parentheses for a negative; digits with at most one decimal point (".5", "12.");
    // commas only as thousands separators in groups of three ("1,234.50", never "12,50"); decimals past
    // the fourth round the amount to the nearest ten-thousandth, half away from zero ("0.00005" is
    // 0.0001). Anything else, and an amount of a billion dollars or more, is no amount: nullopt.
    static std::optional<Amount> fromTyped(std::string_view text);

    constexpr std::int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / kScale; }
    constexpr bool isZero() const { return v_ == 0; }
    constexpr bool isNegative() const { return v_ < 0; }
    constexpr Amount abs() const { return Amount(v_ < 0 ? -v_ : v_); }

    // Whole dollars, half away from zero (12.50 -> 13, -12.50 -> -13).
    Amount roundedToDollars() const;
    std::int64_t wholeDollars() const { return roundedToDollars().raw() / kScale; }
    // Whole dollars, an exact half to the even dollar (5.50 -> 6, 2.50 -> 2, -2.50 -> -2), as the
    // rounding of the classic Round function.
    Amount roundedToEvenDollars() const;
    // Rounded to cents, half away from zero.
    Amount roundedToCents() const;

    constexpr Amount operator-() const { return Amount(-v_); }
    constexpr Amount operator+(Amount o) const { return Amount(v_ + o.v_); }
    constexpr Amount operator-(Amount o) const { return Amount(v_ - o.v_); }
    constexpr Amount& operator+=(Amount o) { v_ += o.v_; return *this; }
    constexpr Amount& operator-=(Amount o) { v_ -= o.v_; return *this; }
    constexpr Amount operator*(std::int64_t count) const { return Amount(v_ * count); }
    constexpr Amount& operator*=(std::int64_t count) { v_ *= count; return *this; }
    // Product with a rate (0.0875, 1.5, a percent / 100), rounded to the nearest ten-thousandth.
    Amount timesRate(double rate) const;
    // Product with a rate that is itself an exact amount (a percentage kept as Amount: 6.875 is 6.875),
    // rounded to the nearest ten-thousandth.
    Amount timesRate(Amount rate) const;
    // Quotient by a count, rounded to the nearest ten-thousandth; a zero count gives zero.
    Amount dividedBy(std::int64_t count) const;
    // The amount divided by whole percentages (each 0 to 100, together exactly 100; else
    // std::invalid_argument), one share per percentage in order, adding up to the amount exactly.
    // One percent is the amount / 100 rounded to the nearest ten-thousandth; each share is its
    // percentage times that, rounded to cents; the share with which the percentages reach 100 takes the
    // amount less the shares before it, and the zero percentages after it get 0. (100.01 over 33, 33
    // and 34 percent: 33.00, 33.00, 34.01.)
    std::vector<Amount> allocatedByPercents(const std::vector<int>& percents) const;

    constexpr auto operator<=>(const Amount&) const = default;

    // Two decimals with a leading "-" and no thousands separator ("-12.50").
    std::string toString() const;

private:
    constexpr explicit Amount(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};

constexpr Amount operator*(std::int64_t count, Amount a) { return a * count; }

// Rounds a ratio n/d to the nearest integer, half away from zero (d != 0).
std::int64_t roundDiv(std::int64_t n, std::int64_t d);
// Rounds a ratio n/d to the nearest integer, an exact half to the even integer (d != 0).
std::int64_t roundDivHalfEven(std::int64_t n, std::int64_t d);

}  // namespace core
