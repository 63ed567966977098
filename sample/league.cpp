// Drawing the sample league: clubs, rosters, ratings, cards and lines.

#include "sample/league.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "common/files/playerfile.h"
#include "sample/cards.h"
#include "sample/draw.h"
#include "sample/people.h"
#include "sample/season.h"

namespace sample {

namespace {

// The roster by place: position players first, then the pitchers.
struct Place {
    Role role;
    std::vector<int> positions;  // rated there, the first his own
};

// The index is the roster place: 14 position players, five starters, five relievers and the
// closer, 25 rows for kSampleRoster. The order matters: fixed names are given by place, and the
// manager code takes the relievers in this order. Changing a row can also shift every rating drawn
// after it.
const std::vector<Place> kPlaces = {
    {Role::regular, {2}},       {Role::bench, {2, 3}},        {Role::regular, {3}},    {Role::regular, {4}},
    {Role::regular, {6}},       {Role::regular, {5}},         {Role::bench, {4, 6}},   {Role::bench, {5, 3}},
    {Role::bench, {6, 4, 5}},   {Role::regular, {7, 9}},      {Role::regular, {8, 7}}, {Role::regular, {9, 7}},
    {Role::bench, {8, 7, 9}},   {Role::bench, {7, 9}},        {Role::starter, {1}},    {Role::starter, {1}},
    {Role::starter, {1}},       {Role::starter, {1}},         {Role::starter, {1}},    {Role::reliever, {1}},
    {Role::reliever, {1}},      {Role::reliever, {1}},        {Role::reliever, {1}},   {Role::reliever, {1}},
    {Role::closer, {1}},
};

}  // namespace

// The place must lie within the table; it is not checked here.
int place_position(int place) { return kPlaces[static_cast<std::size_t>(place)].positions.front(); }

namespace {

bool is_pitcher(Role role) { return role == Role::starter || role == Role::reliever || role == Role::closer; }

// Zero-fills the field and copies at most size - 1 bytes, so the text always ends in a zero and
// leftover bytes are the same on every run. The size must be at least 1.
void copy_text(char* field, std::size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(std::strlen(text), size - 1));
}

// A drawn name that no one else has; 19 characters are avoided, since
// the index pads with one blank there and the blank would stay.
std::string drawn_name(std::set<std::string>& taken) {
    // Draws again until a name fits. A rejected name has used up its draws too, so a change to the
    // name lists moves everything drawn later. The lists must hold enough usable pairs, or the
    // loop does not end.
    for (;;) {
        std::string name = std::string(draw_one(kFirstNames)) + " " + draw_one(kLastNames);
        if (name.size() == 19 || name.size() > 20 || taken.count(name)) continue;
        taken.insert(name);
        return name;
    }
}

std::vector<std::vector<std::string>> draw_names() {
    std::set<std::string> taken;
    std::vector<std::vector<std::string>> names(kSampleTeams, std::vector<std::string>(kSampleRoster));
    // The fixed names go in first, so that no drawn name can repeat one of them; the places still
    // empty are then filled club by club.
    for (const FixedName& fixed : kFixedNames) {
        names[static_cast<std::size_t>(fixed.team)][static_cast<std::size_t>(fixed.place)] = fixed.name;
        taken.insert(fixed.name);
    }
    for (auto& club : names)
        for (auto& name : club)
            if (name.empty()) name = drawn_name(taken);
    return names;
}

// Takes the player's own position, the first of his place. The role counts only at 4 and 6, where
// a bench player draws 3..7 and a regular 4..8; positions 7 and 9 take the default.
int drawn_speed(int position, Role role) {
    switch (position) {
    case 2: return draw_between(1, 3);
    case 3: return draw_between(2, 5);
    case 4:
    case 6: return role == Role::bench ? draw_between(3, 7) : draw_between(4, 8);
    case 5: return draw_between(3, 6);
    case 8: return draw_between(5, 9);
    default: return draw_between(3, 7);
    }
}

// Bats 0 right, 1 left, 2 switch; first basemen and outfielders more often left.
int drawn_bats(int position) {
    const int roll = draw(100);
    const int left = position == 3 || position >= 7 ? 35 : 20;
    // One roll decides all three cases. At first base or in the outfield 0..34 is left, 35..44
    // switch and 45..99 right; elsewhere the bounds are 0..19, 20..29 and 30..99.
    return roll < left ? 1 : roll < left + 10 ? 2 : 0;
}

// Rates one position and leaves the others as they were, so it is called once for each position of
// a place. The rated field holds the position number itself.
void rate_position(PLAYER& p, int position) {
    DEFENSE& d = *p.defenses[position];
    d.rated() = static_cast<std::uint8_t>(position);
    if (position == 1) {
        d.range() = static_cast<std::uint8_t>(draw_between(2, 6));
        d.arm() = static_cast<std::int8_t>(draw_between(2, 6));
        d.dp_rating() = static_cast<std::uint8_t>(draw_between(1, 4));
    } else if (position == 2) {
        d.range() = static_cast<std::uint8_t>(draw_between(3, 8));
        d.arm() = static_cast<std::int8_t>(draw_between(-2, 4));
        d.dp_rating() = static_cast<std::uint8_t>(draw_between(0, 3));
    } else {
        const bool middle = position == 4 || position == 6 || position == 8;
        d.range() = static_cast<std::uint8_t>(middle ? draw_between(5, 9) : draw_between(3, 8));
        d.arm() = static_cast<std::int8_t>(draw_between(2, 9));
        // Outfielders get 0 here without a draw, so they use one draw fewer than infielders.
        d.dp_rating() = static_cast<std::uint8_t>(position <= 6 ? draw_between(2, 8) : 0);
    }
    d.error_rating() = static_cast<std::uint8_t>(draw_between(1, 9));
}

void common_facts(FACTS& f) {
    f.season() = static_cast<std::uint8_t>(kCardSeason);
    f.real_team() = static_cast<std::uint8_t>(draw(43));
    f.age() = static_cast<std::uint8_t>(draw_between(22, 36));
    f.injury_letter() = static_cast<std::uint8_t>('A' + draw(7));
    f.manager_rating() = static_cast<std::uint8_t>(draw_between(1, 9));
}

void make_position_player(PLAYER& p, const Place& place) {
    FACTS& f = *p.facts;
    common_facts(f);
    const int position = place.positions.front();
    const int speed = drawn_speed(position, place.role);
    const int bats = drawn_bats(position);
    const bool throws_right_only = position == 2 || position == 4 || position == 5 || position == 6;
    f.bats() = static_cast<std::uint8_t>(bats);
    // Catchers, second basemen, third basemen and shortstops always throw right. Elsewhere only a
    // left-handed batter can throw left, six times in ten; a switch hitter throws right. The
    // chance is drawn only when the first two tests pass, so the number of draws differs from
    // player to player.
    f.throws() = static_cast<std::uint8_t>(!throws_right_only && bats == 1 && draw_percent(60) ? 1 : 0);
    f.speed() = static_cast<std::uint8_t>(speed);
    // Both figures grow with speed. Speed 1 gives 2..7 here and 7..12 for steals; speed 9 gives
    // 18..23 and 15..20.
    f.goes() = static_cast<std::uint8_t>(std::min(2 * speed + draw(6), 30));
    f.steals() = static_cast<std::uint8_t>(std::min(6 + speed + draw(6), 21));
    f.sacrifice() = static_cast<std::uint8_t>(draw_between(1, 6));
    f.hit_and_run() = static_cast<std::uint8_t>(draw(3));
    for (int pos : place.positions) rate_position(p, pos);

    BatterTraits t;
    const bool regular = place.role == Role::regular;
    t.contact = regular ? draw_between(1, 4) : draw_between(0, 2);
    t.power = regular ? draw_between(0, 4) : draw_between(0, 2);
    t.eye = regular ? draw_between(0, 4) : draw_between(0, 3);
    // Strikeouts follow power, within one step and kept in 0..4. Power 0 yields -1, 0 or 1 and so
    // 0, 0 or 1; power 4 yields 3, 4 or 5 and so 3, 4 or 4.
    t.whiff = std::clamp(t.power - 1 + draw(3), 0, 4);
    t.speed = speed;
    t.bats = bats;
    // Only a player off the bench draws for this. The same flag goes to the card builder and to
    // the facts below, so that the " Sph" cell and the mark agree.
    t.pinch_single = !regular && draw_percent(50);
    build_batter_card(*p.card, t);
    if (!regular) f.pinch_hitter_mark() = 1;
    if (t.pinch_single) f.pinch_single() = 1;
}

// The special number is passed through to the pitching columns. The caller counts it across all
// clubs, so with 11 pitchers a club the second club's first pitcher gets 11.
void make_pitcher(PLAYER& p, Role role, int special) {
    FACTS& f = *p.facts;
    common_facts(f);
    const int throws = draw_percent(30) ? 1 : 0;
    f.throws() = static_cast<std::uint8_t>(throws);
    // Bats from the side he throws with 85 times in 100, otherwise as a switch hitter.
    f.bats() = static_cast<std::uint8_t>(draw_percent(85) ? throws : 2);
    f.hold() = static_cast<std::int8_t>(draw_between(-2, 5));
    f.speed() = static_cast<std::uint8_t>(draw_between(1, 4));
    f.goes() = static_cast<std::uint8_t>(draw(4));
    f.steals() = static_cast<std::uint8_t>(draw_between(4, 9));
    f.sacrifice() = static_cast<std::uint8_t>(draw_between(5, 9));
    // Endurance is set for starters only and relief for the others only; plan_season later works
    // out the season's workload from these figures.
    if (role == Role::starter) {
        f.rest() = 4;
        f.endurance() = static_cast<std::uint8_t>(draw_between(6, 9));
    } else {
        f.rest() = static_cast<std::uint8_t>(draw_between(1, 2));
        f.relief() = static_cast<std::uint8_t>(role == Role::closer ? 3 : draw_between(2, 5));
        if (role == Role::closer) f.save_relief() = 2;
    }
    rate_position(p, 1);

    build_pitcher_chart(*p.card);
    PitcherTraits t;
    t.quality = draw(5);
    t.second_strikeout = draw_percent(role == Role::starter ? 50 : 60);
    t.hit_batter = draw_percent(30);
    t.special = special;
    build_pitching_columns(*p.card, t);
}

struct SeasonPlan {
    BattingRole batting;
    PitchingRole pitching;
};

// Needs the player's facts filled in already, since a pitcher's workload comes from his endurance
// or relief. Each role takes its own number of draws. The draws inside a braced list run left to
// right, so reordering its entries would change the league.
SeasonPlan plan_season(Role role, int position, const FACTS& f) {
    SeasonPlan plan{{0, 0}, {0, 0, 0, 0}};
    switch (role) {
    case Role::regular:
        plan.batting = position == 2 ? BattingRole{400 + draw(101), 110 + draw(25)}
                                     : BattingRole{500 + draw(141), 135 + draw(28)};
        break;
    case Role::bench: plan.batting = {110 + draw(191), 50 + draw(61)}; break;
    case Role::starter: {
        const int starts = 28 + draw(7);
        // The product is taken before the whole-number division, to lose as little as possible.
        // With 30 starts and endurance 8 the third figure is 30 * 24 / 4 = 180. Games are the
        // starts plus 0..2, so never fewer than the starts.
        plan.pitching = {starts + draw(3), starts, starts * (16 + f.endurance()) / 4, 0};
        // Reads the games back from the pitching plan, which must therefore be set first.
        plan.batting = {2 * starts + draw(10), plan.pitching.games};
        break;
    }
    case Role::reliever:
    case Role::closer: {
        const bool closer = role == Role::closer;
        const int games = closer ? 55 + draw(15) : 38 + draw(30);
        // For a reliever with 40 games and relief 4 the third figure is 40 * 10 / 7 = 57. A
        // closer's relief is 3, so 60 games give him 60 * 9 / 7 = 77.
        plan.pitching = {games, 0, games * (6 + f.relief()) / 7, closer ? 22 + draw(15) : draw(4)};
        plan.batting = {1 + draw(6), games};
        break;
    }
    }
    return plan;
}

}  // namespace

SampleLeague::SampleLeague() = default;

SampleLeague::~SampleLeague() {
    // The league owns its players through the plain pointers in the index entries. No other owner
    // may free them, and no two entries may share one.
    for (SampleClub& club : clubs)
        for (IDXENTRY& entry : club.index) free_player(entry.player);
}

// Lists the players club by club in roster order. The pointers stay the league's own and are good
// only as long as it lives.
std::vector<const PLAYER*> SampleLeague::players() const {
    std::vector<const PLAYER*> all;
    for (const SampleClub& club : clubs)
        for (const IDXENTRY& entry : club.index) all.push_back(entry.player);
    return all;
}

void build_sample_league(SampleLeague& out) {
    // Starting the generator again makes the result independent of earlier draws. The league
    // passed in must not have been built before: roles are appended below and the player pointers
    // are overwritten.
    draw_start();

    LEAGUE& lg = out.league;
    copy_text(lg.short_name, sizeof lg.short_name, kSampleLeagueName);
    copy_text(lg.long_name, sizeof lg.long_name, "Sample League");
    lg.division_count = kSampleDivisions;
    lg.teams_per_division = kSampleTeamsPerDivision;
    lg.roster_size = kSampleRoster;
    lg.active_roster_size = kSampleRoster;
    for (int d = 0; d < kSampleDivisions; ++d) {
        copy_text(lg.division_names[d], sizeof lg.division_names[d], kDivisionNames[d]);
        // The club table runs division by division, so with three clubs each, division 1 and club
        // 2 pick entry 1 * 3 + 2 = 5.
        for (int t = 0; t < kSampleTeamsPerDivision; ++t)
            copy_text(lg.abbreviations[d][t], sizeof lg.abbreviations[d][t],
                      kClubs[d * kSampleTeamsPerDivision + t].abbr);
    }

    // All names are drawn before any rating, so changing how players are rated leaves the names
    // alone.
    const std::vector<std::vector<std::string>> names = draw_names();
    out.clubs.resize(kSampleTeams);
    int special = 0;
    for (int c = 0; c < kSampleTeams; ++c) {
        const ClubText& text = kClubs[c];
        SampleClub& club = out.clubs[static_cast<std::size_t>(c)];
        club.abbr = text.abbr;
        TEAM& tm = club.team;
        copy_text(tm.city, sizeof tm.city, text.city);
        copy_text(tm.manager, sizeof tm.manager, text.manager);
        copy_text(tm.manager_file, sizeof tm.manager_file, text.manager_file);
        copy_text(tm.nickname, sizeof tm.nickname, text.nickname);
        copy_text(tm.park, sizeof tm.park, text.park);
        copy_text(tm.lf_wall, sizeof tm.lf_wall, text.lf_wall);
        copy_text(tm.lf_bleachers, sizeof tm.lf_bleachers, text.lf_bleachers);
        copy_text(tm.cf_wall, sizeof tm.cf_wall, text.cf_wall);
        copy_text(tm.cf_bleachers, sizeof tm.cf_bleachers, text.cf_bleachers);
        copy_text(tm.rf_wall, sizeof tm.rf_wall, text.rf_wall);
        copy_text(tm.rf_bleachers, sizeof tm.rf_bleachers, text.rf_bleachers);
        club.flags = default_flags();
        if (text.turf) {
            club.flags.bytes[1] = 0;
            club.flags.bytes[2] = 1;
        }

        club.index.resize(kSampleRoster);
        for (int i = 0; i < kSampleRoster; ++i) {
            const Place& place = kPlaces[static_cast<std::size_t>(i)];
            PLAYER* p = alloc_player();
            // Ids are multiples of the record size and start at one whole record, which leaves 0
            // free to mean nobody. With 25 places, the first player of the second club gets 26
            // times the record size.
            p->id = static_cast<std::int32_t>(kPlayerRecordSize) * (c * kSampleRoster + i + 1);
            if (is_pitcher(place.role))
                make_pitcher(*p, place.role, special++);
            else
                make_position_player(*p, place);

            IDXENTRY& entry = club.index[static_cast<std::size_t>(i)];
            const std::string& name = names[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
            // The index name is padded with blanks and has no closing zero, unlike the team texts;
            // a name longer than the field is cut.
            std::memset(entry.name, ' ', sizeof entry.name);
            std::memcpy(entry.name, name.data(), std::min(name.size(), sizeof entry.name));
            entry.kind = p->facts->season();
            entry.id = p->id;
            entry.status = IDX_ACTIVE;
            // From here the entry holds the player, and the league's destructor frees him.
            entry.player = p;
            // Roles are kept in step with the index: the passes below use one subscript for both.
            club.roles.push_back(place.role);
        }
    }

    // The season lines: every batter against every pitcher of the league.
    std::vector<const PLAYER*> pitchers, batters;
    // The lines need a second pass, because each one is tallied against cards from all the clubs,
    // and those must be built first.
    for (const SampleClub& club : out.clubs)
        for (std::size_t i = 0; i < club.index.size(); ++i)
            (is_pitcher(club.roles[i]) ? pitchers : batters).push_back(club.index[i].player);
    for (SampleClub& club : out.clubs) {
        for (std::size_t i = 0; i < club.index.size(); ++i) {
            PLAYER& p = *club.index[i].player;
            // A switch hitter counts as not left here, whoever pitches; the pitching tally below
            // does the same.
            const bool left = p.facts->bats() == 1;
            Tally batting;
            // One plate appearance against each pitcher, those of his own club included; a pitcher
            // at bat meets his own card too.
            for (const PLAYER* pitcher : pitchers) batting.add(plate_appearance(*pitcher->card, *p.card, left));
            const SeasonPlan plan = plan_season(club.roles[i], kPlaces[i].positions.front(), *p.facts);
            fill_batting_line(p, batting, plan.batting);
            // Position players are done after the batting line. A pitcher gets a second line,
            // tallied against position players only and scaled by the same plan, so that his games
            // agree in both.
            if (!is_pitcher(club.roles[i])) continue;
            Tally pitching;
            for (const PLAYER* batter : batters)
                pitching.add(plate_appearance(*p.card, *batter->card, batter->facts->bats() == 1));
            fill_pitching_line(p, pitching, plan.pitching);
        }
    }
}

}  // namespace sample
