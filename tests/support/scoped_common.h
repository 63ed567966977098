// Scoped guards over the replaceable parts of the common library: each
// installs a part and puts back the one it replaced when it goes out of
// scope, so an assertion that returns early leaves nothing behind.
#pragma once

#include <utility>

#include "common/records/recalloc.h"

namespace gxtest {

class ScopedRecordAllocHook {
public:
    explicit ScopedRecordAllocHook(RecordAllocHook hook) : old_(set_record_alloc_hook(std::move(hook))) {}
    ~ScopedRecordAllocHook() { set_record_alloc_hook(std::move(old_)); }
    ScopedRecordAllocHook(const ScopedRecordAllocHook&) = delete;
    ScopedRecordAllocHook& operator=(const ScopedRecordAllocHook&) = delete;

private:
    RecordAllocHook old_;
};

class ScopedRecordFreeHook {
public:
    explicit ScopedRecordFreeHook(RecordFreeHook hook) : old_(set_record_free_hook(std::move(hook))) {}
    ~ScopedRecordFreeHook() { set_record_free_hook(std::move(old_)); }
    ScopedRecordFreeHook(const ScopedRecordFreeHook&) = delete;
    ScopedRecordFreeHook& operator=(const ScopedRecordFreeHook&) = delete;

private:
    RecordFreeHook old_;
};

}  // namespace gxtest
