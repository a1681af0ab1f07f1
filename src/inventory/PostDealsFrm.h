#pragma once
// The deal poster (" Read from File (DiskPost) to Site ..."): records the deals of one invoice from
// the distributor's file, opened by the deal-entry set-up with the method "Read DiskPost file". The
// file is read and checked as a whole first (the one reader and owner rule of the invoice reader); a
// file just accepted by the invoice reader is reused without a dialog. The invoice's rows of the
// chosen family are shown one at a time to record or skip, or recorded all at once; a game not on
// file is added from the row when the row is recorded, and a serial already on file for the same
// game is refused.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "inventory/DealEntry.h"
#include "inventory/InvoiceFromFile.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class PostDealsFrm;
}

class TPostDealsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TPostDealsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TPostDealsFrm() override;

    bool mReadOk = false;  // the file was read and its invoice found
    bool mFileOk = false;  // the file passed the checks
    std::string mDrive;    // the file's folder
    std::string mTDrive;   // the chosen path
    std::string mFileName; // the file name

    QLineEdit* MfgID = nullptr;       // shown for information
    QLineEdit* MfgForm = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* SerialNum = nullptr;   // "Serial #", 8 in capitals
    QLineEdit* LastSale = nullptr;    // "Last Sale"
    QLineEdit* Cost = nullptr;        // "Game Cost" "(without Sales Tax)"
    QLabel* NewGame = nullptr;        // "(New Game Added)"
    QLabel* Count = nullptr;          // after "Deals recorded this session="
    QPushButton* StartBtn = nullptr;  // "Read Again Now"
    QPushButton* RecordBtn = nullptr; // "&Record This"
    QPushButton* SkipBtn = nullptr;   // "&Skip This"
    QPushButton* RecordAllBtn = nullptr;
    QPushButton* ChangeBtn = nullptr; // "&Change Site"
    QPushButton* ExitBtn = nullptr;   // "E&xit/Quit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void StartBtnClick();
    void RecordBtnClick();
    void SkipBtnClick();
    void RecordAllBtnClick();
    void SerialNumExit();
    void CostExit();
    void LastSaleExit();
    void ChangeBtnClick();
    void ExitBtnClick();

private:
    // Shows the cost and the last sale held (cost_, lastSale_) in their boxes.
    void showAmounts();
    // What the person typed over an amount box, as typed (at most four decimals); nullopt when the box is
    // left as shown, or after telling the person the text does not read.
    std::optional<core::Amount> readAmount(QLineEdit* field);
    void showCaption();
    // Shows the row at pos_ and checks its serial.
    void showRow();
    // Moves past the shown row to the next row of the family; false at the end of the invoice.
    bool nextRow();
    // Writes the shown row's deal (and its game when not on file); throws when the disk refuses.
    void writeShownDeal();
    // Past the shown row: the next row shown, or the end of the invoice reached (and told when
    // `tellEnd`).
    void advance(bool tellEnd);
    void tellEndOfInvoice();
    // The window's place in the invoice and its fields, kept before a save and put back after a
    // failed one, so that the person can save again.
    struct Place {
        std::size_t pos = 0;
        bool shown = false, mayRecord = false, passedOther = false, ended = false, readComplete = false;
        int count = 0;
        std::string serial;
        core::Amount cost, lastSale;
        std::vector<QString> texts;
        bool newGame = false, recordEnabled = false;
    };
    Place place() const;
    void putPlace(const Place& p);
    // The serial against DEALINFO: whether the row may be recorded (messages shown).
    bool checkSerial(bool typed);
    // Whether every row of the family from pos_ on is a deal already on file for its game.
    bool everyDealOnFile();
    // DEALINFO in serial order, opened when closed.
    dbf::Table& dealsBySerial();

    std::unique_ptr<Ui::PostDealsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    inventory::FileFolders folders_;  // for the program run
    inventory::KeyedSession session_;
    data::GameFamily family_ = data::GameFamily::Pulltabs;
    std::vector<inventory::DiskPostRow> rows_;  // the invoice's rows
    std::size_t pos_ = 0;
    bool shown_ = false;
    bool mayRecord_ = false;
    bool passedOther_ = false;
    bool ended_ = false;
    int count_ = 0;
    // Record All tells the deals already on file once, at the end of the invoice, with their count.
    bool recordingAll_ = false;
    std::size_t onFileSkipped_ = 0;
    std::string serial_;
    core::Amount cost_, lastSale_;
};
