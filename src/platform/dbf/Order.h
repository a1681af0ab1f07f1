#pragma once
// Containers behind an open table: a growable byte buffer that is not zero-filled (the records of a
// pack), and the cache the records are read through.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dbf/File.h"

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

// Records read from the data file through a bounded cache of short runs of records. A miss that
// follows the run missed before reads ahead, so a walk in record order reads the file in long
// pieces, and a walk in key order reads only the runs it visits. The slots lie side by side in one
// block and are handed out in turn, so a read-ahead goes from the file straight into consecutive
// slots in one read.
class RecordCache {
public:
    void reset(io::File* file, std::int64_t dataStart, std::size_t recLen) {
        file_ = file;
        start_ = dataStart;
        recLen_ = recLen;
        perRun_ = std::max<std::size_t>(1, kRunBytes / std::max<std::size_t>(recLen, 1));
        arena_.reset();
        clear();
    }
    void clear() {
        runOf_.assign(kSlots, -1);
        valid_.assign(kSlots, 0);
        where_.clear();
        hand_ = 0;
        forget();
        lastMiss_ = -2;
    }
    // Record `rec` (0-based) of a table of `count` records; valid until the cache has read a
    // thousand other runs.
#if defined(__GNUC__)
    [[gnu::always_inline]]
#endif
    const char* get(std::int64_t rec, std::int64_t count) {
        // The run of the record before (the fields of one record, a walk): no look-up.
        if (rec >= lastFirst_ && rec < lastEnd_) [[likely]]
            return lastBase_ + static_cast<std::size_t>(rec - lastFirst_) * recLen_;
        return find(rec, count);
    }
    // The file now holds `bytes` as record `rec`.
    void put(std::int64_t rec, const char* bytes) {
        const std::int64_t run = rec / static_cast<std::int64_t>(perRun_);
        const auto it = where_.find(run);
        if (it == where_.end()) return;
        const std::size_t i = it->second;
        const std::int64_t at = rec - run * static_cast<std::int64_t>(perRun_);
        if (at > valid_[i]) return;  // read again when asked
        std::memcpy(slot(i) + static_cast<std::size_t>(at) * recLen_, bytes, recLen_);
        if (at == valid_[i]) {
            ++valid_[i];
            forget();
        }
    }

private:
    static constexpr std::size_t kRunBytes = 2048;
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::int64_t kReadAhead = 32;

    std::size_t slotBytes() const { return perRun_ * recLen_; }
    char* slot(std::size_t i) { return arena_.get() + i * slotBytes(); }
#if defined(__GNUC__)
    [[gnu::noinline]]
#endif
    const char* find(std::int64_t rec, std::int64_t count) {
        const auto per = static_cast<std::int64_t>(perRun_);
        const std::int64_t run = rec / per;
        const std::int64_t first = run * per;
        if (const auto it = where_.find(run); it != where_.end()) {
            const std::size_t i = it->second;
            if (rec - first < valid_[i]) {
                remember(i, first);
                return slot(i) + static_cast<std::size_t>(rec - first) * recLen_;
            }
        }
        if (!arena_) arena_.reset(new char[kSlots * slotBytes()]);  // untouched pages take no memory
        // The runs read go into the slots from the hand on, up to the end of the block.
        const std::int64_t lastRun = (count - 1) / per;
        std::int64_t runs = run == lastMiss_ + 1 ? std::min<std::int64_t>(kReadAhead, lastRun - run + 1) : 1;
        runs = std::min<std::int64_t>(runs, static_cast<std::int64_t>(kSlots - hand_));
        const std::size_t at = hand_;
        for (std::int64_t k = 0; k < runs; ++k) {
            const std::size_t i = at + static_cast<std::size_t>(k);
            if (runOf_[i] >= 0) where_.erase(runOf_[i]);
            runOf_[i] = -1;
            valid_[i] = 0;
            if (const auto it = where_.find(run + k); it != where_.end()) {  // read afresh into its new slot
                runOf_[it->second] = -1;
                valid_[it->second] = 0;
                where_.erase(it);
            }
        }
        forget();
        hand_ = (hand_ + static_cast<std::size_t>(runs)) % kSlots;
        const std::int64_t upto = std::min<std::int64_t>(count, (run + runs) * per);
        file_->readAt(start_ + first * static_cast<std::int64_t>(recLen_), slot(at),
                      static_cast<std::size_t>(upto - first) * recLen_);
        lastMiss_ = run + runs - 1;
        for (std::int64_t k = 0; k < runs; ++k) {
            const std::size_t i = at + static_cast<std::size_t>(k);
            runOf_[i] = run + k;
            valid_[i] = std::min<std::int64_t>(per, upto - (run + k) * per);
            where_[run + k] = i;
        }
        remember(at, first);
        return slot(at) + static_cast<std::size_t>(rec - first) * recLen_;
    }
    io::File* file_ = nullptr;
    std::int64_t start_ = 0;
    std::size_t recLen_ = 1;
    std::size_t perRun_ = 1;
    std::unique_ptr<char[]> arena_;        // kSlots slots of perRun_ records
    std::vector<std::int64_t> runOf_;      // the run each slot holds; -1 for none
    std::vector<std::int64_t> valid_;      // the records of its run each slot holds
    std::unordered_map<std::int64_t, std::size_t> where_;
    std::size_t hand_ = 0;
    std::int64_t lastMiss_ = -2;
    // The run last asked for: its records [lastFirst_, lastEnd_) at lastBase_.
    std::int64_t lastFirst_ = 0;
    std::int64_t lastEnd_ = 0;
    const char* lastBase_ = nullptr;
    void remember(std::size_t i, std::int64_t first) {
        lastFirst_ = first;
        lastEnd_ = first + valid_[i];
        lastBase_ = slot(i);
    }
    void forget() { lastFirst_ = lastEnd_ = 0; }
};

}  // namespace dbf::detail
