#pragma once
// A look-up leaves a table as it found it.

#include <string>

#include "platform/dbf/Dbf.h"

namespace data {

// Puts a table back as it was found (open or closed, index, filter switch, current record) when the
// look-up ends, however it ends.
class KeepTable {
public:
    explicit KeepTable(dbf::Table& t)
        : t_(t), wasOpen_(t.active()), index_(t.indexName()), filtered_(t.filtered()),
          mark_(wasOpen_ && !t.isEmpty() && !t.eof() ? t.bookmark() : -1) {}
    ~KeepTable() {
        try {
            if (!wasOpen_) {
                t_.close();
                t_.setIndexName(index_);
                t_.setFiltered(filtered_);
                return;
            }
            t_.setIndexName(index_);
            t_.setFiltered(filtered_);
            if (mark_ >= 0 && t_.bookmarkValid(mark_)) t_.gotoBookmark(mark_);
        } catch (const dbf::Error&) {
            // The look-up's own answer or error stands; the position is only a courtesy.
        }
    }
    KeepTable(const KeepTable&) = delete;
    KeepTable& operator=(const KeepTable&) = delete;

private:
    dbf::Table& t_;
    bool wasOpen_;
    std::string index_;
    bool filtered_;
    dbf::Table::Bookmark mark_;
};

}  // namespace data
