// A program for the process tests: it does what its first argument says
// and tells the test about it through a file.
//   exit N           exits with N
//   signal N         raises signal N (ends it when the action is the default)
//   interrupt-parent sends SIGINT and SIGQUIT to its parent, exits 0
//   signal-parent N  sends signal N to its parent, waits a moment, exits 3
//   args FILE ...    writes argv[0], then every argument, each ended by a 0 byte
//   fds FILE         writes its open descriptors, then what standard input holds
//   say TEXT         writes TEXT and a line break to standard output
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int write_args(const char* file, int argc, char** argv) {
    std::FILE* out = std::fopen(file, "wb");
    if (!out) return 2;
    std::fwrite(argv[0], 1, std::strlen(argv[0]) + 1, out);
    for (int i = 3; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    std::fclose(out);
    return 0;
}

int write_fds(const char* file) {
    char listing[512] = "";
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return 2;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == dirfd(dir)) continue;
        if (std::strlen(listing) + std::strlen(entry->d_name) + 2 > sizeof listing) break;
        std::strcat(listing, entry->d_name);
        std::strcat(listing, " ");
    }
    closedir(dir);
    char input[128] = "";
    ssize_t n = read(0, input, sizeof input - 1);
    if (n > 0) input[n] = '\0';
    std::FILE* out = std::fopen(file, "w");
    if (!out) return 2;
    std::fprintf(out, "%s\n%s", listing, input);
    std::fclose(out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (std::strcmp(argv[1], "exit") == 0 && argc > 2) return std::atoi(argv[2]);
    if (std::strcmp(argv[1], "signal") == 0 && argc > 2) {
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        raise(std::atoi(argv[2]));
        return 99;
    }
    if (std::strcmp(argv[1], "interrupt-parent") == 0) {
        kill(getppid(), SIGINT);
        kill(getppid(), SIGQUIT);
        return 0;
    }
    if (std::strcmp(argv[1], "signal-parent") == 0 && argc > 2) {
        kill(getppid(), std::atoi(argv[2]));
        usleep(200 * 1000);  // the parent is still waiting when the signal lands
        return 3;
    }
    if (std::strcmp(argv[1], "args") == 0 && argc > 2) return write_args(argv[2], argc, argv);
    if (std::strcmp(argv[1], "fds") == 0 && argc > 2) return write_fds(argv[2]);
    if (std::strcmp(argv[1], "say") == 0 && argc > 2) return std::printf("%s\n", argv[2]) > 0 ? 0 : 2;
    return 2;
}
