#include "platform/dbf/Mdx.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "core/Date.h"
#include "platform/dbf/LittleEndian.h"

namespace dbf::mdx {
namespace {

constexpr std::size_t kPage = 512;
constexpr std::size_t kBlock = 1024;
constexpr std::size_t kHeaderBytes = 2048;  // header (544) and a tag table of 47 entries
constexpr int kMaxTags = 47;

using le::get16;
using le::get32;
using le::put16;
using le::put32;

void putToday(char* p) {
    const core::Date today = core::Date::today();
    p[0] = static_cast<char>((today.year() - 1900) % 256);
    p[1] = static_cast<char>(today.month());
    p[2] = static_cast<char>(today.day());
}

int itemLength(int keyLength) { return 4 + (keyLength + 3) / 4 * 4; }

}  // namespace

std::vector<char> build(const std::string& dbfName, const std::vector<TagIn>& tags) {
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

    auto newBlock = [&f]() {
        const std::size_t at = f.size();
        f.resize(at + kBlock, '\0');
        return static_cast<std::uint32_t>(at / kPage);
    };

    // The tag table is searched as a binary tree of names; threads are 1-based entry numbers.
    std::vector<int> low(static_cast<std::size_t>(used), 0), high(static_cast<std::size_t>(used), 0),
        parent(static_cast<std::size_t>(used), 0);
    for (int t = 1; t < used; ++t) {
        int at = 0;
        for (;;) {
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

    for (int t = 0; t < used; ++t) {
        const TagIn& tag = tags[static_cast<std::size_t>(t)];
        const std::uint32_t headerPage = newBlock();
        const int item = itemLength(tag.keyLength);
        const std::size_t maxKeys = (kBlock - 12) / static_cast<std::size_t>(item);

        struct Node {
            std::uint32_t page;
            std::size_t lastKey;  // index of the greatest key below it
        };
        std::vector<Node> level;
        if (tag.count == 0) level.push_back({newBlock(), 0});
        for (std::size_t b = 0; b < tag.count; b += maxKeys) {
            const std::size_t n = std::min(maxKeys, tag.count - b);
            const std::uint32_t page = newBlock();
            char* p = &f[page * kPage];
            put32(p, static_cast<std::uint32_t>(n));
            for (std::size_t k = 0; k < n; ++k) {
                char* e = p + 8 + k * static_cast<std::size_t>(item);
                put32(e, tag.recNos[b + k]);
                std::memcpy(e + 4, tag.keys + (b + k) * static_cast<std::size_t>(tag.keyLength),
                            static_cast<std::size_t>(tag.keyLength));
            }
            level.push_back({page, b + n - 1});
        }
        while (level.size() > 1) {
            std::vector<Node> up;
            for (std::size_t b = 0; b < level.size(); b += maxKeys + 1) {
                const std::size_t n = std::min(maxKeys + 1, level.size() - b);
                const std::uint32_t page = newBlock();
                char* p = &f[page * kPage];
                put32(p, static_cast<std::uint32_t>(n - 1));
                for (std::size_t k = 0; k + 1 < n; ++k) {
                    char* e = p + 8 + k * static_cast<std::size_t>(item);
                    put32(e, level[b + k].page);
                    std::memcpy(e + 4, tag.keys + level[b + k].lastKey * static_cast<std::size_t>(tag.keyLength),
                                static_cast<std::size_t>(tag.keyLength));
                }
                put32(p + 8 + (n - 1) * static_cast<std::size_t>(item), level[b + n - 1].page);
                up.push_back({page, level[b + n - 1].lastKey});
            }
            level.swap(up);
        }

        char* h = &f[headerPage * kPage];
        put32(h, level[0].page);
        h[8] = static_cast<char>(tag.fieldKey ? 0x10 : 0x00);
        h[9] = tag.keyType;
        put16(h + 12, static_cast<unsigned>(tag.keyLength));
        put16(h + 14, static_cast<unsigned>(maxKeys));
        put16(h + 18, static_cast<unsigned>(item));
        const std::string expr = tag.expression.substr(0, 219);
        std::memcpy(h + 24, expr.data(), expr.size());

        char* e = &f[544 + static_cast<std::size_t>(t) * 32];
        put32(e, headerPage);
        const std::string tagName = tag.name.substr(0, 10);
        std::memcpy(e + 4, tagName.data(), tagName.size());
        e[15] = static_cast<char>(tag.fieldKey ? 0x10 : 0x00);
        e[16] = static_cast<char>(low[static_cast<std::size_t>(t)]);
        e[17] = static_cast<char>(high[static_cast<std::size_t>(t)]);
        e[18] = static_cast<char>(parent[static_cast<std::size_t>(t)]);
        e[19] = 2;
        e[20] = tag.keyType;
    }
    const auto pages = static_cast<std::uint32_t>(f.size() / kPage);
    put32(&f[32], pages);
    for (int t = 0; t < used; ++t) {
        const std::uint32_t headerPage = get32(&f[544 + static_cast<std::size_t>(t) * 32]);
        put32(&f[headerPage * kPage + 4], pages);
    }
    return f;
}

bool read(const std::vector<char>& file, bool withKeys, std::vector<TagOut>& tags, std::string& why) {
    tags.clear();
    const std::size_t size = file.size();
    if (size < 544) {
        why = "the file is shorter than an index header";
        return false;
    }
    const char* f = file.data();
    // Block size in bytes at 22, in pages at 20 (some writers fill only one of them).
    std::size_t block = get16(f + 22);
    if (block < kPage || block % kPage != 0) block = get16(f + 20) * kPage;
    if (block < kPage || block > 32768 || block % kPage != 0) {
        why = "the block size is not valid";
        return false;
    }
    const std::size_t tagLen = static_cast<unsigned char>(f[26]);
    const std::size_t used = get16(f + 28);
    if (tagLen < 21 || used > 255 || 544 + used * tagLen > size) {
        why = "the tag table does not fit the file";
        return false;
    }
    for (std::size_t t = 0; t < used; ++t) {
        const char* e = f + 544 + t * tagLen;
        TagOut tag;
        const std::uint32_t headerPage = get32(e);
        const char* nm = e + 4;
        std::size_t nl = 0;
        while (nl < 11 && nm[nl] != '\0') ++nl;
        tag.name.assign(nm, nl);
        while (!tag.name.empty() && tag.name.back() == ' ') tag.name.pop_back();
        const std::size_t h = static_cast<std::size_t>(headerPage) * kPage;
        if (headerPage == 0 || h + 24 + 220 > size) {
            why = "tag " + tag.name + " points outside the file";
            return false;
        }
        const char* hp = f + h;
        std::size_t el = 0;
        while (el < 220 && hp[24 + el] != '\0') ++el;
        tag.expression.assign(hp + 24, el);
        while (!tag.expression.empty() && tag.expression.back() == ' ') tag.expression.pop_back();
        tag.keyType = hp[9];
        tag.keyLength = static_cast<int>(get16(hp + 12));
        const std::size_t item = get16(hp + 18);
        if ((tag.keyType != 'C' && tag.keyType != 'N' && tag.keyType != 'D') || tag.keyLength <= 0 ||
            tag.keyLength > 240 || item < static_cast<std::size_t>(tag.keyLength) + 4 || item + 8 > block) {
            why = "tag " + tag.name + " has an invalid key description";
            return false;
        }
        if (withKeys) {
            std::vector<bool> seen(size / kPage + 1, false);
            bool ok = true;
            std::function<void(std::uint32_t, int)> walk = [&](std::uint32_t page, int depth) {
                if (!ok) return;
                const std::size_t at = static_cast<std::size_t>(page) * kPage;
                if (page == 0 || depth > 40 || at + block > size || seen[page]) {
                    ok = false;
                    return;
                }
                seen[page] = true;
                const char* p = f + at;
                const std::size_t n = get32(p);
                if (n > (block - 8) / item) {
                    ok = false;
                    return;
                }
                const std::size_t rightAt = 8 + n * item;
                const std::uint32_t right = rightAt + 4 <= block ? get32(p + rightAt) : 0;
                if (right != 0) {
                    for (std::size_t k = 0; k < n && ok; ++k) walk(get32(p + 8 + k * item), depth + 1);
                    if (ok) walk(right, depth + 1);
                    return;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const char* e2 = p + 8 + k * item;
                    tag.recNos.push_back(get32(e2));
                    tag.keys.insert(tag.keys.end(), e2 + 4, e2 + 4 + tag.keyLength);
                }
            };
            walk(get32(hp), 0);
            if (!ok) {
                why = "the key tree of tag " + tag.name + " is broken";
                return false;
            }
            tag.treeRead = true;
        }
        tags.push_back(std::move(tag));
    }
    return true;
}

}  // namespace dbf::mdx
