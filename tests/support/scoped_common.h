// Scoped guards for the replaceable parts of common/ and platform/: each
// installs a test's part through the part's setter and puts back what the
// setter returned when it goes out of scope, so a test that returns early
// on a failed assertion leaves no double behind for the next one.
#pragma once

#include <utility>

#include "common/dialog/help.h"
#include "common/files/optionload.h"
#include "common/files/statstream.h"
#include "common/input/keyrecord.h"
#include "common/input/keys.h"
#include "common/records/recalloc.h"
#include "common/screen/window.h"
#include "platform/fileseam.h"

namespace gxtest {

// A part with a one-argument setter that returns the part it replaced.
template <auto Setter>
class ScopedHook;

template <typename Part, typename Arg, Part (*Setter)(Arg)>
class ScopedHook<Setter> {
public:
    explicit ScopedHook(Arg part) : replaced_(Setter(std::move(part))) {}
    ~ScopedHook() { Setter(std::move(replaced_)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

    // The part the guard will put back.
    const Part& replaced() const { return replaced_; }

private:
    Part replaced_;
};

using ScopedKeyHook = ScopedHook<set_key_hook>;
using ScopedQuitHook = ScopedHook<set_quit_hook>;
using ScopedComputerGameTest = ScopedHook<set_computer_game_test>;
using ScopedWindowAllocHook = ScopedHook<set_window_alloc_hook>;
using ScopedWindowFailureHook = ScopedHook<set_window_failure_hook>;
using ScopedFailureLog = ScopedHook<set_failure_log>;
using ScopedReplayEndHook = ScopedHook<set_replay_end_hook>;
using ScopedRecordAllocHook = ScopedHook<set_record_alloc_hook>;
using ScopedRecordFreeHook = ScopedHook<set_record_free_hook>;
using ScopedStatStream = ScopedHook<set_stat_stream>;

// The two series-option hooks, installed together.
class ScopedSeriesHooks {
public:
    ScopedSeriesHooks(EditSeriesHook edit, SaveSeriesHook save) : replaced_(set_series_hooks(edit, save)) {}
    ~ScopedSeriesHooks() { set_series_hooks(replaced_.edit, replaced_.save); }
    ScopedSeriesHooks(const ScopedSeriesHooks&) = delete;
    ScopedSeriesHooks& operator=(const ScopedSeriesHooks&) = delete;

private:
    SeriesHooks replaced_;
};

// The checked file writers' failure seam: arms one operation to fail at
// its Nth call and puts the old count back.
class ScopedFileFailure {
public:
    ScopedFileFailure(platform::SeamOp op, int nth) : op_(op), replaced_(platform::seam_fail_nth(op, nth)) {}
    ~ScopedFileFailure() { platform::seam_fail_nth(op_, replaced_); }
    ScopedFileFailure(const ScopedFileFailure&) = delete;
    ScopedFileFailure& operator=(const ScopedFileFailure&) = delete;

private:
    platform::SeamOp op_;
    int replaced_;
};

// Disarms every operation of the seam and clears its counts, now and when
// it goes out of scope.
class ScopedFileSeam {
public:
    ScopedFileSeam() { platform::seam_reset(); }
    ~ScopedFileSeam() { platform::seam_reset(); }
    ScopedFileSeam(const ScopedFileSeam&) = delete;
    ScopedFileSeam& operator=(const ScopedFileSeam&) = delete;
};

}  // namespace gxtest
