/*
 * Reads and writes the bodies of a team's lineup and tendency files and answers questions about
 * the lineup. Each body is a plain run of fields without names or markers, so reading and writing
 * must keep the same order and widths. Tendency bodies may stop early, in which case the rest is
 * filled with defaults. The lineup queries work on the player ids held in the depth chart and the
 * batting order.
 */
#include "game/manager/lineup.h"

#include "common/records/league.h"
#include "common/records/paths.h"
#include "common/records/teamindex.h"

const char* GXLineup::extension() const { return file_extensions[EXT_DEP]; }

std::unique_ptr<char[]> GXLineup::pickName(const TEAMPATHS& team) const { return pick_lineup_file(team); }

// The sequence of one-byte and 32-bit fields is the file layout. A change here needs the same
// change in writeBody, or the fields after it shift.
void GXLineup::readBody(ByteCursor& in) {
    for (DepthSlot& s : depthChart_) {
        s.spareFlag = in.get();
        in.fill32(s.spareId);
        in.fill32(s.spotStarter);
        s.spotStartPercent = in.get();
        s.battingPreference = in.get();
        s.pinchHitChance = in.get();
        in.fill32(s.pinchHitter);
        in.fill32(s.defensiveReplacement);
        for (std::int32_t& id : s.extraPlayers) in.fill32(id);
        s.starter.read(in);
    }
    for (std::int32_t& id : battingOrder_) in.fill32(id);
}

void GXLineup::writeBody(ByteWriter& out) const {
    for (const DepthSlot& s : depthChart_) {
        out.put(s.spareFlag);
        out.put32(s.spareId);
        out.put32(s.spotStarter);
        out.put(s.spotStartPercent);
        out.put(s.battingPreference);
        out.put(s.pinchHitChance);
        out.put32(s.pinchHitter);
        out.put32(s.defensiveReplacement);
        for (std::int32_t id : s.extraPlayers) out.put32(id);
        s.starter.write(out);
    }
    for (std::int32_t id : battingOrder_) out.put32(id);
}

// Finds the fielding position of the batter in place `i`. A pitcher's place or an empty one counts
// as position 1; a player found nowhere in the chart gives 11.
int GXLineup::battingPosition(int i) const {
    const std::int32_t id = battingPlayer(i);
    if (id == PlayerBase::kPitcherPlace || id == 0) return 1;
    // Spot starters with a percentage above 100 win over the regular starters. A man who is such a
    // spot starter at 4 and the starter at 7 is reported at 4; with exactly 100 percent he would
    // be reported at 7.
    for (int p = 1; p <= 10; ++p)
        if (depthSlot(p).spotStarter == id && depthSlot(p).spotStartPercent > 100) return p;
    for (int p = 1; p <= 10; ++p)
        if (depthSlot(p).starter.playerId() == id) return p;
    return 11;
}

// Gives the first place holding the id, or kBattingPlaces when it is absent, so callers must test
// the result before using it as an index.
int GXLineup::battingIndexOf(std::int32_t id) const {
    for (int i = 0; i < kBattingPlaces; ++i)
        if (battingPlayer(i) == id) return i;
    return kBattingPlaces;
}

bool GXLineup::pitcherBats() const { return battingIndexOf(PlayerBase::kPitcherPlace) < kBattingPlaces; }

// Gives 1 when the starter is not in the index or is not active, else 0.
int GXLineup::starterUnusable(const LEAGUE& league, IDXENTRY* index, int position) const {
    const IDXENTRY* entry = find_index_entry(league, index, depthSlot(position).starter.playerId());
    return !entry || !is_active(*entry) ? 1 : 0;
}

const char* GXTendency::extension() const { return file_extensions[EXT_TND]; }

std::unique_ptr<char[]> GXTendency::pickName(const TEAMPATHS& team) const { return pick_tendency_file(team); }

namespace {

// Keeps the bit pattern and reads it as signed, so a byte of 0xFF becomes -1.
void get(ByteCursor& in, std::int8_t& b) { b = static_cast<std::int8_t>(in.get()); }

}  // namespace

// Accepts three lengths: ending after pinchRunInningA, ending after spare4, or complete. The order
// of the pointers in these lists is the order of the bytes in the file.
void GXTendency::readBody(ByteCursor& in) {
    readHeader(in);
    for (std::int8_t* b : {&closeSlowestNormal, &closeFastestNormal, &slowestNormal, &fastestNormal, &closeMargin,
                           &hitRunChance, &hitRunChanceGood, &hitRunChanceExcellent, &sacrificeMinBunt,
                           &sacrificeChance, &squeezeMinBunt, &squeezeChance, &spare1})
        get(in, *b);
    for (GXSuccess* t : std::initializer_list<GXSuccess*>{&throwOnGrounder, &throwOnHit, &advanceOnGrounder,
                                                          &advanceOnHit, &stealing})
        t->read(in);
    for (std::int8_t* b : {&pitcherSacrificeMinBunt, &pitcherSacrificeChance, &pitcherSqueezeMinBunt,
                           &pitcherSqueezeChance, &pinchHitPitcherInning, &intentionalWalks, &spare2,
                           &defensiveSubInning, &closerRule})
        get(in, *b);
    get(in, pinchRunInningA);
    // The data ends at its shortest form, so the pinch-running and infield settings get defaults.
    // Some follow the team's own values: a closeMargin of 3 also gives an infieldInBehindBy of 3.
    if (in.atEnd()) {
        pinchRunInningA = 8;
        pinchRunChance = {50, 75, 90};
        pinchRunSpeedEdge = 4;
        pinchRunDeficit = 1;
        spare3 = closeMargin;
        infieldInInning = 7;
        infieldInAheadBy = 2;
        infieldInBehindBy = closeMargin;
        infieldInTrailingBy = 0;
        infieldInRunnerOnFirst = {1, 0};
        return;
    }
    for (std::int8_t* b : {&pinchRunInningB, &pinchRunChance[0], &pinchRunChance[1], &pinchRunChance[2],
                           &pinchRunSpeedEdge, &pinchRunDeficit, &spare3, &spare4})
        get(in, *b);
    // The pinch-running settings were read from the data and stay. The infield ones get defaults,
    // and infieldInBehindBy is a fixed 2 here instead of the closeMargin used for the shortest
    // form.
    if (in.atEnd()) {
        spare4 = 1;
        infieldInInning = 7;
        infieldInAheadBy = 2;
        infieldInBehindBy = 2;
        infieldInTrailingBy = 0;
        infieldInRunnerOnFirst = {1, 0};
        return;
    }
    for (std::int8_t* b : {&infieldInInning, &infieldInAheadBy, &infieldInBehindBy, &infieldInTrailingBy,
                           &infieldInRunnerOnFirst[0], &infieldInRunnerOnFirst[1]})
        get(in, *b);
}

// Writes the complete form whatever length was read, so a short file gains its defaults as stored
// values once it is saved.
void GXTendency::writeBody(ByteWriter& out) const {
    writeHeader(out);
    auto put = [&out](std::int8_t b) { out.put(static_cast<std::uint8_t>(b)); };
    for (std::int8_t b : {closeSlowestNormal, closeFastestNormal, slowestNormal, fastestNormal, closeMargin,
                          hitRunChance, hitRunChanceGood, hitRunChanceExcellent, sacrificeMinBunt, sacrificeChance,
                          squeezeMinBunt, squeezeChance, spare1})
        put(b);
    // The five tables sit between the two runs of single bytes, as in readBody.
    for (const GXSuccess* t : std::initializer_list<const GXSuccess*>{&throwOnGrounder, &throwOnHit,
                                                                      &advanceOnGrounder, &advanceOnHit, &stealing})
        t->write(out);
    for (std::int8_t b : {pitcherSacrificeMinBunt, pitcherSacrificeChance, pitcherSqueezeMinBunt, pitcherSqueezeChance,
                          pinchHitPitcherInning, intentionalWalks, spare2, defensiveSubInning, closerRule,
                          pinchRunInningA, pinchRunInningB, pinchRunChance[0], pinchRunChance[1], pinchRunChance[2],
                          pinchRunSpeedEdge, pinchRunDeficit, spare3, spare4, infieldInInning, infieldInAheadBy,
                          infieldInBehindBy, infieldInTrailingBy, infieldInRunnerOnFirst[0],
                          infieldInRunnerOnFirst[1]})
        put(b);
}
