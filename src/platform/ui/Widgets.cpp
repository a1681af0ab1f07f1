#include "platform/ui/Widgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <tuple>

#include "core/Text.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {

// The largest amount a stored amount field holds is below a billion: at most nine digits before the
// decimal point.
constexpr int kAmountIntegerDigits = 9;

// Digits before the decimal point of a typed amount ("1,234.50" has four).
int integerDigits(const QString& text) {
    int digits = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) break;
        if (c.isDigit()) ++digits;
    }
    return digits;
}

// The kit's typing limit (see Widgets.h): capitals as they are typed, and no edit of the person's that
// makes the text longer than the field holds. A refused edit is told once the edit is over, by a
// message of the field's window; a number, an amount or a date then shows again the text the field
// held when the person began typing in it, so no part of a longer number stays behind to be taken
// for the number typed.
class FieldLimit : public QValidator {
public:
    FieldLimit(QLineEdit* edit, int width, FieldKind kind, bool upper, bool digitsOnly = false)
        : QValidator(edit), edit_(edit), width_(width), kind_(kind), upper_(upper), digitsOnly_(digitsOnly),
          lastLength_(int(edit->text().size())), before_(edit->text()) {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            lastLength_ = int(text.size());
            // A text the window put in (it clears the person's undo history).
            if (!edit_->isUndoAvailable()) before_ = text;
        });
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) before_ = edit_->text();
        return false;
    }
    State validate(QString& input, int&) const override {
        if (upper_) input = QString::fromStdString(core::upperCase(input.toStdString()));
        // A character other than a digit is not taken, whatever it replaces.
        if (digitsOnly_ && std::any_of(input.begin(), input.end(), [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); }))
            return Invalid;
        // The person's edits are on the field's undo history; a text the window sets clears it.
        if (!edit_->isUndoAvailable() || input.size() <= lastLength_) return Acceptable;
        const bool tooLong = width_ > 0 && input.size() > width_;
        const bool tooLarge = kind_ == FieldKind::Amount && integerDigits(input) > kAmountIntegerDigits;
        if (!tooLong && !tooLarge) return Acceptable;
        refuse(tooLarge && !tooLong);
        return Invalid;
    }
    int width() const { return width_; }
    FieldKind kind() const { return kind_; }

private:
    void refuse(bool tooLarge) const {
        if (pending_) return;
        pending_ = true;
        tooLarge_ = tooLarge;
        auto* self = const_cast<FieldLimit*>(this);
        QMetaObject::invokeMethod(self, [self] { self->tell(); }, Qt::QueuedConnection);
    }
    void tell() {
        pending_ = false;
        if (kind_ != FieldKind::Text) edit_->setText(before_);
        if (auto* form = qobject_cast<Form*>(edit_->window()))
            form->msg(refusedTypingMessage(fieldCaption(edit_), width_, kind_, tooLarge_));
        edit_->selectAll();
    }

    QLineEdit* edit_;
    int width_;
    FieldKind kind_;
    bool upper_;
    bool digitsOnly_;
    int lastLength_;
    QString before_;  // the text the field held when the person began typing in it
    mutable bool pending_ = false;
    mutable bool tooLarge_ = false;
};

FieldLimit* limitOf(const QLineEdit* edit) {
    return const_cast<FieldLimit*>(dynamic_cast<const FieldLimit*>(edit->validator()));
}

// The largest amount or number a field of `width` characters takes, as the message writes it: an
// amount has at most nine digits before the point and is written with at most two after it.
std::string largestFor(int width, FieldKind kind) {
    if (kind != FieldKind::Amount) return std::string(std::size_t(width), '9');
    if (width > 0 && width <= kAmountIntegerDigits + 1)
        return std::string(std::size_t(std::min(width, kAmountIntegerDigits)), '9');
    const int decimals = width <= 0 ? 2 : std::min(width - kAmountIntegerDigits - 1, 2);
    return std::string(std::size_t(kAmountIntegerDigits), '9') + "." + std::string(std::size_t(decimals), '9');
}

// The label before `field` in its row: the label in the cell left of it in a grid, searched from the
// innermost layout holding the field outwards (a form layout's labels are their fields' buddies).
// `found` tells that the field is in `layout`.
const QLabel* labelBefore(QLayout* layout, const QWidget* field, bool& found) {
    for (int i = 0; i < layout->count() && !found; ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == field) {
            found = true;
        } else if (item->layout()) {
            if (const QLabel* inner = labelBefore(item->layout(), field, found)) return inner;
        }
        if (!found) continue;
        // The field, or the layout holding it, is this layout's item i.
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            return before ? qobject_cast<const QLabel*>(before->widget()) : nullptr;
        }
    }
    return nullptr;
}

// The one field-exit rule (see Widgets.h): a focus change counts when the person made it.
bool byThePerson(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Set on a field whose check was not run because the person left it for the leaving button.
constexpr const char* kExitSkipped = "tavrinoExitSkipped";

class FocusHooks : public QObject {
public:
    FocusHooks(QObject* parent, std::function<void()> enter, std::function<void()> exit, QWidget* unlessTo)
        : QObject(parent), enter_(std::move(enter)), exit_(std::move(exit)), unlessTo_(unlessTo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        if (!byThePerson(static_cast<QFocusEvent*>(event)->reason())) return false;
        if (event->type() == QEvent::FocusIn) {
            if (enter_) enter_();
            return false;
        }
        if (!exit_) return false;
        auto* field = static_cast<QWidget*>(watched);
        // The focus widget is already the one the person went to. The check not run is noted: a save
        // asked for at the closing runs it (leaveFieldInHand).
        if (unlessTo_ && QApplication::focusWidget() == unlessTo_) {
            field->setProperty(kExitSkipped, true);
            return false;
        }
        field->setProperty(kExitSkipped, false);
        exit_();
        // A check that refused the value has put the focus back in the field (backToField): the field
        // has taken it again, so its own handling of this focus-out (which drops the selection and the
        // cursor) is skipped. The window's focus field tells it, not the application's: the message
        // that told the refusal may have taken the activation, and the window gets it back later.
        return field->window()->focusWidget() == field;
    }

public:
    // Runs the check as leaving the field would; false when it put the focus back in the field.
    bool leave(QWidget* field) {
        if (!exit_) return true;
        field->setProperty(kExitSkipped, false);
        // Out of the field first (no check runs on a move the program makes), so that a refusal shows
        // as the focus put back.
        QWidget* focus = field->window()->focusWidget();
        if (focus && (focus == field || field->isAncestorOf(focus))) focus->clearFocus();
        exit_();
        focus = field->window()->focusWidget();
        return !focus || (focus != field && !field->isAncestorOf(focus));
    }

private:
    std::function<void()> enter_;
    std::function<void()> exit_;
    QWidget* unlessTo_;
};

// The stored value a field was shown with and the text that showed it (see showStored).
class ShownValue : public QObject {
public:
    ShownValue(QLineEdit* edit, std::any value, bool exactText)
        : QObject(edit), value_(std::move(value)), text_(edit->text()), exactText_(exactText) {}
    bool shows(const QLineEdit* edit) const { return sameAsShown(edit->text(), text_, exactText_); }
    const std::any& value() const { return value_; }
    const QString& text() const { return text_; }

private:
    std::any value_;
    QString text_;
    bool exactText_;
};

ShownValue* shownValueOf(const QLineEdit* edit) {
    for (QObject* child : edit->children())  // ShownValue has no meta-object of its own
        if (auto* shown = dynamic_cast<ShownValue*>(child)) return shown;
    return nullptr;
}

// Applies a grid's part widths each time its viewport changes size.
class PartWidths : public QObject {
public:
    PartWidths(DBGrid* grid, std::vector<int> parts, int wide)
        : QObject(grid), grid_(grid), parts_(std::move(parts)), wide_(wide) {}
    void apply() { setPartWidths(grid_, parts_, wide_); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) apply();
        return false;
    }

private:
    DBGrid* grid_;
    std::vector<int> parts_;
    int wide_;
};

}  // namespace

bool sameAsShown(const QString& now, const QString& shown, bool exactText) {
    return exactText ? now == shown : now.trimmed() == shown.trimmed();
}

namespace detail {

void rememberShown(QLineEdit* edit, std::any value, bool exactText) {
    delete shownValueOf(edit);
    new ShownValue(edit, std::move(value), exactText);
}

const std::any* storedWhileShown(const QLineEdit* edit) {
    const ShownValue* shown = shownValueOf(edit);
    return shown && shown->shows(edit) ? &shown->value() : nullptr;
}

}  // namespace detail

bool leftAsShown(const QLineEdit* edit) { return detail::storedWhileShown(edit) != nullptr; }

void showStoredAgain(QLineEdit* edit) {
    if (const ShownValue* shown = shownValueOf(edit)) edit->setText(shown->text());
}

void onFieldExit(QWidget* field, std::function<void()> exit, QWidget* unlessTo) {
    field->installEventFilter(new FocusHooks(field, {}, std::move(exit), unlessTo));
}

void onFieldEnter(QWidget* field, std::function<void()> enter) {
    field->installEventFilter(new FocusHooks(field, std::move(enter), {}, nullptr));
}

bool leaveFieldInHand(QWidget* window) {
    std::vector<QWidget*> fields;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property(kExitSkipped).toBool()) fields.push_back(w);
    // The field with the focus, or the box whose inner editor has it (a combo or date box).
    for (QWidget* w = window->focusWidget(); w && w != window; w = w->parentWidget())
        if (std::find(fields.begin(), fields.end(), w) == fields.end()) fields.push_back(w);
    bool accepted = true;
    for (QWidget* field : fields)
        for (QObject* child : field->children())  // FocusHooks has no meta-object of its own
            if (auto* hooks = dynamic_cast<FocusHooks*>(child)) accepted = hooks->leave(field) && accepted;
    return accepted;
}

void backToField(QWidget* field) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

int editWidthFor(const QWidget* edit, int chars) {
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const int perSample = edit->fontMetrics().horizontalAdvance(sample);
    // The frame and the text margins of a line edit take about a character's width besides.
    return (perSample * (chars + 1) + int(sample.size()) - 1) / int(sample.size()) + 8;
}

void fitChars(QLineEdit* edit, int chars) { edit->setMinimumWidth(editWidthFor(edit, chars)); }

void sizeToChars(QLineEdit* edit, int chars) { edit->setFixedWidth(editWidthFor(edit, chars)); }

int titleBarWidth(const QWidget* window) {
    QFont titleFont = window->font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int button = metrics.height() + 2 * 4;
    return metrics.horizontalAdvance(window->windowTitle()) + 4 * button + 2 * 8;
}

bool widenThroughLayout(QWidget* window, int width) {
    QLayout* layout = window->layout();
    if (!layout) return false;
    const QMargins margins = layout->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    if (auto* box = qobject_cast<QBoxLayout*>(layout);
        box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addStrut(inner);
        return true;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1, -1);
        return true;
    }
    return false;
}

void fitTitle(QWidget* window) {
    const int needed = titleBarWidth(window);
    // The room for the title goes into the window's layout where it can, so that the layout goes on
    // setting the window's least size from its contents as well: a least width set on the window itself
    // replaces the layout's, and the person could narrow the window until its contents were cut (a
    // window of a fixed size ignores its own least width altogether).
    if (widenThroughLayout(window, needed)) return;
    const QLayout* layout = window->layout();
    window->setMinimumWidth(std::max({window->minimumWidth(), needed, layout ? layout->minimumSize().width() : 0}));
}

void setupEdit(QLineEdit* edit, int maxLength, bool upper, FieldKind kind) {
    if (maxLength > 0) fitChars(edit, std::min(maxLength, 32));
    edit->setValidator(new FieldLimit(edit, maxLength, kind, upper));
}

void setupAmountEdit(QLineEdit* edit, int width) { setupEdit(edit, width, false, FieldKind::Amount); }

void setupCountEdit(QLineEdit* edit, int width) { setupEdit(edit, width, false, FieldKind::Count); }

void setupDigitsEdit(QLineEdit* edit, int width) {
    if (width > 0) fitChars(edit, std::min(width, 32));
    edit->setValidator(new FieldLimit(edit, width, FieldKind::Count, false, true));
}

void setupTypedDate(QLineEdit* edit) { setupEdit(edit, 10, false, FieldKind::Date); }

void limitTyping(QLineEdit* edit, int typedWidth, FieldKind kind) {
    edit->setValidator(new FieldLimit(edit, typedWidth, kind, false));
}

int typedWidthOf(const QLineEdit* edit) {
    const FieldLimit* limit = limitOf(edit);
    return limit ? limit->width() : 0;
}

FieldKind fieldKindOf(const QLineEdit* edit) {
    const FieldLimit* limit = limitOf(edit);
    return limit ? limit->kind() : FieldKind::Text;
}

std::string refusedTypingMessage(const std::string& caption, int width, FieldKind kind, bool tooLarge) {
    const std::string name = caption.empty() ? "THIS FIELD" : "'" + caption + "'";
    std::string text = tooLarge ? name + ": THE AMOUNT IS TOO LARGE."
                                : name + " TAKES AT MOST " + std::to_string(width) + " CHARACTERS.";
    switch (kind) {
        case FieldKind::Amount: text += "\n\rTHE LARGEST AMOUNT IT TAKES IS " + largestFor(width, kind) + "."; break;
        case FieldKind::Count: text += "\n\rTHE LARGEST NUMBER IT TAKES IS " + largestFor(width, kind) + "."; break;
        case FieldKind::Date: text += "\n\rTYPE THE DATE AS M/D/YY OR M/D/YYYY."; break;
        case FieldKind::Text:
            return text + "\n\rWHAT WOULD GO PAST THAT IS NOT TAKEN.\n\r\rCLICK 'OK' TO CONTINUE.";
    }
    return text + "\n\rWHAT WAS TYPED OR PASTED IS NOT TAKEN: THE FIELD SHOWS AGAIN WHAT IT HELD.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string fieldCaption(const QWidget* field) {
    // The inner editor of a combo box goes by the combo box's caption.
    if (qobject_cast<const QComboBox*>(field->parentWidget())) field = field->parentWidget();
    const QLabel* label = nullptr;
    for (const QLabel* l : field->window()->findChildren<QLabel*>())
        if (l->buddy() == field) label = l;
    if (!label && field->parentWidget() && field->parentWidget()->layout()) {
        bool found = false;
        label = labelBefore(field->parentWidget()->layout(), field, found);
    }
    if (!label) return {};
    QString text = label->text();
    // "&" marks a key; "&&" is one "&".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return core::upperCase(text.trimmed().toStdString());
}

QLineEdit* makeEdit(QWidget* parent, int maxLength, bool upper) {
    auto* e = new QLineEdit(parent);
    setupEdit(e, maxLength, upper);
    return e;
}

QLineEdit* makeRateEdit(QWidget* parent, int typedWidth) {
    auto* e = new QLineEdit(parent);
    limitTyping(e, typedWidth);
    return e;
}

QLabel* makeLabel(QWidget* parent, const std::string& text) {
    return new QLabel(QString::fromStdString(text), parent);
}

QCheckBox* makeBox(QWidget* parent, const std::string& text) {
    return new QCheckBox(QString::fromStdString(text), parent);
}

QPushButton* makeButton(QWidget* parent, const std::string& text, const std::string& hint) {
    auto* b = new QPushButton(QString::fromStdString(text), parent);
    b->setAutoDefault(false);
    if (!hint.empty()) b->setToolTip(QString::fromStdString(hint));
    return b;
}

std::string textOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void setTextOf(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }

QString shownCaption(const QString& caption) {
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void setLabelCaption(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    label->setText(label->buddy() ? caption : shownCaption(caption));
}

void showCaptions(QWidget* window) {
    if (window->windowTitle().contains(QStringLiteral("&&"))) window->setWindowTitle(shownCaption(window->windowTitle()));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || !label->text().contains(QStringLiteral("&&"))) continue;
        label->setText(shownCaption(label->text()));
    }
}

void showIf(QWidget* widget, bool shown) { widget->setHidden(!shown); }

void keepPlace(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

namespace {

// Sets each text in turn to measure the widget's width for it; the shown text is put back.
template <typename Captioned>
void fitWidestText(Captioned* widget, std::initializer_list<const char*> texts) {
    const QString shown = widget->text();
    int widest = 0;
    for (const char* text : texts) {
        widget->setText(QString::fromUtf8(text));
        widest = std::max(widest, widget->sizeHint().width());
    }
    widget->setText(shown);
    widget->setMinimumWidth(widest);
}

}  // namespace

void fitTexts(QLabel* label, std::initializer_list<const char*> texts) { fitWidestText(label, texts); }

void fitTexts(QAbstractButton* button, std::initializer_list<const char*> texts) { fitWidestText(button, texts); }

void wrapInColumn(QLabel* label) {
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void fitWrappedTexts(QLabel* label, int width, std::initializer_list<const char*> texts) {
    const QString shown = label->text();
    int tallest = 0;
    for (const char* text : texts) {
        label->setText(QString::fromUtf8(text));
        tallest = std::max(tallest, label->heightForWidth(width));
    }
    label->setText(shown);
    label->setMinimumHeight(tallest);
}

int lineUpCaptions(std::initializer_list<QGridLayout*> grids) {
    int widest = 0;
    for (QGridLayout* grid : grids) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem* item = grid->itemAt(i);
            if (column != 0 || columnSpan != 1 || !item->widget()) continue;
            if (item->widget()->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
            widest = std::max(widest, item->sizeHint().width());
        }
    }
    for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(0, widest);
    return widest;
}

void holdPageSize(QStackedWidget* pages) {
    QSize largest;
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        // Sizes a window not yet shown has cached are stale once its fields were given their widths.
        for (QLayout* layout : page->findChildren<QLayout*>()) layout->invalidate();
        for (QWidget* w : page->findChildren<QWidget*>()) w->updateGeometry();
        largest = largest.expandedTo(page->sizeHint());
    }
    pages->setMinimumSize(largest);
}

FieldGrid::FieldGrid(QWidget* parent) : parent_(parent), grid_(new QGridLayout) {}

void FieldGrid::add(const char* label, QWidget* field) {
    grid_->addWidget(new QLabel(QString::fromUtf8(label), parent_), row_, 0);
    grid_->addWidget(field, row_++, 1);
}

void FieldGrid::add(const char* label, QLayout* fields) {
    grid_->addWidget(new QLabel(QString::fromUtf8(label), parent_), row_, 0);
    grid_->addLayout(fields, row_++, 1);
}

void FieldGrid::note(const char* text) { grid_->addWidget(new QLabel(QString::fromUtf8(text), parent_), row_++, 1); }

void setPartWidths(DBGrid* grid, const std::vector<int>& parts, int wide) {
    const QAbstractItemModel* model = grid->model();
    if (!model) return;
    const int total = grid->viewport()->width();
    const int columns = std::min(int(parts.size()), model->columnCount());
    const QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    std::vector<int> widths;
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int width = std::max(total / parts[std::size_t(c)], metrics.horizontalAdvance(title) + margins);
        widths.push_back(width);
        used += width;
    }
    if (wide >= 0 && wide < columns && used < total) widths[std::size_t(wide)] += total - used;
    for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, widths[std::size_t(c)]);
}

void keepPartWidths(DBGrid* grid, std::vector<int> parts, int wide) {
    auto* keeper = new PartWidths(grid, std::move(parts), wide);
    grid->viewport()->installEventFilter(keeper);
    // Connected after the grid's own widths, so these come last on a re-read.
    if (grid->model())
        QObject::connect(grid->model(), &QAbstractItemModel::modelReset, keeper, [keeper] { keeper->apply(); });
    keeper->apply();
}

ColumnInfo gridColumn(const char* field, const char* label, const char* format, Alignment alignment) {
    ColumnInfo c;
    c.field = field;
    c.label = label;
    c.displayFormat = format;
    c.alignment = alignment;
    return c;
}

void setupNavigator(QPushButton* first, QPushButton* prior, QPushButton* next, QPushButton* last, DBGrid* grid) {
    using Button = DBNavigator::Button;
    const std::tuple<QPushButton*, QStyle::StandardPixmap, Button> buttons[] = {
        {first, QStyle::SP_MediaSkipBackward, Button::First},
        {prior, QStyle::SP_MediaSeekBackward, Button::Prior},
        {next, QStyle::SP_MediaSeekForward, Button::Next},
        {last, QStyle::SP_MediaSkipForward, Button::Last}};
    for (const auto& [button, icon, move] : buttons) {
        button->setIcon(button->style()->standardIcon(icon));
        QObject::connect(button, &QPushButton::clicked, grid, [grid, move = move] { DBNavigator::move(grid, move); });
    }
}

void normalCursor() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

int checkedItem(const QGroupBox* group) {
    const auto items = group->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

void checkItem(QGroupBox* group, int item) {
    const auto items = group->findChildren<QRadioButton*>();
    if (item >= 0 && item < items.size()) items[item]->setChecked(true);
}

void onRadioClick(QGroupBox* group, QObject* context, std::function<void()> click) {
    for (QRadioButton* item : group->findChildren<QRadioButton*>()) QObject::connect(item, &QRadioButton::clicked, context, click);
}

int stepWholeNumber(QLineEdit* box, int by, const WholeNumberSteps& steps) {
    const std::optional<int> now = steps.read(textOf(box));
    const int next = std::clamp(now ? *now + by : steps.whenNone(by), steps.low, steps.high);
    setTextOf(box, std::to_string(next));
    return next;
}

void onArrowClick(QToolButton* up, QToolButton* down, QObject* context, std::function<void(int)> step) {
    QObject::connect(up, &QToolButton::clicked, context, [step] { step(1); });
    QObject::connect(down, &QToolButton::clicked, context, [step] { step(-1); });
}

}  // namespace ui
