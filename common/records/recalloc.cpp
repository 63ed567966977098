// The failure path shared by the record allocators.

#include "common/records/recalloc.h"

#include <cstdio>
#include <utility>

#include "common/dialog/help.h"
#include "common/screen/window.h"

namespace {

// Built on first use, so it is ready even during static initialization, and never destroyed, so
// late releases can still consult it.
RecordAllocHook& alloc_hook() {
    static auto* hook = new RecordAllocHook();
    return *hook;
}

RecordFreeHook& free_hook() {
    static auto* hook = new RecordFreeHook();
    return *hook;
}

}  // namespace

RecordAllocHook set_record_alloc_hook(RecordAllocHook hook) { return std::exchange(alloc_hook(), std::move(hook)); }

RecordFreeHook set_record_free_hook(RecordFreeHook hook) { return std::exchange(free_hook(), std::move(hook)); }

// An empty std::function throws when called, hence the test first.
void note_record_free(RecordAlloc what, const void* record) {
    if (auto& hook = free_hook()) hook(what, record);
}

bool record_alloc_refused(RecordAlloc what) {
    auto& hook = alloc_hook();
    return hook && hook(what);
}

// The flush puts the message in the log before the wait for the user and the end of the program.
void record_alloc_failure(const char* message, const char* site) {
    print_window(1, "%s", message);
    print_window(1, "%s", site);
    std::printf("%s\n%s\n", message, site);
    std::fflush(stdout);
    wait_for_enter();
    quit_program();
}
