#include "data/MonthIndex.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include "data/dmForm.h"
#include "platform/dbf/File.h"
#include "platform/shell/Files.h"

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

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();  // the empty date's day
// Records written since the lists were made, beyond which they are folded into the lists.
constexpr std::size_t kFoldAt = 4096;

// Sorts items taken in record order by key, equal keys in record order. Keys that are days lie close
// together: they are counted out by day; keys spread wider are sorted.
template <class Item>
void sortByKey(std::vector<Item>& items) {
    if (items.size() < 2) return;
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = kLowest;
    for (const Item& i : items)
        if (i.key != kLowest) {
            lo = std::min(lo, i.key);
            hi = std::max(hi, i.key);
        }
    const std::uint64_t span = lo <= hi ? static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) : 0;
    if (span > 4 * static_cast<std::uint64_t>(items.size()) + 4096) {
        std::sort(items.begin(), items.end());
        return;
    }
    // Slot 0 holds the lowest key (a blank date), slot 1 + k the key lo + k.
    const auto slotOf = [lo](const Item& i) {
        return i.key == kLowest ? std::size_t{0} : static_cast<std::size_t>(static_cast<std::uint64_t>(i.key) -
                                                                           static_cast<std::uint64_t>(lo)) + 1;
    };
    std::vector<std::uint32_t> first(static_cast<std::size_t>(span) + 3, 0);
    for (const Item& i : items) ++first[slotOf(i) + 1];
    for (std::size_t k = 1; k < first.size(); ++k) first[k] += first[k - 1];
    std::vector<Item> sorted(items.size());
    for (const Item& i : items) sorted[first[slotOf(i)]++] = i;
    items.swap(sorted);
}

// The kept copy's file, little-endian throughout:
//   0  "TVRKEYS3"
//   8  u32 key count, u32 key kind (0 dates, 1 integers), u32 group count, u32 name count (keys + 1)
//  24  u64 items of each key, u64 bytes before the items
//  40  the data file's identity: u64 device, u64 number, u64 size, i64 time of change, i64 time touched
//  80  the key fields' names and the group field's, then the group texts: each u32 length and bytes
//      then for each key, the sum (blockSum) of each block of its items, u64 each
//      then the sum (headSum) of every byte before it
//  then for each key its items sorted by (key, record): i64 key, u32 record, u32 group number, in
//  blocks of kBlockItems (the last one shorter).
// The head is taken only when its sum holds, a block only when its own does, so a question never
// rests on a damaged part of the copy.
constexpr char kMagic[8] = {'T', 'V', 'R', 'K', 'E', 'Y', 'S', '3'};
constexpr std::size_t kFixedBytes = 80;
constexpr std::size_t kItemBytes = 16;
constexpr std::uint64_t kBlockItems = 256;
constexpr std::uint64_t kMostHeaderBytes = 1 << 26;

std::uint64_t blocksOf(std::uint64_t items) { return (items + kBlockItems - 1) / kBlockItems; }

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putText(std::string& out, const std::string& text) {
    putU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}
std::uint32_t getU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}
std::uint64_t getU64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

// The sum of a block of the copy's items (whole 8-byte words), seeded with the key and block it is.
std::uint64_t blockSum(const char* p, std::size_t size, std::uint64_t key, std::uint64_t block) {
    std::uint64_t h = (key << 40 ^ block) * 0x9E3779B97F4A7C15ull ^ size;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        h = (h ^ getU64(p + i)) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

// The sum of the copy's head (any length: the bytes past the last whole word count as a word padded
// with zeros).
std::uint64_t headSum(std::string head) {
    const std::size_t size = head.size();
    head.resize((size + 7) / 8 * 8, '\0');
    return blockSum(head.data(), head.size(), std::numeric_limits<std::uint32_t>::max(), size);
}

// Whether a data file as `id` names it can be told from any later state of it: its file system keeps
// fractions of a second (or it was left unchanged for longer than the coarsest clock's tick).
bool settled(const dbf::FileIdentity& id) {
    constexpr std::int64_t kSecond = 1000000000;
    if (id.time % kSecond != 0 || id.touched % kSecond != 0) return true;
    return dbf::io::fileClockNow() - std::max(id.time, id.touched) > 2 * kSecond;
}

}  // namespace

// The kept copy, open for reading: its items are read as the questions ask for them.
class KeyIndex::KeptCopy {
public:
    // Opens the copy at `path` made for these fields; false when it is missing, of other fields or not
    // whole. The group texts and the data file's identity it names are handed back.
    bool open(const std::string& path, const KeyIndex& index, std::vector<std::string>& groups, dbf::FileIdentity& names) {
        try {
            file_.open(path);
            const std::uint64_t size = file_.size();
            char fixed[kFixedBytes];
            if (size < kFixedBytes) return false;
            file_.readAt(0, fixed, sizeof fixed);
            if (!std::equal(std::begin(kMagic), std::end(kMagic), fixed)) return false;
            keys_ = getU32(fixed + 8);
            const std::uint32_t kind = getU32(fixed + 12), groupCount = getU32(fixed + 16), nameCount = getU32(fixed + 20);
            count_ = getU64(fixed + 24);
            itemsAt_ = getU64(fixed + 32);
            if (keys_ != index.keyFields_.size() || kind != (index.kind_ == KeyKind::Date ? 0u : 1u) ||
                nameCount != keys_ + 1 || itemsAt_ < kFixedBytes || itemsAt_ > kMostHeaderBytes ||
                count_ > std::numeric_limits<std::uint32_t>::max() || size != itemsAt_ + keys_ * count_ * kItemBytes ||
                keys_ * blocksOf(count_) * 8 > itemsAt_ - kFixedBytes)
                return false;
            names.device = getU64(fixed + 40);
            names.number = getU64(fixed + 48);
            names.size = getU64(fixed + 56);
            names.time = static_cast<std::int64_t>(getU64(fixed + 64));
            names.touched = static_cast<std::int64_t>(getU64(fixed + 72));
            std::string whole(fixed, sizeof fixed);
            whole.resize(static_cast<std::size_t>(itemsAt_));
            file_.readAt(kFixedBytes, whole.data() + kFixedBytes, whole.size() - kFixedBytes);
            if (whole.size() < kFixedBytes + 8 || getU64(whole.data() + whole.size() - 8) != headSum(whole.substr(0, whole.size() - 8)))
                return false;
            const std::string head = whole.substr(kFixedBytes, whole.size() - kFixedBytes - 8);
            if (groupCount > head.size() / 4) return false;  // each text takes 4 bytes at least
            std::size_t at = 0;
            const auto text = [&](std::string& out) {
                if (head.size() - at < 4) return false;
                const std::uint32_t n = getU32(head.data() + at);
                at += 4;
                if (head.size() - at < n) return false;
                out.assign(head, at, n);
                at += n;
                return true;
            };
            std::string name;
            for (std::uint32_t k = 0; k < nameCount; ++k) {
                const std::string& expected = k < keys_ ? index.keyFields_[k] : index.groupField_;
                if (!text(name) || name != expected) return false;
            }
            groups.assign(groupCount, std::string());
            for (std::string& g : groups)
                if (!text(g)) return false;
            sums_.resize(static_cast<std::size_t>(keys_ * blocksOf(count_)));
            if (head.size() - at != sums_.size() * 8) return false;
            for (std::uint64_t& sum : sums_) {
                sum = getU64(head.data() + at);
                at += 8;
            }
            return true;
        } catch (const dbf::Error&) {
            return false;
        }
    }
    // The items of key `key` whose keys lie in [from, to), checked: in order, of records 1 to
    // `records`, of known groups (BadCopy otherwise).
    std::vector<Item> range(std::size_t key, std::int64_t from, std::int64_t to, std::int64_t records, std::size_t groups) {
        const std::uint64_t lo = lowerBound(key, from), hi = lowerBound(key, to);
        return read(key, lo, std::max(lo, hi), records, groups);
    }
    std::vector<Item> all(std::size_t key, std::int64_t records, std::size_t groups) {
        return read(key, 0, count_, records, groups);
    }

private:
    // The bytes of item `i` of key `key`, from its block read whole and its sum checked (the block
    // read last is kept).
    const char* itemAt(std::size_t key, std::uint64_t i) {
        const std::uint64_t block = i / kBlockItems;
        if (!(blockKey_ == key && block_ == block)) {
            const std::uint64_t first = block * kBlockItems, n = std::min(kBlockItems, count_ - first);
            blockBytes_.resize(static_cast<std::size_t>(n * kItemBytes));
            blockKey_ = std::numeric_limits<std::size_t>::max();
            readAt(static_cast<std::int64_t>(itemsAt_ + (key * count_ + first) * kItemBytes), blockBytes_.data(),
                   blockBytes_.size());
            if (blockSum(blockBytes_.data(), blockBytes_.size(), key, block) !=
                sums_[static_cast<std::size_t>(key * blocksOf(count_) + block)])
                throw BadCopy{};
            blockKey_ = key;
            block_ = block;
        }
        return blockBytes_.data() + static_cast<std::size_t>(i % kBlockItems) * kItemBytes;
    }
    std::uint64_t lowerBound(std::size_t key, std::int64_t k) {
        std::uint64_t lo = 0, n = count_;
        while (n > 0) {
            const std::uint64_t half = n / 2;
            if (static_cast<std::int64_t>(getU64(itemAt(key, lo + half))) < k) {
                lo += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        return lo;
    }
    std::vector<Item> read(std::size_t key, std::uint64_t lo, std::uint64_t hi, std::int64_t records, std::size_t groups) {
        std::vector<Item> out;
        if (lo >= hi) return out;
        out.resize(static_cast<std::size_t>(hi - lo));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const char* p = itemAt(key, lo + i);
            Item& it = out[i];
            it.key = static_cast<std::int64_t>(getU64(p));
            it.rec = getU32(p + 8);
            it.group = getU32(p + 12);
            if (it.rec < 1 || it.rec > records || it.group >= groups || (i > 0 && !(out[i - 1] < it))) throw BadCopy{};
        }
        return out;
    }
    void readAt(std::int64_t offset, char* dst, std::size_t size) {
        try {
            file_.readAt(offset, dst, size);
        } catch (const dbf::Error&) {
            throw BadCopy{};
        }
    }

    dbf::io::File file_;
    std::uint64_t keys_ = 0;
    std::uint64_t count_ = 0;    // items of each key
    std::uint64_t itemsAt_ = 0;  // where the first key's items begin
    std::vector<std::uint64_t> sums_;  // of each block, key by key
    std::vector<char> blockBytes_;     // the block read last
    std::size_t blockKey_ = std::numeric_limits<std::size_t>::max();
    std::uint64_t block_ = 0;
};

KeyIndex::KeyIndex(dbf::Table& table, std::vector<std::string> keyFields, KeyKind kind, std::string groupField)
    : table_(table), keyFields_(std::move(keyFields)), groupField_(std::move(groupField)), kind_(kind) {
    if (keyFields_.empty() || keyFields_.size() > kMaxKeys) throw std::invalid_argument("KeyIndex: 1 or 2 key fields");
    table_.setOnChange([this](dbf::Table&, Change c, Bookmark b) { onChange(c, b); });
}

std::pair<std::vector<int>, int> KeyIndex::positions() const {
    std::vector<int> keys;
    for (const std::string& f : keyFields_) keys.push_back(positionOf(table_, f));
    return {keys, groupField_.empty() ? -1 : positionOf(table_, groupField_)};
}

KeyIndex::~KeyIndex() { table_.setOnChange(nullptr); }

std::string KeyIndex::keptPath(const std::string& dataFile) {
    std::filesystem::path p = dbf::io::nativePath(dataFile);
    p.replace_extension(".kix");
    const auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

void KeyIndex::drop() {
    built_ = builtExclusive_ = false;
    closedAs_.reset();
    kept_.reset();
    for (std::vector<Item>& l : lists_) {
        l.clear();
        l.shrink_to_fit();
    }
    written_.clear();
    groups_.clear();
    groupIds_.clear();
}

void KeyIndex::onChange(Change c, Bookmark b) {
    if (!built_) return;
    try {
        switch (c) {
            case Change::Written: put(b); break;
            case Change::Deleted:
                if (b >= 1 && b <= std::numeric_limits<std::uint32_t>::max()) written_[static_cast<std::uint32_t>(b)] = Written{};
                if (written_.size() > kFoldAt) fold();
                break;
            case Change::Reloaded: drop(); break;
            case Change::Closed:
                closedAs_ = dbf::fileIdentity(table_.filePath());
                if (!closedAs_) drop();
                else keep();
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

std::uint32_t KeyIndex::groupId(const std::string& text) {
    const auto [it, added] = groupIds_.try_emplace(text, static_cast<std::uint32_t>(groups_.size()));
    if (added) groups_.push_back(text);
    return it->second;
}

void KeyIndex::put(Bookmark b) {
    if (b < 1 || b > std::numeric_limits<std::uint32_t>::max()) return;
    Written w;
    if (table_.bookmarkValid(b)) {  // else written deleted: not a record any selection visits
        const auto [keysAt, groupAt] = positions();
        w.live = true;
        for (std::size_t k = 0; k < keysAt.size(); ++k) w.keys[k] = keyOfCurrent(keysAt[k]);
        w.group = groupId(groupAt >= 0 ? table_.field(groupAt).asString() : std::string());
    }
    written_[static_cast<std::uint32_t>(b)] = w;
    if (written_.size() > kFoldAt) fold();
}

void KeyIndex::fold() {
    if (kept_) {  // the lists are read whole first
        const std::int64_t records = table_.active() ? table_.physicalCount() : std::numeric_limits<std::uint32_t>::max();
        std::array<std::vector<Item>, kMaxKeys> read;
        for (std::size_t k = 0; k < keyFields_.size(); ++k) read[k] = kept_->all(k, records, groups_.size());
        lists_ = std::move(read);
        kept_.reset();
    }
    if (written_.empty()) return;
    for (std::size_t k = 0; k < keyFields_.size(); ++k) {
        std::vector<Item> added;
        for (const auto& [rec, w] : written_)
            if (w.live) added.push_back({w.keys[k], rec, w.group});
        std::sort(added.begin(), added.end());
        std::vector<Item> kept;
        kept.reserve(lists_[k].size());
        for (const Item& i : lists_[k])
            if (!written_.contains(i.rec)) kept.push_back(i);
        std::vector<Item> merged;
        merged.reserve(kept.size() + added.size());
        std::merge(kept.begin(), kept.end(), added.begin(), added.end(), std::back_inserter(merged));
        lists_[k] = std::move(merged);
    }
    written_.clear();
}

// At a close: the kept copy written anew when it does not hold this index for the file as the close
// left it.
void KeyIndex::keep() {
    if (!builtExclusive_ || unwritable_ || !closedAs_) return;
    if (keptAs_ && *keptAs_ == *closedAs_ && written_.empty()) return;
    if (!settled(*closedAs_)) return;
    fold();
    const std::size_t count = lists_[0].size();
    for (std::size_t k = 1; k < keyFields_.size(); ++k)
        if (lists_[k].size() != count) return;
    std::string head(kMagic, sizeof kMagic);
    putU32(head, static_cast<std::uint32_t>(keyFields_.size()));
    putU32(head, kind_ == KeyKind::Date ? 0 : 1);
    putU32(head, static_cast<std::uint32_t>(groups_.size()));
    putU32(head, static_cast<std::uint32_t>(keyFields_.size() + 1));
    putU64(head, count);
    std::string names;
    for (const std::string& f : keyFields_) putText(names, f);
    putText(names, groupField_);
    for (const std::string& g : groups_) putText(names, g);
    const auto itemBytes = [](const Item& i, std::string& out) {
        putU64(out, static_cast<std::uint64_t>(i.key));
        putU32(out, i.rec);
        putU32(out, i.group);
    };
    for (std::size_t k = 0; k < keyFields_.size(); ++k)
        for (std::uint64_t b = 0; b < blocksOf(count); ++b) {
            std::string block;
            const std::size_t first = static_cast<std::size_t>(b * kBlockItems);
            for (std::size_t i = first; i < std::min<std::size_t>(first + kBlockItems, count); ++i) itemBytes(lists_[k][i], block);
            putU64(names, blockSum(block.data(), block.size(), k, b));
        }
    putU64(head, kFixedBytes + names.size() + 8);
    putU64(head, closedAs_->device);
    putU64(head, closedAs_->number);
    putU64(head, closedAs_->size);
    putU64(head, static_cast<std::uint64_t>(closedAs_->time));
    putU64(head, static_cast<std::uint64_t>(closedAs_->touched));
    head += names;
    putU64(head, headSum(head));
    const std::string path = keptPath(closedAs_->path);
    try {
        files::replaceWhole(path, [&](const files::Sink& put) {
            put(head.data(), head.size());
            std::string chunk;
            for (std::size_t k = 0; k < keyFields_.size(); ++k)
                for (const Item& i : lists_[k]) {
                    itemBytes(i, chunk);
                    if (chunk.size() >= 1 << 16) {
                        put(chunk.data(), chunk.size());
                        chunk.clear();
                    }
                }
            put(chunk.data(), chunk.size());
        });
        keptAs_ = closedAs_;
    } catch (const std::exception&) {
        unwritable_ = true;  // a folder that cannot be written: the index is built at each session's first question
    }
}

void KeyIndex::build() {
    drop();
    const auto [keysAt, groupAt] = positions();
    try {
        const auto records = static_cast<std::size_t>(table_.physicalCount());
        for (std::size_t k = 0; k < keyFields_.size(); ++k) lists_[k].reserve(records);
        std::uint32_t group = groupId(std::string());
        std::string last;
        table_.scanRecords([&](Bookmark b) {
            if (groupAt >= 0) {
                std::string text = table_.field(groupAt).asString();
                if (text != last) {
                    group = groupId(text);
                    last = std::move(text);
                }
            }
            for (std::size_t k = 0; k < keysAt.size(); ++k)
                lists_[k].push_back({keyOfCurrent(keysAt[k]), static_cast<std::uint32_t>(b), group});
        });
        for (std::size_t k = 0; k < keyFields_.size(); ++k) sortByKey(lists_[k]);
    } catch (...) {
        drop();
        throw;
    }
    built_ = true;
    builtExclusive_ = table_.exclusive();
}

void KeyIndex::ready() {
    if (!table_.active()) table_.open();
    if (!table_.exclusive()) drop();  // another program may change a shared table at any time
    if (built_) return;
    if (table_.exclusive()) {
        // The kept copy, when it names the data file as it is now.
        const std::string path = keptPath(table_.filePath());
        auto copy = std::make_unique<KeptCopy>();
        std::vector<std::string> groups;
        dbf::FileIdentity names;
        if (dbf::io::exists(path) && copy->open(path, *this, groups, names)) {
            const std::optional<dbf::FileIdentity> now = dbf::fileIdentity(table_.filePath());
            names.path = table_.filePath();
            if (now && *now == names) {
                drop();
                kept_ = std::move(copy);
                keptAs_ = names;
                for (const std::string& g : groups) groupId(g);
                built_ = builtExclusive_ = groups_.size() == groups.size();  // the texts are all different
                if (built_) return;
            }
        }
    }
    build();
}

std::vector<KeyIndex::Item> KeyIndex::listed(std::size_t key, std::int64_t from, std::int64_t to) {
    std::vector<Item> out;
    if (kept_) {
        out = kept_->range(key, from, to, table_.physicalCount(), groups_.size());
    } else {
        const std::vector<Item>& l = lists_[key];
        const auto lo = std::lower_bound(l.begin(), l.end(), Item{from, 0, 0});
        const auto hi = std::lower_bound(lo, l.end(), Item{to, 0, 0});
        out.assign(lo, hi);
    }
    if (!written_.empty()) std::erase_if(out, [this](const Item& i) { return written_.contains(i.rec); });
    return out;
}

// `a` answered from the index made ready; a kept copy found amiss on the way is let go and the index
// built from the table.
template <class Answer>
Bookmarks KeyIndex::answer(const Answer& a) {
    ready();
    try {
        return a();
    } catch (const BadCopy&) {
        build();
        return a();
    }
}

Bookmarks KeyIndex::inRange(std::int64_t from, std::int64_t to, const std::string* group, std::size_t key) {
    if (key >= keyFields_.size()) throw std::out_of_range("KeyIndex: no such key");
    return answer([&] {
        Bookmarks out;
        if (!(from < to)) return out;
        const auto id = group ? groupIds_.find(*group) : groupIds_.end();
        if (!group || id != groupIds_.end())
            for (const Item& i : listed(key, from, to))
                if (!group || i.group == id->second) out.push_back(i.rec);
        for (const auto& [rec, w] : written_)
            if (w.live && w.keys[key] >= from && w.keys[key] < to && (!group || groups_[w.group] == *group))
                out.push_back(rec);
        std::sort(out.begin(), out.end());
        return out;
    });
}

Bookmarks KeyIndex::inGroup(const std::string& group) {
    return answer([&] {
        fold();  // every record: the kept copy read whole
        Bookmarks out;
        const auto id = groupIds_.find(group);
        if (id != groupIds_.end())
            for (const Item& i : lists_[0])
                if (i.group == id->second) out.push_back(i.rec);
        std::sort(out.begin(), out.end());
        return out;
    });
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
