/*
 * Writes, reads and edits .mdx index files, in which a tag's keys stand in a tree of fixed-size
 * blocks addressed by 512-byte pages. write() lays out a new file front to back in one pass;
 * definitions() parses the tag headers, and read() and TagEntries walk the blocks in key order.
 * For changes in place, a Tree decodes blocks into cached nodes and reaches the bytes through
 * Pages, which stands on an open file or on an image in memory. Edits and a moved root stay in
 * memory until flush() writes the blocks, then the root pointer, then the page count.
 */
#include "platform/dbf/Mdx.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "core/Date.h"
#include "platform/dbf/LittleEndian.h"

namespace dbf::mdx {
namespace {

// Block addresses count pages of 512 bytes whatever the block size is: page 4 is byte 2048, and a
// block of 1024 bytes takes up two page numbers.
constexpr std::size_t kPage = 512;
constexpr std::size_t kBlock = 1024;
constexpr std::size_t kHeaderBytes = 2048;  // header (544) and a tag table of 47 entries
// 47 entries of 32 bytes from offset 544 end exactly at byte 2048, where the first tag's header
// block begins.
constexpr int kMaxTags = 47;

using le::get16;
using le::get32;
using le::put16;
using le::put32;

// The year is one byte counted from 1900: 2024 is stored as 124.
void putToday(char* p) {
    const core::Date today = core::Date::today();
    p[0] = static_cast<char>((today.year() - 1900) % 256);
    p[1] = static_cast<char>(today.month());
    p[2] = static_cast<char>(today.day());
}

// An entry is a 4-byte reference and the key, padded to a multiple of four: keys of 10 and of 12
// bytes both take 16 bytes.
int itemLength(int keyLength) { return 4 + (keyLength + 3) / 4 * 4; }

}  // namespace

namespace {

// The blocks of a tag's tree made bottom-up from `count` entries in key order: full leaves, then
// levels of full branches up to the one root (an empty tag has one empty leaf).
std::size_t treeBlocks(std::size_t count, std::size_t maxKeys) {
    // With 10000 entries and 63 keys to a block: 159 leaves, then 3 branches, then 1 root, 163
    // blocks in all. write() places the root by this count before it makes a block, so the two
    // must divide the entries the same way.
    std::size_t level = count == 0 ? 1 : (count + maxKeys - 1) / maxKeys;
    std::size_t blocks = level;
    while (level > 1) {
        // A branch with maxKeys keys has one child more than that, so a level shrinks by maxKeys +
        // 1, rounded up: 159 leaves give (159 + 63) / 64 = 3 branches.
        level = (level + maxKeys) / (maxKeys + 1);
        blocks += level;
    }
    return blocks;
}

}  // namespace

// The bytes go to `out` strictly in file order and are never revisited, so page numbers that point
// forward (header pages, roots, the total) are worked out first. Tags past the 47th are left out.
void write(const std::string& dbfName, const std::vector<TagIn>& tags, const Out& out) {
    constexpr auto kPagesPerBlock = static_cast<std::uint32_t>(kBlock / kPage);
    std::vector<char> f(kHeaderBytes, '\0');
    f[0] = 2;
    putToday(&f[1]);
    const std::string name = dbfName.substr(0, 16);
    std::memcpy(&f[4], name.data(), name.size());
    put16(&f[20], kBlock / kPage);
    put16(&f[22], kBlock);
    f[24] = 1;  // production index
    f[25] = 48;
    f[26] = 32;
    const int used = std::min<int>(static_cast<int>(tags.size()), kMaxTags);
    put16(&f[28], static_cast<unsigned>(used));
    putToday(&f[44]);

    // Where everything lies is known before the first block is made: each tag takes its header
    // block, then its leaves, then its branches level by level, the root last.
    std::vector<std::uint32_t> headerPage(static_cast<std::size_t>(used)), root(static_cast<std::size_t>(used));
    std::uint32_t pages = kHeaderBytes / kPage;
    for (std::size_t t = 0; t < static_cast<std::size_t>(used); ++t) {
        // The 12 bytes taken off are the 8 at the head of a block and the 4 of the rightmost
        // child's pointer, which follows the last entry. Entries of 16 bytes give 1012 / 16 = 63
        // keys. The loop that makes the blocks repeats this figure and must agree with it.
        const std::size_t maxKeys = (kBlock - 12) / static_cast<std::size_t>(itemLength(tags[t].keyLength));
        const auto blocks = static_cast<std::uint32_t>(treeBlocks(tags[t].count, maxKeys));
        headerPage[t] = pages;
        // The root is the last of the tag's blocks. A first tag with its header at page 4 and 163
        // blocks has its root at 4 + 326 = 330, and the next tag's header follows at 332.
        root[t] = pages + blocks * kPagesPerBlock;
        pages += (1 + blocks) * kPagesPerBlock;
    }
    put32(&f[32], pages);

    // The tag table is searched as a binary tree of names; threads are 1-based entry numbers.
    std::vector<int> low(static_cast<std::size_t>(used), 0), high(static_cast<std::size_t>(used), 0),
        parent(static_cast<std::size_t>(used), 0);
    // Entry 1 is the root of the name tree, and 0 means no thread. Names B, A, C give entry 1 the
    // low thread 2 and the high thread 3, and both of those have parent 1. An equal name goes to
    // the high side.
    for (int t = 1; t < used; ++t) {
        int at = 0;
        for (;;) {
            // A reference into low or high, so that filling an empty thread below changes the
            // entry the search stopped at.
            auto& next = tags[static_cast<std::size_t>(t)].name < tags[static_cast<std::size_t>(at)].name
                             ? low[static_cast<std::size_t>(at)]
                             : high[static_cast<std::size_t>(at)];
            if (next == 0) {
                next = t + 1;
                parent[static_cast<std::size_t>(t)] = at + 1;
                break;
            }
            at = next - 1;
        }
    }
    for (std::size_t t = 0; t < static_cast<std::size_t>(used); ++t) {
        const TagIn& tag = tags[t];
        char* e = &f[544 + t * 32];
        put32(e, headerPage[t]);
        // Ten characters at most leave byte 14 of the entry zero, which ends the name for
        // definitions(), whose scan takes up to 11 bytes.
        const std::string tagName = tag.name.substr(0, 10);
        std::memcpy(e + 4, tagName.data(), tagName.size());
        e[15] = static_cast<char>(tag.fieldKey ? 0x10 : 0x00);
        e[16] = static_cast<char>(low[t]);
        e[17] = static_cast<char>(high[t]);
        e[18] = static_cast<char>(parent[t]);
        e[19] = 2;
        e[20] = tag.keyType;
    }
    out(f.data(), f.size());

    char block[kBlock];
    for (std::size_t t = 0; t < static_cast<std::size_t>(used); ++t) {
        const TagIn& tag = tags[t];
        const int item = itemLength(tag.keyLength);
        const std::size_t maxKeys = (kBlock - 12) / static_cast<std::size_t>(item);

        // One buffer serves every block, so it is cleared before each use: old bytes left after
        // the last entry would be read as a rightmost child and turn a leaf into a branch.
        std::memset(block, 0, kBlock);
        put32(block, root[t]);
        put32(block + 4, pages);
        block[8] = static_cast<char>(tag.fieldKey ? 0x10 : 0x00);
        block[9] = tag.keyType;
        put16(block + 12, static_cast<unsigned>(tag.keyLength));
        put16(block + 14, static_cast<unsigned>(maxKeys));
        put16(block + 18, static_cast<unsigned>(item));
        // At 219 characters at most, a zero byte still follows within the 220 bytes that
        // definitions() scans.
        const std::string expr = tag.expression.substr(0, 219);
        std::memcpy(block + 24, expr.data(), expr.size());
        out(block, kBlock);

        // The blocks of the level being made: where each lies and, side by side, the greatest key
        // below each (which the level above repeats).
        const auto keyLength = static_cast<std::size_t>(tag.keyLength);
        // Counts the pages along with the blocks handed to `out`; the parents' pointers are taken
        // from it, so it must advance once for each block written.
        std::uint32_t page = headerPage[t] + kPagesPerBlock;
        std::vector<std::uint32_t> level;
        std::vector<char> greatest;
        // A block of zeros is a leaf without keys. Its blank greatest key only keeps the two lists
        // the same length; with a single block in the level no branch is made from it.
        if (tag.count == 0) {
            std::memset(block, 0, kBlock);
            out(block, kBlock);
            level.push_back(page);
            greatest.resize(keyLength);
            page += kPagesPerBlock;
        }
        for (std::size_t b = 0; b < tag.count; b += maxKeys) {
            const std::size_t n = std::min(maxKeys, tag.count - b);
            std::memset(block, 0, kBlock);
            put32(block, static_cast<std::uint32_t>(n));
            for (std::size_t k = 0; k < n; ++k) {
                char* en = block + 8 + k * static_cast<std::size_t>(item);
                // next() puts the key into the block itself and returns its record number. It is
                // called once for each of the tag's `count` entries and must give them in key
                // order, since nothing here sorts or compares them.
                put32(en, tag.next(en + 4));
            }
            out(block, kBlock);
            level.push_back(page);
            const char* last = block + 8 + (n - 1) * static_cast<std::size_t>(item) + 4;
            greatest.insert(greatest.end(), last, last + keyLength);
            page += kPagesPerBlock;
        }
        while (level.size() > 1) {
            std::vector<std::uint32_t> up;
            std::vector<char> upGreatest;
            // The last branch of a level may get a single child: 65 leaves at 63 keys make one
            // branch of 64 children and one of 1. That one has a key count of 0 and just the
            // rightmost pointer, which the readers accept as a branch.
            for (std::size_t b = 0; b < level.size(); b += maxKeys + 1) {
                const std::size_t n = std::min(maxKeys + 1, level.size() - b);
                std::memset(block, 0, kBlock);
                put32(block, static_cast<std::uint32_t>(n - 1));
                for (std::size_t k = 0; k + 1 < n; ++k) {
                    char* en = block + 8 + k * static_cast<std::size_t>(item);
                    put32(en, level[b + k]);
                    std::memcpy(en + 4, greatest.data() + (b + k) * keyLength, keyLength);
                }
                // The rightmost child stands after the last key without a key of its own. Its
                // greatest key is the greatest of the whole branch and is handed to the level
                // above instead.
                put32(block + 8 + (n - 1) * static_cast<std::size_t>(item), level[b + n - 1]);
                out(block, kBlock);
                up.push_back(page);
                const char* last = greatest.data() + (b + n - 1) * keyLength;
                upGreatest.insert(upGreatest.end(), last, last + keyLength);
                page += kPagesPerBlock;
            }
            level.swap(up);
            greatest.swap(upGreatest);
        }
    }
}

std::vector<char> build(const std::string& dbfName, const std::vector<TagIn>& tags) {
    std::vector<char> f;
    write(dbfName, tags, [&f](const char* bytes, std::size_t size) { f.insert(f.end(), bytes, bytes + size); });
    return f;
}

namespace {

// The tag definitions through `readAt(offset, size)` (nullptr past the end of the file).
template <class ReadAt>
bool definitions(ReadAt readAt, std::vector<TagOut>& tags, std::string& why, std::size_t& block) {
    tags.clear();
    const char* f = readAt(0, 544);
    if (!f) {
        why = "the file is shorter than an index header";
        return false;
    }
    // Block size in bytes at 22, in pages at 20 (some writers fill only one of them).
    block = get16(f + 22);
    // The size in pages counts when the size in bytes is below 512 or no multiple of it: 0 at
    // offset 22 and 2 at offset 20 give 1024.
    if (block < kPage || block % kPage != 0) block = get16(f + 20) * kPage;
    if (block < kPage || block > 32768 || block % kPage != 0) {
        why = "the block size is not valid";
        return false;
    }
    const std::size_t tagLen = static_cast<unsigned char>(f[26]);
    const std::size_t used = get16(f + 28);
    // An entry must reach at least through byte 20, where write() puts the key type. With no tags
    // the table is empty, and a file of just 544 bytes still passes.
    if (tagLen < 21 || used > 255 || !readAt(544, used * tagLen)) {
        why = "the tag table does not fit the file";
        return false;
    }
    for (std::size_t t = 0; t < used; ++t) {
        const char* e = readAt(544 + t * tagLen, tagLen);
        TagOut tag;
        // Taken out now, like the name below, because reading the tag's header block may overwrite
        // the entry.
        const std::uint32_t headerPage = get32(e);
        const char* nm = e + 4;
        std::size_t nl = 0;
        while (nl < 11 && nm[nl] != '\0') ++nl;
        tag.name.assign(nm, nl);
        while (!tag.name.empty() && tag.name.back() == ' ') tag.name.pop_back();
        tag.headerPage = headerPage;
        const char* hp = headerPage == 0 ? nullptr : readAt(static_cast<std::size_t>(headerPage) * kPage, 24 + 220);
        if (!hp) {
            why = "tag " + tag.name + " points outside the file";
            return false;
        }
        std::size_t el = 0;
        while (el < 220 && hp[24 + el] != '\0') ++el;
        tag.expression.assign(hp + 24, el);
        while (!tag.expression.empty() && tag.expression.back() == ' ') tag.expression.pop_back();
        tag.keyType = hp[9];
        tag.keyLength = static_cast<int>(get16(hp + 12));
        const std::size_t item = get16(hp + 18);
        // An entry must hold its reference and the whole key, and at least one entry must fit
        // behind the 8 bytes at the head of a block. The tree walkers divide by the entry size and
        // rely on it not being zero.
        if ((tag.keyType != 'C' && tag.keyType != 'N' && tag.keyType != 'D') || tag.keyLength <= 0 ||
            tag.keyLength > 240 || item < static_cast<std::size_t>(tag.keyLength) + 4 || item + 8 > block) {
            why = "tag " + tag.name + " has an invalid key description";
            return false;
        }
        tags.push_back(std::move(tag));
    }
    return true;
}

}  // namespace

bool readDefinitions(io::File& file, std::vector<TagOut>& tags, std::string& why) {
    const std::uint64_t size = file.size();
    std::vector<char> buf;
    std::size_t block = 0;
    return definitions(
        [&](std::size_t offset, std::size_t n) -> const char* {
            // Comparing with size - offset after the first test cannot wrap round, as offset + n
            // could.
            if (offset > size || n > size - offset) return nullptr;
            // At least one byte, so that an empty read (a table without tags) does not give a null
            // pointer, which would mean past the end of the file.
            buf.resize(std::max<std::size_t>(n, 1));
            file.readAt(static_cast<std::int64_t>(offset), buf.data(), n);
            return buf.data();
        },
        tags, why, block);
}

// With `withKeys` the whole tree of each tag is loaded: record numbers in recNos and, in the same
// order, the keys in their file form, keyLength bytes apiece. A broken tree makes the call fail;
// separators that are not exact only clear shapeKept.
bool read(const std::vector<char>& file, bool withKeys, std::vector<TagOut>& tags, std::string& why) {
    const std::size_t size = file.size();
    const char* f = file.data();
    std::size_t block = 0;
    if (!definitions(
            [&](std::size_t offset, std::size_t n) -> const char* {
                return offset > size || n > size - offset ? nullptr : f + offset;
            },
            tags, why, block))
        return false;
    for (TagOut& tag : tags) {
        const char* hp = f + static_cast<std::size_t>(tag.headerPage) * kPage;
        const std::size_t item = get16(hp + 18);
        if (withKeys) {
            std::vector<bool> seen(size / kPage + 1, false);
            bool ok = true;
            tag.shapeKept = true;
            const auto keyLength = static_cast<std::size_t>(tag.keyLength);
            // Walks a subtree; returns its greatest key (nullptr when it has none).
            std::function<const char*(std::uint32_t, int)> walk = [&](std::uint32_t page, int depth) -> const char* {
                if (!ok) return nullptr;
                const std::size_t at = static_cast<std::size_t>(page) * kPage;
                // The range test stands before seen[page], which it keeps inside the vector. A
                // page met twice means a loop or a shared child, either of which would give
                // entries twice.
                if (page == 0 || depth > 40 || at + block > size || seen[page]) {
                    ok = false;
                    return nullptr;
                }
                seen[page] = true;
                const char* p = f + at;
                const std::size_t n = get32(p);
                if (n > (block - 8) / item) {
                    ok = false;
                    return nullptr;
                }
                const std::size_t rightAt = 8 + n * item;
                // A nonzero pointer after the last entry marks a branch. Where no room is left for
                // one, the block is a leaf: entries of 8 bytes allow 127 in a block of 1024,
                // ending exactly at byte 1024.
                const std::uint32_t right = rightAt + 4 <= block ? get32(p + rightAt) : 0;
                if (right != 0) {
                    for (std::size_t k = 0; k < n && ok; ++k) {
                        const char* greatest = walk(get32(p + 8 + k * item), depth + 1);
                        // A separator should equal the greatest key in the child to its left. A
                        // child without keys has none to compare and also clears the mark.
                        if (!greatest || std::memcmp(greatest, p + 8 + k * item + 4, keyLength) != 0) tag.shapeKept = false;
                    }
                    // The rightmost child has no separator in this block; its greatest key is
                    // returned for the branch above to check against its own.
                    return ok ? walk(right, depth + 1) : nullptr;
                }
                // An empty leaf is how an empty tag looks when it is the root; below the root it
                // is a departure from the shape write() makes.
                if (n == 0 && depth > 0) tag.shapeKept = false;
                for (std::size_t k = 0; k < n; ++k) {
                    const char* e2 = p + 8 + k * item;
                    tag.recNos.push_back(get32(e2));
                    tag.keys.insert(tag.keys.end(), e2 + 4, e2 + 4 + tag.keyLength);
                }
                return n ? p + 8 + (n - 1) * item + 4 : nullptr;
            };
            walk(get32(hp), 0);
            if (!ok) {
                why = "the key tree of tag " + tag.name + " is broken";
                return false;
            }
            tag.treeRead = true;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// A tag's entries read from its blocks

namespace {
constexpr std::size_t kWindow = std::size_t{1} << 18;  // bytes of leaves read at a time
constexpr std::size_t kMaxTreeDepth = 32;
}  // namespace

// `block` is the block size that definitions() found. A bad size or key description throws here,
// before an entry is asked for.
TagEntries::TagEntries(io::File& file, std::uint32_t headerPage, std::size_t block) : file_(file), block_(block) {
    size_ = file_.size();
    if (block_ < kPage || block_ % kPage != 0 || block_ > 32768) damaged("the block size is not valid");
    single_.resize(block_);
    // One bit for each page, 64 to a word; the extra word covers the remainder of the division.
    seen_.assign(static_cast<std::size_t>(size_ / kPage / 64 + 1), 0);
    // Reading the header through blockAt() marks its page as used too, so a tree that points back
    // at its own header is caught.
    const char* h = blockAt(headerPage, false);
    item_ = get16(h + 18);
    keyLength_ = static_cast<int>(get16(h + 12));
    if (keyLength_ <= 0 || item_ < static_cast<std::size_t>(keyLength_) + 4 || item_ + 8 > block_)
        damaged("a tag has an invalid key description");
    const std::uint32_t root = get32(h);
    path_.reserve(kMaxTreeDepth);
    // The root stands as the one child of a branch of its own, so that every block is reached the
    // same way.
    Branch top;
    // Zeros give it no keys, so its one child is the rightmost pointer at offset 8, where the
    // root's page goes.
    top.bytes.assign(block_ + 4, '\0');
    put32(top.bytes.data() + 8, root);
    path_.push_back(std::move(top));
}

void TagEntries::damaged(const std::string& why) const {
    throw Error(ErrorKind::IndexDamaged, file_.path(), "The index file " + file_.path() + " is damaged: " + why + ".");
}

// The pointer returned leads into a shared buffer and holds until the next call. `ahead` asks for
// the read-ahead window, meant for leaves; branches and the tag header go through the one-block
// buffer, so they leave the window as it is.
const char* TagEntries::blockAt(std::uint32_t page, bool ahead) {
    const std::uint64_t at = static_cast<std::uint64_t>(page) * kPage;
    if (page == 0 || at > size_ || block_ > size_ - at) damaged("a block lies outside the file");
    std::uint64_t& word = seen_[page / 64];
    const std::uint64_t bit = std::uint64_t{1} << (page % 64);
    // No block is accepted twice, so a walk over a looping tree ends with an error instead of
    // running on.
    if (word & bit) damaged("a block is part of the tree twice");
    word |= bit;
    // True when this block begins where the last one asked for with `ahead` ended. It is compared
    // before followingAt_ moves on.
    const bool following = at == followingAt_;
    if (ahead) followingAt_ = at + block_;
    if (at >= windowAt_ && at + block_ <= windowAt_ + windowLength_) return window_.data() + (at - windowAt_);
    if (!ahead) {
        file_.readAt(static_cast<std::int64_t>(at), single_.data(), block_);
        return single_.data();
    }
    // Leaves read one after another in the file get a window twice as long each time, up to
    // kWindow; a leaf elsewhere (a tree grown by splits lays its newer blocks at the end) is read
    // alone, and the window grows again from there.
    const std::size_t want = following ? std::min(kWindow, std::max(2 * windowLength_, block_)) : block_;
    windowLength_ = static_cast<std::size_t>(std::min<std::uint64_t>(want, size_ - at));
    if (window_.size() < windowLength_) window_.resize(windowLength_);
    file_.readAt(static_cast<std::int64_t>(at), window_.data(), windowLength_);
    windowAt_ = at;
    return window_.data();
}

// Gives the entries in key order, false after the last one. `key` points into the read buffer, in
// the file's form, and must be used or copied before the next call, which may read other blocks
// over it. An empty leaf is passed over by the outer loop.
bool TagEntries::next(std::uint32_t& rec, const char*& key) {
    while (leafAt_ == leafKeys_) {
        // Up to the nearest branch with a child left, then down its leftmost blocks to a leaf.
        while (!path_.empty() && path_.back().nextChild > path_.back().keys) path_.pop_back();
        if (path_.empty()) return false;
        for (;;) {
            Branch& b = path_.back();
            const std::uint32_t child = get32(b.bytes.data() + 8 + b.nextChild * item_);
            // Moved on before going down, so that the walk takes the following child when it comes
            // back to this branch.
            ++b.nextChild;
            const std::size_t depth = path_.size();
            // The blocks at the depth of the first leaf are leaves too: read many of them at a time.
            const char* p = blockAt(child, leafDepth_ != 0 && depth == leafDepth_);
            const std::size_t n = get32(p);
            if (n > (block_ - 8) / item_) damaged("a block holds more keys than fit");
            const std::size_t rightAt = 8 + n * item_;
            const std::uint32_t right = rightAt + 4 <= block_ ? get32(p + rightAt) : 0;
            if (right == 0) {
                if (leafDepth_ == 0) leafDepth_ = depth;
                leaf_ = p;
                leafKeys_ = n;
                leafAt_ = 0;
                break;
            }
            if (path_.size() >= kMaxTreeDepth) damaged("the key tree is too deep");
            Branch down;
            // A branch is copied because its bytes are needed until its last child is done, while
            // the buffer is reused for the blocks below it. A leaf is read in place.
            down.bytes.assign(p, p + block_);
            down.keys = n;
            path_.push_back(std::move(down));
        }
    }
    const char* e = leaf_ + 8 + leafAt_ * item_;
    ++leafAt_;
    rec = get32(e);
    key = e + 4;
    return true;
}

}  // namespace dbf::mdx

// ---------------------------------------------------------------------------------------------
// The clean-close mark

namespace dbf::mdx {
namespace {

constexpr char kStampMagic[8] = {'C', 'L', 'O', 'S', 'E', 'D', 'O', 'K'};

// The low half comes first, so the eight bytes are little-endian on any machine.
void put64(char* p, std::uint64_t v) {
    put32(p, static_cast<std::uint32_t>(v));
    put32(p + 4, static_cast<std::uint32_t>(v >> 32));
}
std::uint64_t get64(const char* p) { return get32(p) | static_cast<std::uint64_t>(get32(p + 4)) << 32; }

// Each byte is mixed in by xor and a multiplication that wraps at 32 bits, so both the bytes and
// their order count.
std::uint32_t checksum(const char* p, std::size_t n) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 16777619u;
    return h;
}

}  // namespace

// Changes the header in memory only. The checksum covers the 32 bytes before it, the mark and the
// four values, and so is worked out last.
void putStamp(char* header, const Stamp& s) {
    char* p = header + kStampAt;
    std::memset(p, 0, kStampSize);
    std::memcpy(p, kStampMagic, 8);
    put64(p + 8, s.dbfSize);
    put64(p + 16, static_cast<std::uint64_t>(s.dbfTime));
    put32(p + 24, s.count);
    put32(p + 28, s.deleted);
    put32(p + 32, checksum(p, 32));
}

void clearStamp(char* header) { std::memset(header + kStampAt, 0, kStampSize); }

// Gives nothing for a cleared stamp, whose zeros do not match the mark, and for one whose bytes do
// not agree with their checksum. Comparing the values with the table is left to the caller.
std::optional<Stamp> getStamp(const char* header) {
    const char* p = header + kStampAt;
    if (std::memcmp(p, kStampMagic, 8) != 0 || get32(p + 32) != checksum(p, 32)) return std::nullopt;
    Stamp s;
    s.dbfSize = get64(p + 8);
    s.dbfTime = static_cast<std::int64_t>(get64(p + 16));
    s.count = get32(p + 24);
    s.deleted = get32(p + 28);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Pages

namespace {

// Block size and page count from the first 36 bytes of the file.
void layoutOf(const char* head, std::size_t& block, std::uint32_t& pages) {
    block = get16(head + 22);
    if (block < kPage || block % kPage != 0) block = get16(head + 20) * kPage;
    // Unlike definitions(), which refuses such a file, this falls back to blocks of 1024 bytes.
    if (block < kPage || block > 32768 || block % kPage != 0) block = kBlock;
    pages = get32(head + 32);
}

}  // namespace

// Takes over the file and drops any image; from here on reads and writes go to the file, since an
// open file takes precedence over the image.
void Pages::useFile(io::File file) {
    image_.clear();
    image_.shrink_to_fit();
    imageChanged_ = false;
    file_ = std::move(file);
    char head[36];
    file_.readAt(0, head, sizeof head);
    layoutOf(head, block_, pages_);
    const auto filePages = static_cast<std::uint32_t>(std::min<std::uint64_t>(file_.size() / kPage, 0xFFFFFFFFu));
    if (pages_ < filePages) pages_ = filePages;  // never hand out a block already in the file
    pagesChanged_ = false;
}

void Pages::useImage(std::vector<char> image) {
    file_.close();
    image_ = std::move(image);
    imageChanged_ = false;
    // layoutOf() reads up to byte 35, so a shorter image is filled up with zeros first.
    image_.resize(std::max<std::size_t>(image_.size(), 36), '\0');
    layoutOf(image_.data(), block_, pages_);
    // A header that counts too few pages must not lead allocate() into blocks the image already
    // holds.
    pages_ = std::max(pages_, static_cast<std::uint32_t>(image_.size() / kPage));
    pagesChanged_ = false;
}

void Pages::read(std::uint64_t offset, char* dst, std::size_t size) {
    if (file_.isOpen()) {
        file_.readAt(static_cast<std::int64_t>(offset), dst, size);
        return;
    }
    if (offset > image_.size() || size > image_.size() - offset)
        throw Error(ErrorKind::IndexDamaged, "", "A block lies outside the index.");
    std::memcpy(dst, image_.data() + offset, size);
}

void Pages::write(std::uint64_t offset, const char* src, std::size_t size) {
    if (file_.isOpen()) {
        // The hook is told the range before the bytes change. If it throws, nothing is written.
        if (hook_) hook_(offset, size);
        file_.writeAt(static_cast<std::int64_t>(offset), src, size);
        return;
    }
    // An image grows to take a block allocated past its end, and any gap before that block is
    // zeros.
    if (offset + size > image_.size()) image_.resize(static_cast<std::size_t>(offset + size), '\0');
    std::memcpy(image_.data() + offset, src, size);
    imageChanged_ = true;
}

// Hands out the next block by raising the count alone. The block gets its bytes when its node is
// flushed, and the new count reaches the header in flushHeader().
std::uint32_t Pages::allocate() {
    const std::uint32_t page = pages_;
    pages_ += static_cast<std::uint32_t>(block_ / kPage);
    pagesChanged_ = true;
    return page;
}

void Pages::flushHeader() {
    if (!pagesChanged_) return;
    char b[4];
    put32(b, pages_);
    write(32, b, 4);
    pagesChanged_ = false;
}

// Changes still in the image are dropped with it, so a caller that needs them must take them
// first.
void Pages::release() {
    file_.close();
    image_.clear();
    image_.shrink_to_fit();
    imageChanged_ = false;
}

// ---------------------------------------------------------------------------------------------
// Tree

namespace {
constexpr std::size_t kCachedNodes = 512;
constexpr std::size_t kMaxDepth = 32;
}  // namespace

// Nodes hold keys in their memory form while blocks hold the file form, and the lengths can
// differ: a number key is 8 bytes in a node and 12 in the file. So len_ steps through a node's
// keys and item_ through a block's entries.
Tree::Tree(Pages& pages, const keys::Expr& expr, std::uint32_t headerPage, const std::string& path)
    : pages_(pages), expr_(expr), path_(path), headerPage_(headerPage) {
    char h[24];
    if (headerPage == 0 || headerPage >= pages.pageCount()) damaged("a tag header lies outside the file");
    pages_.read(static_cast<std::uint64_t>(headerPage) * kPage, h, sizeof h);
    root_ = get32(h);
    item_ = get16(h + 18);
    len_ = static_cast<std::size_t>(expr.length);
    const auto keyLength = static_cast<int>(get16(h + 12));
    if (h[9] != expr.type || keyLength != expr.fileLength || item_ < static_cast<std::size_t>(keyLength) + 4 ||
        item_ + 12 > pages.block())
        damaged("a tag's key description does not match its expression");
    // Twelve bytes are kept back, as in write(). The check above guarantees room for at least one
    // key.
    capacity_ = (pages.block() - 12) / item_;
}

void Tree::damaged(const std::string& why) const {
    throw Error(ErrorKind::IndexDamaged, path_, "The index file " + path_ + " is damaged: " + why + ".");
}

// A plain byte comparison is right for numbers and dates too, because their memory form keeps the
// order.
int Tree::compare(const char* a, const char* b, std::size_t len) const { return std::memcmp(a, b, len); }

// The reference holds only while the node stays in the cache: a later call for another page may
// drop an unchanged node. Callers copy what they need or ask again; a node with a change waiting
// is not dropped.
const Node& Tree::node(std::uint32_t page) {
    if (const auto it = cache_.find(page); it != cache_.end()) return *it->second;
    const std::size_t block = pages_.block();
    if (page == 0 || static_cast<std::uint64_t>(page) + block / kPage > pages_.pageCount())
        damaged("a block lies outside the file");
    std::vector<char> raw(block);
    pages_.read(static_cast<std::uint64_t>(page) * kPage, raw.data(), block);
    auto n = std::make_unique<Node>();
    const std::size_t count = get32(raw.data());
    if (count > (block - 8) / item_) damaged("a block holds more keys than fit");
    const std::size_t rightAt = 8 + count * item_;
    const std::uint32_t right = rightAt + 4 <= block ? get32(raw.data() + rightAt) : 0;
    n->leaf = right == 0;
    n->refs.reserve(count + 1);
    n->keys.resize(count * len_);
    for (std::size_t k = 0; k < count; ++k) {
        const char* e = raw.data() + 8 + k * item_;
        n->refs.push_back(get32(e));
        if (!keys::fromFileKey(expr_, e + 4, n->keys.data() + k * len_)) damaged("a key cannot be read");
    }
    if (!n->leaf) {
        n->refs.push_back(right);
        // Children are checked when the branch is loaded, so later steps may follow refs directly.
        // A longer loop than a block pointing at itself is stopped by the depth limits of the
        // walks.
        for (std::uint32_t c : n->refs)
            if (c == 0 || c == page || static_cast<std::uint64_t>(c) + block / kPage > pages_.pageCount())
                damaged("a block points outside the file");
    }
    // A full cache gives up the oldest block that has no change waiting.
    if (cache_.size() >= kCachedNodes) {
        // The hand goes round the ring at most once. When all the blocks there have changes
        // waiting, none is dropped and the cache grows past its limit, since dropping one would
        // lose the change.
        for (std::size_t tries = 0; tries < ring_.size(); ++tries) {
            hand_ = (hand_ + 1) % ring_.size();
            const auto victim = cache_.find(ring_[hand_]);
            if (victim == cache_.end() || !victim->second->dirty) {
                if (victim != cache_.end()) cache_.erase(victim);
                ring_[hand_] = page;
                return *cache_.emplace(page, std::move(n)).first->second;
            }
        }
    }
    ring_.push_back(page);
    return *cache_.emplace(page, std::move(n)).first->second;
}

Node& Tree::mutableNode(std::uint32_t page) {
    // Marking the node as changed keeps it in the cache until flush(), so the reference stays good
    // while other nodes are loaded. The page is listed once, at its first change.
    Node& n = const_cast<Node&>(node(page));
    if (!n.dirty) {
        n.dirty = true;
        dirty_.push_back(page);
    }
    return n;
}

std::uint32_t Tree::newNode(Node n) {
    const std::uint32_t page = pages_.allocate();
    n.dirty = true;
    dirty_.push_back(page);
    ring_.push_back(page);
    cache_[page] = std::make_unique<Node>(std::move(n));
    return page;
}

// Fills `p` with a step for each level from the root: the page and the child taken, and in the
// leaf the place of the first entry not before the one sought. That place may be one past the
// leaf's end, which settle() resolves and insert() uses as it is. Equal keys are ordered by record
// number, which counts when `rec` is given with a whole key.
void Tree::descend(const char* key, std::size_t len, std::uint32_t rec, Path& p) {
    p.clear();
    std::uint32_t page = root_;
    const bool byRecord = rec != 0 && len == len_;
    for (;;) {
        if (p.size() > kMaxDepth) damaged("the key tree is too deep");
        const Node* n = &node(page);
        const auto keyCount = n->leaf ? n->refs.size() : n->refs.size() - 1;
        std::size_t lo = 0, hi = keyCount;
        while (lo < hi) {  // the first key not less than the one sought (over its length)
            // A separator is the greatest key of the child at its left, so with separators 20 and
            // 40 the key 20 goes to child 0, 30 to child 1, and 50 to child 2, the rightmost. With
            // a shorter `len`, keys that begin alike compare equal, and the first of them is
            // found.
            const std::size_t mid = (lo + hi) / 2;
            const int c = compare(n->keys.data() + mid * len_, key, len);
            const bool before = c < 0 || (c == 0 && n->leaf && byRecord && n->refs[mid] < rec);
            if (before)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (n->leaf) {
            p.push_back({page, static_cast<int>(lo)});
            return;
        }
        if (byRecord) {
            // Children whose greatest key is the key sought: the first whose last record is not before.
            std::size_t end = lo;
            while (end < keyCount && compare(n->keys.data() + end * len_, key, len_) == 0) ++end;
            if (end > lo) {
                // Copied because lastRecOf() loads other blocks and may drop this node from the
                // cache; for the same reason the node is fetched again afterwards.
                const std::vector<std::uint32_t> kids(n->refs.begin() + static_cast<std::ptrdiff_t>(lo),
                                                      n->refs.begin() + static_cast<std::ptrdiff_t>(end));
                std::size_t a = 0, b = kids.size();
                while (a < b) {
                    const std::size_t mid = (a + b) / 2;
                    // If three children all end in the key sought, with last records 5, 9 and 14,
                    // record 11 leads to the third. If all three came before it, the child after
                    // them is taken.
                    if (lastRecOf(kids[mid]) < rec)
                        a = mid + 1;
                    else
                        b = mid;
                }
                lo += a;
                n = &node(page);
            }
        }
        p.push_back({page, static_cast<int>(lo)});
        page = n->refs[lo];
    }
}

std::uint32_t Tree::lastRecOf(std::uint32_t page) {
    for (std::size_t depth = 0;; ++depth) {
        if (depth > kMaxDepth) damaged("the key tree is too deep");
        const Node& n = node(page);
        // An empty leaf gives 0, which comes before any record sought, so the search passes over
        // it.
        if (n.leaf) return n.refs.empty() ? 0 : n.refs.back();
        page = n.refs.back();
    }
}

// Moves a path whose leaf index is out of range to the nearest entry in the given direction. False
// means the tree has no more entries that way, and the index is then still outside its leaf. The
// path must be a full one, from the root to a leaf.
bool Tree::settle(Path& p, bool forward) {
    // Empty blocks are passed over; more of them than the file has blocks means the tree loops.
    for (std::uint32_t passed = 0;; ++passed) {
        if (passed > pages_.pageCount()) damaged("the key tree is broken");
        {
            const Node& leaf = node(p.back().page);
            if (p.back().index >= 0 && p.back().index < static_cast<int>(leaf.refs.size())) return true;
        }
        std::size_t level = p.size() - 1;
        for (;;) {
            if (level == 0) return false;
            --level;
            const Node& b = node(p[level].page);
            const int next = p[level].index + (forward ? 1 : -1);
            if (next >= 0 && next < static_cast<int>(b.refs.size())) {
                p[level].index = next;
                break;
            }
        }
        // The steps below the branch that moved belong to the old child; they are rebuilt down the
        // near edge of the new one.
        p.resize(level + 1);
        for (;;) {
            if (p.size() > kMaxDepth) damaged("the key tree is too deep");
            const std::uint32_t child = node(p.back().page).refs[static_cast<std::size_t>(p.back().index)];
            const Node& c = node(child);
            // Going backward, an empty leaf gets index -1, which fails the range test at the top
            // and sends the search on.
            p.push_back({child, forward ? 0 : static_cast<int>(c.refs.size()) - 1});
            if (c.leaf) break;
        }
    }
}

bool Tree::first(Path& p) {
    p.clear();
    std::uint32_t page = root_;
    for (;;) {
        if (p.size() > kMaxDepth) damaged("the key tree is too deep");
        const Node& n = node(page);
        p.push_back({page, 0});
        if (n.leaf) return settle(p, true);
        page = n.refs.front();
    }
}

bool Tree::last(Path& p) {
    p.clear();
    std::uint32_t page = root_;
    for (;;) {
        if (p.size() > kMaxDepth) damaged("the key tree is too deep");
        const Node& n = node(page);
        p.push_back({page, static_cast<int>(n.refs.size()) - 1});
        if (n.leaf) return settle(p, false);
        page = n.refs.back();
    }
}

bool Tree::next(Path& p) {
    ++p.back().index;
    return settle(p, true);
}

bool Tree::prior(Path& p) {
    --p.back().index;
    return settle(p, false);
}

// True with the path on the first entry not less than the key, which need not be equal to it; the
// caller compares. A length beyond the key's is cut to it.
bool Tree::seek(const char* key, std::size_t len, std::uint32_t rec, Path& p) {
    descend(key, std::min(len, len_), rec, p);
    return settle(p, true);
}

// Like keyAt(), this needs a path that settle() accepted, with no change made to the tree since.
std::uint32_t Tree::recAt(const Path& p) { return node(p.back().page).refs[static_cast<std::size_t>(p.back().index)]; }

const char* Tree::keyAt(const Path& p) {
    return node(p.back().page).keys.data() + static_cast<std::size_t>(p.back().index) * len_;
}

// After the greatest key below p[level] changed to `key`: the separator that holds it, in the
// nearest branch where that subtree is not the rightmost child.
void Tree::fixSeparators(const Path& p, std::size_t level) {
    std::vector<char> key;
    {
        // The greatest key is looked up again down the rightmost children, because the change may
        // be in a leaf several levels below p[level].
        std::uint32_t page = p[level].page;
        for (std::size_t depth = 0;; ++depth) {
            if (depth > kMaxDepth) damaged("the key tree is too deep");
            const Node& n = node(page);
            if (n.leaf) {
                if (n.refs.empty()) return;
                key.assign(n.keys.end() - static_cast<std::ptrdiff_t>(len_), n.keys.end());
                break;
            }
            page = n.refs.back();
        }
    }
    for (std::size_t l = level; l-- > 0;) {
        const Node& b = node(p[l].page);
        const auto i = static_cast<std::size_t>(p[l].index);
        // The rightmost child has no separator here, so the search goes up a level. Once one is
        // found, the branches above it are unaffected, as the changed key is not the greatest of
        // this branch. On the tree's right edge there is nothing to change.
        if (i + 1 < b.refs.size()) {
            // An equal separator is left alone, so the branch is not marked as changed and written
            // for nothing.
            if (std::memcmp(b.keys.data() + i * len_, key.data(), len_) != 0)
                std::memcpy(mutableNode(p[l].page).keys.data() + i * len_, key.data(), len_);
            return;
        }
    }
}

// Moves the upper half of an overfull node to a new block; the lower half keeps its page, so the
// parent's pointer to it stays right. The path no longer fits the tree afterwards.
void Tree::split(Path& p, std::size_t level) {
    const std::uint32_t page = p[level].page;
    Node& n = mutableNode(page);
    Node right;
    right.leaf = n.leaf;
    std::vector<char> up(len_);
    if (n.leaf) {
        // 64 entries become 32 and 32. The left half's greatest key is copied up as its separator
        // and also stays in the leaf.
        const std::size_t m = n.refs.size() / 2;
        right.refs.assign(n.refs.begin() + static_cast<std::ptrdiff_t>(m), n.refs.end());
        right.keys.assign(n.keys.begin() + static_cast<std::ptrdiff_t>(m * len_), n.keys.end());
        n.refs.resize(m);
        n.keys.resize(m * len_);
        std::memcpy(up.data(), n.keys.data() + (m - 1) * len_, len_);
    } else {
        const std::size_t keyCount = n.refs.size() - 1;
        // In a branch the middle key moves up and stays in neither half, as it becomes the
        // separator between them. With 64 keys and 65 children, key 32 goes up, the left keeps 32
        // keys and 33 children, the right gets 31 and 32.
        const std::size_t m = keyCount / 2;
        std::memcpy(up.data(), n.keys.data() + m * len_, len_);
        right.refs.assign(n.refs.begin() + static_cast<std::ptrdiff_t>(m + 1), n.refs.end());
        right.keys.assign(n.keys.begin() + static_cast<std::ptrdiff_t>((m + 1) * len_), n.keys.end());
        n.refs.resize(m + 1);
        n.keys.resize(m * len_);
    }
    const std::uint32_t q = newNode(std::move(right));
    if (level == 0) {
        Node root;
        // The tree grows at the top: the two halves become the children of a new root. The tag
        // header gets its page in flush().
        root.leaf = false;
        root.refs = {page, q};
        root.keys = up;
        root_ = newNode(std::move(root));
        rootChanged_ = true;
        return;
    }
    Node& parent = mutableNode(p[level - 1].page);
    const auto ci = static_cast<std::size_t>(p[level - 1].index);
    parent.refs.insert(parent.refs.begin() + static_cast<std::ptrdiff_t>(ci + 1), q);
    // The new separator goes in before the one the unsplit node had, which now stands for the new
    // right half. If the node was the rightmost child, neither half's place needs more than this
    // one key.
    parent.keys.insert(parent.keys.begin() + static_cast<std::ptrdiff_t>(ci * len_), up.begin(), up.end());
    if (parent.refs.size() - 1 > capacity_) split(p, level - 1);
}

// The entry goes in at its place by key and record number. There is no check for the same entry
// being there already.
void Tree::insert(const char* key, std::uint32_t rec) {
    Path p;
    descend(key, len_, rec, p);
    const std::size_t level = p.size() - 1;
    Node& leaf = mutableNode(p[level].page);
    const auto i = static_cast<std::size_t>(p[level].index);
    leaf.refs.insert(leaf.refs.begin() + static_cast<std::ptrdiff_t>(i), rec);
    leaf.keys.insert(leaf.keys.begin() + static_cast<std::ptrdiff_t>(i * len_), key, key + len_);
    const bool atEnd = i + 1 == leaf.refs.size();
    // A leaf may hold one entry too many for a moment in memory; it is split before it can be
    // flushed.
    if (leaf.refs.size() > capacity_)
        split(p, level);
    else if (atEnd)
        fixSeparators(p, level);
}

// Takes out the entry that matches both key and record; false, with nothing changed, when there is
// none. The search may stop past the end of a leaf, so settle() moves it on before the comparison.
bool Tree::remove(const char* key, std::uint32_t rec) {
    Path p;
    descend(key, len_, rec, p);
    if (!settle(p, true) || recAt(p) != rec || compare(keyAt(p), key, len_) != 0) return false;
    std::size_t level = p.size() - 1;
    {
        Node& leaf = mutableNode(p[level].page);
        const auto i = static_cast<std::size_t>(p[level].index);
        leaf.refs.erase(leaf.refs.begin() + static_cast<std::ptrdiff_t>(i));
        leaf.keys.erase(leaf.keys.begin() + static_cast<std::ptrdiff_t>(i * len_),
                        leaf.keys.begin() + static_cast<std::ptrdiff_t>((i + 1) * len_));
        if (!leaf.refs.empty()) {
            // After the erase, i equals the size just when the leaf's last entry went, and with it
            // the key its separator repeats.
            if (i == leaf.refs.size()) fixSeparators(p, level);
            return true;
        }
    }
    // An emptied block leaves its parent (and a parent left without children, its own).
    while (level > 0) {
        Node& parent = mutableNode(p[level - 1].page);
        const auto ci = static_cast<std::size_t>(p[level - 1].index);
        const std::size_t keyCount = parent.refs.size() - 1;
        parent.refs.erase(parent.refs.begin() + static_cast<std::ptrdiff_t>(ci));
        // A child goes together with its own separator. The rightmost has none, so the last key
        // goes instead: children A, B, C with keys a, b become A, C with key a when B leaves, and
        // A, B with key a when C leaves.
        if (ci < keyCount)
            parent.keys.erase(parent.keys.begin() + static_cast<std::ptrdiff_t>(ci * len_),
                              parent.keys.begin() + static_cast<std::ptrdiff_t>((ci + 1) * len_));
        else if (keyCount > 0)
            parent.keys.resize((keyCount - 1) * len_);
        if (!parent.refs.empty()) {
            if (ci == keyCount) {  // the rightmost child went: the branch's greatest key is its new rightmost's
                // Cut to the branch itself, so that fixSeparators() looks up the greatest key from
                // there and corrects the branches above.
                p.resize(level);
                p.back().index = static_cast<int>(parent.refs.size()) - 1;
                fixSeparators(p, level - 1);
            }
            break;
        }
        --level;
    }
    // Level 0 means the root has lost its last entry or child. It becomes an empty leaf on the
    // same page, the form of an empty tag.
    if (level == 0) {
        Node& r = mutableNode(root_);
        if (r.refs.empty()) {
            r.leaf = true;
            r.keys.clear();
        }
    }
    for (std::size_t depth = 0; depth <= kMaxDepth; ++depth) {  // a root with one child gives way to it
        // The tree loses a level for each such root, and the loop covers several in a row. The
        // header still names the old root until flush().
        const Node& r = node(root_);
        if (r.leaf || r.refs.size() != 1) break;
        root_ = r.refs.front();
        rootChanged_ = true;
    }
    return true;
}

// The blocks go out before the root pointer, so a new root is written before the tag header names
// it, and the page count goes last.
void Tree::flush() {
    const std::size_t block = pages_.block();
    std::vector<char> raw(block);
    while (!dirty_.empty()) {
        const std::uint32_t page = dirty_.back();
        const auto it = cache_.find(page);
        if (it != cache_.end() && it->second->dirty) {
            const Node& n = *it->second;
            // The zeros after the last entry are what marks a leaf when it is read back; they also
            // fill the padding behind the keys.
            std::fill(raw.begin(), raw.end(), '\0');
            const std::size_t count = n.leaf ? n.refs.size() : n.refs.size() - 1;
            put32(raw.data(), static_cast<std::uint32_t>(count));
            for (std::size_t k = 0; k < count; ++k) {
                char* e = raw.data() + 8 + k * item_;
                put32(e, n.refs[k]);
                keys::toFileKey(expr_, n.keys.data() + k * len_, e + 4);
            }
            if (!n.leaf) put32(raw.data() + 8 + count * item_, n.refs.back());
            pages_.write(static_cast<std::uint64_t>(page) * kPage, raw.data(), block);
            it->second->dirty = false;
        }
        // Taken off the list only after its write, so if writing throws, the page is still listed
        // and marked, and a later flush() writes it again.
        dirty_.pop_back();
    }
    if (rootChanged_) {
        char b[4];
        put32(b, root_);
        pages_.write(static_cast<std::uint64_t>(headerPage_) * kPage, b, 4);
        rootChanged_ = false;
    }
    pages_.flushHeader();
}

}  // namespace dbf::mdx
