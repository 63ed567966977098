// The checked writers: replacing, appending and copying whole files, with
// failures injected at each write, sync, rename and truncate.

#include "platform/atomic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/dos_scratch.h"
#include "platform/dosfind.h"
#include "platform/fileseam.h"
#include "support/scoped_common.h"

namespace {

using gxtest::DosScratch;
using platform::SeamOp;
using Names = std::vector<std::string>;

class CheckedWriters : public ::testing::Test {
protected:
    gxtest::ScopedFileSeam seam;
    DosScratch dir;
};

// The nth call of op fails, counted from 1.
struct Injection {
    const char* name;
    SeamOp op;
    int nth;
};

// Larger than one write call, so that a later write can fail after an
// earlier one got through.
const std::string big(200 * 1024, 'n');

// A name is matched without regard to case and the existing spelling stays, while a new file is
// spelled as given. The directory listings also show that no temporary is left behind.
TEST_F(CheckedWriters, ReplaceWritesTheFileAndKeepsItsMode) {
    dir.put("SERIES.OPT", "old");
    ::chmod((dir.path() / "SERIES.OPT").c_str(), 0640);
    platform::FileResult result = platform::atomic_replace(dir.dos("series.opt"), "new bytes");
    EXPECT_TRUE(result) << result.error;
    EXPECT_EQ(dir.get("SERIES.OPT"), "new bytes");
    EXPECT_EQ(std::filesystem::status(dir.path() / "SERIES.OPT").permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(dir.names(), (Names{"SERIES.OPT"}));

    EXPECT_TRUE(platform::atomic_replace(dir.dos("New.Key"), ""));
    EXPECT_EQ(dir.names(), (Names{"New.Key", "SERIES.OPT"}));
    EXPECT_EQ(dir.get("New.Key"), "");
}

TEST_F(CheckedWriters, ReplaceThroughALinkReplacesItsTarget) {
    dir.put("REAL.OPT", "old");
    std::filesystem::create_symlink("REAL.OPT", dir.path() / "LINK.OPT");
    EXPECT_TRUE(platform::atomic_replace(dir.dos("LINK.OPT"), "new"));
    // A rename onto the link itself would make it a plain file and leave REAL.OPT with the old
    // bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "LINK.OPT"));
    EXPECT_EQ(dir.get("REAL.OPT"), "new");
}

// Neither a missing directory nor a target that is itself a directory can be replaced, and neither
// attempt may leave a temporary.
TEST_F(CheckedWriters, ReplaceRefusals) {
    std::filesystem::create_directory(dir.path() / "SUB");
    platform::FileResult result = platform::atomic_replace(dir.dos("NONE\\X.OPT"), "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("NONE\\X.OPT"), std::string::npos) << result.error;
    EXPECT_FALSE(platform::atomic_replace(dir.dos("sub"), "x"));
    EXPECT_EQ(dir.names(), (Names{"SUB"}));
}

// The new bytes take the old name only at the rename, so a failure up to that step must leave the
// old index whole. The first fsync is that of the new file.
TEST_F(CheckedWriters, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
    const Injection cases[] = {
        {"first write", SeamOp::write, 1},
        {"a later write", SeamOp::write, 2},
        {"sync of the new file", SeamOp::fsync, 1},
        {"rename", SeamOp::rename, 1},
    };
    for (const Injection& c : cases) {
        DosScratch here;
        here.put("TEAM.IDX", "old index");
        gxtest::ScopedFileSeam seam_of_case;
        gxtest::ScopedFileFailure fail(c.op, c.nth);
        platform::FileResult result = platform::atomic_replace(here.dos("team.idx"), big);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find("team.idx"), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(here.get("TEAM.IDX"), "old index") << c.name;
        EXPECT_EQ(here.names(), (Names{"TEAM.IDX"})) << c.name;
    }
}

// The second fsync comes after the rename. A false result therefore does not prove that the old
// file is still there; the words "in place" in the error tell this case apart.
TEST_F(CheckedWriters, AFailedDirectorySyncIsReportedWithTheNewContentsInPlace) {
    dir.put("ENVIRON.OPT", "old");
    platform::seam_fail_nth(SeamOp::fsync, 2);
    platform::FileResult result = platform::atomic_replace(dir.dos("ENVIRON.OPT"), "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("in place"), std::string::npos) << result.error;
    EXPECT_EQ(dir.get("ENVIRON.OPT"), "new");
    EXPECT_EQ(dir.names(), (Names{"ENVIRON.OPT"}));
}

TEST_F(CheckedWriters, AppendAddsAtTheEnd) {
    dir.put("S.STS", "abc");
    EXPECT_TRUE(platform::checked_append(dir.dos("s.sts"), "def"));
    EXPECT_TRUE(platform::checked_append(dir.dos("NEW.STS"), "xyz"));
    EXPECT_EQ(dir.get("S.STS"), "abcdef");
    EXPECT_EQ(dir.get("NEW.STS"), "xyz");
    EXPECT_EQ(dir.names(), (Names{"NEW.STS", "S.STS"}));
}

// An append writes into the file itself, so a failure is undone by cutting the file back to its 11
// old bytes. This holds for a failed sync too, when the new bytes are already written.
TEST_F(CheckedWriters, AFailedAppendLeavesTheOldFileAndNoTemporary) {
    struct Case {
        const char* name;
        std::vector<Injection> injected;
        const char* error_part;
    } cases[] = {
        {"first write", {{"", SeamOp::write, 1}}, "cannot write"},
        {"a later write", {{"", SeamOp::write, 2}}, "cannot write"},
        {"sync", {{"", SeamOp::fsync, 1}}, "cannot sync"},
        // The cut back is then made by rewriting the old bytes.
        {"truncate after a later write", {{"", SeamOp::write, 2}, {"", SeamOp::truncate, 1}}, "cannot write"},
    };
    for (const Case& c : cases) {
        DosScratch here;
        here.put("SERIES.STS", "old records");
        // A new seam for each case starts the call counts again, which the truncate count below
        // depends on.
        gxtest::ScopedFileSeam seam_of_case;
        for (const Injection& i : c.injected) platform::seam_fail_nth(i.op, i.nth);
        platform::FileResult result = platform::checked_append(here.dos("series.sts"), big);
        EXPECT_FALSE(result) << c.name;
        // The error names the step that failed first: if truncate fails too but the old bytes are
        // put back, the text is still "cannot write".
        EXPECT_NE(result.error.find(c.error_part), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(here.get("SERIES.STS"), "old records") << c.name;
        EXPECT_EQ(here.names(), (Names{"SERIES.STS"})) << c.name;
        // The cut back is tried once even when the first write fails, and a truncate that fails is
        // counted as well.
        EXPECT_EQ(platform::seam_calls(SeamOp::truncate), 1) << c.name;
    }
}

// It takes three failures to get here. The second write leaves part of the new bytes in the file,
// the failed truncate forces a rewrite of the old ones, and the failed rename stops that too. The
// old 11 bytes are still at the front, but what follows them is not fixed, so just the front is
// compared.
TEST_F(CheckedWriters, AnAppendThatCannotBeCutBackSaysSo) {
    dir.put("SERIES.STS", "old records");
    platform::seam_fail_nth(SeamOp::write, 2);
    platform::seam_fail_nth(SeamOp::truncate, 1);
    platform::seam_fail_nth(SeamOp::rename, 1);
    platform::FileResult result = platform::checked_append(dir.dos("SERIES.STS"), big);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot cut back"), std::string::npos) << result.error;
    EXPECT_EQ(dir.get("SERIES.STS").substr(0, 11), "old records");
    EXPECT_EQ(dir.names(), (Names{"SERIES.STS"}));
}

// There is no old content to go back to, so the file is removed and not left empty.
TEST_F(CheckedWriters, AFailedAppendToANewFileLeavesNoFile) {
    platform::seam_fail_nth(SeamOp::write, 1);
    EXPECT_FALSE(platform::checked_append(dir.dos("NEW.STS"), "xyz"));
    EXPECT_EQ(dir.names(), Names{});
}

TEST_F(CheckedWriters, Copies) {
    dir.put("A.STS", big + "end");
    dir.put("B.BAK", "old backup");
    EXPECT_TRUE(platform::copy_file(dir.dos("a.sts"), dir.dos("b.bak")));
    EXPECT_EQ(dir.get("B.BAK"), big + "end");

    // Counted from here on, so the writes of the copy above do not use it up. A copy that breaks
    // off midway must leave the old target whole.
    platform::seam_fail_nth(SeamOp::write, 2);
    dir.put("C.BAK", "kept");
    EXPECT_FALSE(platform::copy_file(dir.dos("A.STS"), dir.dos("C.BAK")));
    EXPECT_EQ(dir.get("C.BAK"), "kept");
    EXPECT_FALSE(platform::copy_file(dir.dos("NONE.STS"), dir.dos("C.BAK")));
    EXPECT_EQ(dir.names(), (Names{"A.STS", "B.BAK", "C.BAK"}));
}

// The directory may come with or without its closing backslash, and the path returned has a single
// one. The files exist at once, as names() shows, although find_files does not report them.
TEST_F(CheckedWriters, TemporaryFiles) {
    std::filesystem::create_directory(dir.path() / "WORK");
    std::optional<std::string> a = platform::make_temp_file(dir.dos("work"));
    std::optional<std::string> b = platform::make_temp_file(dir.dos("work") + "\\");
    // Ends the test if either is empty, since both are dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->rfind(dir.dos("work") + "\\", 0), 0u) << *a;
    EXPECT_EQ(b->find("\\\\"), std::string::npos) << *b;
    EXPECT_EQ(dir.names("WORK").size(), 2u);
    EXPECT_EQ(platform::find_files(dir.dos("WORK\\*.*")), Names{});  // kept out of searches
    EXPECT_TRUE(platform::checked_append(*a, "tmp"));
    EXPECT_EQ(platform::make_temp_file(dir.dos("NONE")), std::nullopt);
}

}  // namespace
