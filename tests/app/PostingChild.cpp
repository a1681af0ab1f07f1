// A program that posts to the tables of an organization and is then killed, run by the start-up
// tests: usage  posting_child <data folder>.
// For every line read on standard input it posts one change to the next table of the organization
// (an appended record; the settings record edited) and answers "posted <file>"; after the last table
// it answers "done". The tables stay open and nothing is closed or flushed, as a program that is
// killed leaves them. A last line "pack" or "close" packs or closes the first table and stops the
// child in the middle of it (see below). It then waits; if its input ends, it ends without closing
// anything.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "PostingMarks.h"
#include "data/Schemas.h"
#include "platform/dbf/Dbf.h"

namespace {

// Stops the program at the first write or rename of a table's files once armed, waiting to be killed.
struct StopAtFirstChange : dbf::Table::FileOps {
    bool armed = false;
    void stop(const std::string& what) const {
        if (!armed) return;
        std::cout << "stopped " << what << std::endl;
        std::string line;
        std::getline(std::cin, line);
        std::_Exit(0);
    }
    void rename(const std::string& from, const std::string& to) override {
        stop("renaming " + from);
        FileOps::rename(from, to);
    }
    void writing(const std::string& path, std::int64_t, std::size_t) override { stop("writing " + path); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    std::vector<std::unique_ptr<dbf::Table>> kept;  // never closed
    std::string line;
    for (const apptest::PostingMark& mark : apptest::postingMarks()) {
        if (!std::getline(std::cin, line)) std::_Exit(0);
        auto t = std::make_unique<dbf::Table>();
        t->setDatabaseName(folder);
        t->setTableName(mark.file);
        t->open();
        if (mark.edits) {
            t->first();
            t->edit();
        } else {
            t->append();
        }
        t->field(mark.field).setString(mark.value);
        t->post();
        std::cout << "posted " << mark.file << std::endl;
        kept.push_back(std::move(t));
    }
    std::cout << "done" << std::endl;
    // "pack" or "close": the first table is packed or closed, and the child stops at the first write
    // or rename of it, answering "stopped <what>", to be killed there.
    if (std::getline(std::cin, line) && !kept.empty() && (line == "pack" || line == "close")) {
        auto ops = std::make_shared<StopAtFirstChange>();
        kept.front()->setFileOps(ops);
        ops->armed = true;
        if (line == "pack")
            kept.front()->pack();
        else
            kept.front()->close();
        std::cout << "finished" << std::endl;
        std::getline(std::cin, line);
    }
    std::_Exit(0);
}
