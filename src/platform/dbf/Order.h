#pragma once
// Containers behind an open table: a growable byte buffer that is not zero-filled (the records of a
// pack), and the cache the records are read through.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
// pieces, and a walk in key order reads only the runs it visits.
class RecordCache {
public:
    void reset(io::File* file, std::int64_t dataStart, std::size_t recLen) {
        clear();
        file_ = file;
        start_ = dataStart;
        recLen_ = recLen;
        perRun_ = std::max<std::size_t>(1, kRunBytes / std::max<std::size_t>(recLen, 1));
    }
    void clear() {
        slots_.clear();
        where_.clear();
        hand_ = 0;
        forget();
        lastMiss_ = -2;
    }
    // Record `rec` (0-based) of a table of `count` records; valid until the cache has read a
    // thousand other runs.
    const char* get(std::int64_t rec, std::int64_t count) {
        // The run of the record before (the fields of one record, a walk): no look-up.
        if (rec >= lastFirst_ && rec < lastEnd_) return lastBase_ + static_cast<std::size_t>(rec - lastFirst_) * recLen_;
        const std::int64_t run = rec / static_cast<std::int64_t>(perRun_);
        const std::int64_t first = run * static_cast<std::int64_t>(perRun_);
        if (const auto it = where_.find(run); it != where_.end()) {
            Slot& s = slots_[it->second];
            if (rec - first < s.valid) {
                remember(s, first);
                return s.bytes.data() + static_cast<std::size_t>(rec - first) * recLen_;
            }
        }
        const std::int64_t lastRun = (count - 1) / static_cast<std::int64_t>(perRun_);
        const std::int64_t runs = run == lastMiss_ + 1 ? std::min<std::int64_t>(kReadAhead, lastRun - run + 1) : 1;
        lastMiss_ = run + runs - 1;
        const std::int64_t upto = std::min<std::int64_t>(count, (run + runs) * static_cast<std::int64_t>(perRun_));
        scratch_.resize(static_cast<std::size_t>(upto - first) * recLen_);
        file_->readAt(start_ + first * static_cast<std::int64_t>(recLen_), scratch_.data(), scratch_.size());
        for (std::int64_t r = run; r < run + runs; ++r) {
            const std::int64_t from = r * static_cast<std::int64_t>(perRun_);
            Slot& s = slotFor(r);
            s.valid = std::min<std::int64_t>(static_cast<std::int64_t>(perRun_), upto - from);
            std::memcpy(s.bytes.data(), scratch_.data() + static_cast<std::size_t>(from - first) * recLen_,
                        static_cast<std::size_t>(s.valid) * recLen_);
        }
        Slot& s = slots_[where_.at(run)];
        remember(s, first);
        return s.bytes.data() + static_cast<std::size_t>(rec - first) * recLen_;
    }
    // The file now holds `bytes` as record `rec`.
    void put(std::int64_t rec, const char* bytes) {
        const std::int64_t run = rec / static_cast<std::int64_t>(perRun_);
        const auto it = where_.find(run);
        if (it == where_.end()) return;
        Slot& s = slots_[it->second];
        const std::int64_t at = rec - run * static_cast<std::int64_t>(perRun_);
        if (at > s.valid) return;  // read again when asked
        std::memcpy(s.bytes.data() + static_cast<std::size_t>(at) * recLen_, bytes, recLen_);
        if (at == s.valid) {
            ++s.valid;
            forget();
        }
    }

private:
    static constexpr std::size_t kRunBytes = 2048;
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::int64_t kReadAhead = 32;
    struct Slot {
        std::int64_t run = -1;
        std::int64_t valid = 0;
        std::vector<char> bytes;
    };
    Slot& slotFor(std::int64_t run) {
        if (const auto it = where_.find(run); it != where_.end()) return slots_[it->second];
        std::size_t i;
        if (slots_.size() < kSlots) {
            i = slots_.size();
            slots_.emplace_back();
            slots_.back().bytes.resize(perRun_ * recLen_);
        } else {
            i = hand_;
            hand_ = (hand_ + 1) % slots_.size();
            where_.erase(slots_[i].run);
            if (slots_[i].bytes.data() == lastBase_) forget();
        }
        slots_[i].run = run;
        slots_[i].valid = 0;
        where_[run] = i;
        return slots_[i];
    }
    io::File* file_ = nullptr;
    std::int64_t start_ = 0;
    std::size_t recLen_ = 1;
    std::size_t perRun_ = 1;
    std::vector<Slot> slots_;
    std::unordered_map<std::int64_t, std::size_t> where_;
    std::size_t hand_ = 0;
    std::int64_t lastMiss_ = -2;
    // The run last asked for: its records [lastFirst_, lastEnd_) at lastBase_.
    std::int64_t lastFirst_ = 0;
    std::int64_t lastEnd_ = 0;
    const char* lastBase_ = nullptr;
    void remember(const Slot& s, std::int64_t first) {
        lastFirst_ = first;
        lastEnd_ = first + s.valid;
        lastBase_ = s.bytes.data();
    }
    void forget() { lastFirst_ = lastEnd_ = 0; }
    std::vector<char> scratch_;
};

}  // namespace dbf::detail
