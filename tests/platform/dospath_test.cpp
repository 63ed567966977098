// DOS path texts: spelling, resolution by case, the current directory text,
// and the operations that create, delete and rename through them.

#include "platform/dospath.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "support/dos_scratch.h"

namespace {

using gxtest::DosScratch;
using gxtest::InDirectory;

// Works on the text alone: the drive is dropped and backslashes become slashes. A drive does not
// imply the root, so "c:x" becomes the relative "x" and "C:" becomes empty.
TEST(DosPath, HostSpelling) {
    struct Case {
        const char* dos;
        const char* host;
    } cases[] = {
        {"C:\\a\\b", "/a/b"}, {"a\\b", "a/b"},    {"c:x", "x"},      {"", ""},
        {"\\", "/"},          {"C:", ""},          {"a/b\\c", "a/b/c"}, {"d:\\", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::host_spelling(c.dos), c.host) << c.dos;
}

// The DOS text has no drive and no separator at its end, which makes the root an empty string. A
// host name that contains a backslash yields nullopt, because the backslash would read as a
// separator.
TEST(DosPath, CwdText) {
    struct Case {
        const char* host;
        std::optional<std::string> dos;
    } cases[] = {
        {"/a/b", "\\a\\b"}, {"/", ""}, {"/a/b/", "\\a\\b"}, {"/a\\b", std::nullopt}, {"/x", "\\x"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::dos_cwd_from(c.host), c.dos) << c.host;
}

TEST(DosPath, CwdOfTheProcess) {
    DosScratch dir;
    InDirectory here(dir.path());
    // The two texts agree because DosScratch stores its path in canonical form; a symbolic link in
    // it would make them differ from what the system reports.
    EXPECT_EQ(platform::dos_cwd(), dir.dos());
}

struct ResolveCase {
    const char* name;
    std::string dos;
    std::optional<std::string> host;  // nullopt: does not resolve
};

// The layout every resolution case runs over.
void lay_out(const DosScratch& dir) {
    dir.put("SERIES.OPT", "old");
    dir.put("Team.TM", "mixed");
    dir.put("TEAM.tm", "upper base");
    dir.put("a.txt", "lower");
    dir.put("A.TXT", "upper");
    dir.put("SAMPLE/teams/BOS.TM", "bos");
}

TEST(DosPath, ResolveExisting) {
    DosScratch dir;
    lay_out(dir);
    const std::string root = dir.path().string() + "/";
    // The result carries the spelling on disk. "team.tm" equals neither file exactly, so byte
    // order decides: 'E' (0x45) sorts before 'e' (0x65), which picks TEAM.tm over Team.TM. A.TXT
    // sorts before a.txt, but there the exact spelling wins first.
    const ResolveCase cases[] = {
        {"exact", dir.dos("SERIES.OPT"), root + "SERIES.OPT"},
        {"case variant", dir.dos("series.opt"), root + "SERIES.OPT"},
        {"two variants: first by bytes", dir.dos("team.tm"), root + "TEAM.tm"},
        {"exact beats an earlier variant", dir.dos("a.txt"), root + "a.txt"},
        {"directory components", dir.dos("sample\\TEAMS\\bos.tm"), root + "SAMPLE/teams/BOS.TM"},
        {"drive letter", "C:" + dir.dos("Sample\\Teams\\Bos.Tm"), root + "SAMPLE/teams/BOS.TM"},
        {"forward separators", dir.dos("sample/teams/bos.tm"), root + "SAMPLE/teams/BOS.TM"},
        {"missing file", dir.dos("NONE.OPT"), std::nullopt},
        {"missing directory", dir.dos("NONE\\BOS.TM"), std::nullopt},
        {"root", "\\", "/"},
        {"root with drive", "C:\\", "/"},
    };
    for (const ResolveCase& c : cases) EXPECT_EQ(platform::resolve_existing(c.dos), c.host) << c.name;
}

TEST(DosPath, ResolveRelativeToTheCurrentDirectory) {
    DosScratch dir;
    lay_out(dir);
    InDirectory here(dir.path());
    EXPECT_EQ(platform::resolve_existing("sample\\teams\\bos.tm"), "SAMPLE/teams/BOS.TM");
    EXPECT_EQ(platform::resolve_existing("C:series.opt"), "SERIES.OPT");
    // A relative path stays relative, and "." and ".." are kept as components instead of being
    // folded away.
    EXPECT_EQ(platform::resolve_existing(".\\SAMPLE\\..\\series.opt"), "./SAMPLE/../SERIES.OPT");
    EXPECT_EQ(platform::resolve_for_create("sample\\NEW.IDX"), "SAMPLE/NEW.IDX");
}

TEST(DosPath, ResolveForCreate) {
    DosScratch dir;
    lay_out(dir);
    const std::string root = dir.path().string() + "/";
    // Only the last component may be missing, and it then keeps the caller's spelling, while the
    // directories take theirs from disk. "\" has no last component to create, so it does not
    // resolve.
    const ResolveCase cases[] = {
        {"an existing variant is the file", dir.dos("series.opt"), root + "SERIES.OPT"},
        {"a new name as spelled", dir.dos("sample\\Teams\\New.Idx"), root + "SAMPLE/teams/New.Idx"},
        {"a missing directory", dir.dos("none\\New.Idx"), std::nullopt},
        {"no name at all", "\\", std::nullopt},
    };
    for (const ResolveCase& c : cases) EXPECT_EQ(platform::resolve_for_create(c.dos), c.host) << c.name;
}

TEST(DosPath, WritingAVariantWritesTheExistingFile) {
    DosScratch dir;
    lay_out(dir);
    // On a host that tells case apart, a plain open with O_CREAT would make a second file,
    // series.opt, beside the first.
    int fd = platform::dos_open(dir.dos("series.opt"), O_WRONLY | O_CREAT | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "new", 3), 3);
    ::close(fd);
    EXPECT_EQ(dir.get("SERIES.OPT"), "new");
    EXPECT_FALSE(dir.has("series.opt"));
}

TEST(DosPath, DescriptorsAreCloseOnExec) {
    DosScratch dir;
    lay_out(dir);
    // One round covers opening to read, the other the flags that create and truncate. Without
    // FD_CLOEXEC a program started by exec would inherit the descriptor.
    for (int flags : {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC}) {
        int fd = platform::dos_open(dir.dos("Series.Opt"), flags);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << flags;
        ::close(fd);
    }
}

TEST(DosPath, OpenMissingIsNoEntry) {
    DosScratch dir;
    // Cleared first, so that the ENOENT checked below comes from this call and not from an earlier
    // one.
    errno = 0;
    EXPECT_EQ(platform::dos_open(dir.dos("NONE\\X.DAT"), O_RDONLY), -1);
    EXPECT_EQ(errno, ENOENT);
    // O_CREAT does not make the missing directory either.
    EXPECT_EQ(platform::dos_open(dir.dos("NONE\\X.DAT"), O_WRONLY | O_CREAT), -1);
}

TEST(DosPath, ExistenceTests) {
    DosScratch dir;
    lay_out(dir);
    EXPECT_TRUE(platform::file_exists(dir.dos("series.OPT")));
    // SAMPLE exists but is a directory; each test answers only for its own kind of entry.
    EXPECT_FALSE(platform::file_exists(dir.dos("SAMPLE")));
    EXPECT_FALSE(platform::file_exists(dir.dos("NONE.OPT")));
    EXPECT_TRUE(platform::directory_exists(dir.dos("sample\\TEAMS")));
    EXPECT_FALSE(platform::directory_exists(dir.dos("SERIES.OPT")));
}

TEST(DosPath, RemoveMkdirRename) {
    DosScratch dir;
    lay_out(dir);
    EXPECT_TRUE(platform::dos_remove(dir.dos("sample\\teams\\bos.tm")));
    EXPECT_FALSE(dir.has("SAMPLE/teams/BOS.TM"));
    EXPECT_FALSE(platform::dos_remove(dir.dos("sample\\teams\\bos.tm")));

    // The host would accept TEAMS beside teams, so dos_mkdir has to look for other spellings
    // itself and set EEXIST.
    EXPECT_FALSE(platform::dos_mkdir(dir.dos("sample\\TEAMS")));  // exists in another case
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(platform::dos_mkdir(dir.dos("sample\\Lineups")));
    EXPECT_TRUE(platform::directory_exists(dir.dos("SAMPLE\\LINEUPS")));
    EXPECT_TRUE(dir.has("SAMPLE/Lineups"));

    // A plain host rename would silently replace the target. Here a target that exists in any case
    // is refused with EEXIST, and the source stays as it was.
    EXPECT_FALSE(platform::dos_rename(dir.dos("series.opt"), dir.dos("a.TXT")));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(dir.get("SERIES.OPT"), "old");
    EXPECT_TRUE(platform::dos_rename(dir.dos("series.opt"), dir.dos("series.qqq")));
    EXPECT_EQ(dir.get("series.qqq"), "old");
    EXPECT_FALSE(dir.has("SERIES.OPT"));
}

// Runs `body` in a child process; its exit code.
template <typename Body>
int in_child(Body body) {
    // Text still in the buffer would be copied into the child by fork, and the child's own flush
    // would then write it to the log a second time.
    std::fflush(stdout);
    pid_t pid = ::fork();
    // _exit leaves at once, without exit handlers or a flush of stdio, so the test program does
    // not finish twice. A body must therefore flush what it prints.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that did not exit normally, for example one ended by a signal, gives -1, which no
    // exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DosPath, StandardOutputToALog) {
    DosScratch dir;
    // Old contents, to show that the redirection replaces the log instead of adding to it.
    dir.put("GX.ERR", "stale");
    // Redirecting happens in a child so that the test runner keeps its own standard output.
    int code = in_child([&] {
        bool ok = platform::redirect_stdout_to(dir.dos("gx.err"));
        std::printf("logged %d\n", 7);
        std::fflush(stdout);
        return ok ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir.get("GX.ERR"), "logged 7\n");

    // The missing directory makes the redirection fail, and the child passes that on as exit code
    // 1.
    code = in_child([&] {
        bool ok = platform::redirect_stdout_to(dir.dos("NONE\\gx.err"));
        std::printf("lost\n");
        std::fflush(stdout);
        return ok ? 0 : 1;
    });
    EXPECT_EQ(code, 1);
}

}  // namespace

namespace {

TEST(DosPath, DirectoryIsEmpty) {
    DosScratch dir;
    dir.put("full/.hidden", "x");
    dir.put("file.txt", "x");
    std::filesystem::create_directories(dir.path() / "EMPTY");
    // A file or a missing path also gives false, so false alone does not mean that the directory
    // has entries.
    EXPECT_TRUE(platform::directory_is_empty(dir.dos("empty")));
    EXPECT_FALSE(platform::directory_is_empty(dir.dos("full"))) << "a dot file counts";
    EXPECT_FALSE(platform::directory_is_empty(dir.dos("file.txt")));
    EXPECT_FALSE(platform::directory_is_empty(dir.dos("missing")));
}

}  // namespace
