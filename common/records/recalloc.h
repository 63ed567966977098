// Allocation of the library's records.  Every record comes zero-filled;
// when memory runs out the program ends: the record's message and the site
// line go to the current window and to standard output (the log), the
// "Press <Enter> to continue" wait follows, then the quit hook.
#pragma once

#include <functional>
#include <new>

// What is being allocated, for the failure hook below.
enum class RecordAlloc {
    player,
    facts,
    ptext,
    card,
    mlstats,
    mlpstats,
    defense,
    stats,
    pstats,
    fstats,
    pitcher,
    lineup,
    scoresheet,
    base,
    status,
    decision,
    errinfo,
    team_index,
    text,  // a player's name, last name or team text (freed with the player)
};

// Tests make an allocation fail: the hook returns true to fail it.  Without
// a hook only a real shortage of memory fails.  Returns the hook it
// replaced (empty by default).
using RecordAllocHook = std::function<bool(RecordAlloc)>;
RecordAllocHook set_record_alloc_hook(RecordAllocHook hook);
bool record_alloc_refused(RecordAlloc what);

// Tests count what is given back: the hook sees each record released
// through free_record or free_record_array, just before it goes.  Returns
// the hook it replaced.
using RecordFreeHook = std::function<void(RecordAlloc, const void*)>;
RecordFreeHook set_record_free_hook(RecordFreeHook hook);
void note_record_free(RecordAlloc what, const void* record);

[[noreturn]] void record_alloc_failure(const char* message, const char* site);

// A zero-filled T, or the failure path.
template <typename T>
T* alloc_record(RecordAlloc what, const char* message, const char* site) {
    T* record = record_alloc_refused(what) ? nullptr : new (std::nothrow) T{};
    if (!record) record_alloc_failure(message, site);
    return record;
}

// Releases a record (nothing for null).
template <typename T>
void free_record(RecordAlloc what, T* record) {
    if (!record) return;
    note_record_free(what, record);
    delete record;
}

// Releases an array (nothing for null).
template <typename T>
void free_record_array(RecordAlloc what, T* block) {
    if (!block) return;
    note_record_free(what, block);
    delete[] block;
}

// A zero-filled array of count T, or the failure path.
template <typename T>
T* alloc_record_array(RecordAlloc what, std::size_t count, const char* message, const char* site) {
    T* block = record_alloc_refused(what) ? nullptr : new (std::nothrow) T[count]();
    if (!block) record_alloc_failure(message, site);
    return block;
}
