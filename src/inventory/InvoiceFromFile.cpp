/*
 * Picks one invoice out of the rows read from a distributor's file and turns it into a refusal
 * text or the values of a new invoice, with notes that stop nothing. invoiceFromFile settles which
 * invoice and distributor are meant, then checks that the file has rows, that the invoice is among
 * them and that its rows have the right owner; the first failure returns. The other functions
 * build texts, split a picked path, count folders and work out the sales tax. Only FileFolders
 * keeps anything between calls.
 */
#include "inventory/InvoiceFromFile.h"

#include <filesystem>

#include "core/Text.h"

namespace inventory {

namespace {

constexpr const char* kLineBreak = "\n\r";
constexpr const char* kBlankLine = "\n\r\r";

// The invoice numbers of the rows as they change from one row to the next (by the one rule of
// sameInvoice, so "A1" and "a1" are one invoice, as they are read), joined by ",  ".
std::pair<int, std::string> invoiceRun(const std::vector<DiskPostRow>& rows) {
    // Counts runs, not different invoices: rows of A, A, B, A give 3 and the list names A twice.
    int count = 0;
    std::string list;
    const std::string* previous = nullptr;
    for (const DiskPostRow& r : rows) {
        if (previous && sameInvoice(*previous, r.invoice)) continue;
        if (count++ > 0) list += ",  ";
        list += r.invoice;
        previous = &r.invoice;
    }
    return {count, list};
}

}  // namespace

void FileFolders::use(const std::string& folder) {
    // The first read counts whatever lastFolder holds. Only the previous folder is remembered, so
    // going back counts again: reads from A, A, B, A leave the counter at 3.
    if (counter == 0 || folder != lastFolder) ++counter;
    lastFolder = folder;
}

PickedFile splitPicked(const std::string& path) {
    const std::filesystem::path p(path);
    std::string folder = p.parent_path().string();
    // A root folder already ends in its separator and gets no second one. A path of
    // /data/in/Diskpost.dbf gives /data/in/ and Diskpost.dbf.
    if (folder.empty() || folder.back() != std::filesystem::path::preferred_separator) folder += '/';
    return {folder, p.filename().string()};
}

std::optional<OwnerFault> ownerFault(const std::vector<DiskPostRow>& invoiceRows, std::string_view orgLicence,
                                     std::string_view distributor) {
    const std::vector<DiskPostProblem> owner = checkInvoiceOwner(invoiceRows, orgLicence, distributor);
    // The outer loop goes by field, so a distributor fault on the last row still comes before an
    // organization fault on the first. The row is then looked up by its record to name the licence
    // the file holds.
    for (const char* field : {"DIST_ID", "SITENO"})
        for (const DiskPostProblem& p : owner) {
            if (p.field != field) continue;
            const bool dist = p.field == "DIST_ID";
            for (const DiskPostRow& r : invoiceRows)
                if (r.record == p.record) return OwnerFault{dist, dist ? r.distributor : r.licence};
        }
    return std::nullopt;
}

std::string fileNotInFolderMessage(const std::string& fileName, const std::string& folder) {
    return std::string("THE FILE NAMED ( ") + fileName + " )" + kLineBreak + "IS NOT IN THE FOLDER ( " + folder +
           " )." + kBlankLine + "HIGHLIGHT THE NAME IN THE FOLDER AND TRY AGAIN?" + kLineBreak +
           "CLICK 'OK' TO CONTINUE.";
}

std::string fileRefusedMessage(const std::string& folder, const std::string& fileName, const DiskPostRead& read) {
    return "THE FILE ( " + folder + fileName + " ) WAS NOT READ:\n" + read.problemText() +
           "\nNOTHING WAS TAKEN FROM IT.";
}

std::string familyComment(data::GameFamily family) {
    switch (family) {
        case data::GameFamily::Pulltabs: return "Pulltabs";
        case data::GameFamily::TipBoards: return "Tipboards";
        case data::GameFamily::PaddleTickets: return "Paddle Tickets";
        case data::GameFamily::SportsBoards: return "Sports Boards";
        case data::GameFamily::RaffleBoards: return "Raffle Boards";
    }
    // Reached only by a value outside the five families, which gets an empty comment.
    return {};
}

InvoiceFromFile invoiceFromFile(const std::vector<DiskPostRow>& rows, const std::string& folder,
                                const std::string& fileName, const std::string& typedInvoice,
                                const std::string& typedDistributor, const std::string& orgLicence) {
    InvoiceFromFile out;
    std::string invoice = core::trimmed(typedInvoice);
    // A blank distributor is taken from the first row of the whole file, not of the chosen
    // invoice, and the owner check below compares with it. A typed one is passed on untrimmed.
    const std::string distributor =
        core::trimmed(typedDistributor).empty() && !rows.empty() ? rows.front().distributor : typedDistributor;
    // The other invoices are noted only when no number was typed, since the first one is then
    // chosen for the person.
    if (invoice.empty() && !rows.empty()) {
        invoice = rows.front().invoice;
        const auto [count, list] = invoiceRun(rows);
        if (count > 1)
            out.notes.push_back(std::string("THESE INVOICEs (") + list + " )" + kLineBreak +
                                "ARE ALL IN THIS FILE. PLEASE MAKE A NOTE." + kBlankLine +
                                "WE WILL READ THE FIRST ONE NOW." + kLineBreak +
                                "LATER, ENTER THE INVOICE # FOR EACH OF THE" + kLineBreak +
                                "OTHERS BEFORE CLICKING ON 'READ FROM FILE'." + kBlankLine + "CLICK 'OK' TO CONTINUE.");
    }
    if (rows.empty()) {
        out.refusal = std::string("THE FILE IS EMPTY.\n\rTHE INVOICE ( ") + invoice + " )" + kLineBreak +
                      "IS NOT IN ( " + folder + " )" + kBlankLine + "CHANGE AND TRY AGAIN?" + kLineBreak +
                      "CLICK 'OK' TO CONTINUE.";
        return out;
    }
    // Must follow the test for an empty file and precede the owner check, which looks at the rows
    // of this invoice alone; other invoices in the file may have other owners.
    out.rows = rowsOfInvoice(rows, invoice);
    if (out.rows.empty()) {
        const auto [count, list] = invoiceRun(rows);
        out.refusal = std::string("THE INVOICE ( ") + invoice + " )" + kLineBreak + "IS NOT IN ( " + folder +
                      fileName + " )" + kLineBreak + (count > 1 ? "BUT THE INVOICEs ( " : "BUT THE INVOICE ( ") +
                      list + (count > 1 ? " ) ARE." : " ) IS.") + kBlankLine + "CHANGE AND TRY AGAIN?" + kLineBreak +
                      "CLICK 'OK' TO CONTINUE.";
        return out;
    }
    // Every row of the invoice must be the distributor's and this organization's.
    if (const auto fault = ownerFault(out.rows, orgLicence, distributor)) {
        const bool dist = fault->distributor;
        out.refusal = std::string("FOUND THE INVOICE ( ") + invoice + " )" + kLineBreak +
                      (dist ? "BUT A DIFFERENT DISTRIBUTOR ( " : "BUT FOR A DIFFERENT ORGANIZATION ( ") +
                      fault->licence + " )." + kBlankLine +
                      (dist ? "CHANGE DISTRIBUTORS OR LOCATIONS AND TRY AGAIN?" : "CHANGE FILE LOCATIONS AND TRY AGAIN?") +
                      kLineBreak + "CLICK 'OK' TO CONTINUE.";
        // A refused read hands over no rows, but notes gathered before it stay.
        out.rows.clear();
        return out;
    }
    // At least one row is certain here. Site, date and family come from this row alone and are not
    // compared with the others.
    const DiskPostRow& first = out.rows.front();
    out.distributor = first.distributor;
    out.invoice = first.invoice;
    out.site = first.site;
    out.date = first.purchased;
    out.family = first.family;
    core::Amount product;
    for (const DiskPostRow& r : out.rows) {
        product += r.cost;
        // Exactly 999.00 gives no note; 1200.00 gives one that reads IS $1200. The row keeps the
        // file's amount, as nothing is cut to 999 here.
        if (r.lastSale > core::Amount::fromCents(99900))
            out.notes.push_back(std::string("MAKE A NOTE:\n\rTHE LAST_SALE FOR SERIAL #") + r.serial + kLineBreak +
                                "IS $" + std::to_string(r.lastSale.wholeDollars()) + " IN THE INVOICE READ" + kLineBreak +
                                "BUT WILL BE SAVED AS $999" + kLineBreak + "PLEASE CORRECT IT IN THE FINAL DEAL RECORD.");
    }
    // Rounded once, after adding: three costs of 0.004 make 0.012 and so 0.01, where rounding each
    // first would give 0.00.
    out.product = product.roundedToCents();
    return out;
}

// The rate is a percent: 200.00 at 6.875 is 2.00 times 6.875, or 13.75. A rate of 0 falls back on
// 6.875, while 5.00 is used as it is and gives 10.00.
core::Amount fileInvoiceSalesTax(core::Amount product, core::Amount sitePercent) {
    // Rates above 0.06875 are taken as they stand (a 0.07 is used as 0.07 percent).
    // Amounts are kept in ten-thousandths, so above 0.06875 means 0.0688 and up.
    const core::Amount percent = sitePercent.raw() > 687 ? sitePercent : core::Amount::fromDouble(6.875);
    // The product is held in cents, so a hundredth of it is exact; the rate rounds once.
    return product.roundedToCents().dividedBy(100).timesRate(percent).roundedToCents();
}

// Covers more than the fallback above: a rate of 5.00 is used for the tax and still calls for a
// check, while 6.875 itself does not.
bool salesTaxNeedsCheck(core::Amount sitePercent) { return sitePercent < core::Amount::fromDouble(6.875); }

}  // namespace inventory
