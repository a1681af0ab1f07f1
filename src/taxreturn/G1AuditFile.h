#pragma once
// The G1/B2 audit file: a comma-separated copy of a Form G1 computed over several months, with one
// line per deal closed in the period, for the organization's own audit. It holds the values of the
// Revenue e-file's G1 record (line 7) and its Schedule B2 deal lines, so an auditor can compare them.
//
// Where: the audit folder + "REVENUE-For-" + licence, the file "FORM-G1B2s-" + licence + "-MM-YYYY.csv"
// named by the first month of the period.
// Format: lines ending CR LF, in the tables' code page (Windows-1252); amounts with two decimals and a
// leading "-"; dates DD-Mon-YYYY. Lines 1 to 9 are the heading, then a deal line per row of the
// Schedule B2 selection, site by site (active sites in site order), family by family (pull-tabs,
// sports boards, tipboards, paddle tickets, raffle boards), each call giving every family flag.
// A deal line always has its fourteen fields: a game type without an operation or a game-type code
// leaves those fields empty, so every column stays under its heading. A field holding a comma, a quote
// or a line break is quoted (quotes doubled).
//
// Writing: the text is made whole first and written as the checking audit file is (a new file renamed
// over the old one), so a failed write leaves the earlier file as it was. Errors are files::Error naming
// the file and the cause.

#include <string>

#include "core/Date.h"
#include "taxreturn/FormG1Calculator.h"

class TdmForm;

namespace taxreturn {

struct G1AuditInput {
    FormG1Result g1;  // the calculator's results, with the start banks as the window holds them
    core::Date thisMon1st, nextMon1st, thisMonEnd;
    int forMonths = 1;
    std::string orgLic;
};

// The folder (audit folder + "REVENUE-For-" + licence) and the file in it.
std::string g1AuditFolder(const std::string& auditPath, const std::string& orgLic);
std::string g1AuditFileName(const std::string& orgLic, core::Date thisMon1st);

// "DD-Mon-YYYY" ("05-Mar-2024"); the empty date gives "".
std::string auditDate(core::Date d);

// The file's text in UTF-8 with CR LF line ends (the deal lines from the Schedule B2 selection,
// which refills WAYOUT).
std::string g1AuditText(TdmForm& dm, const G1AuditInput& in);

// Makes the folders when missing and writes the file (see the header comment).
void writeG1AuditFile(TdmForm& dm, const G1AuditInput& in, const std::string& path);

}  // namespace taxreturn
