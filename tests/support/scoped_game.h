// Scoped guards over the replaceable parts of the game: each puts its part
// in on construction and the part it replaced back in its destructor, so a
// test that returns early (a failed assertion) leaves no double behind.
#pragma once

#include <array>
#include <utility>

#include "game/control/keyhook.h"
#include "game/engine/die.h"
#include "game/engine/fatal.h"
#include "game/engine/manager_iface.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"

namespace gxtest {

// A pointer seam: `Set` installs and returns the one it replaced.
template <typename Part, Part (*Set)(Part)>
class ScopedPart {
public:
    explicit ScopedPart(Part part) : before_(Set(std::move(part))) {}
    ~ScopedPart() { Set(std::move(before_)); }
    ScopedPart(const ScopedPart&) = delete;
    ScopedPart& operator=(const ScopedPart&) = delete;

private:
    Part before_;
};

// The die's source of values (null: the platform generator).
using ScopedDie = ScopedPart<DieSource*, set_die_source>;
// The narration sink (null: the narration printers).
using ScopedSink = ScopedPart<TellSink*, set_tell_sink>;
// The engine's fatal hook (empty: the program's stop).
using ScopedFatal = ScopedPart<FatalHook, set_fatal_hook>;
// The installed computer manager (null: none).
using ScopedManager = ScopedPart<ComputerManager*, install_computer_manager>;
// The team display of the game's key hook (null: the display that shows
// nothing).
using ScopedTeamDisplay = ScopedPart<TeamDisplay, set_team_display>;

// One entry of the engine table.
class ScopedRoutine {
public:
    ScopedRoutine(Routine which, RoutineEntry entry) : which_(which), before_(set_routine(which, std::move(entry))) {}
    ~ScopedRoutine() { set_routine(which_, std::move(before_)); }
    ScopedRoutine(const ScopedRoutine&) = delete;
    ScopedRoutine& operator=(const ScopedRoutine&) = delete;

private:
    Routine which_;
    RoutineEntry before_;
};

// The whole engine table: kept on construction (every entry emptied unless
// `keep` is set) and put back as it was in the destructor.
class ScopedRoutineTable {
public:
    explicit ScopedRoutineTable(bool keep = false) {
        for (int i = 0; i < kRoutineCount; ++i) {
            const Routine which = static_cast<Routine>(i);
            before_[i] = keep ? routine_entry(which) : set_routine(which, nullptr);
        }
    }
    ~ScopedRoutineTable() {
        for (int i = 0; i < kRoutineCount; ++i) set_routine(static_cast<Routine>(i), std::move(before_[i]));
    }
    ScopedRoutineTable(const ScopedRoutineTable&) = delete;
    ScopedRoutineTable& operator=(const ScopedRoutineTable&) = delete;

private:
    std::array<RoutineEntry, kRoutineCount> before_;
};

}  // namespace gxtest
