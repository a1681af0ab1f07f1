/*
 * Creates the windows that live as long as the program and takes them down again. The constructor
 * makes the main window, the data module and the data sources by hand, entering each in the
 * registry before the next step, then passes the remaining windows one by one through create().
 * Windows find one another through that registry, so a constructor can rely only on members set
 * before its turn. The destructor empties windows_ from the back, then drops the data sources, the
 * data module and the main window.
 */
#include "app/Program.h"

#include "app/HelpGuideFrm.h"
#include "app/HlpContactFrm.h"
#include "app/MainFrm.h"
#include "app/RptDateFrm.h"
#include "backup/BackUpFrm.h"
#include "backup/EmailFrm.h"
#include "backup/RemoveFrm.h"
#include "backup/RestoreFrm.h"
#include "data/dmForm.h"
#include "data/dmSources.h"
#include "finance/QuickOKFrm.h"
#include "finance/QuickQinFrm.h"
#include "finance/QuickReader.h"
#include "finance/QuickTFrm.h"
#include "finance/QuickinFrm.h"
#include "finance/UpDateFrm.h"
#include "finance/AllocatePerFrm.h"
#include "finance/EditFinFrm.h"
#include "finance/ViewFinFrm.h"
#include "finance/EditFinShortFrm.h"
#include "finance/GetPrevFrm.h"
#include "finance/UpOutstandFrm.h"
#include "finance/UpCheckFrm.h"
#include "finance/UpSites2Frm.h"
#include "finance/UpSitesFrm.h"
#include "finance/UpLedger1Frm.h"
#include "finance/UpLedger2Frm.h"
#include "finance/UpLedgerFrm.h"
#include "finance/UpChkRegFrm.h"
#include "gcb/SchedAFrm.h"
#include "management/LG100AGFrm.h"
#include "management/SitePerformFrm.h"
#include "gcb/SchedA1Frm.h"
#include "gcb/SchedA2Frm.h"
#include "gcb/WriteExportFrm.h"
#include "gcb/EditFin41Frm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "gcb/SchedC2Frm.h"
#include "gcb/SchedCFrm.h"
#include "gcb/SchedF1Frm.h"
#include "gcb/SchedFFrm.h"
#include "gcb/SchedPFrm.h"
#include "invreports/InvChgsFrm.h"
#include "invreports/InvReportFrm.h"
#include "invreports/InvStatusFrm.h"
#include "invreports/InvSiteFrm.h"
#include "invreports/InvTotals2Frm.h"
#include "invreports/InvTotalsFrm.h"
#include "invreports/SummaryInvAnnualFrm.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EachDealFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditInvFrm.h"
#include "inventory/EditMovedFrm.h"
#include "inventory/EditRtnedFrm.h"
#include "inventory/FindMovRecFrm.h"
#include "inventory/MovDealFrm.h"
#include "activity/ResultClsFrm.h"
#include "activity/ResultNowFrm.h"
#include "activity/PartialFrm.h"
#include "activity/PartialOpenFrm.h"
#include "activity/PartialClsFrm.h"
#include "activity/EtabRptFrm.h"
#include "activity/AuditFrm.h"
#include "activity/Audit1Frm.h"
#include "activity/Audit2Frm.h"
#include "activity/UpOpenDepFrm.h"
#include "activity/UpOpenDep2Frm.h"
#include "invreports/ActPrintFrm.h"
#include "activity/Bing909Frm.h"
#include "activity/BingGoodsFrm.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/GCBrate2Frm.h"
#include "inventory/ReturnDealFrm.h"
#include "inventory/DeleteDealFrm.h"
#include "inventory/FindMov2Frm.h"
#include "inventory/FindMovedFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/CompDealsFrm.h"
#include "inventory/InBoxFrm.h"
#include "inventory/NoSiteFrm.h"
#include "inventory/PostDealsFrm.h"
#include "inventory/ReadEPTFrm.h"
#include "inventory/UnPaidInvFrm.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/AddSiteFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/RptDisplayFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/ViewDistFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "masterdata/ViewSiteFrm.h"
#include "platform/ui/Form.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"
#include "taxreturn/SchedE1Frm.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/SchedG2Frm.h"
#include "taxreturn/SchedG3Frm.h"
#include "taxreturn/WriteXRaffleFrm.h"

namespace app {

// W is deduced from the pointer type of the registry member, so the call names no type.
// make_unique needs the full class, which is why a new window needs its header included above as
// well as its line in the constructor.
template <class W>
W* Program::create(W*& member) {
    // If this constructor throws, neither the registry member nor windows_ has been touched. While
    // it runs, the window cannot yet find itself through its registry member.
    auto window = std::make_unique<W>(reg_, mainFrm_.get());
    member = window.get();
    // Ownership moves into windows_ here, while the registry keeps a plain pointer. Growth of the
    // vector moves the unique_ptrs and not the windows, so pointers handed out earlier stay valid.
    windows_.push_back(std::move(window));
    return member;
}

// If a step throws, ~Program does not run; the members are destroyed in reverse order of
// declaration instead, so windows_ still goes before dmSources_, dmForm_ and mainFrm_, and reg_,
// which the windows were given, goes last.
Program::Program(ui::Host& host) : reg_(host) {
    // The order of creation. A window not yet built is listed as a comment in its place.
    mainFrm_ = std::make_unique<TMainFrm>(reg_);
    reg_.MainFrm = mainFrm_.get();
    // The data module must be registered before the first create(), because a window may bind to
    // it while being constructed, as TPrtSpaceFrm does with *reg.dmForm.
    dmForm_ = std::make_unique<TdmForm>(host);
    reg_.dmForm = dmForm_.get();
    // Takes a reference to the data module, so it has to be made after it and destroyed before it.
    dmSources_ = std::make_unique<TdmSources>(*dmForm_);
    reg_.dmSources = dmSources_.get();
    // The sequence of these calls is also the order inside windows_, so moving a line changes both
    // what is already registered when a window is constructed and when that window is destroyed.
    create(reg_.RestoreFrm);
    create(reg_.BackUpFrm);
    create(reg_.ViewGameFrm);
    create(reg_.EditGameFrm);
    create(reg_.AddGameFrm);
    create(reg_.ViewSiteFrm);
    create(reg_.AddSiteFrm);
    create(reg_.ViewDistFrm);
    create(reg_.EditDistFrm);
    create(reg_.AddDistFrm);
    create(reg_.ViewInvFrm);
    create(reg_.EditInvFrm);
    create(reg_.AddInvFrm);
    create(reg_.EnterDealsFrm);
    create(reg_.EachDealFrm);
    create(reg_.PostDealsFrm);
    create(reg_.EditDealFrm);
    create(reg_.EditMovedFrm);
    create(reg_.EditRtnedFrm);
    create(reg_.ReturnDealFrm);
    create(reg_.DeleteDealFrm);
    create(reg_.ViewFinFrm);
    create(reg_.EditFinFrm);
    create(reg_.GetPrevFrm);
    create(reg_.UpDateFrm);
    create(reg_.InvSiteFrm);
    create(reg_.InvStatusFrm);
    create(reg_.InvChgsFrm);
    create(reg_.CompDealsFrm);
    create(reg_.MovDealFrm);
    create(reg_.SchedGFrm);
    create(reg_.SchedAFrm);
    create(reg_.SchedBFrm);
    create(reg_.SchedCFrm);
    create(reg_.SchedEFrm);
    create(reg_.SchedFFrm);
    create(reg_.SchedG1Frm);
    create(reg_.SchedG3Frm);
    create(reg_.SchedB2Frm);
    create(reg_.SchedA1Frm);
    create(reg_.SchedA2Frm);
    create(reg_.EditRptCFrm);
    create(reg_.EditRptDFrm);
    create(reg_.SelSiteNumFrm);
    create(reg_.ResultClsFrm);
    create(reg_.ResultNowFrm);
    create(reg_.SchedE1Frm);
    create(reg_.SchedF1Frm);
    create(reg_.QuickTFrm);
    create(reg_.QuickinFrm);
    create(reg_.UpCheckFrm);
    create(reg_.UpLedgerFrm);
    create(reg_.UpSitesFrm);
    create(reg_.PartialFrm);
    create(reg_.AuditFrm);
    create(reg_.UpOpenDepFrm);
    create(reg_.UpOutstandFrm);
    create(reg_.QCheckFrm);
    create(reg_.QDepositFrm);
    create(reg_.QPaycheckFrm);
    create(reg_.QuickQinFrm);
    create(reg_.QuickQrdFrm);
    create(reg_.QuickOKFrm);
    create(reg_.UpLedger1Frm);
    create(reg_.UpSites2Frm);
    create(reg_.UpOpenDep2Frm);
    create(reg_.Audit2Frm);
    create(reg_.PartialOpenFrm);
    create(reg_.Audit1Frm);
    create(reg_.UpLedger2Frm);
    create(reg_.SchedC2Frm);
    create(reg_.InvReportFrm);
    create(reg_.PartialClsFrm);
    create(reg_.HlpContactFrm);
    create(reg_.AddInvDskFrm);
    create(reg_.InBoxFrm);
    create(reg_.NoSiteFrm);
    create(reg_.InBox2Frm);
    create(reg_.UnPaidInvFrm);
    create(reg_.Bing909Frm);
    create(reg_.BingGoodsFrm);
    create(reg_.RptDateFrm);
    create(reg_.RptDisplayFrm);
    create(reg_.HelpGuideFrm);
    create(reg_.WriteExportFrm);
    create(reg_.SchedPFrm);
    create(reg_.UpChkRegFrm);
    create(reg_.EmailFrm);
    create(reg_.EditFinShortFrm);
    create(reg_.GCBrate2Frm);
    create(reg_.GCBRatingFrm);
    create(reg_.InvTotalsFrm);
    create(reg_.InvTotals2Frm);
    create(reg_.FindMovedFrm);
    create(reg_.FindMov2Frm);
    create(reg_.EditFin41Frm);
    create(reg_.FindMovRecFrm);
    create(reg_.SchedG2Frm);
    create(reg_.AllocatePerFrm);
    create(reg_.SitePerformFrm);
    create(reg_.WriteXRaffleFrm);
    create(reg_.ReadEPTFrm);
    create(reg_.RemoveFrm);
    create(reg_.ActPrintFrm);
    create(reg_.EtabRptFrm);
    create(reg_.LG100AGFrm);
    // TCompareSitesFrm
    create(reg_.SummaryInvAnnualFrm);
}

// The loop pops from the back because a vector's own destructor promises no last-to-first order:
// SummaryInvAnnualFrm goes first and RestoreFrm last. Registry members of popped windows are not
// reset, so a window's destructor may use windows created before it but must not follow a pointer
// to one created after it.
Program::~Program() {
    while (!windows_.empty()) windows_.pop_back();
    // reg_.dmSources is cleared only after the object is gone, so it is still set while the
    // destructor runs. The data module and main window below follow the same pattern.
    dmSources_.reset();
    reg_.dmSources = nullptr;
    dmForm_.reset();
    reg_.dmForm = nullptr;
    // Has to come after the loop above: Qt deletes a parent's remaining children with it, and a
    // window that is such a child would then be deleted a second time by its unique_ptr.
    mainFrm_.reset();
    reg_.MainFrm = nullptr;
}

}  // namespace app
