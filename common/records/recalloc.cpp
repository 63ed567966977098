// The failure path shared by the record allocators.

#include "common/records/recalloc.h"

#include <cstdio>

#include "common/dialog/help.h"
#include "common/screen/window.h"

namespace {

std::function<bool(RecordAlloc)>& alloc_hook() {
    static auto* hook = new std::function<bool(RecordAlloc)>();
    return *hook;
}

}  // namespace

void set_record_alloc_hook(std::function<bool(RecordAlloc)> hook) { alloc_hook() = std::move(hook); }

bool record_alloc_refused(RecordAlloc what) {
    auto& hook = alloc_hook();
    return hook && hook(what);
}

void record_alloc_failure(const char* message, const char* site) {
    print_window(1, "%s", message);
    print_window(1, "%s", site);
    std::printf("%s\n%s\n", message, site);
    std::fflush(stdout);
    wait_for_enter();
    quit_program();
}
