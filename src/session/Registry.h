#pragma once
// The registry of the program's long-lived windows: created once in the start-up order, reached by
// every window that needs another (the caller sets the target's public fields, opens it modally and
// reads its result fields). Tests build a fresh registry each, so no state leaks between tests.
//
// A member is null until its window is created; windows of later subsystems add their member here.
// app::Program (app/Program.h) creates the windows in order and owns them; the registry only points.
// The registry sits below every window library: it names the window classes without knowing them,
// so a window includes the header of each window it opens, and only the program knows them all.
// The main window is reached as session::MainWindow (MainWindow.h): its shared fields and the few
// things a window may ask of it.
//
// Windows that the menu also creates on demand (TNoSiteFrm, TBing909Frm, TCompareSitesFrm): while an
// on-demand instance is open, its member points at that instance, and afterwards at the long-lived
// one again (TMainFrm::openOnDemandShared does the swap).

#include <functional>

#include "session/ClosingMoveHandOff.h"
#include "session/DealDrillDown.h"
#include "session/Lg100cOffer.h"

namespace ui {
class Host;
}
class TdmForm;
class TdmSources;
class TSelSiteNumFrm;
class TViewSiteFrm;
class TAddSiteFrm;
class TRestoreFrm;
class TRemoveFrm;
class TBackUpFrm;
class TEmailFrm;
class TSchedG1Frm;
class TSchedG2Frm;
class TSchedG3Frm;
class TWriteXRaffleFrm;
class TSchedGFrm;
class TSchedBFrm;
class TSchedB2Frm;
class TSchedEFrm;
class TSchedE1Frm;
class TSchedFFrm;
class TSchedF1Frm;
class TSchedPFrm;
class TSchedAFrm;
class TSitePerformFrm;
class TLG100AGFrm;
class TSchedA1Frm;
class TSchedA2Frm;
class TWriteExportFrm;
class THlpContactFrm;
class TRptDateFrm;
class THelpGuideFrm;
class TViewDistFrm;
class TEditDistFrm;
class TAddDistFrm;
class TViewGameFrm;
class TEditGameFrm;
class TAddGameFrm;
class TRptDisplayFrm;
class TSummaryInvAnnualFrm;
class TViewInvFrm;
class TEditInvFrm;
class TAddInvFrm;
class TAddInvDskFrm;
class TUnPaidInvFrm;
class TEnterDealsFrm;
class TEachDealFrm;
class TEditDealFrm;
class TPostDealsFrm;
class TReadEPTFrm;
class TQuickTFrm;
class TQuickOKFrm;
class TQuickQinFrm;
class TQuickQrdFrm;
class TQuickinFrm;
class TQCheckFrm;
class TQDepositFrm;
class TQPaycheckFrm;
class TFindMovRecFrm;
class TEditMovedFrm;
class TEditRtnedFrm;
class TUpDateFrm;
class TMovDealFrm;
class TReturnDealFrm;
class TDeleteDealFrm;
class TFindMovedFrm;
class TFindMov2Frm;
class TInBoxFrm;
class TNoSiteFrm;
class TCompDealsFrm;
class TInBox2Frm;
class TViewFinFrm;
class TEditFinFrm;
class TGetPrevFrm;
class TEditFinShortFrm;
class TAllocatePerFrm;
class TUpOutstandFrm;
class TUpCheckFrm;
class TUpSitesFrm;
class TUpLedgerFrm;
class TUpLedger1Frm;
class TUpLedger2Frm;
class TUpSites2Frm;
class TUpChkRegFrm;
class TResultClsFrm;
class TResultNowFrm;
class TSchedCFrm;
class TEditFin41Frm;
class TEditRptCFrm;
class TSchedC2Frm;
class TEditRptDFrm;
class TPartialFrm;
class TPartialOpenFrm;
class TPartialClsFrm;
class TBing909Frm;
class TBingGoodsFrm;
class TInvSiteFrm;
class TInvChgsFrm;
class TGCBRatingFrm;
class TGCBrate2Frm;
class TInvStatusFrm;
class TInvReportFrm;
class TEtabRptFrm;
class TUpOpenDepFrm;
class TUpOpenDep2Frm;
class TAuditFrm;
class TAudit2Frm;
class TAudit1Frm;
class TActPrintFrm;
class TInvTotalsFrm;
class TInvTotals2Frm;

namespace session {

class MainWindow;

struct Registry {
    explicit Registry(ui::Host& h) : host(h) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    ui::Host& host;

    MainWindow* MainFrm = nullptr;
    TdmForm* dmForm = nullptr;
    TdmSources* dmSources = nullptr;  // the grids' data sources over dmForm's tables
    TRestoreFrm* RestoreFrm = nullptr;
    TBackUpFrm* BackUpFrm = nullptr;
    TEmailFrm* EmailFrm = nullptr;
    TRemoveFrm* RemoveFrm = nullptr;
    TSchedG1Frm* SchedG1Frm = nullptr;
    TSchedG2Frm* SchedG2Frm = nullptr;
    TSchedG3Frm* SchedG3Frm = nullptr;
    TWriteXRaffleFrm* WriteXRaffleFrm = nullptr;
    TSchedGFrm* SchedGFrm = nullptr;
    TSchedBFrm* SchedBFrm = nullptr;
    TSchedB2Frm* SchedB2Frm = nullptr;
    TSchedEFrm* SchedEFrm = nullptr;
    TSchedE1Frm* SchedE1Frm = nullptr;
    TSchedFFrm* SchedFFrm = nullptr;
    TSchedF1Frm* SchedF1Frm = nullptr;
    TSchedPFrm* SchedPFrm = nullptr;
    TSchedAFrm* SchedAFrm = nullptr;
    TSitePerformFrm* SitePerformFrm = nullptr;
    TLG100AGFrm* LG100AGFrm = nullptr;
    TSchedA1Frm* SchedA1Frm = nullptr;
    TSchedA2Frm* SchedA2Frm = nullptr;
    TWriteExportFrm* WriteExportFrm = nullptr;
    TSelSiteNumFrm* SelSiteNumFrm = nullptr;
    TViewSiteFrm* ViewSiteFrm = nullptr;
    TAddSiteFrm* AddSiteFrm = nullptr;
    THlpContactFrm* HlpContactFrm = nullptr;
    TRptDateFrm* RptDateFrm = nullptr;
    THelpGuideFrm* HelpGuideFrm = nullptr;
    TViewDistFrm* ViewDistFrm = nullptr;
    TEditDistFrm* EditDistFrm = nullptr;
    TAddDistFrm* AddDistFrm = nullptr;
    TViewGameFrm* ViewGameFrm = nullptr;
    TEditGameFrm* EditGameFrm = nullptr;
    TAddGameFrm* AddGameFrm = nullptr;
    TRptDisplayFrm* RptDisplayFrm = nullptr;
    TSummaryInvAnnualFrm* SummaryInvAnnualFrm = nullptr;
    TViewInvFrm* ViewInvFrm = nullptr;
    TEditInvFrm* EditInvFrm = nullptr;
    TAddInvFrm* AddInvFrm = nullptr;
    TAddInvDskFrm* AddInvDskFrm = nullptr;
    TUnPaidInvFrm* UnPaidInvFrm = nullptr;
    TEnterDealsFrm* EnterDealsFrm = nullptr;
    TEachDealFrm* EachDealFrm = nullptr;
    TEditDealFrm* EditDealFrm = nullptr;
    TPostDealsFrm* PostDealsFrm = nullptr;
    TReadEPTFrm* ReadEPTFrm = nullptr;
    TQuickTFrm* QuickTFrm = nullptr;
    TQuickOKFrm* QuickOKFrm = nullptr;
    TQuickQinFrm* QuickQinFrm = nullptr;
    TQuickQrdFrm* QuickQrdFrm = nullptr;
    TQuickinFrm* QuickinFrm = nullptr;
    TQCheckFrm* QCheckFrm = nullptr;
    TQDepositFrm* QDepositFrm = nullptr;
    TQPaycheckFrm* QPaycheckFrm = nullptr;
    TFindMovRecFrm* FindMovRecFrm = nullptr;
    TEditMovedFrm* EditMovedFrm = nullptr;
    TEditRtnedFrm* EditRtnedFrm = nullptr;
    TUpDateFrm* UpDateFrm = nullptr;
    TMovDealFrm* MovDealFrm = nullptr;
    TReturnDealFrm* ReturnDealFrm = nullptr;
    TDeleteDealFrm* DeleteDealFrm = nullptr;
    TFindMovedFrm* FindMovedFrm = nullptr;
    TFindMov2Frm* FindMov2Frm = nullptr;
    TInBoxFrm* InBoxFrm = nullptr;
    TNoSiteFrm* NoSiteFrm = nullptr;
    TCompDealsFrm* CompDealsFrm = nullptr;
    TInBox2Frm* InBox2Frm = nullptr;
    TViewFinFrm* ViewFinFrm = nullptr;
    TEditFinFrm* EditFinFrm = nullptr;
    TGetPrevFrm* GetPrevFrm = nullptr;
    TEditFinShortFrm* EditFinShortFrm = nullptr;
    TAllocatePerFrm* AllocatePerFrm = nullptr;
    TUpOutstandFrm* UpOutstandFrm = nullptr;
    TUpCheckFrm* UpCheckFrm = nullptr;
    TUpSitesFrm* UpSitesFrm = nullptr;
    TUpLedgerFrm* UpLedgerFrm = nullptr;
    TUpLedger1Frm* UpLedger1Frm = nullptr;
    TUpLedger2Frm* UpLedger2Frm = nullptr;
    TUpSites2Frm* UpSites2Frm = nullptr;
    TUpChkRegFrm* UpChkRegFrm = nullptr;
    TResultClsFrm* ResultClsFrm = nullptr;
    TResultNowFrm* ResultNowFrm = nullptr;
    TSchedCFrm* SchedCFrm = nullptr;
    TEditFin41Frm* EditFin41Frm = nullptr;
    TEditRptCFrm* EditRptCFrm = nullptr;
    TSchedC2Frm* SchedC2Frm = nullptr;
    TEditRptDFrm* EditRptDFrm = nullptr;
    TPartialFrm* PartialFrm = nullptr;
    TPartialOpenFrm* PartialOpenFrm = nullptr;
    TPartialClsFrm* PartialClsFrm = nullptr;
    TBing909Frm* Bing909Frm = nullptr;
    TBingGoodsFrm* BingGoodsFrm = nullptr;
    TInvSiteFrm* InvSiteFrm = nullptr;
    TInvChgsFrm* InvChgsFrm = nullptr;
    TGCBRatingFrm* GCBRatingFrm = nullptr;
    TGCBrate2Frm* GCBrate2Frm = nullptr;
    TInvStatusFrm* InvStatusFrm = nullptr;
    TInvReportFrm* InvReportFrm = nullptr;

    // The invoice summary report that the invoice list's "&Print Summary" opens (TInvReportFrm sets it
    // when created); empty while no such window exists.
    std::function<void()> showInvoiceSummary;
    TEtabRptFrm* EtabRptFrm = nullptr;
    TUpOpenDepFrm* UpOpenDepFrm = nullptr;
    TUpOpenDep2Frm* UpOpenDep2Frm = nullptr;
    TAuditFrm* AuditFrm = nullptr;
    TAudit2Frm* Audit2Frm = nullptr;
    TAudit1Frm* Audit1Frm = nullptr;
    TActPrintFrm* ActPrintFrm = nullptr;
    TInvTotalsFrm* InvTotalsFrm = nullptr;
    TInvTotals2Frm* InvTotals2Frm = nullptr;

    // The lists of deals asking the deal editor to open on one of their deals (DealDrillDown.h).
    DealDrillDowns dealDrillDowns;
    // Deal closing handing a deal to the move window (ClosingMoveHandOff.h).
    ClosingMoveHandOff closingMove;
    // The entry window offering the LG100C review after a lawful-purpose or tax payment (Lg100cOffer.h).
    Lg100cOffer lg100cOffer;
};

}  // namespace session
