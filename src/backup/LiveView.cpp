#include "backup/LiveView.h"

#include "platform/dbf/Dbf.h"

namespace backup {

LiveView::LiveView(dbf::Table& table)
    : table_(table), wasActive_(table.active()), wasFiltered_(table.filtered()), index_(table.indexName()) {
    if (!wasActive_) {
        try {
            table_.open();
        } catch (const dbf::Error& e) {
            // The records are what a backup keeps: a damaged or out-of-date index does not stop it.
            if (!e.isIndexError()) throw;
            table_.close();
            table_.setIndexName("");
            table_.openWithoutIndex();
        }
    }
    // A pending edit of the live table is kept: it is part of what the person sees as the data.
    if (table_.state() == dbf::State::Edit || table_.state() == dbf::State::Insert) table_.post();
    table_.setFiltered(false);
    table_.setIndexName("");
}

LiveView::~LiveView() {
    // Each part on its own: a table opened without its damaged index has no tag to go back to, and
    // must still be closed again.
    if (!wasActive_) {
        try {
            table_.close();
        } catch (...) {
        }
    }
    try {
        table_.setIndexName(index_);
    } catch (...) {
    }
    try {
        table_.setFiltered(wasFiltered_);
    } catch (...) {
    }
}

}  // namespace backup
