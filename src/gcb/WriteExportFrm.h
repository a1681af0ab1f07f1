#pragma once
// The e-file window (" WRITE E-FILES"): writes the e-files of one month, the GCB e-file ("Write &GCB
// Files") and the Revenue e-file ("Write &Revenue File"). Before writing it checks that the month was
// closed as the State expects (gcb/GcbEfile.h: the checks in their order, each refusal with its
// message and result label), and asks before replacing a file of the month.
//
// The year is typed (or stepped) and must be a number from 2000 to 2100; anything else is told and
// nothing is written.
//
// The Revenue e-file (the G1 record and the Schedule B2 deals, gcb/RevenueEfile.h) and its workbook
// are made whole in memory (WriteCommaG1, AssembleCommaG1File, WriteBarCode, AssembleBarCode,
// ConvertTxtToXlsx) and stored the same way; the workbook is copied into the month's GCB folder when
// that folder exists. "Complete" shows once both files are written; deals that went out without a
// place and type of play are named.
//
// The GCB e-file is made whole in memory (WriteCommaAs, AssembleCommaAs, AssembleCommaF, WriteCommaF,
// WriteCommaC, AssembleCommaC, in that order, over GcbEfileWriter) and stored through a new file
// renamed over the month's file; a failure leaves the old file, tells the file and the cause, and
// shows "Not Written".
//
// Created once at start-up and reused.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gcb/GcbEfile.h"
#include "gcb/RevenueEfile.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace session {
struct Registry;
}
namespace Ui {
class WriteExportFrm;
}

class TWriteExportFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TWriteExportFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TWriteExportFrm() override;

    // --- controls ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December"
    QLineEdit* YearBox = nullptr;   // 2000 to 2100, with its arrows (UpDown1)
    QWidget* UpDown1 = nullptr;
    QToolButton* YearUp = nullptr;
    QToolButton* YearDn = nullptr;
    QCheckBox* AmendedG1Box = nullptr;   // "Amended Form-G1/B2's"
    QCheckBox* AmendedGCBBox = nullptr;  // "Amended LG100A's/C/F"
    QPushButton* BeginRevBtn = nullptr;  // "Write &Revenue File"
    QPushButton* BeginGCBBtn = nullptr;  // "Write &GCB Files"
    QPushButton* CancelBtn = nullptr;    // "E&xit"
    QLabel* RevFinLab = nullptr;
    QLabel* GCBFinLab = nullptr;
    QLabel* ToFolderLab = nullptr;
    QProgressBar* ProgressBar = nullptr;   // Revenue
    QProgressBar* ProgressBar1 = nullptr;  // GCB

    // The active sites, counted at activation.
    int mSiteCount = 0;
    // The Revenue G1 record's raffle fields (its fields 9 to 12).
    core::Amount mG12A, mG12B, mXRgross, mXRprizes;
    // The month of the last button press.
    gcb::EfileMonth mMonth;
    // Today's date, as the activation proposes last month from it.
    std::function<core::Date()> clock = [] { return core::Date::today(); };
    // Replaces the rename that stores a file (a test's failing disk).
    std::function<void(const std::string&, const std::string&)> renameForTests;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void CancelBtnClick();
    void MonthBoxEnter();
    void MonthBoxCloseUp();
    void AmendedGCBBoxClick();
    void AmendedG1BoxClick();
    void BeginGCBBtnClick();
    void BeginRevBtnClick();

    // The GCB flow: the checks, then the file.
    void DoGCBcomma();
    // The GCB e-file's steps, in this order.
    void WriteCommaAs();
    void AssembleCommaAs();
    void AssembleCommaF();
    void WriteCommaF();
    void WriteCommaC();
    void AssembleCommaC();

    // The Revenue flow: the checks, then the file and its workbook.
    void DoRevCommaFiles();
    void WriteCommaG1();
    void AssembleCommaG1File();
    void WriteBarCode();
    void AssembleBarCode();
    // The day in two digits and the month between dashes of a B2 date ("05", "-Mar-").
    static std::string StringMonth(int day, int month);
    // The workbook of the text file `textPath` beside it, and its copy in the GCB month folder when
    // that folder exists. Throws files::Error or zip::Error.
    void ConvertTxtToXlsx(const std::string& textPath);

    // The month from the boxes; nullopt (told) when the year is not a number from 2000 to 2100.
    std::optional<gcb::EfileMonth> boxMonth();
    std::string licence() const;
    std::string gcbFolder() const;
    std::string dorFolder() const;

private:
    void refused(const gcb::EfileRefusal& r, QLabel* label);
    void showNote(bool shown);

    std::unique_ptr<Ui::WriteExportFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    // The GCB e-file in the making.
    std::unique_ptr<gcb::GcbEfileWriter> writer_;
    std::vector<gcb::GcbSite> sites_;
    std::size_t siteAt_ = 0;
    std::optional<data::FandWorkRecord> fRow_;
    std::vector<data::Report_CRecord> items_;
    std::vector<std::string> lines_;
    std::string record_;
    std::string path_;
    bool written_ = false;
    // The Revenue e-file in the making.
    std::unique_ptr<gcb::RevenueEfileWriter> revWriter_;
    std::vector<gcb::RevenueDeal> deals_;
    std::vector<std::string> revLines_;
    std::string revPath_;
    bool revWritten_ = false;
};
