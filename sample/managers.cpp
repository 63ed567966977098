// The sample clubs' computer managers.

#include "sample/managers.h"

#include <initializer_list>
#include <vector>

namespace sample {

namespace {

// Matches a player's own position, not the others he is rated at: position 5 on the bench finds
// the place {5, 3}, not {6, 4, 5}. The first match wins, and -1 means there is none.
int place_of(const SampleClub& club, Role role, int position) {
    for (std::size_t i = 0; i < club.roles.size(); ++i)
        if (club.roles[i] == role && place_position(static_cast<int>(i)) == position) return static_cast<int>(i);
    return -1;
}

// Turns a missing place into id 0, which no player of the league has.
std::int32_t id_at(const SampleClub& club, int place) {
    return place < 0 ? 0 : club.index[static_cast<std::size_t>(place)].id;
}

std::int32_t regular(const SampleClub& club, int position) {
    return id_at(club, place_of(club, Role::regular, position));
}
std::int32_t bench(const SampleClub& club, int position) { return id_at(club, place_of(club, Role::bench, position)); }

// The places of the club's pitchers of one role, in roster order.
std::vector<int> places_of(const SampleClub& club, Role role) {
    std::vector<int> places;
    for (std::size_t i = 0; i < club.roles.size(); ++i)
        if (club.roles[i] == role) places.push_back(static_cast<int>(i));
    return places;
}

int left_reliever(const SampleClub& club) {
    // The closer has a role of his own and so is not looked at. The first left-hander in roster
    // order is taken.
    for (int place : places_of(club, Role::reliever))
        if (club.index[static_cast<std::size_t>(place)].player->facts->throws() == 1) return place;
    return -1;
}

// The batting order by the positions of its batters; 10 the designated
// hitter, 1 the pitcher's place.
constexpr int kOrderWithPitcher[kBattingPlaces] = {8, 4, 9, 3, 7, 5, 6, 2, 1};
// Position 10 takes a place in the order and 1 drops out; each order must list nine different
// batters.
constexpr int kOrderWithHitter[kBattingPlaces] = {8, 4, 9, 3, 10, 7, 5, 6, 2};

void set_lineup(GXLineup& lineup, const SampleClub& club, bool designated_hitter) {
    for (int p = 2; p <= 9; ++p) lineup.depthSlot(p).starter.setPlayerId(regular(club, p));
    // The bench: the second catcher, infielder and centre fielder come in
    // for defence; the third baseman and the shortstop of the bench hit
    // for the catcher and the shortstop; the left fielder of the bench is
    // the designated hitter.
    lineup.depthSlot(2).defensiveReplacement = bench(club, 2);
    lineup.depthSlot(4).defensiveReplacement = bench(club, 4);
    lineup.depthSlot(8).defensiveReplacement = bench(club, 8);
    lineup.depthSlot(2).pinchHitter = bench(club, 5);
    lineup.depthSlot(6).pinchHitter = bench(club, 6);
    if (designated_hitter) lineup.depthSlot(10).starter.setPlayerId(bench(club, 7));
    // The order is read back from the starters in the depth slots, so these, slot 10 included,
    // must be set first. The pitcher has no fixed starter here: his place gets the marker
    // kPitcherPlace instead of an id.
    const int* order = designated_hitter ? kOrderWithHitter : kOrderWithPitcher;
    for (int i = 0; i < kBattingPlaces; ++i)
        lineup.setBattingPlayer(i, order[i] == 1 ? PlayerBase::kPitcherPlace
                                                 : lineup.depthSlot(order[i]).starter.playerId());
}

// Fills the list from its first slot on; slots past the given places keep what they held.
void fill_list(GXRelieverArray& list, const SampleClub& club, std::initializer_list<int> places) {
    int i = 0;
    for (int place : places) list.setPlayer(i++, id_at(club, place));
}

void set_rotation(GXRotation& rotation, const SampleClub& club, bool left_specialist) {
    const std::vector<int> starters = places_of(club, Role::starter);
    for (std::size_t s = 0; s < starters.size(); ++s)
        rotation.starters().setPlayer(static_cast<int>(s), id_at(club, starters[s]));
    const std::vector<int> r = places_of(club, Role::reliever);
    const std::vector<int> closer = places_of(club, Role::closer);
    // The fixed subscripts need one closer and five relievers on the roster; with fewer, at()
    // throws. The fifth reliever is the long man and also fills in the two lists after that.
    fill_list(rotation.closers, club, {closer.at(0)});
    fill_list(rotation.setupMen, club, {r.at(0), r.at(1)});
    fill_list(rotation.middleMen, club, {r.at(2), r.at(3)});
    fill_list(rotation.longMen, club, {r.at(4)});
    fill_list(rotation.mopupMen, club, {r.at(4), r.at(3)});
    fill_list(rotation.extras, club, {r.at(4), r.at(2)});
    // The flag is set only for a club where left_reliever finds someone, so the place is never -1.
    // He keeps his other bullpen role as well.
    if (left_specialist) fill_list(rotation.leftSpecialists, club, {left_reliever(club)});
}

void set_tendencies(GXTendency& tendency) {
    tendency.stealing.table = {70, 70, 75, 80, 75, 85, 95, 95, 95};
    tendency.advanceOnGrounder.table.fill(55);
    tendency.advanceOnHit.table.fill(55);
    tendency.throwOnGrounder.table.fill(50);
    tendency.throwOnHit.table.fill(50);
}

}  // namespace

// Stops at the first club that has one, so later clubs get no specialist even if they too have a
// left-handed reliever.
int left_specialist_club(const SampleLeague& league) {
    for (std::size_t c = 0; c < league.clubs.size(); ++c)
        if (left_reliever(league.clubs[c]) >= 0) return static_cast<int>(c);
    return -1;
}

// Expects the whole league to be built, since choosing the specialist's club looks through all the
// rosters, and `c` to be a valid club index. Both lineups are filled alike.
void set_sample_manager(GXManager& manager, const SampleLeague& league, int c) {
    const SampleClub& club = league.clubs[static_cast<std::size_t>(c)];
    const bool designated_hitter = c == kDesignatedHitterClub;
    set_lineup(manager.lineup(0), club, designated_hitter);
    set_lineup(manager.lineup(1), club, designated_hitter);
    set_rotation(manager.rotation(), club, c == left_specialist_club(league));
    set_tendencies(manager.tendency());
}

}  // namespace sample
