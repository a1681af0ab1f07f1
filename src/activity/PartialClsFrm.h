#pragma once
// " RECORD CLOSED DATE": the closed date of a deal with partial results (see PartialOpenFrm.h).

#include <memory>

#include "activity/PartialOpenFrm.h"

class TPartialClsFrm : public PartialDateDialog {
    Q_OBJECT
public:
    explicit TPartialClsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TPartialClsFrm() override;

protected:
    void saved(TPartialFrm& partial) override;

private:
    std::unique_ptr<Ui::PartialClsFrm> form_;
};
