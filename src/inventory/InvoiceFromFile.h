#pragma once
// An invoice taken from the distributor's invoice file, without windows: which invoice of the file,
// whether it belongs to the distributor and to this organization, and what the new invoice gets
// from it (distributor, number, date, product total, site, the game family's comment), and the
// sales tax the invoice is given from the site's rate.
//
// The file is read and checked as a whole first (readDiskPost): a file with any fault is refused
// with every problem named, and a refused file changes nothing - not the new invoice's fields, not
// the note that a file was read, not the settings.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/DealGameType.h"
#include "inventory/DiskPostReader.h"

namespace inventory {

// Folders used for invoice files in one program run: each read from a folder other than the last
// one counts; once four folders were used, further reads wait for the next run.
struct FileFolders {
    int counter = 0;
    std::string lastFolder;
    bool exhausted() const { return counter >= 4; }
    // Counts `folder` when it differs from the folder of the previous read.
    void use(const std::string& folder);
};

inline constexpr const char* kTooManyFoldersMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER THE PROGRAM TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK "
    "'OK' TO CONTINUE.";
inline constexpr const char* kDiskPostDialogFilter =
    "dBase files (*.dbf);;all files (*.*) (*);;data type (*.dat) (*.dat);;text type (*.txt) (*.txt)";
inline constexpr const char* kDiskPostDefaultName = "Diskpost.dbf";

// A path picked in the file dialog as its folder (with a closing separator) and file name.
struct PickedFile {
    std::string folder;
    std::string fileName;
};
PickedFile splitPicked(const std::string& path);

// The first fault of the invoice's rows against the distributor and this organization (the one
// rule, checkInvoiceOwner): another distributor comes before another organization.
struct OwnerFault {
    bool distributor = false;  // true: another distributor; false: another organization
    std::string licence;       // the file's distributor or organization licence
};
std::optional<OwnerFault> ownerFault(const std::vector<DiskPostRow>& invoiceRows, std::string_view orgLicence,
                                     std::string_view distributor);

// "THE FILE NAMED ( name )... IS NOT IN THE FOLDER ( folder )..."
std::string fileNotInFolderMessage(const std::string& fileName, const std::string& folder);
// The file could not be read or has faults: names the file and every problem.
std::string fileRefusedMessage(const std::string& folder, const std::string& fileName, const DiskPostRead& read);

// The comment the new invoice gets for a family ("Pulltabs", "Tipboards", ...).
std::string familyComment(data::GameFamily family);

struct InvoiceFromFile {
    // Notes shown in order before the outcome (several invoices in the file, a last-sale prize
    // above $999); they stop nothing.
    std::vector<std::string> notes;
    // Non-empty: the read is refused with this message, and nothing else below is meant.
    std::string refusal;

    std::string distributor;  // padded to four characters
    std::string invoice;      // trimmed, as the file has it
    std::string site;         // the site of the first row's site number
    core::Date date;          // the first row's purchase date
    core::Amount product;     // the rows' costs, rounded to cents
    data::GameFamily family = data::GameFamily::Pulltabs;
    std::vector<DiskPostRow> rows;  // the invoice's rows, in file order
};

// The invoice `typedInvoice` (empty: the file's first) of the checked rows, for the distributor
// `typedDistributor` (empty: the file's first row's) and the organization `orgLicence`.
InvoiceFromFile invoiceFromFile(const std::vector<DiskPostRow>& rows, const std::string& folder,
                                const std::string& fileName, const std::string& typedInvoice,
                                const std::string& typedDistributor, const std::string& orgLicence);

// The sales tax of an invoice read from a file: the site's rate (a percent) when above 0.06875,
// else 6.875 percent; rounded to cents.
core::Amount fileInvoiceSalesTax(core::Amount product, core::Amount sitePercent);
// The site's rate is under 6.875 percent: the person is asked to check the tax.
bool salesTaxNeedsCheck(core::Amount sitePercent);
inline constexpr const char* kCheckSalesTaxMessage =
    "PLEASE CHECK/CORRECT THE SALES TAX IN THE INVOICE.\n\r\rTO NOT GET THIS MESSAGE:\n\rUNDER 'FILE' IN THE "
    "'SITE LICENSE INFORMATION' ENTER\n\rTHE CORRECT TOTAL (STATE PLUS LOCAL) SALES TAX RATE\n\r(or call "
    "Varnick's to discuss this).\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace inventory
