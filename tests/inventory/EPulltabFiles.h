#pragma once
// Open E-Pulltab activity files for the tests: lines built field by field from a good line of
// organization 12345, March 2012.

#include <map>
#include <string>
#include <vector>

namespace epttest {

// Field number (1-based) -> text; the fields not given keep the good line's.
using Fields = std::map<int, std::string>;

// PT, 12345-001, 6123, "  45678", x, 99.5000, three empty, 3/5/2012, 250.7, empty, 180.00, 70.00, two
// empty, IN-PLAY, empty, 3/31/2012 and a last empty field.
inline std::string eptLine(const Fields& changes = {}, int fieldCount = 20) {
    std::vector<std::string> f = {"PT", "12345-001", "6123", "  45678", "x", "99.5000", "", "", "", "3/5/2012",
                                  "250.7", "", "180.00", "70.00", "", "", "IN-PLAY", "", "3/31/2012", ""};
    f.resize(static_cast<std::size_t>(fieldCount));
    for (const auto& [n, text] : changes)
        if (n <= fieldCount) f[static_cast<std::size_t>(n) - 1] = text;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

inline const std::string kTitleLine =
    "Mfr,Org-Site,Form,Serial,Name,Cost,a,b,c,Opened,Plays,d,Prizes,Net,e,f,Status,Closed,Report,g";

// Lines joined with CR LF, after the column titles.
inline std::string eptFile(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text = kTitleLine + end;
    for (const std::string& l : lines) text += l + end;
    return text;
}

}  // namespace epttest
