// The game statistics blocks of a player: batting (STATS), pitching
// (PSTATS) and fielding (FSTATS).  Each is the exact byte image of its
// statistics record, head included, so that a block is written out as it
// stands.  Counters wrap at their width.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/fieldref.h"

// Size of the record head that every block starts with; zero in memory
// until the record writer fills it.
inline constexpr std::size_t kStatHeadSize = 20;

// Batting, record letter 'B'.
struct STATS {
    std::uint8_t bytes[68];

    GX_FIELD(std::uint8_t, split, 20)  // 0 against right-handed pitchers, 1 left
    GX_FIELD(std::uint8_t, g, 21)
    GX_FIELD(std::uint16_t, ab, 22)
    GX_FIELD(std::uint8_t, r, 24)
    GX_FIELD(std::int16_t, h, 25)
    GX_FIELD(std::uint8_t, rbi, 27)
    GX_FIELD(std::uint8_t, doubles, 28)
    GX_FIELD(std::uint8_t, triples, 29)
    GX_FIELD(std::uint8_t, hr, 30)
    GX_FIELD(std::uint8_t, shr, 31)
    GX_FIELD(std::uint8_t, walks, 32)
    GX_FIELD(std::uint8_t, iw, 33)
    GX_FIELD(std::uint8_t, hb, 34)
    GX_FIELD(std::uint8_t, so, 35)
    GX_FIELD(std::uint8_t, dp, 36)
    GX_FIELD(std::uint8_t, sh, 37)
    GX_FIELD(std::uint8_t, sf, 38)
    GX_FIELD(std::uint8_t, sb, 39)
    GX_FIELD(std::uint8_t, cs, 40)
    GX_FIELD(std::uint8_t, phab, 41)
    GX_FIELD(std::uint8_t, ph, 42)
    GX_FIELD(std::uint8_t, phhr, 43)
    GX_FIELD(std::uint8_t, lob, 44)
    GX_FIELD(std::int16_t, abro, 45)
    GX_FIELD(std::int16_t, hro, 47)
    GX_FIELD(std::int16_t, absp, 49)
    GX_FIELD(std::int16_t, hsp, 51)
    GX_FIELD(std::uint8_t, slam, 53)
    GX_FIELD(std::uint8_t, sba2, 54)
    GX_FIELD(std::uint8_t, sb2, 55)
    GX_FIELD(std::uint8_t, sba3, 56)
    GX_FIELD(std::uint8_t, sb3, 57)
    GX_FIELD(std::uint8_t, sbah, 58)
    GX_FIELD(std::uint8_t, sbh, 59)
    GX_FIELD(std::uint8_t, saca, 60)
    GX_FIELD(std::uint8_t, b1b, 61)
    GX_FIELD(std::uint8_t, sqa, 62)
    GX_FIELD(std::uint8_t, sq, 63)
    GX_FIELD(std::uint8_t, abhr, 64)
    GX_FIELD(std::uint8_t, hhr, 65)
    GX_FIELD(std::uint8_t, abbl, 66)
    GX_FIELD(std::uint8_t, hbl, 67)
};
static_assert(sizeof(STATS) == 68);

// Pitching, record letter 'P'.
struct PSTATS {
    std::uint8_t bytes[70];

    GX_FIELD(std::uint8_t, split, 20)  // 0 against right-handed batters, 1 left
    GX_FIELD(std::uint8_t, g, 21)
    GX_FIELD(std::uint8_t, gs, 22)
    GX_FIELD(std::uint8_t, gr, 23)
    GX_FIELD(std::uint8_t, cg, 24)
    GX_FIELD(std::uint8_t, sho, 25)
    GX_FIELD(std::uint8_t, team_shutouts, 26)
    GX_FIELD(std::int16_t, outs, 27)
    GX_FIELD(std::int16_t, h, 29)
    GX_FIELD(std::uint8_t, r, 31)
    GX_FIELD(std::uint8_t, er, 32)
    GX_FIELD(std::uint8_t, doubles, 33)
    GX_FIELD(std::uint8_t, triples, 34)
    GX_FIELD(std::uint8_t, hr, 35)
    GX_FIELD(std::uint8_t, shr, 36)
    GX_FIELD(std::uint8_t, walks, 37)
    GX_FIELD(std::uint8_t, iw, 38)
    GX_FIELD(std::uint8_t, hb, 39)
    GX_FIELD(std::int16_t, so, 40)
    GX_FIELD(std::uint8_t, w, 42)
    GX_FIELD(std::uint8_t, l, 43)
    GX_FIELD(std::uint8_t, rw, 44)
    GX_FIELD(std::uint8_t, rl, 45)
    GX_FIELD(std::uint8_t, sv, 46)
    GX_FIELD(std::uint8_t, bs, 47)
    GX_FIELD(std::uint8_t, wp, 48)
    GX_FIELD(std::uint8_t, bk, 49)
    GX_FIELD(std::uint16_t, bf, 50)
    GX_FIELD(std::uint16_t, ab, 52)
    GX_FIELD(std::uint8_t, dp, 54)
    GX_FIELD(std::uint8_t, sh, 55)
    GX_FIELD(std::uint8_t, sf, 56)
    GX_FIELD(std::uint8_t, sba, 57)
    GX_FIELD(std::uint8_t, cs, 58)
    GX_FIELD(std::uint8_t, rs, 59)
    GX_FIELD(std::uint8_t, qs, 60)
    GX_FIELD(std::int16_t, abro, 61)
    GX_FIELD(std::int16_t, hro, 63)
    GX_FIELD(std::int16_t, absp, 65)
    GX_FIELD(std::int16_t, hsp, 67)
    GX_FIELD(std::uint8_t, slam, 69)
};
static_assert(sizeof(PSTATS) == 70);

// Fielding, record letter 'F': one block per position played, in a list
// newest first.  The list link lives beside the image; the image's last
// four bytes, where the link sits in the stored record, stay 0.
struct FSTATS {
    std::uint8_t bytes[44];
    FSTATS* next;  // the next (older) block

    GX_FIELD(std::uint8_t, pos, 20)
    GX_FIELD(std::int16_t, outs, 21)
    GX_FIELD(std::int16_t, po, 23)
    GX_FIELD(std::int16_t, a, 25)
    GX_FIELD(std::uint8_t, dp, 27)
    GX_FIELD(std::int16_t, team_dp, 28)  // booked on the catcher's block only
    GX_FIELD(std::uint8_t, e, 30)
    GX_FIELD(std::uint8_t, sba, 31)
    GX_FIELD(std::uint8_t, cs, 32)
    GX_FIELD(std::int16_t, rck, 33)
    GX_FIELD(std::int16_t, str, 35)
    GX_FIELD(std::uint8_t, pb, 37)
    GX_FIELD(std::uint8_t, pko, 38)
    GX_FIELD(std::uint8_t, cer, 39)
};
static_assert(sizeof(FSTATS::bytes) == 44);
