#include "data/MonthIndex.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "data/dmForm.h"

namespace data {

using Bookmark = dbf::Table::Bookmark;
using Change = dbf::Table::Change;

namespace {

// A field's position; a field the table lacks is an error.
int positionOf(dbf::Table& t, const std::string& field) {
    const int at = t.fieldIndex(field);
    if (at < 0) t.field(field);  // UnknownField
    return at;
}

}  // namespace

KeyIndex::KeyIndex(dbf::Table& table, std::vector<std::string> keyFields, KeyKind kind, std::string groupField)
    : table_(table), keyFields_(std::move(keyFields)), groupField_(std::move(groupField)), kind_(kind),
      sorted_(keyFields_.size()) {
    if (keyFields_.empty() || keyFields_.size() > kMaxKeys) throw std::invalid_argument("KeyIndex: 1 or 2 key fields");
    table_.setOnChange([this](dbf::Table&, Change c, Bookmark b) { onChange(c, b); });
}

std::pair<std::vector<int>, int> KeyIndex::positions() const {
    std::vector<int> keys;
    for (const std::string& f : keyFields_) keys.push_back(positionOf(table_, f));
    return {keys, groupField_.empty() ? -1 : positionOf(table_, groupField_)};
}

KeyIndex::~KeyIndex() { table_.setOnChange(nullptr); }

void KeyIndex::drop() {
    built_ = false;
    closedAs_.reset();
    records_.clear();
    records_.shrink_to_fit();
    for (Sorted& s : sorted_) {
        s.clear();
        s.shrink_to_fit();
    }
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
    const auto [keysAt, groupAt] = positions();
    const auto at = static_cast<std::size_t>(b - 1);
    if (records_.size() <= at) records_.resize(at + 1);
    Entry& e = records_[at];
    for (std::size_t k = 0; k < keysAt.size(); ++k) e.keys[k] = keyOfCurrent(keysAt[k]);
    e.group = groupAt >= 0 ? table_.field(groupAt).asString() : std::string();
    e.live = true;
    for (std::size_t k = 0; k < sorted_.size(); ++k) {
        const std::pair<std::int64_t, std::uint32_t> item{e.keys[k], static_cast<std::uint32_t>(b)};
        sorted_[k].insert(std::lower_bound(sorted_[k].begin(), sorted_[k].end(), item), item);
    }
}

void KeyIndex::remove(Bookmark b) {
    const auto at = static_cast<std::size_t>(b - 1);
    if (b < 1 || at >= records_.size() || !records_[at].live) return;
    Entry& e = records_[at];
    for (std::size_t k = 0; k < sorted_.size(); ++k) {
        const std::pair<std::int64_t, std::uint32_t> item{e.keys[k], static_cast<std::uint32_t>(b)};
        const auto it = std::lower_bound(sorted_[k].begin(), sorted_[k].end(), item);
        if (it != sorted_[k].end() && *it == item) sorted_[k].erase(it);
    }
    e = Entry();
}

void KeyIndex::ready() {
    if (!table_.active()) table_.open();
    if (!table_.exclusive()) drop();  // another program may change a shared table at any time
    if (built_) return;
    const auto [keysAt, groupAt] = positions();
    try {
        records_.assign(static_cast<std::size_t>(table_.physicalCount()), Entry());
        table_.scanRecords([&](Bookmark b) {
            Entry& e = records_[static_cast<std::size_t>(b - 1)];
            for (std::size_t k = 0; k < keysAt.size(); ++k) {
                e.keys[k] = keyOfCurrent(keysAt[k]);
                sorted_[k].emplace_back(e.keys[k], static_cast<std::uint32_t>(b));
            }
            if (groupAt >= 0) e.group = table_.field(groupAt).asString();
            e.live = true;
        });
        for (Sorted& s : sorted_) std::sort(s.begin(), s.end());
    } catch (...) {
        drop();
        throw;
    }
    closedAs_.reset();
    built_ = true;
}

Bookmarks KeyIndex::inRange(std::int64_t from, std::int64_t to, const std::string* group, std::size_t key) {
    const Sorted& sorted = sorted_.at(key);
    ready();
    Bookmarks out;
    if (!(from < to)) return out;
    const auto lo = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(from, std::uint32_t{0}));
    const auto hi = std::lower_bound(lo, sorted.end(), std::make_pair(to, std::uint32_t{0}));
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

Bookmarks MonthIndex::Deals::depositedIn(core::Date from, core::Date to, const std::string* site) {
    return index_.inRange(from.serial(), to.serial(), site, 1);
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
            if (!dm.mUseClose) return d.depositedIn(dm.mBegDate, dm.mEndDate, site);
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
