#pragma once
// The record tests between invoices and the checks that paid them, each a window created by its
// menu command and destroyed when it closes: TTest1Frm (" TEST RECORDS: VALID CHECK NUMBERS": every
// check number written into an invoice is an invoice check of the register) and TTest2Frm (" TEST:
// CHECK AMOUNTS VS INVOICE TOTALS": every invoice check equals the invoices it paid). Each problem is
// told in a message, and after most of them the person chooses to go on or to end the test. They
// read and write nothing else.

#include <memory>
#include <string>

#include "inventory/RecordTests.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class RecordTestFrm;
}

// The window both tests share: the start date, the progress bar and the two buttons.
class TRecordTestFrm : public ui::Form {
    Q_OBJECT
public:
    ~TRecordTestFrm() override;

    QLabel* TestLab = nullptr;        // "Test invoices " / "Test checks"
    QDateEdit* StartFrom = nullptr;   // "dated on or after"; from 01/01/1999
    QProgressBar* ProgBar = nullptr;  // hidden but while a test runs
    QPushButton* StartBtn = nullptr;  // "&Start Test"
    QPushButton* CancelBtn = nullptr; // "&Cancel"

    void FormActivate() override;
    void FormClose() override;
    void StartBtnClick();
    void CancelBtnClick();

protected:
    TRecordTestFrm(session::Registry& reg, QWidget* parent, const char* caption, const char* testLabel, int barStart,
                   int barStep);
    // Runs the test over the tables; returns the number of problems told.
    virtual int runTest(const inventory::RecordTestCalls& calls) = 0;
    // The message the test ends with for that many problems ("" none).
    virtual std::string endMessage(int problems) const = 0;
    TdmForm& dm() const { return dm_; }

private:
    bool tellProblem(const std::string& message, bool ask);
    void stepBar();

    std::unique_ptr<Ui::RecordTestFrm> form_;
    TdmForm& dm_;
    int barStart_, barStep_;
};

class TTest1Frm : public TRecordTestFrm {
    Q_OBJECT
public:
    explicit TTest1Frm(session::Registry& reg, QWidget* parent = nullptr);

protected:
    int runTest(const inventory::RecordTestCalls& calls) override;
    std::string endMessage(int problems) const override;
};

class TTest2Frm : public TRecordTestFrm {
    Q_OBJECT
public:
    explicit TTest2Frm(session::Registry& reg, QWidget* parent = nullptr);

protected:
    int runTest(const inventory::RecordTestCalls& calls) override;
    std::string endMessage(int problems) const override;
};
