/*
 * Looks up and saves the Use/Line or site code kept for an account name, and turns typed codes
 * into the form that is stored. Names pass through translationName and are compared in upper case,
 * so lookups and saves agree on what counts as the same name. The typed functions touch no table:
 * they return the code, the messages to show and whether the entry is refused. typedLineSite picks
 * between them by length, and activeSites supplies the list that typedSite checks.
 */
#include "finance/TranslationTable.h"

#include <algorithm>

#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "finance/UseLine.h"

namespace finance {

namespace {

bool isRetired(std::string_view code) {
    for (std::string_view c : {"41", "42", "13", "19", "20", "16"})
        if (code == c) return true;
    return false;
}

// Leaves the cursor on the row of the name; false when none has it.
bool moveToName(dbf::Table& t, std::string_view name) {
    // The name is cut as it would be for storing, so one longer than the field still finds its
    // record.
    const std::string key = core::upperCase(translationName(name));
    if (key.empty()) return false;
    t.setFiltered(false);
    t.setIndexName("ACCT_SUB");
    for (t.first(); !t.eof(); t.next())
        if (core::upperCase(core::trimmed(data::QUICKCAT::ACCT_SUB.get(t))) == key) return true;
    return false;
}

}  // namespace

std::string translationName(std::string_view name) {
    // The second trim removes a space that the cut may leave at the end.
    return core::trimmed(core::leadingChars(core::trimmed(name), kTranslationNameWidth));
}

std::optional<data::QuickCatRecord> findTranslation(dbf::Table& quickCat, std::string_view name) {
    data::KeepTable keep(quickCat);
    if (!quickCat.active()) quickCat.open();
    if (!moveToName(quickCat, name)) return std::nullopt;
    return data::QuickCatRecord::read(quickCat);
}

bool saveTranslation(dbf::Table& quickCat, std::string_view name, const std::string& lineSite,
                     const std::string& orgLic) {
    const std::string stored = translationName(name);
    if (stored.empty() || core::upperCase(stored) == kSplitCategory) return false;
    if (!quickCat.active()) quickCat.open();
    // An existing name only gets a new code, so saving twice adds no second record. The split
    // category and empty names are turned away above.
    if (moveToName(quickCat, stored)) {
        data::QuickCatRecord r = data::QuickCatRecord::read(quickCat);
        r.LINE_SITE = lineSite;
        data::postRecord(quickCat, r);
        return true;
    }
    data::QuickCatRecord r;
    r.CHAR_LIC = orgLic;
    r.ACCT_SUB = stored;
    r.LINE_SITE = lineSite;
    data::appendRecord(quickCat, r);
    return true;
}

TypedCode typedUseLine(std::string_view text) {
    TypedCode out;
    const std::string trimmedText = core::trimmed(text);
    out.code = normalizedUseLine(trimmedText == "5" ? "5A" : trimmedText);
    // Refusing also clears the code, so a caller cannot store it by mistake.
    const auto refuse = [&](const char* message) {
        out.messages.push_back(message);
        out.refused = true;
        out.code.clear();
    };
    if (out.code.empty()) return out;
    if (isRetired(out.code))
        refuse(kMsgOldUseLine);
    else if (out.code.find('O') != std::string::npos)
        refuse(kMsgLetterOh);
    else if (isRefusedUseLine(out.code))
        refuse(kMsgLetterInError);
    else if (out.code.size() == 2 && out.code[0] == 'A' && out.code[1] != 'A') {
        // The message is built from the typed code, so it must come before the code is replaced.
        // "AB" becomes "SC"; "AA" is left alone.
        out.messages.push_back(purposeCodeMessage(out.code));
        out.code = "SC";
    }
    return out;
}

TypedCode typedSite(std::string_view text, const std::vector<std::string>& active) {
    TypedCode out;
    std::string site = core::upperCase(core::trimmed(text));
    if (site.size() > 3) {
        out.messages.push_back(kMsgSiteTooLong);
        out.refused = true;
        return out;
    }
    // Pads with zeros on the left: "7" becomes "007" and empty text "000". The length check above
    // keeps 3 - size from wrapping around.
    site.insert(0, 3 - site.size(), '0');
    if (site.find('O') != std::string::npos) {
        out.messages.push_back(kMsgSiteLetterOh);
        out.refused = true;
        return out;
    }
    out.code = site;
    // An unlisted site is only warned about and its code still returned; "000" and codes starting
    // with 9 or R skip the check.
    if (site != "000" && site[0] != '9' && site[0] != 'R' &&
        std::find(active.begin(), active.end(), site) == active.end())
        out.messages.push_back(kMsgSiteNotActive);
    return out;
}

std::vector<std::string> activeSites(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    if (!siteInfo.active()) siteInfo.open();
    siteInfo.setFiltered(false);
    std::vector<std::string> sites;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next())
        if (data::SITEINFO::SITE_ACT.get(siteInfo))
            sites.push_back(core::upperCase(core::trimmed(data::SITEINFO::SITE.get(siteInfo))));
    // Sites are trimmed and in upper case, as typedSite's exact comparison expects.
    return sites;
}

TypedCode typedLineSite(std::string_view text, const std::vector<std::string>& active) {
    // Spaces do not count: " K" has one character and is a Use/Line, "012" is a site, and four or
    // more characters are refused as a site.
    if (core::trimmed(text).size() >= 3) return typedSite(text, active);
    return typedUseLine(text);
}

}  // namespace finance
