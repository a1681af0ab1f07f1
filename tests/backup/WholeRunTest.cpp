// The archive, the adding back of archived records and the restore of a backup set are each whole or
// not at all: the disk failing at each of their changes in turn leaves every table as it was, and a
// stop of the program before each change, followed by the organization's start-up, leaves every table
// as before the run or as after the whole run, never between, and nothing of the run behind (work
// folders, copies, new files). The backup file operations themselves leave no partial copy behind and
// tell a full disk as a full disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ArchiveFixture.h"
#include "backup/AddBack.h"
#include "backup/Archive.h"
#include "backup/BackupSet.h"
#include "backup/Restore.h"
#include "backup/SetFiles.h"
#include "data/Filters.h"
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const std::string kAllLetters = "SDIRGCXLEWPQZ";

// Every file and folder under the organization's drive folder (the data folder and the backup folder
// beside it): the snapshot of the files, and the folders by name (an empty work folder left behind
// counts too).
struct DriveState {
    test::Snapshot files;
    std::set<std::string> folders;
    bool operator==(const DriveState& o) const { return files == o.files && folders == o.folders; }
};

DriveState stateOf(const std::string& root, bool clearIndexMarks) {
    DriveState s{test::snapshot(root, clearIndexMarks), {}};
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_directory()) s.folders.insert(e.path().lexically_relative(root).string());
    return s;
}

std::string differences(const DriveState& a, const DriveState& b) {
    std::string out = test::differences(a.files, b.files);
    for (const std::string& f : a.folders)
        if (!b.folders.count(f)) out += f + "/ (only first) ";
    for (const std::string& f : b.folders)
        if (!a.folders.count(f)) out += f + "/ (only second) ";
    return out;
}

// Makes the drive folder hold exactly the files of `s` again (the tables closed).
void putDrive(const std::string& root, const DriveState& s) {
    for (const auto& e : fs::directory_iterator(root)) fs::remove_all(e.path());
    for (const std::string& f : s.folders) fs::create_directories(fs::path(root) / f);
    for (const auto& [name, bytes] : s.files) std::ofstream(fs::path(root) / name, std::ios::binary) << bytes;
}

// One run of the person's: its name, the name the start-up tells of it when a crash cut it short, what
// it starts from, and the run itself.
struct Run {
    const char* name;
    const char* told;
    std::function<void(ArchiveFixture&)> prepare;
    std::function<void(ArchiveFixture&, backup::FileSystem&)> run;
};

backup::Selection oldDeals(dbf::Table& deals) {
    data::FilterParams p;
    p.mTestType = 8;
    p.mEndDate = core::Date::fromYmd(2023, 1, 1);
    return backup::selectRecords(deals, [&p](dbf::Table& t) { return data::dealInfoAccepts(p, t); });
}

// The archive run as the window makes it: the archive file written into the backup folder and the
// archived deals deleted, in one unit.
void archiveOldDeals(ArchiveFixture& f, backup::FileSystem& files) {
    dbf::journal::Unit run(f.org.dataFolder, kLicence, "THE ARCHIVE");
    f.org.attach(f.org.backFolder);
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    backup::writeArchive({f.org.backFolder, kLicence, 'R'}, deals, chosen, f.org.FromTo, files);
    backup::deleteArchived(deals, chosen, {}, [](dbf::Table& t) { t.pack(); }, files);
    run.commit();
}

const Run kRuns[] = {
    {"archive", "THE ARCHIVE", [](ArchiveFixture&) {}, archiveOldDeals},
    {"add-back", "THE RECORDS ADDED BACK",
     [](ArchiveFixture& f) {
         backup::FileSystem files;
         archiveOldDeals(f, files);
     },
     [](ArchiveFixture& f, backup::FileSystem& files) {
         f.org.attach(f.org.backFolder);
         backup::addBack(backup::AddBackKind::Deals, f.org.backFolder, "A12345R.dbf", f.org.FromTo,
                         f.org.table("DEALINFO"), files);
     }},
    {"restore", "THE RESTORE",
     [](ArchiveFixture& f) {
         f.org.attach(f.org.backFolder);
         backup::BackupRequest r{f.org.backFolder, kLicence, false, false, core::Date::fromYmd(2026, 12, 12)};
         backup::BackupPrompts prompts;
         prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
         backup::FileSystem files;
         backup::writeBackupSet(r, f.org.FromTo, f.org.live(), prompts, files);
         f.org.changeEverything();
     },
     [](ArchiveFixture& f, backup::FileSystem& files) {
         f.org.attach(f.org.backFolder);
         for (char letter : kAllLetters)
             backup::checkSetFile(f.org.FromTo, f.org.backFolder, backup::setFileName(kLicence, letter),
                                  f.org.table(backup::setFile(letter).table), letter == 'Z');
         backup::RestoreRequest r;
         r.setFolder = f.org.backFolder;
         r.licence = kLicence;
         r.letters.assign(kAllLetters.begin(), kAllLetters.end());
         r.asideRoot = f.org.backFolder;
         r.stamp = "2026-12-12 11.30.00";
         r.stopBetween = true;
         backup::applyRestore(r, f.org.FromTo, f.org.live(), files);
     }},
};

void closeAll(ArchiveFixture& f) {
    for (const backup::SetFile& s : backup::setFiles()) f.org.table(s.table).close();
    f.org.FromTo.close();
}

class WholeRun : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override {
        GetParam().prepare(f);
        closeAll(f);
        root = fs::path(f.org.dataFolder).parent_path().parent_path().string();
        before = stateOf(root, false);
        GetParam().run(f, files);
        closeAll(f);
        after = stateOf(root, true);
        putDrive(root, before);
    }

    ArchiveFixture f;
    backup::FileSystem files;
    std::string root;  // the organization's drive folder: the data folder and the backup folder
    DriveState before, after;
};

// The disk fails at each change of the run in turn: the run fails and every file and folder is as it
// was before, byte for byte (or, where the engine completes the run despite the failed write, as after
// the whole run).
TEST_P(WholeRun, AFullDiskAtAnyChangeLeavesEverythingAsItWas) {
    int tried = 0, held = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 5000);
        bool failed = false, reached = false;
        {
            test::FailingDisk disk(root, n);
            try {
                GetParam().run(f, files);
            } catch (const std::exception& e) {
                failed = true;
                EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos)
                    << "change " << n << ": " << e.what();
            }
            reached = disk.failed();
        }
        closeAll(f);
        if (!reached) {
            // The run after all those rolled-back failures is a first run: its result is the whole run's.
            EXPECT_FALSE(failed) << "change " << n;
            EXPECT_EQ(differences(stateOf(root, true), after), "");
            break;
        }
        ++tried;
        // A run the engine completes despite the failed write (it writes the index anew) is whole.
        const DriveState now = stateOf(root, !failed);
        if (now == (failed ? before : after))
            ++held;
        else
            ADD_FAILURE() << "change " << n << (failed ? " failed: " : " completed: ")
                          << differences(failed ? before : after, now);
        putDrive(root, before);
    }
    EXPECT_GT(tried, 0);
    std::cout << "[   FIGURES] " << GetParam().name << " full disk: " << tried << " tried, " << held << " held, "
              << tried - held << " lost\n";
}

// The program stops before each change of the run in turn; the start-up then rolls back what the
// journal holds: every file as before the run or as after the whole run, nothing of the run left.
TEST_P(WholeRun, AStopAtAnyChangeIsBeforeOrAfterAtTheNextStart) {
    int tried = 0, asBefore = 0, asAfter = 0;
    const DriveState beforeMarksCleared = stateOf(root, true);
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 5000);
        const test::Stop stop = test::stopAt(root, n, [&] { GetParam().run(f, files); });
        ASSERT_NE(stop, test::Stop::Crashed) << "change " << n;
        if (stop == test::Stop::Completed) break;
        ++tried;
        const dbf::journal::Recovery r = dbf::journal::recover(f.org.dataFolder, kLicence);
        EXPECT_NE(r.outcome, dbf::journal::Recovery::Outcome::Kept) << r.problem;
        EXPECT_NE(r.outcome, dbf::journal::Recovery::Outcome::Failed) << r.problem;
        if (r.outcome == dbf::journal::Recovery::Outcome::Undone) EXPECT_EQ(r.saveName, GetParam().told);
        const DriveState now = stateOf(root, true);
        if (now == beforeMarksCleared)
            ++asBefore;
        else if (now == after)
            ++asAfter;
        else
            ADD_FAILURE() << "stopped before change " << n << ": " << differences(beforeMarksCleared, now);
        putDrive(root, before);
    }
    EXPECT_GT(tried, 0);
    std::cout << "[   FIGURES] " << GetParam().name << " crash: " << tried << " tried, " << asBefore << " before, "
              << asAfter << " after, " << tried - asBefore - asAfter << " lost\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Runs `fn` in a child process in a mount namespace of its own, with `folder` a file system of a few
// pages, half of them taken: a copy fills it part-way. What `fn` returns is handed back; nullopt when no
// such file system can be made here (no right to mount).
std::optional<std::string> onAFullDisk(const std::string& folder, const std::function<std::string()>& fn) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tavrino-full", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(2);
        {
            std::ofstream filler(folder + "/filler", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 8 && filler; ++i) filler << block;
        }
        std::string out;
        try {
            out = fn();
        } catch (const std::exception& e) {
            out = std::string("threw: ") + e.what();
        }
        if (write(pipeFds[1], out.data(), out.size()) < 0) _exit(3);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t k; (k = read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(k));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return got;
}

// A copy that fills the disk fails saying the disk is full (not a bare input/output error), and leaves
// no part of the copy behind.
TEST(BackupFiles, ACopyOntoAFullDiskSaysSoAndLeavesNoPartialFile) {
    ArchiveFixture f;
    const std::string from = f.org.table("DEALINFO").filePath();
    f.org.table("DEALINFO").close();
    // A table of a few hundred kilobytes, larger than the little disk.
    {
        std::ofstream grow(from, std::ios::binary | std::ios::app);
        grow << std::string(300 * 1024, ' ');
    }
    const std::string full = f.org.folder("full");
    const std::optional<std::string> outcome = onAFullDisk(full, [&] {
        backup::FileSystem files;
        try {
            files.copyFile(from, full + "DealInfo.dbf");
            return std::string("copied");
        } catch (const std::exception& e) {
            std::string left;
            for (const auto& e2 : fs::directory_iterator(full))
                if (e2.path().filename() != "filler") left += " " + e2.path().filename().string();
            return backup::describeError(e) + "|left:" + left;
        }
    });
    if (!outcome) GTEST_SKIP() << "no file system of a few pages can be mounted here";
    EXPECT_NE(outcome->find("No space left on device"), std::string::npos) << *outcome;
    EXPECT_EQ(outcome->find("Input/output error"), std::string::npos) << *outcome;
    EXPECT_NE(outcome->find("|left:"), std::string::npos) << *outcome;
    EXPECT_EQ(outcome->substr(outcome->find("|left:")), "|left:") << "a part of the copy was left: " << *outcome;
}

// A copy that fails part-way (a write refused) leaves no partial file beside its destination.
TEST(BackupFiles, AFailedCopyLeavesNoPartialFileInTheDataFolder) {
    ArchiveFixture f;
    const std::string from = f.org.table("DEALINFO").filePath();
    f.org.table("DEALINFO").close();
    const std::string to = f.org.folder("copies") + "DealInfo.dbf";
    for (int n = 1; n <= 2; ++n) {
        test::FailingDisk disk(f.org.folder("copies"), n);
        backup::FileSystem files;
        EXPECT_ANY_THROW(files.copyFile(from, to)) << "change " << n;
        EXPECT_FALSE(fs::exists(to + ".back")) << "change " << n;
        EXPECT_FALSE(fs::exists(to)) << "change " << n;
    }
}

}  // namespace
