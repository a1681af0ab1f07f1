#pragma once
// What the three windows of the tracking and audit forms share (TActTrackFrm, pull-tab form LG861;
// TActTrack2Frm, dispenser form LG286; TActTrack4Frm, progressive-prize form LG473): one page per
// pull-tab deal (codes 1, 10, 11, 21, 4 and 7) of an invoice, of one or every active site at the end
// of a chosen day, or of one deal found by its serial number, or a blank page. Each page is a header
// (DealTrackingForm.h) and the form's ruled body (TrackingFormBodies.h); every job is printed once,
// whatever number of copies the print dialog asks for.
//
// The deal selection is ActSelectionWindow's (fields out of use disabled, the site padded or not as
// the member says). A selection that keeps no pull-tab deal tells so ("NO PULLTABs DEALS WERE FOUND
// AT (...)") and prints nothing for that invoice or site. With "All Active Sites" each site has its own
// print dialog; cancelling one skips that site only, and one message ends the run.
//
// The serial search reads every deal in serial-number order on a cursor of its own, whatever was
// selected before: a serial of one to seven characters is right-justified with blanks to eight, the
// first deal of that serial is found, and a second deal of the same serial is told and "Next" shown.
// "Next" moves to the following deal in serial order. With "One Deal", Print is enabled only once a
// search has found a deal in this opening; a new source or a new serial withdraws it.
//
// Every message of a window is in its own text table (DealTrackingTexts).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"
#include "invreports/ActSelectionWindow.h"
#include "invreports/DealTrackingForm.h"

namespace app {
class ReportPageFrame;
}

// The messages that read differently from one window to the next: the selection's, then the serial
// search's.
struct DealTrackingTexts : ActSelectionTexts {
    const char* emptySerial;
    const char* duplicateSerial;
};

// What sets one window of the family apart.
struct DealTrackingMember {
    std::optional<invreports::TrackingBody> body;  // its one body; none: chosen in "LG861 Type ..."
    bool padSite = true;                           // the site number padded with "0" on leaving it
    int serialWidth = 0;                           // the typing limit of the serial number (0: none)
    int firstYear = 2000;                          // the earliest year of the as-of date
    DealTrackingTexts texts;
};

// The source box "For ...": "Deals on an Invoice", "Deals on-Site", "Blank form", "One Deal"; BeginBtn
// is Print.
class DealTrackingWindow : public ActSelectionWindow {
    Q_OBJECT
public:
    // The items of "For ...", plus one.
    enum Source { FromInvoice = 1, OnSite = 2, Blank = 3, OneDeal = 4 };

    void FormActivate() override;
    void SourceBoxClick() override;
    void BeginBtnClick() override;

    // "LG861 Type ..." (the pull-tab form only): the kind chosen, 0 on the windows with one kind of page.
    QGroupBox* FormBox = nullptr;
    void FormBoxClick();
    int kindItem() const;
    void chooseKind(int item);

    // The serial search of "One Deal", and the game of the deal found.
    QLineEdit* SerialNum = nullptr;
    QPushButton* FindBtn = nullptr;
    QPushButton* NextBtn = nullptr;
    QLineEdit* GameName = nullptr;
    void SerialNumEnter();
    void FindBtnClick();
    void NextBtnClick();
    bool dealFound() const { return found_.has_value(); }

protected:
    DealTrackingWindow(session::Registry& reg, const DealTrackingMember& member, QWidget* parent);
    // Points the controls at the subclass's designed form (the same names on the three; only the
    // pull-tab form has FormBox), wires them and runs the creation work.
    template <class Designed>
    void bind(Designed& f) {
        bindSelection(f);
        if constexpr (requires { f.FormBox; }) FormBox = f.FormBox;
        SerialNum = f.SerialNum;
        FindBtn = f.FindBtn;
        NextBtn = f.NextBtn;
        GameName = f.GameName;
        FormCreate();
    }
    void FormCreate();

private:
    invreports::TrackingBody body() const;
    void enablePrint();
    void forgetDeal();
    void showDeal();
    // Fills WAYOUT with the pull-tab deals of the accepted invoice / of `site`; the rows, or none
    // when nothing is to be printed (the messages told).
    std::optional<std::vector<data::WayOutRecord>> GetInvoiced();
    std::optional<std::vector<data::WayOutRecord>> GetForSite(const std::string& site);
    // The print dialog and one job of `pages` (the page grid set up); false when cancelled or the
    // printer failed. `tell`: the completion message afterwards.
    bool PrintYes(const std::function<void(app::ReportPageFrame&)>& pages, bool tell);
    // One page per row, with the header of `head`.
    void printRows(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows, invreports::TrackingHead head);
    void PrintBody(app::ReportPageFrame& f, int top, const std::optional<long long>& playsPerDeal);
    void printSites();

    DealTrackingMember member_;
    core::Date day_;
    invreports::TrackingOrg org_;
    invreports::TrackingGrid grid_;
    // The serial search's cursor: every deal in serial order, and the one found.
    std::vector<data::DealInfoRecord> bySerial_;
    std::optional<std::size_t> found_;
};
