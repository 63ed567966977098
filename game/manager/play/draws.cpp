/*
 * Makes the random choices for a computer manager's game: the starting pitcher, a reliever and the
 * spot starters in the field. The pitcher choices work on lists handed in and return an id or a
 * list index. repair_game_lineup changes the manager's current lineup in place: a LineupCheck
 * first replaces starters who can't play, then draws for spot starters, and last puts the new
 * players into the batting order. A replacement is recorded by making the slot's spot starter
 * certain, with percent 101, and the later steps rely on that.
 */
#include "game/manager/play/draws.h"

#include <algorithm>

#include "common/dialog/gxwindow.h"
#include "common/dialog/help.h"
#include "common/files/optionload.h"
#include "common/files/playerlist.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/player.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/engine/die.h"
#include "game/engine/words.h"

namespace {

// Stricter than the check for fielders further down: a pitcher must also have a rest value of 0.
bool usable(const LEAGUE& league, IDXENTRY* index, std::int32_t id) {
    const IDXENTRY* e = find_index_entry(league, index, id);
    return e && is_active(*e) && e->rest == 0;
}

}  // namespace

// Works down a line of fallbacks: the slot's drawn spot starter, its own starter, any usable spot
// starter, any usable rotation pitcher, the slot's own starter at rest 1, the first of the bullpen
// list, and last the own starter if merely active. Returns 0 after an alert when all of these
// fail.
std::int32_t choose_rotation_starter(GXRotation& rotation, const LEAGUE& league, IDXENTRY* index, int slot) {
    const GXStarterArray& s = rotation.starters();
    std::int32_t candidate = 0;
    bool from_spot = false;
    // The slot range is tested before the spot list is read, and no number is drawn when the slot
    // has no spot starter. With draws of 1 to 100, a value of 50 wins on 1 to 49 and 101 wins
    // every time.
    if (slot >= 0 && slot < kSpotStarters && s.spotPlayer(slot) != 0 &&
        static_cast<int>(roll(100)) + 1 < s.spotValue(slot)) {
        candidate = s.spotPlayer(slot);
        from_spot = true;
    } else {
        candidate = rotation.starterAt(slot);
    }
    if (from_spot && !usable(league, index, candidate)) candidate = rotation.starterAt(slot);
    std::int32_t result = usable(league, index, candidate) ? candidate : 0;
    // The test on result in the loop heads stops the search at the first hit, so list order is the
    // order of preference.
    for (int i = 0; result == 0 && i < kSpotStarters; ++i)
        if (usable(league, index, s.spotPlayer(i))) result = s.spotPlayer(i);
    for (int i = 0; result == 0 && i < kRotationSlots; ++i)
        if (usable(league, index, s.player(i))) result = s.player(i);
    if (result == 0) {
        const std::int32_t own = rotation.starterAt(slot);
        const IDXENTRY* e = own != 0 ? find_index_entry(league, index, own) : nullptr;
        if (e && is_active(*e) && e->rest == 1) {
            result = own;
        } else if (own != 0) {
            PlayerListHandle list = alloc_player_list();
            // Makes the new list the current one for the bullpen builder. It is declared after the
            // list, so it is destroyed first, while the list still exists.
            ScopedCurrentList current(list.get());
            list->count = 0;
            build_bullpen_list(league, index, nullptr, 1, 0, 0);
            if (list->count > 0)
                result = list->entries[0].id;
            else if (e && is_active(*e) && e->player)
                result = own;  // nobody else: he starts all the same
        }
    }
    if (result == 0) {
        // Turns the screen on so that the alert appears in a game played without it; it is not
        // turned off again here.
        screen_output = 1;
        GXalert alert("Null Starting Pitcher", 2);
    }
    rotation.clearLeftSpecialistUsed();
    return result;
}

// Returns an index into the list, drawn in proportion to the values, or -1 when the values sum to
// 0. A restricted draw takes only listed pitchers with a nonzero save_relief.
int pick_reliever(const GXRelieverArray& list, bool restricted) {
    auto eligible = [&list](int i, bool restrict_to_closers) {
        if (list.isListed(i) != 1) return false;
        if (!restrict_to_closers) return true;
        PlayerBase ref;
        ref.setPlayerId(list.player(i));
        const PLAYER* p = ref.playerRecord();
        return p && p->facts && p->facts->save_relief() != 0;
    };
    auto sum_of = [&](bool r) {
        int sum = 0;
        // Values count as signed bytes, so a stored 200 adds -56; the draw below must use the same
        // cast for its totals to reach the sum.
        for (int i = 0; i < kListSize; ++i)
            if (eligible(i, r)) sum += static_cast<std::int8_t>(list.value(i));
        return sum;
    };
    int sum = sum_of(restricted);
    // When nobody passes the restriction with any weight, the draw is opened to all listed
    // pitchers.
    if (restricted && sum == 0) {
        restricted = false;
        sum = sum_of(false);
    }
    if (sum == 0) return -1;
    if (sum > 0) {
        // Values 10, 0 and 30 sum to 40: a draw of 1 to 10 picks the first, 11 to 40 the third,
        // and the second can't be picked because the running total does not move.
        const int r = static_cast<int>(roll(static_cast<std::uint32_t>(sum))) + 1;
        int total = 0;
        for (int i = 0; i < kListSize; ++i) {
            if (!eligible(i, restricted)) continue;
            total += static_cast<std::int8_t>(list.value(i));
            if (total >= r) return i;
        }
    }
    // Reached only with a negative sum, where no draw is possible; the first eligible pitcher is
    // taken.
    for (int i = 0; i < kListSize; ++i)
        if (eligible(i, restricted)) return i;
    return -1;
}

// The comparison is strict, so percents 0 and 1 never start him and 101 is needed for certainty.
int spot_starter_starts(const GXLineup& lineup, int position) {
    const DepthSlot& slot = lineup.depthSlot(position);
    if (slot.spotStarter == 0) return 0;
    return static_cast<int>(roll(100)) + 1 < slot.spotStartPercent ? 1 : 0;
}

const char* lineup_position_name(int position) {
    if (position == 10) return "  ";
    return position_word(position);
}

namespace {

// The work of one repair. The references are taken from the manager without checks, so a current
// lineup and a league must be present. filled_ marks positions whose spot starter now plays, and
// several checks read a slot differently once it is marked.
class LineupCheck {
public:
    explicit LineupCheck(GXManager& manager)
        : manager_(manager), lineup_(*manager.currentLineup()), league_(*manager.league()),
          index_(manager.teamIndex()) {}

    int run() {
        // Position 10 counts only when the pitcher does not bat. This is settled before fill puts
        // zeros into the batting order.
        const int last = lineup_.pitcherBats() ? 9 : 10;
        for (int p = 2; p <= last; ++p)
            if (lineup_.starterUnusable(league_, index_, p) && !replaceStarter(p, last)) invalid(p);
        // Runs after all forced replacements, so that a chance start can't take a player already
        // needed elsewhere.
        for (int p = 2; p <= last; ++p)
            if (spot_starter_starts(lineup_, p)) startByChance(p);
        if (changes_ > 0) mendOrder();
        return changes_;
    }

private:
    DepthSlot& slot(int p) { return lineup_.depthSlot(p); }

    bool onMound(std::int32_t id) const {
        return pitcher_now_pitching && pitcher_now_pitching->player && pitcher_now_pitching->player->id == id;
    }

    bool acceptable(std::int32_t id) {
        const IDXENTRY* e = find_index_entry(league_, index_, id);
        return e && e->player && is_active(*e) && !onMound(id);
    }

    // Filling another position in this run.
    bool fillsOther(std::int32_t id, int p) {
        for (int k = 2; k <= 10; ++k)
            if (k != p && filled_[k] && slot(k).spotStarter == id) return true;
        return false;
    }

    // The starter of another position who is not replaced.
    bool startsOther(std::int32_t id, int p, int last) {
        // A starter who is himself unusable does not block the position, and a filled position no
        // longer has its starter.
        for (int k = 2; k <= last; ++k)
            if (k != p && !filled_[k] && slot(k).starter.playerId() == id &&
                !lineup_.starterUnusable(league_, index_, k))
                return true;
        return false;
    }

    // The replacement must already be in the slot's spotStarter. The old starter's batting place
    // becomes 0, which is what mendOrder looks for as an empty place.
    void fill(int p) {
        ++changes_;
        const std::int32_t starter = slot(p).starter.playerId();
        if (starter != 0) {
            const int place = lineup_.battingIndexOf(starter);
            if (place < kBattingPlaces) lineup_.setBattingPlayer(place, 0);
        }
        slot(p).spotStartPercent = 101;
        filled_[p] = true;
    }

    bool replaceStarter(int p, int last) {
        // Copied first because the loop overwrites spotStarter, one of the three.
        const std::int32_t candidates[] = {slot(p).spotStarter, slot(p).pinchHitter, slot(p).defensiveReplacement};
        for (int k = 0; k < 3; ++k) {
            const std::int32_t c = candidates[k];
            // fill and fillsOther know the replacement only as the slot's spot starter, so the
            // pinch hitter or defensive replacement is moved there before it is tried.
            if (k > 0) slot(p).spotStarter = c;
            if (c != 0 && acceptable(c) && !fillsOther(c, p) && !startsOther(c, p, last)) {
                fill(p);
                return true;
            }
        }
        return false;
    }

    [[noreturn]] void invalid(int p) {
        screen_output = 1;
        {
            GXalert alert(15, 5, 50, 10, 1);
            print_window(1, "For team: %s", manager_.teamAbbreviation().c_str());
            print_window(1, "The %s position does not have", lineup_position_name(p));
            print_window(1, "%s", "an active player or an active spot starter.");
            print_window(1, "The '%s' lineup in the '%s' auto manager,",
                         manager_.lineupInfo(manager_.gameLineupIndex()).name(), manager_.displayName());
            print_window(1, "%s", "which was chosen for this game, is invalid.");
            print_window(1, "%s", "Remedies:");
            print_window(1, "%s", "   Activate the inactive player; or");
            print_window(1, "%s", "   Activate the spot starter, if present; or");
            print_window(1, "%s", "   Add a spot starter to the depth chart");
        }
        quit_program();
    }

    // The draw is already won; this checks that the spot starter can really take the position, and
    // gives up without a word when he can't.
    void startByChance(int p) {
        const std::int32_t x = slot(p).spotStarter;
        if (onMound(x)) return;
        const IDXENTRY* e = find_index_entry(league_, index_, x);
        if (!e || !is_active(*e)) return;
        if (e->injury != 0 && current_flags && current_flags->injuries_carry()) return;
        for (int k = 2; k <= 10; ++k) {
            if (k == p) continue;
            if (filled_[k] && slot(k).spotStarter == x) return;
            // The spot starter already starts at k, so k must pass to its own spot starter. If 4
            // draws the starter of 6, then 6 goes to its spot starter and 4 to the player from 6.
            // It fails when that third player is missing, not acceptable or already playing.
            if (slot(k).starter.playerId() == x && !filled_[k]) {
                const std::int32_t y = slot(k).spotStarter;
                if (y == 0 || !acceptable(y)) return;
                // Position p is among those checked, so two starters can't simply trade places.
                for (int m = 2; m <= 10; ++m) {
                    if (m == k) continue;
                    if (filled_[m] && slot(m).spotStarter == y) return;
                    if (!filled_[m] && slot(m).starter.playerId() == y) return;
                }
                fill(k);
            }
        }
        fill(p);
    }

    void mendOrder() {
        for (int p = 1; p <= 10; ++p) {
            if (!filled_[p]) continue;
            const std::int32_t s = slot(p).spotStarter;
            if (lineup_.battingIndexOf(s) < kBattingPlaces) continue;
            // Preferences count from 1 and places from 0: 5 gives place 4, while 0 gives place 0
            // and 12 gives place 8.
            const int w = std::clamp(slot(p).battingPreference - 1, 0, kBattingPlaces - 1);
            int place = -1;
            // The wanted place or the first empty one after it is taken without moving anyone.
            for (int i = w; i < kBattingPlaces && place < 0; ++i)
                if (lineup_.battingPlayer(i) == 0) place = i;
            if (place >= 0) {
                lineup_.setBattingPlayer(place, s);
                continue;
            }
            int j = -1;
            for (int i = w; i >= 0 && j < 0; --i)
                if (lineup_.battingPlayer(i) == 0) j = i;
            if (j < 0) continue;  // no empty place: the order stays as it is
            // With w at 4 and the only empty place at 2, the batters at 3 and 4 move up to 2 and
            // 3, and the new player bats at 4.
            for (int i = j; i < w; ++i) lineup_.setBattingPlayer(i, lineup_.battingPlayer(i + 1));
            lineup_.setBattingPlayer(w, s);
        }
    }

    GXManager& manager_;
    GXLineup& lineup_;
    const LEAGUE& league_;
    IDXENTRY* index_;
    bool filled_[11] = {};
    int changes_ = 0;
};

}  // namespace

// Returns the number of fills made, 0 when the lineup stands. The test comes first because
// LineupCheck dereferences both pointers; a manager left with its defaults has no current lineup.
int repair_game_lineup(GXManager& manager) {
    if (!manager.currentLineup() || !manager.league()) return 0;
    return LineupCheck(manager).run();
}
