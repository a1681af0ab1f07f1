#pragma once
// The small rules of the start-up, apart from any window: the licence entry check, the date line of
// the main window, the backup reminder, the main window caption and the resize shift of its picture.

#include <string>

#include "core/Date.h"

namespace app {

// The licence that means "no organization".
inline constexpr const char* kNoOrganization = "00000";

enum class LicenceCheck { Ok, Blank, NotDigits, WrongLength };

// The entry of the organization window, already trimmed of blanks.
LicenceCheck checkLicence(const std::string& trimmed);
// The error text of a refused entry ("" for Ok).
std::string licenceMessage(LicenceCheck check);
// Exactly five characters, all of them digits.
bool isFiveDigits(const std::string& text);

// "Today is Thursday December 10, 2026".
std::string dateLine(core::Date today);

// The last backup is six or more days old (an empty date counts as never).
bool backupReminderDue(core::Date today, core::Date backDate);
std::string backupReminderText(core::Date backDate);

// The design caption of the main window and the caption set at start-up.
inline constexpr const char* kMainDesignCaption = " GAMBLING RECORDS & REPORTS ";
std::string licenceCaption(const std::string& licence);
std::string organizationCaption(const std::string& orgName, const std::string& licence);

// How far the picture and labels move down when the main window sits at the top of the screen
// (Top below 10, for example maximized): half of (screen height - the window's height at creation),
// rounded toward zero; 0 otherwise.
int pictureShift(int windowTop, int screenHeight, int mainHeightAtCreation);

}  // namespace app
