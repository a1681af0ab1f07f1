// The start-up after a crash, over an organization written by another xBase program, and over damaged
// tables: the program starts, every record is there, and nothing is changed without a word.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "AppFixture.h"
#include "PostingMarks.h"
#include "data/Schemas.h"
#include "data/Settings.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace {

using apptest::AppFixture;

std::vector<char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class RecoveryTest : public AppFixture {
public:
    // Every table of the marks holds its mark, found after a plain open (which refuses an index that
    // is not in step with the records).
    void expectPosted(const std::vector<apptest::PostingMark>& marks) {
        for (const apptest::PostingMark& m : marks) {
            SCOPED_TRACE(m.file);
            auto t = openTable(m.file);
            EXPECT_TRUE(t->locate(m.field, m.value));
        }
    }
    std::vector<std::string> dealSerials() {
        auto t = openTable("DealInfo.dbf", "12345", "SERIAL_NUM");
        std::vector<std::string> s;
        for (t->first(); !t->eof(); t->next()) s.push_back(t->field("SERIAL_NUM").asString());
        return s;
    }
};

#ifndef _WIN32
// Runs the posting child on the folder, lets it post to the first `posts` tables (each post answered
// once it is written) and kills it there; with `then` ("pack" or "close") it kills it in the middle of
// packing or closing the first table instead, and returns where it stopped.
std::string postAndKill(const std::string& folder, std::size_t posts, const std::string& then = {}) {
    std::string stoppedAt;
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "no child";
        return {};
    }
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        execl(TAVRINO_POSTING_CHILD, TAVRINO_POSTING_CHILD, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    FILE* answers = fdopen(fromChild[0], "r");
    char line[512];
    auto tell = [&](const std::string& text) {
        const std::string l = text + "\n";
        EXPECT_EQ(write(toChild[1], l.data(), l.size()), static_cast<ssize_t>(l.size()));
        return fgets(line, sizeof line, answers) ? std::string(line) : std::string("(the child ended)");
    };
    for (std::size_t i = 0; i < posts; ++i) EXPECT_EQ(tell("").rfind("posted ", 0), 0u) << "post " << i;
    if (!then.empty()) {
        EXPECT_EQ(std::string(fgets(line, sizeof line, answers) ? line : ""), "done\n");
        stoppedAt = tell(then);
        EXPECT_EQ(stoppedAt.rfind("stopped ", 0), 0u) << stoppedAt;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    fclose(answers);
    close(toChild[1]);
    return stoppedAt;
}

// A program killed after posting (its indexes written only at a close that never comes): the next
// start-up opens the organization without a word, and every posted record is there.
TEST_F(RecoveryTest, AProgramKilledAfterPostingLosesNothingAndTheNextStartUpOpens) {
    start("12345");
    endRun();
    const std::vector<apptest::PostingMark> marks = apptest::postingMarks();
    ASSERT_GT(marks.size(), 10u);
    for (const std::size_t posts : {marks.size(), std::size_t{1}, marks.size() / 2}) {
        SCOPED_TRACE(std::to_string(posts) + " tables posted");
        postAndKill(dataFolder(), posts);
        start("12345");
        host.verifyAllConsumed();
        EXPECT_TRUE(mainFrm().startupDone());
        endRun();
        expectPosted(std::vector<apptest::PostingMark>(marks.begin(), marks.begin() + static_cast<long>(posts)));
    }
}

// Killed in the middle of a pack (its new file written, not yet renamed over the table) or of the
// close that writes the index: the next start-up removes the new file, opens the organization without
// a word, and every posted record is there.
TEST_F(RecoveryTest, AProgramKilledWhilePackingOrClosingLosesNothing) {
    const std::vector<apptest::PostingMark> marks = apptest::postingMarks();
    for (const char* then : {"pack", "close"}) {
        SCOPED_TRACE(then);
        start("12345");
        endRun();
        const std::string stoppedAt = postAndKill(dataFolder(), marks.size(), then);
        if (std::string(then) == "pack") {
            const std::string newFile = stoppedAt.substr(std::string("stopped renaming ").size(),
                                                         stoppedAt.size() - std::string("stopped renaming \n").size());
            EXPECT_TRUE(fs::exists(newFile)) << stoppedAt;
        }
        start("12345");
        host.verifyAllConsumed();
        EXPECT_TRUE(mainFrm().startupDone());
        endRun();
        expectPosted(marks);
        for (const auto& e : fs::directory_iterator(dataFolder()))
            EXPECT_NE(e.path().extension(), ".new") << e.path();
        fs::remove_all(drive.file("ZIRIVIRO"));
    }
}
#endif

std::string python() {
    for (const char* p : {"/usr/bin/python3", "python3"})
        if (std::system((std::string(p) + " -c 'import dbf' 2>/dev/null").c_str()) == 0) return p;
    return {};
}

// The python3-dbf field list of a declared table ("site C(3); amount N(12,4); ...").
std::string pythonFields(const data::TableSchema& s) {
    std::string spec;
    for (const dbf::FieldDef& f : s.def.fields) {
        spec += (spec.empty() ? "" : "; ") + f.name + " ";
        switch (f.type) {
            case dbf::FieldType::Numeric:
            case dbf::FieldType::Float:
                spec += "N(" + std::to_string(f.width) + "," + std::to_string(f.decimals) + ")";
                break;
            case dbf::FieldType::Logical: spec += "L"; break;
            case dbf::FieldType::Date: spec += "D"; break;
            default: spec += "C(" + std::to_string(f.width) + ")"; break;
        }
    }
    return spec;
}

// An organization folder written whole by python3-dbf: no index files, the header's index byte 0, the
// organization's name in Windows-1252, two deals with the same serial number.
TEST_F(RecoveryTest, AnOrganizationWrittenByAnotherXBaseProgramOpensWithEveryRecord) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbf is not installed";
    fs::create_directories(dataFolder());
    std::string script = "import dbf, datetime\n"
                         "def make(name, spec, rows):\n"
                         "    t = dbf.Table(name, spec, dbf_type='db3', codepage='cp1252')\n"
                         "    t.open(mode=dbf.READ_WRITE)\n"
                         "    for r in rows: t.append(r)\n"
                         "    t.close()\n"
                         "today = datetime.date.today()\n";
    const std::map<std::string, std::string> rows = {
        {"SITEINFO", "[{'site': '000', 'name': 'Café Ñandú Lions', 'site_act': True},"
                     " {'site': '001', 'name': 'Bar One', 'site_act': True},"
                     " {'site': '002', 'name': 'Bar Two', 'site_act': True}]"},
        {"DEALINFO", "[{'serial_num': '500001', 'manf_form': 'ACE-1'},"
                     " {'serial_num': '500002', 'manf_form': 'ACE-2'},"
                     " {'serial_num': '500001', 'manf_form': 'ACE-3'}]"},
        {"FLAGNOTE", "[{'char_lic': '12345', 'heading': 'LIONS', 'back_date': today, 'last_in': today}]"},
    };
    for (const std::string& file : data::baseFileNames()) {
        const data::TableSchema* s = data::schemaOfFile(file);
        if (!s || file.substr(file.size() - 4) == ".mdx") continue;
        const auto r = rows.find(s->name);
        script += "make(r'" + paths::join(dataFolder(), file) + "', '" + pythonFields(*s) + "', " +
                  (r == rows.end() ? std::string("[]") : r->second) + ")\n";
    }
    const std::string scriptPath = drive.file("write_org.py");
    writeBytes(scriptPath, std::vector<char>(script.begin(), script.end()));
    ASSERT_EQ(std::system((py + " " + scriptPath).c_str()), 0);
    ASSERT_EQ(bytesOf(paths::join(dataFolder(), "DealInfo.dbf"))[28], 0);

    start("12345");
    host.verifyAllConsumed();
    EXPECT_TRUE(mainFrm().startupDone());
    EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS for CAFÉ ÑANDÚ LIONS ( 12345 )");
    EXPECT_TRUE(mainFrm().Allocation->isVisible());
    endRun();
    EXPECT_EQ(dealSerials(), (std::vector<std::string>{"500001", "500001", "500002"}));
    EXPECT_EQ(bytesOf(paths::join(dataFolder(), "DealInfo.dbf"))[28], 1);
    auto sites = openTable("SiteInfo.dbf", "12345", "SITE");
    EXPECT_EQ(sites->recordCount(), 3);
}

TEST_F(RecoveryTest, ASettingsTableWithoutARecordIsRemadeAndTold) {
    start("12345");
    endRun();
    openTable("FlagNote.dbf")->emptyTable();
    start("12345", {"THE SETTINGS FILE FLAGNOTE.DBF WAS MISSING"});
    host.verifyAllConsumed();
    EXPECT_TRUE(mainFrm().startupDone());
    endRun();
    auto flag = openTable("FlagNote.dbf");
    EXPECT_EQ(flag->recordCount(), 1);
    EXPECT_EQ(data::readSettings(*flag).CHAR_LIC, "12345");
}

// Tables damaged in the ways other programs and crashes damage them: the start-up goes on, says what
// it found where there is something to say, and changes no record.
TEST_F(RecoveryTest, DamagedTablesDoNotStopTheStartUp) {
    struct Case {
        const char* what;
        std::function<void(RecoveryTest&)> spoil;
        std::vector<std::string> told;
        std::function<void(RecoveryTest&)> check;
    };
    auto data = [](RecoveryTest& f, const std::string& name) { return paths::join(f.dataFolder(), name); };
    const std::vector<Case> cases = {
        {"the organization table's header one byte short",
         [&](RecoveryTest& f) {
             auto b = bytesOf(data(f, "SiteInfo.dbf"));
             b[8] = static_cast<char>(static_cast<unsigned char>(b[8]) - 1);
             writeBytes(data(f, "SiteInfo.dbf"), b);
             writeBytes(data(f, "SiteInfo.keep"), b);
         },
         {"CANNOT BE READ"},
         [&](RecoveryTest& f) {
             EXPECT_EQ(bytesOf(data(f, "SiteInfo.dbf")), bytesOf(data(f, "SiteInfo.keep")));
             EXPECT_NE(f.host.messages().back().text.find("header length"), std::string::npos);
             EXPECT_EQ(f.mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS & REPORTS  for 12345");
         }},
        {"the deals' serial number made a memo field by another program",
         [&](RecoveryTest& f) {
             auto b = bytesOf(data(f, "DealInfo.dbf"));
             for (std::size_t at = 32; at + 32 <= b.size() && b[at] != 0x0D; at += 32)
                 if (std::string(&b[at]) == "SERIAL_NUM") b[at + 11] = 'M';
             writeBytes(data(f, "DealInfo.dbf"), b);
             writeBytes(data(f, "DealInfo.keep"), b);
         },
         {"CANNOT BE READ"},
         [&](RecoveryTest& f) {
             EXPECT_NE(f.host.messages().back().text.find("SERIAL_NUM"), std::string::npos);
             EXPECT_EQ(bytesOf(data(f, "DealInfo.dbf")), bytesOf(data(f, "DealInfo.keep")));
         }},
        {"a deal the header does not count",
         [&](RecoveryTest& f) {
             auto b = bytesOf(data(f, "DealInfo.dbf"));
             b[4] = 2;
             writeBytes(data(f, "DealInfo.dbf"), b);
         },
         {"SAID IT HELD 2 RECORDS, BUT 3 WHOLE RECORDS WERE FOUND IN IT."},
         [](RecoveryTest& f) {
             EXPECT_EQ(f.dealSerials(), (std::vector<std::string>{"  600001", "  600002", "  600003"}));
         }},
        {"another table's index over the deals'",
         [&](RecoveryTest& f) {
             fs::copy_file(data(f, "GameInfo.mdx"), data(f, "DealInfo.mdx"), fs::copy_options::overwrite_existing);
         },
         {},
         [](RecoveryTest& f) {
             EXPECT_EQ(f.dealSerials(), (std::vector<std::string>{"  600001", "  600002", "  600003"}));
         }},
        {"new files left by a stopped pack",
         [&](RecoveryTest& f) {
             writeBytes(data(f, "DealInfo.dbf.new"), {'x'});
             writeBytes(data(f, "DealInfo.mdx.new"), {'x'});
         },
         {},
         [&](RecoveryTest& f) {
             EXPECT_FALSE(fs::exists(data(f, "DealInfo.dbf.new")));
             EXPECT_FALSE(fs::exists(data(f, "DealInfo.mdx.new")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("12345");
        endRun();
        apptest::addDeals(dataFolder(), {"  600003", "  600001", "  600002"});
        c.spoil(*this);
        const std::size_t toldBefore = host.messages().size();
        start("12345", c.told);
        host.verifyAllConsumed();
        EXPECT_TRUE(mainFrm().startupDone());
        EXPECT_EQ(host.messages().size() - toldBefore, c.told.size());
        c.check(*this);
        endRun();
        fs::remove_all(drive.file("ZIRIVIRO"));
    }
}

}  // namespace
