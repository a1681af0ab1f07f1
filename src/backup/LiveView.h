#pragma once
// A live table seen whole for a copy: opened when it was closed (without its index when the index is
// damaged or out of date), its filter switched off and its index set to record order; everything put
// back as it was when the view ends.

#include <string>

namespace dbf {
class Table;
}

namespace backup {

class LiveView {
public:
    explicit LiveView(dbf::Table& table);
    ~LiveView();
    LiveView(const LiveView&) = delete;
    LiveView& operator=(const LiveView&) = delete;

private:
    dbf::Table& table_;
    bool wasActive_;
    bool wasFiltered_;
    std::string index_;
};

}  // namespace backup
