#pragma once
// Containers behind an open table: the records (a growable byte buffer that is not zero-filled, so a
// large table is read straight into it) and a tag's order (record numbers in key order, kept in
// blocks so that posting one record moves a block, not the whole list).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace dbf::detail {

class Bytes {
public:
    Bytes() = default;
    ~Bytes() { std::free(p_); }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    Bytes(Bytes&& o) noexcept : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)), cap_(std::exchange(o.cap_, 0)) {}
    Bytes& operator=(Bytes&& o) noexcept {
        if (this != &o) {
            std::free(p_);
            p_ = std::exchange(o.p_, nullptr);
            n_ = std::exchange(o.n_, 0);
            cap_ = std::exchange(o.cap_, 0);
        }
        return *this;
    }
    char* data() { return p_; }
    const char* data() const { return p_; }
    std::size_t size() const { return n_; }
    void reserve(std::size_t n) {
        if (n <= cap_) return;
        const std::size_t c = std::max(n, cap_ + cap_ / 2);
        void* q = std::realloc(p_, c);
        if (!q) throw std::bad_alloc();
        p_ = static_cast<char*>(q);
        cap_ = c;
    }
    // New bytes are left as they are; the caller fills them.
    void resize(std::size_t n) {
        reserve(n);
        n_ = n;
    }
    void append(const char* s, std::size_t k) {
        reserve(n_ + k);
        if (k) std::memcpy(p_ + n_, s, k);
        n_ += k;
    }
    void clear() { n_ = 0; }
    void release() {
        std::free(p_);
        p_ = nullptr;
        n_ = cap_ = 0;
    }

private:
    char* p_ = nullptr;
    std::size_t n_ = 0;
    std::size_t cap_ = 0;
};

class OrderList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint32_t at(std::size_t pos) const {
        const std::size_t b = blockOf(pos);
        return blocks_[b][pos - starts_[b]];
    }
    void clear() {
        blocks_.clear();
        starts_.clear();
        size_ = 0;
    }
    void assign(const std::vector<std::uint32_t>& all) {
        clear();
        for (std::size_t i = 0; i < all.size(); i += kBlock)
            blocks_.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                                 all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + kBlock)));
        size_ = all.size();
        reindex(0);
    }
    void insert(std::size_t pos, std::uint32_t rec) {
        if (blocks_.empty()) {
            blocks_.push_back({rec});
            starts_.push_back(0);
            size_ = 1;
            return;
        }
        std::size_t b = pos >= size_ ? blocks_.size() - 1 : blockOf(pos);
        auto& blk = blocks_[b];
        blk.insert(blk.begin() + static_cast<std::ptrdiff_t>(pos - starts_[b]), rec);
        ++size_;
        if (blk.size() > 2 * kBlock) {
            std::vector<std::uint32_t> tail(blk.begin() + static_cast<std::ptrdiff_t>(kBlock), blk.end());
            blk.resize(kBlock);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(tail));
            starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b) + 1, 0);
        }
        reindex(b);
    }
    void erase(std::size_t pos) {
        const std::size_t b = blockOf(pos);
        auto& blk = blocks_[b];
        blk.erase(blk.begin() + static_cast<std::ptrdiff_t>(pos - starts_[b]));
        --size_;
        if (blk.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
        }
        reindex(b);
    }
    // The first position whose entry is not `less` (entries are in ascending order).
    template <class Less>
    std::size_t lowerBound(Less less) const {
        std::size_t lo = 0, hi = blocks_.size();
        while (lo < hi) {  // first block whose last entry is not less
            const std::size_t mid = (lo + hi) / 2;
            if (less(blocks_[mid].back()))
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == blocks_.size()) return size_;
        const auto& blk = blocks_[lo];
        const auto it = std::partition_point(blk.begin(), blk.end(), less);
        return starts_[lo] + static_cast<std::size_t>(it - blk.begin());
    }
    template <class F>
    void forEach(F f) const {
        std::size_t i = 0;
        for (const auto& blk : blocks_)
            for (std::uint32_t r : blk) f(i++, r);
    }

private:
    static constexpr std::size_t kBlock = 1024;
    std::size_t blockOf(std::size_t pos) const {
        const auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
        return static_cast<std::size_t>(it - starts_.begin()) - 1;
    }
    void reindex(std::size_t from) {
        starts_.resize(blocks_.size());
        std::size_t s = from == 0 || from > blocks_.size() ? 0 : starts_[from - 1] + blocks_[from - 1].size();
        if (from > blocks_.size()) from = 0;
        for (std::size_t b = from; b < blocks_.size(); ++b) {
            starts_[b] = s;
            s += blocks_[b].size();
        }
    }
    std::vector<std::vector<std::uint32_t>> blocks_;
    std::vector<std::size_t> starts_;
    std::size_t size_ = 0;
};

}  // namespace dbf::detail
