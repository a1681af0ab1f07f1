/*
 * Keeps one constant row for each file of a backup set and answers lookups into it. setFiles hands
 * out the whole array, setFile picks a row by its letter, and setFileName turns a licence and that
 * same letter into the name on disk. The rows hold only a letter and pointers to literals, so a
 * reference handed out stays valid for the whole run and a caller may keep it.
 */
#include "backup/SetFiles.h"

#include <stdexcept>

namespace backup {
namespace {

// These three wordings are not interchangeable: the second has a blank before its line break and
// the third is in mixed case. Merging them would change what some boxes show.
constexpr const char* kMissing1 = "CHANGE THE LOCATION (or Disk) FROM WHICH\n\rYOU ARE TRYING TO READ AND TRY AGAIN?";
constexpr const char* kMissing2 = "CHANGE THE LOCATION (or Disk) FROM WHICH \n\rYOU ARE TRYING TO READ AND TRY AGAIN?";
constexpr const char* kMissing3 = "Change the LOCATION (or Disk) from which\n\ryou are trying to read and try again?";

// Differs from kOverD in its wording, "(REPLACE)" against "/REPLACE", and in where its lines
// break. The adjacent literals join into one string, so the blank line before the last sentence
// comes from the second literal.
constexpr const char* kOverS =
    "IS IT OK TO WRITE OVER (REPLACE) THE\n\rPREVIOUS BACKUP OF YOUR DATA FILES THAT\n\rARE IN THIS PLACE NOW?"
    "\n\r\rIf there is any doubt, get help.";
constexpr const char* kOverD =
    "IS IT OK TO WRITE OVER/REPLACE THE\n\rPREVIOUS BACKUP OF YOUR DATA FILES\n\rTHAT ARE IN THIS PLACE NOW?"
    "\n\r\rIf there is any doubt, get help.";
constexpr const char* kOverRest = "IS IT OK TO WRITE OVER THE PREVIOUS BACKUP FILES?";
constexpr const char* kTitleS = " Please Confirm...";
constexpr const char* kTitleD = " Just checking ...";
constexpr const char* kTitleRest = " Just Checking....";

// Values are positional and follow the member order of SetFile. E has no write question; Z has
// neither question and no missing-file texts. Letters must stay unique, since setFile returns the
// first match. With fewer rows than kSetFileCount the code still compiles, and the rest become
// rows with a zero letter and null texts.
const std::array<SetFile, kSetFileCount> kFiles{{
    {'S', "SITEINFO", "WRITE THE ORGANIZATION & SITE LICENSE INFORMATION NOW?",
     "READ THE ORGANIZATION'S LICENSE INFORMATION NOW.", "   MISSING THE LICENSE INFORMATION FILE.", kMissing1,
     kOverS, kTitleS},
    {'D', "DISTINFO", "WRITE THE DISTRIBUTOR INFORMATION NOW?", "READ THE DISTRIBUTOR INFORMATION FILE NOW.",
     "   MISSING THE DISTRIBUTOR INFORMATION FILE.", kMissing1, kOverD, kTitleD},
    {'I', "INV_INFO", "WRITE THE INVOICE RECORDs FILE NOW?", "READ THE INVOICE RECORDS FILE NOW.",
     "   MISSING THE INVOICE RECORDS FILE.", kMissing2, kOverRest, kTitleRest},
    {'R', "DEALINFO", "WRITE THE DEAL RECORDs FILE NOW?", "READ THE DEAL RECORDS FILE NOW.",
     "   MISSING THE DEAL RECORDS file.", kMissing1, kOverRest, kTitleRest},
    {'G', "GAMEINFO", "WRITE THE GAME INFORMATION FILE NOW?", "READ THE GAME INFORMATION FILE NOW.",
     "   MISSING THE GAME INFORMATION FILE.", kMissing1, kOverRest, kTitleRest},
    {'C', "CHECKINF", "WRITE THE FINANCIAL RECORDS FILE NOW?", "READ THE FINANCIAL RECORDS FILE NOW.",
     "   MISSING THE FINANCIAL RECORDS FILE.", kMissing1, kOverRest, kTitleRest},
    {'X', "SPREADER", "WRITE THE FORM-G1 RECORDs FILE NOW?", "READ THE FORM-G1 RECORDS FILE NOW.",
     "   MISSING THE FORM-G1 RECORDS FILE.", kMissing1, kOverRest, kTitleRest},
    {'L', "REPORT_C", "WRITE THE LG100C RECORDS FILE NOW?", "READ THE LG100C RECORDS FILE NOW.",
     "   MISSING THE LG100C RECORDS FILE.", kMissing1, kOverRest, kTitleRest},
    {'E', "USERID", nullptr, "Read the USER-ID File now.", "   MISSING THE USER-ID FILE.", kMissing3, kOverRest,
     kTitleRest},
    {'W', "FANDWORK", "WRITE THE LG100F & WORKSHEET RECORDS FILE NOW?",
     "READ THE LG100F & WORKSHEETS RECORDS FILE NOW.", "   MISSING THE LG100F AND WORKSHEETS FILE.", kMissing1,
     kOverRest, kTitleRest},
    {'P', "PREV_PAY", "WRITE THE 'PAYTO NAMES short cut' FILE NOW?", "READ THE 'PAY-TO NAMES SHORT CUT' FILE NOW.",
     "   MISSING THE 'PAY-TO NAMES SHORT CUT' FILE.", kMissing1, kOverRest, kTitleRest},
    {'Q', "QUICKCAT", "WRITE THE QUICKBOOKs TRANSLATIONs FILE NOW?", "READ THE QUICKBOOKS TRANSLATION FILE NOW.",
     "   MISSING THE QUICKBOOKS TRANSLATION FILE.", kMissing1, kOverRest, kTitleRest},
    {'Z', "FLAGNOTE", nullptr, nullptr, nullptr, nullptr, kOverRest, kTitleRest},
}};

}  // namespace

const std::array<SetFile, kSetFileCount>& setFiles() { return kFiles; }

// Scans in set order and compares case exactly: 'E' passes eight rows and returns the ninth, while
// 'e' matches none and throws.
const SetFile& setFile(char letter) {
    for (const SetFile& f : kFiles)
        if (f.letter == letter) return f;
    // The literal is made a std::string first because adding a char to a plain literal would move
    // the pointer instead of appending the letter.
    throw std::invalid_argument(std::string("no backup set file with letter ") + letter);
}

// Licence "1234" with 'S' gives "B1234S.dbf". The letter is not checked against the table, and no
// folder is added.
std::string setFileName(const std::string& licence, char letter) {
    return "B" + licence + std::string(1, letter) + ".dbf";
}

}  // namespace backup
