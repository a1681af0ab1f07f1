#pragma once
// The perpetual inventory and the changes report (INVENTORY > "&PERPETUAL Inventory (LG844)" and "All
// &CHANGES && ACTIVITY Report", TMainFrm.mChgsType false or true): the movement of one game family at a
// site over a period [From, To) - Beginning, Added, Used, Moved, Returned, Ending with counts and cost
// (invreports/InventoryChanges.h) - for one site or every active site in turn, in a grid over WAYOUT with
// the six summaries, or printed as the substitute LG844 or the changes listing
// (invreports/DealListReport.h); the listing shown can be written as the inventory audit file
// (invreports/InventoryAuditFile.h).
//
// Two screen states, as the on-site inventory: the options, and a result. The first opening in a run
// proposes the previous month; later openings keep the dates last used. A grid row opens the deal
// editor (DealDrillDown) or, for a move record, tells the move; the game name opens the game editor.
// Every active site printed: as the on-site inventory (one dialog for all, or one per site), the
// closing message only when a site was printed.

#include <string>
#include <vector>

#include "core/Date.h"
#include "invreports/InventoryChanges.h"
#include "invreports/InventoryListWindow.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class InvChgsFrm;
}

class TInvChgsFrm : public invreports::InventoryListWindow {
    Q_OBJECT
public:
    explicit TInvChgsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvChgsFrm() override;

    // The date picker: "From (On or After)"; list by "Rec'd Dates" (WAYHERE) or "Game Groups" (WAYFORM).
    QDateEdit* EndPicker = nullptr;        // "To  (but Before)"
    QPushButton* WriteAuditBtn = nullptr;  // "Write Audit '.csv' File"
    QLabel* CompleteLab = nullptr;         // "File Complete" / "None Written"
    QLineEdit *BegTotal = nullptr, *Added = nullptr, *Used = nullptr, *Moved = nullptr, *Returned = nullptr,
              *Total = nullptr;
    QLineEdit *BegCnt = nullptr, *AddCnt = nullptr, *UsedCnt = nullptr, *MovCnt = nullptr, *RtnCnt = nullptr,
              *EndCnt = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DisplaySite() override;
    void WriteAuditBtnClick();

    const invreports::ChangesResult& listing() const { return result_; }

private:
    void takeOptions() override;
    void coverMainWindow() override;
    void normalPlace() override;
    bool goOnWithoutSite() override;
    core::Date takenSince() const override;
    std::vector<data::WayOutRecord> gather(const invreports::DealsSince& deals) override;
    void showGame(dbf::Table* games) override;
    std::string moveMessage(const data::WayOutRecord& move) const override;
    void leaveSite() override;
    void printSiteListing(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                          const invreports::ListingLookups& lookups) override;

    std::unique_ptr<Ui::InvChgsFrm> form_;

    bool changes_ = false;  // the report variant: all changes and activity
    core::Date from_, to_;
    invreports::ChangesResult result_;
};
