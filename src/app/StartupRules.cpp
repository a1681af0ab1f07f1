/*
 * Holds start-up decisions and message texts as plain functions without windows or stored state,
 * so each result depends only on the arguments.
 */
#include "app/StartupRules.h"

#include <QString>

#include "core/Text.h"

namespace app {

// Compares with '0' to '9' directly, so the locale plays no part.
bool isFiveDigits(const std::string& text) {
    if (text.size() != 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Expects text already trimmed; blanks would count towards the length. "12é45" has five characters
// but six bytes, so it passes the length test and ends as NotDigits.
LicenceCheck checkLicence(const std::string& trimmed) {
    if (trimmed.empty()) return LicenceCheck::Blank;
    // Length in characters, so a non-ASCII letter counts once.
    if (QString::fromStdString(trimmed).size() != 5) return LicenceCheck::WrongLength;
    return isFiveDigits(trimmed) ? LicenceCheck::Ok : LicenceCheck::NotDigits;
}

std::string licenceMessage(LicenceCheck check) {
    switch (check) {
    case LicenceCheck::Ok: return "";
    case LicenceCheck::Blank: return "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT.";
    case LicenceCheck::NotDigits: return "LICENSE MUST CONTAIN NUMBERS ONLY.";
    case LicenceCheck::WrongLength: return "LICENSE MUST BE 5 CHARACTERS.";
    }
    return "";
}

std::string dateLine(core::Date today) {
    return "Today is " + today.weekdayName() + " " + today.monthName() + " " + std::to_string(today.day()) +
           ", " + std::to_string(today.year());
}

// With a backup on 1 March, 6 March gives 1 March and is not due; 7 March gives 2 March and is.
bool backupReminderDue(core::Date today, core::Date backDate) { return today.addDays(-5) > backDate; }

std::string backupReminderText(core::Date backDate) {
    const std::string CR = "\r", LF = "\n";
    return " YOUR LAST BACKUP WAS WRITTEN ON " + backDate.toString() + " !!" + CR + LF +
           " ... MORE THAN A WEEK AGO." + CR + CR + LF +
           " YOU SHOULD WRITE A COPY OF YOUR RECORDS FREQUENTLY" + CR + LF +
           "  ... THAT YOU CAN TAKE AWAY FROM YOUR COMPUTER." + CR + CR + LF +
           " LOOK UNDER 'FILE' FOR 'BACKUP/SAVE ALL DATA FILES'. " + CR + CR + LF +
           " CONSIDER USING THE INTERNET  &  THE DROPBOX" + CR + LF +
           "   ... SEE SECTION 12 OF THE USER's GUIDE." + CR + LF +
           "          CALL IF YOU WANT HELP." + LF + CR + CR +
           "   CLICK 'OK' TO CONTINUE.";
}

std::string licenceCaption(const std::string& licence) {
    return std::string(kMainDesignCaption) + " for " + licence;
}

std::string organizationCaption(const std::string& orgName, const std::string& licence) {
    return " GAMBLING RECORDS for " + core::upperCase(orgName) + " ( " + licence +
           " )";
}

// A window whose top is at 10 or lower on the screen gets no shift. Otherwise, 768 and 600 give
// 84, and a main window taller than the screen gives a negative shift: 600 and 745 give -72.
int pictureShift(int windowTop, int screenHeight, int mainHeightAtCreation) {
    if (windowTop >= 10) return 0;
    return (screenHeight - mainHeightAtCreation) / 2;  // integer division rounds toward zero
}

}  // namespace app
