#include "masterdata/RptDisplayFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Registry.h"
#include "masterdata/GameStats.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/Widgets.h"
#include "masterdata/ViewGameFrm.h"

using namespace masterdata;
using namespace ui;

TRptDisplayFrm::TRptDisplayFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), reg_(reg) {
    FormCreate();
}

void TRptDisplayFrm::FormCreate() {
    setCaption(" AVERAGE RESULTS OF DEALS CLOSED");
    auto box = [this](int width = 10) {
        QLineEdit* e = makeEdit(this);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        const int pixels = e->fontMetrics().horizontalAdvance(QString(width, QLatin1Char('0'))) + 12;
        e->setMinimumWidth(pixels);
        e->setMaximumWidth(pixels);
        return e;
    };
    Count = box(6);
    MfgForm = box(18);
    Name = box(30);  // a game name of capitals shown whole
    DaysOpen = box(7);
    OpenMin = box(6);
    OpenMax = box(6);
    FromDate = box(10);
    ToDate = box(10);
    LastDeal = box(9);
    GameCost = box(10);
    UnsoldMin = box(7);
    UnsoldMax = box(7);
    PrizesMin = box();
    PrizesMax = box();
    ProfitMin = box();
    ProfitMax = box();
    Unsold = box(8);
    Prizes = box();
    Profit = box();
    PerUnsold = box(7);
    PerPrizes = box(7);
    PerProfit = box(7);
    StdPlays = box(7);
    PerPlay = box(7);
    StdPrizes = box();
    LastSale = box();
    StdProfit = box();
    GrossAvg = box();
    PrizesAvg = box();
    PerGross = box(7);
    ProfitAvg = box();
    ProfitAct = box();
    LongShort = box();
    CancelBtn = makeButton(this, "E&xit");

    auto* g = new QGridLayout;
    auto put = [&](int row, int col, const char* label, QLineEdit* e) {
        QLabel* l = makeLabel(this, label);
        g->addWidget(l, row, col);
        g->addWidget(e, row, col + 1);
        return l;
    };
    put(0, 0, "Count", Count);
    put(0, 2, "Mfg ID-Part#", MfgForm);
    put(0, 4, "Game Name", Name);
    put(1, 0, "Days Open: Avg.", DaysOpen);
    put(1, 2, "Min.", OpenMin);
    put(1, 4, "Max.", OpenMax);
    put(2, 0, "1st Open", FromDate);
    put(2, 2, "Last Open", ToDate);
    put(2, 4, "Last Serial #", LastDeal);
    put(3, 0, "Cost $", GameCost);
    g->addWidget(makeLabel(this, "UNSOLD PLAYS"), 4, 0, 1, 2);
    g->addWidget(makeLabel(this, "PRIZES"), 4, 2, 1, 2);
    g->addWidget(makeLabel(this, "PROFIT"), 4, 4, 1, 2);
    put(5, 0, "MIN.", UnsoldMin);
    put(5, 2, "MIN.", PrizesMin);
    put(5, 4, "MIN.", ProfitMin);
    put(6, 0, "MAX.", UnsoldMax);
    put(6, 2, "MAX.", PrizesMax);
    put(6, 4, "MAX.", ProfitMax);
    // The averages themselves are shown as percentages; their own boxes stay hidden.
    for (QLabel* l : {put(7, 0, "AVG.", Unsold), put(7, 2, "AVG.", Prizes), put(7, 4, "AVG.", Profit)}) l->hide();
    for (QLineEdit* e : {Unsold, Prizes, Profit}) e->hide();
    // A percentage reads as the number and then its "% of ..." label, under the numbers it is taken from.
    auto percent = [&](int row, int col, QLineEdit* e, const char* label) {
        auto* line = new QHBoxLayout;
        line->addWidget(e);
        line->addWidget(makeLabel(this, label));
        line->addStretch();
        g->addLayout(line, row, col, 1, 2);
    };
    g->addWidget(makeLabel(this, "Averages ....."), 8, 0);
    percent(8, 1, PerUnsold, " % of Total");
    percent(8, 3, PerPrizes, "% of Ideal");
    percent(8, 5, PerProfit, "% Ideal");
    g->addWidget(makeLabel(this, "GAME BASICS"), 9, 0, 1, 2);
    put(10, 0, "Plays", StdPlays);
    put(10, 2, "Per Play", PerPlay);
    g->addWidget(makeLabel(this, "Prizes"), 11, 0);
    put(11, 1, "Ideal", StdPrizes);
    put(11, 3, "'last sale' included.", LastSale);
    g->addWidget(makeLabel(this, "Profit"), 12, 0);
    put(12, 1, "Ideal", StdProfit);
    g->addWidget(makeLabel(this, "AVERAGE"), 13, 0, 1, 2);
    put(14, 0, "Gross ", GrossAvg);
    put(14, 2, "Prizes ", PrizesAvg);
    percent(14, 4, PerGross, "% of gross");
    g->addWidget(makeLabel(this, "Ideal Avg."), 15, 0);
    put(15, 1, "Profit", ProfitAvg);
    g->addWidget(makeLabel(this, "Actual Avg."), 16, 0);
    put(16, 1, "Profit", ProfitAct);
    g->addWidget(makeLabel(this, "Average"), 17, 0);
    put(17, 1, "Long(-Short)", LongShort);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(buttons);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TRptDisplayFrm::FormActivate() {
    if (!reg_.ViewGameFrm) return;
    const TViewGameFrm& v = *reg_.ViewGameFrm;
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
    for (const auto& [edit, text] : boxes) setTextOf(edit, *text);
    CancelBtn->setFocus();
}

void TRptDisplayFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }
