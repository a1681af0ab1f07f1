/*
 * Puts the statistics of closed deals on screen as ready-made strings and calculates nothing
 * itself. The constructor builds the layout, copies its widget pointers into the form's members
 * and then runs FormCreate, which sets the box widths and hides the averages. At each activation
 * FormActivate takes the figures from the game window through the registry, has gameStatsDisplay
 * turn them into text and writes that text into the boxes. The two tables of boxes, one for widths
 * and one for texts, must cover the same controls.
 */
#include "masterdata/RptDisplayFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "masterdata/GameStats.h"
#include "masterdata/MasterForms.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_RptDisplayFrm.h"

using namespace masterdata;
using namespace ui;

TRptDisplayFrm::TRptDisplayFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::RptDisplayFrm>()), reg_(reg) {
    // setupUi creates the widgets, so it has to run before the copies below, which would otherwise
    // pick up pointers to no widget.
    form_->setupUi(this);
    Count = form_->Count;
    MfgForm = form_->MfgForm;
    Name = form_->Name;
    DaysOpen = form_->DaysOpen;
    OpenMin = form_->OpenMin;
    OpenMax = form_->OpenMax;
    FromDate = form_->FromDate;
    ToDate = form_->ToDate;
    LastDeal = form_->LastDeal;
    GameCost = form_->GameCost;
    UnsoldMin = form_->UnsoldMin;
    UnsoldMax = form_->UnsoldMax;
    PrizesMin = form_->PrizesMin;
    PrizesMax = form_->PrizesMax;
    ProfitMin = form_->ProfitMin;
    ProfitMax = form_->ProfitMax;
    Unsold = form_->Unsold;
    Prizes = form_->Prizes;
    Profit = form_->Profit;
    PerUnsold = form_->PerUnsold;
    PerPrizes = form_->PerPrizes;
    PerProfit = form_->PerProfit;
    StdPlays = form_->StdPlays;
    PerPlay = form_->PerPlay;
    StdPrizes = form_->StdPrizes;
    LastSale = form_->LastSale;
    StdProfit = form_->StdProfit;
    GrossAvg = form_->GrossAvg;
    PrizesAvg = form_->PrizesAvg;
    PerGross = form_->PerGross;
    ProfitAvg = form_->ProfitAvg;
    ProfitAct = form_->ProfitAct;
    LongShort = form_->LongShort;
    CancelBtn = form_->CancelBtn;
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Comes last because FormCreate sizes and hides the boxes through the members set above.
    FormCreate();
}

// Defined here, where Ui::RptDisplayFrm is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
TRptDisplayFrm::~TRptDisplayFrm() = default;

void TRptDisplayFrm::FormCreate() {
    applyBoldRule(this);
    // Each box as wide as the longest value it shows (a game name of capitals whole).
    const std::pair<QLineEdit*, int> boxes[] = {
        {Count, 6},      {MfgForm, 18},   {Name, 30},      {DaysOpen, 7},   {OpenMin, 6},    {OpenMax, 6},
        {FromDate, 10},  {ToDate, 10},    {LastDeal, 9},   {GameCost, 10},  {UnsoldMin, 7},  {UnsoldMax, 7},
        {PrizesMin, 10}, {PrizesMax, 10}, {ProfitMin, 10}, {ProfitMax, 10}, {Unsold, 8},     {Prizes, 10},
        {Profit, 10},    {PerUnsold, 7},  {PerPrizes, 7},  {PerProfit, 7},  {StdPlays, 7},   {PerPlay, 7},
        {StdPrizes, 10}, {LastSale, 10},  {StdProfit, 10}, {GrossAvg, 10},  {PrizesAvg, 10}, {PerGross, 7},
        {ProfitAvg, 10}, {ProfitAct, 10}, {LongShort, 10},
    };
    // A box without a pair above keeps the width the layout gave it.
    for (auto [box, chars] : boxes) sizeToChars(box, chars);
    // The averages themselves are shown as percentages; their own boxes stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{Unsold, Prizes, Profit, form_->UnsoldAvgLab, form_->PrizesAvgLab,
                                                      form_->ProfitAvgLab})
        w->hide();
}

void TRptDisplayFrm::FormActivate() {
    // Without a game window there are no figures to fetch, so the boxes and the focus stay as they
    // were.
    if (!reg_.ViewGameFrm) return;
    const TViewGameFrm& v = *reg_.ViewGameFrm;
    // The table below holds pointers to the strings of d, not copies, so d has to live until the
    // loop has run.
    const GameStatsDisplay d = gameStatsDisplay(v.statsFields(), v.mFORM, v.mNAME);
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {Count, &d.Count},         {MfgForm, &d.MfgForm},     {Name, &d.Name},           {DaysOpen, &d.DaysOpen},
        {OpenMin, &d.OpenMin},     {OpenMax, &d.OpenMax},     {FromDate, &d.FromDate},   {ToDate, &d.ToDate},
        {LastDeal, &d.LastDeal},   {GameCost, &d.GameCost},   {UnsoldMin, &d.UnsoldMin}, {UnsoldMax, &d.UnsoldMax},
        {PrizesMin, &d.PrizesMin}, {PrizesMax, &d.PrizesMax}, {ProfitMin, &d.ProfitMin}, {ProfitMax, &d.ProfitMax},
        {Unsold, &d.Unsold},       {Prizes, &d.Prizes},       {Profit, &d.Profit},       {PerUnsold, &d.PerUnsold},
        {PerPrizes, &d.PerPrizes}, {PerProfit, &d.PerProfit}, {StdPlays, &d.StdPlays},   {PerPlay, &d.PerPlay},
        {StdPrizes, &d.StdPrizes}, {LastSale, &d.LastSale},   {StdProfit, &d.StdProfit}, {GrossAvg, &d.GrossAvg},
        {PrizesAvg, &d.PrizesAvg}, {PerGross, &d.PerGross},   {ProfitAvg, &d.ProfitAvg}, {ProfitAct, &d.ProfitAct},
        {LongShort, &d.LongShort},
    };
    // The hidden averages are filled here like the rest.
    for (const auto& [edit, text] : boxes) setTextOf(edit, *text);
    CancelBtn->setFocus();
}

// The window offers nothing to confirm, so its one button reports mrCancel.
void TRptDisplayFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }
