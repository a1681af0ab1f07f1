#include "data/MonthIndex.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/dmForm.h"

namespace data {

using Bookmark = dbf::Table::Bookmark;
using Change = dbf::Table::Change;

namespace {

// The key's and the group's field positions (-1: no group); a field the table lacks is an error.
std::pair<int, int> positions(dbf::Table& t, const std::string& keyField, const std::string& groupField) {
    const int keyAt = t.fieldIndex(keyField);
    if (keyAt < 0) t.field(keyField);  // UnknownField
    if (groupField.empty()) return {keyAt, -1};
    const int groupAt = t.fieldIndex(groupField);
    if (groupAt < 0) t.field(groupField);  // UnknownField
    return {keyAt, groupAt};
}

}  // namespace

KeyIndex::KeyIndex(dbf::Table& table, std::string keyField, KeyKind kind, std::string groupField)
    : table_(table), keyField_(std::move(keyField)), groupField_(std::move(groupField)), kind_(kind) {
    table_.setOnChange([this](dbf::Table&, Change c, Bookmark b) { onChange(c, b); });
}

KeyIndex::~KeyIndex() { table_.setOnChange(nullptr); }

void KeyIndex::drop() {
    built_ = false;
    closedAs_.reset();
    records_.clear();
    records_.shrink_to_fit();
    sorted_.clear();
    sorted_.shrink_to_fit();
}

void KeyIndex::onChange(Change c, Bookmark b) {
    if (!built_) return;
    try {
        switch (c) {
            case Change::Written:
                remove(b);
                put(b);
                break;
            case Change::Deleted: remove(b); break;
            case Change::Reloaded: drop(); break;
            case Change::Closed:
                closedAs_ = dbf::fileIdentity(table_.filePath());
                if (!closedAs_) drop();
                break;
            case Change::Opened: {
                const std::optional<dbf::FileIdentity> now = dbf::fileIdentity(table_.filePath());
                if (!closedAs_ || !now || *now != *closedAs_) drop();
                closedAs_.reset();
                break;
            }
        }
    } catch (...) {
        drop();  // read again at the next question, where an error reaches the one who asks
    }
}

std::int64_t KeyIndex::keyOfCurrent(int field) const {
    dbf::Field f = table_.field(field);
    return kind_ == KeyKind::Date ? f.asDate().serial() : f.asInteger();
}

void KeyIndex::put(Bookmark b) {
    if (!table_.bookmarkValid(b)) return;  // written deleted: not a record any selection visits
    const auto [keyAt, groupAt] = positions(table_, keyField_, groupField_);
    const auto at = static_cast<std::size_t>(b - 1);
    if (records_.size() <= at) records_.resize(at + 1);
    Entry& e = records_[at];
    e.key = keyOfCurrent(keyAt);
    e.group = groupAt >= 0 ? table_.field(groupAt).asString() : std::string();
    e.live = true;
    const std::pair<std::int64_t, std::uint32_t> item{e.key, static_cast<std::uint32_t>(b)};
    sorted_.insert(std::lower_bound(sorted_.begin(), sorted_.end(), item), item);
}

void KeyIndex::remove(Bookmark b) {
    const auto at = static_cast<std::size_t>(b - 1);
    if (b < 1 || at >= records_.size() || !records_[at].live) return;
    Entry& e = records_[at];
    const std::pair<std::int64_t, std::uint32_t> item{e.key, static_cast<std::uint32_t>(b)};
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), item);
    if (it != sorted_.end() && *it == item) sorted_.erase(it);
    e = Entry();
}

void KeyIndex::ready() {
    if (!table_.active()) table_.open();
    if (!table_.exclusive()) drop();  // another program may change a shared table at any time
    if (built_) return;
    const auto [keyAt, groupAt] = positions(table_, keyField_, groupField_);
    try {
        records_.assign(static_cast<std::size_t>(table_.physicalCount()), Entry());
        table_.scanRecords([&](Bookmark b) {
            Entry& e = records_[static_cast<std::size_t>(b - 1)];
            e.key = keyOfCurrent(keyAt);
            if (groupAt >= 0) e.group = table_.field(groupAt).asString();
            e.live = true;
            sorted_.emplace_back(e.key, static_cast<std::uint32_t>(b));
        });
        std::sort(sorted_.begin(), sorted_.end());
    } catch (...) {
        drop();
        throw;
    }
    closedAs_.reset();
    built_ = true;
}

Bookmarks KeyIndex::inRange(std::int64_t from, std::int64_t to, const std::string* group) {
    ready();
    Bookmarks out;
    if (!(from < to)) return out;
    const auto lo = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(from, std::uint32_t{0}));
    const auto hi = std::lower_bound(lo, sorted_.end(), std::make_pair(to, std::uint32_t{0}));
    for (auto it = lo; it != hi; ++it)
        if (!group || records_[it->second - 1].group == *group) out.push_back(it->second);
    std::sort(out.begin(), out.end());
    return out;
}

Bookmarks KeyIndex::inGroup(const std::string& group) {
    ready();
    Bookmarks out;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].live && records_[i].group == group) out.push_back(static_cast<Bookmark>(i + 1));
    return out;
}

MonthIndex::MonthIndex(dbf::Table& dealInfo, dbf::Table& invInfo) : deals(dealInfo), invoices(invInfo) {}

namespace {

constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

Bookmarks merged(Bookmarks a, const Bookmarks& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

}  // namespace

Bookmarks MonthIndex::Deals::closedIn(core::Date from, core::Date to, const std::string* site) {
    return index_.inRange(from.serial(), to.serial(), site);
}

Bookmarks MonthIndex::Deals::open(const std::string* site) {
    const std::int64_t null = core::Date::nullDate().serial();
    return index_.inRange(null, null + 1, site);
}

Bookmarks MonthIndex::Deals::closedFrom(core::Date from, const std::string* site) {
    return merged(index_.inRange(from.serial(), kNoEnd, site), open(site));
}

namespace {

// Every record a walk of the table under its filter visits, in order.
Bookmarks walkAccepted(dbf::Table& t) {
    const bool was = t.filtered();
    Bookmarks out;
    t.setFiltered(true);
    try {
        for (t.first(); !t.eof(); t.next()) out.push_back(t.bookmark());
    } catch (...) {
        t.setFiltered(was);
        throw;
    }
    t.setFiltered(was);
    return out;
}

void readyToSelect(dbf::Table& t) {
    if (!t.active()) t.open();
    if (t.state() == dbf::State::Edit || t.state() == dbf::State::Insert) t.post();
}

std::optional<Bookmarks> dealCandidates(TdmForm& dm) {
    MonthIndex::Deals& d = dm.monthIndex.deals;
    const std::string* site = &dm.mSITE;
    switch (dm.mTestType) {
        case 1:
            if (!dm.mUseClose) return std::nullopt;  // by deposit date
            return d.closedIn(dm.mBegDate, dm.mEndDate, site);
        case 2: return d.closedFrom(dm.mSiteDate, site);
        case 3: return d.closedFrom(std::min(dm.mBegDate, dm.mEndDate), site);
        case 5: return d.closedFrom(dm.mSiteDate);
        case 6: return d.closedIn(dm.mBegDate, dm.mEndDate);
        case 7: return d.open(dm.mSITE != "000" ? site : nullptr);
        case 9: return d.ofSite(dm.mSITE);
        case 10: return d.closedIn(dm.mBegDate, dm.mEndDate, site);
        case 15: return d.open(site);
        default: return std::nullopt;
    }
}

}  // namespace

Bookmarks dealsAccepted(TdmForm& dm) {
    dbf::Table& t = dm.DealInfo;
    readyToSelect(t);
    std::optional<Bookmarks> c;
    if (dm.monthIndex.enabled()) c = dealCandidates(dm);
    if (!c) return walkAccepted(t);
    return t.acceptedInOrder(std::move(*c));
}

Bookmarks invoicesAccepted(TdmForm& dm) {
    dbf::Table& t = dm.Inv_Info;
    readyToSelect(t);
    if (!dm.monthIndex.enabled() || dm.mTestType != 1) return walkAccepted(t);
    return t.acceptedInOrder(dm.monthIndex.invoices.paidBy(dm.mCheckNum));
}

}  // namespace data
