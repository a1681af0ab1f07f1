#pragma once
// What the master-data windows share beyond the widget kit (platform/ui/Widgets.h): the result of a
// field's exit check put into its window, the site pages' rate fields checked as they are left, the
// opening of a site window on SITEINFO, and "Delete".

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/Amount.h"
#include "masterdata/SiteRules.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TdmForm;
namespace dbf {
class Table;
}
namespace ui {
class Form;
}

namespace masterdata {

// Puts the result of a field's exit check into its window: the value held, the field's text, the
// messages in order, and the focus (back to the field, or to the window's Save button).
void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result, core::Amount& value);

// Runs a field's exit check and puts its result into the window, one check at a time: while a check is
// showing its messages (`busy`), the exits its focus moves set off do nothing. The flag is cleared
// however the check ends. The check's result, or nullopt when another check was running.
std::optional<FieldExit> runFieldExit(ui::Form& form, bool& busy, QLineEdit* edit, QWidget* saveButton,
                                      const std::function<FieldExit()>& check, core::Amount& value);

// The sales tax and rent percentage fields of a site's page (the add window's and the site editor's):
// the window brings its own rules (SiteRules.h) and the button a passed check sends the focus to; the
// page brings its fields, the values they hold and the boxes the percentage checks look at.
struct SiteRateFields {
    ui::Form& form;
    bool& busy;  // an exit check is showing its messages (runFieldExit)
    QWidget* saveButton;
    FieldExit (*salesTaxRule)(const SalesTaxInput&);
    FieldExit (*percentRule)(const PercentInput&);
    QLineEdit* salesTax;
    core::Amount& salesTaxValue;
    struct Percent {
        QLineEdit* edit;
        core::Amount* value;
    };
    std::array<Percent, 5> percents;  // in RentField's order: booth, bar-op, dispenser, games, bingo
    QCheckBox *booth, *bar, *dispenser, *egames, *bingo;
};
// The sales tax field left: its rule, and the result put into the page. True when the check took the
// value as typed, without a message and without holding the focus.
bool leaveSalesTax(const SiteRateFields& page);
// A percentage field left: its rule with the boxes as they stand, the result put into the page; the
// booth's check hands on to the dispenser's. True as for leaveSalesTax (for every check it ran).
bool leavePercent(const SiteRateFields& page, RentField field);

// A caption of the site windows with its organization and site texts.
struct SiteCaption {
    QLabel* label;
    const char* org;
    const char* site;
};
// Sizes the captions that change between the organization's page and a site's: each of `others` as
// wide as its wider text, the caption column of `grids` one width, and the name caption wrapping in
// that column, tall enough for either of its texts (in the window's font, so after the bold rule).
void fitSiteCaptions(const SiteCaption& name, std::initializer_list<SiteCaption> others,
                     std::initializer_list<QGridLayout*> grids);

// The opening of a site window: SITEINFO opened if it is not, unfiltered, on its first record. An
// engine error passes on (the window's opening tells it and is refused).
void openSitesAtFirst(TdmForm& dm);

// The closing of a site window: SITEINFO unfiltered and closed. An index that cannot be written is
// told; the table is closed all the same (its records are on file) and the window still closes.
void closeSites(ui::Form& form, TdmForm& dm);

// "Delete" of a master-data editor: asks "WE SHOULD DELETE THIS RECORD?" (" Please Confirm...", OK and
// Cancel); on OK deletes the current record, packs the table and goes to its first record. The
// deletion and the pack are one save: when either fails the table is as it was, the person is told
// what was not saved, and false is returned. True when the record was deleted.
bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& table);

// The fields of a distributor, as the add window and the editor both lay them out.
struct DistributorFields {
    QLineEdit* licence;
    QLineEdit* name;
    QLineEdit* area;
    QLineEdit* phone;
    QLineEdit* address;
    QLineEdit* city;
    QLineEdit* state;
    QLineEdit* zip;
    QLineEdit* contact;
    QLineEdit* alternate;
    QLineEdit* comment;
    QLineEdit* price;
};
// Their width limits (the state in capitals, the price `priceWidth` characters): the short fields
// are as wide as what they hold, the others take the width the window gives them.
void setupDistributorFields(const DistributorFields& f, int priceWidth);

// A distributor's price read from `typed` that GAME_PRICE would not hold is refused as the field is
// left: the person is told the largest it takes, the field shows the price held again (selected, with
// the focus back in it, so what is typed next replaces it) and true is returned. False when it fits.
bool refusePriceTooLarge(ui::Form& form, QLineEdit* field, const std::string& typed, core::Amount price,
                         core::Amount held);

}  // namespace masterdata
