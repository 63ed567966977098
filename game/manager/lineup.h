// A computer manager's lineup (a depth chart of eleven positions and a
// batting order of nine) and its tendency set (strategy numbers and five
// success tables), with their file bodies.
#pragma once

#include <array>
#include <cstdint>

#include "game/manager/strategy.h"

// One position of a depth chart.  A new slot is all zero.
struct DepthSlot {
    PlayerBase starter;
    std::uint8_t spareFlag = 0;
    std::int32_t spareId = 0;
    std::int32_t spotStarter = 0;
    std::uint8_t spotStartPercent = 0;  // 101: starts for certain
    std::uint8_t battingPreference = 0;
    std::uint8_t pinchHitChance = 0;
    std::int32_t pinchHitter = 0;
    std::int32_t defensiveReplacement = 0;
    std::array<std::int32_t, 5> extraPlayers{};

    void setSpotStarter(std::int32_t id) { spotStarter = id; }
    void setSpotStartPercent(std::uint8_t percent) { spotStartPercent = percent; }
};

inline constexpr int kDepthSlots = 11;   // positions 0..10; 0 stored, never used
inline constexpr int kBattingPlaces = 9;
inline constexpr std::size_t kLineupBodySize = 520;

class GXLineup : public StrategyComponent {
public:
    const char* extension() const override;
    // Eleven slots (starter last in each), then the batting order.  A
    // body cut short: starters after the end 0, bytes 255, other 32-bit
    // fields as they were.
    void readBody(ByteCursor& in) override;
    void writeBody(ByteWriter& out) const override;

    std::int32_t battingPlayer(int i) const { return battingOrder_[static_cast<std::size_t>(i)]; }
    void setBattingPlayer(int i, std::int32_t id) { battingOrder_[static_cast<std::size_t>(i)] = id; }
    DepthSlot& depthSlot(int position) { return depthChart_[static_cast<std::size_t>(position)]; }
    const DepthSlot& depthSlot(int position) const { return depthChart_[static_cast<std::size_t>(position)]; }

    // The position of the batter at place i (0..8): 1 for -1 or 0, a
    // certain spot starter's position, a starter's, else 11.
    int battingPosition(int i) const;
    // The first place 0..8 holding the id; 9 when none does.
    int battingIndexOf(std::int32_t id) const;
    // True when the order holds the pitcher's place (no designated hitter).
    bool pitcherBats() const;

    // 1 when the position's starter is not found in the index or not active.
    int starterUnusable(const LEAGUE& league, IDXENTRY* index, int position) const;

protected:
    std::unique_ptr<char[]> pickName(const TEAMPATHS& team) const override;

private:
    std::array<DepthSlot, kDepthSlots> depthChart_{};
    std::array<std::int32_t, kBattingPlaces> battingOrder_{};
};

// One success table: three rows (the base the runner goes to: second,
// third, home) of three columns (outs 0..2), percentages.
class GXSuccess {
public:
    virtual ~GXSuccess() = default;
    virtual int adjust(int value) const { return value; }
    virtual const char* title() const = 0;
    std::uint8_t at(int row, int outs) const { return table[static_cast<std::size_t>(row * 3 + outs)]; }
    void read(ByteCursor& in) { in.fill(table.data(), table.size()); }
    void write(ByteWriter& out) const { out.block(table.data(), table.size()); }

    std::array<std::uint8_t, 9> table{};
};

class GXStSuccess : public GXSuccess {
public:
    const char* title() const override { return "Stealing"; }
};
class GXOSuccess : public GXSuccess {
public:
    int adjust(int value) const override { return 100 - value; }
    const char* title() const override { return "Advance on a Base Hit"; }
};
class GXOGrounder : public GXOSuccess {
public:
    const char* title() const override { return "Advancing on a Ground Ball"; }
};
class GXDSuccess : public GXSuccess {};
class GXDHit : public GXDSuccess {
public:
    const char* title() const override { return "Throwing on a Base Hit"; }
};
class GXDGrounder : public GXDSuccess {
public:
    const char* title() const override { return "Throwing on a Ground Ball"; }
};

inline constexpr std::size_t kTendencyBodySize = 210;

// The strategy numbers.  Every byte is signed; the defaults are a new
// set's.
class GXTendency : public StrategyComponent {
public:
    const char* extension() const override;
    // The name header, then the bytes of the first form; a body that ends
    // after the first or the second form gets the later bytes' defaults.
    void readBody(ByteCursor& in) override;
    // Always the current (third) form.
    void writeBody(ByteWriter& out) const override;

    void setCloserStarterValue(std::int8_t bits) { closerRule = static_cast<std::int8_t>((closerRule & ~7) | (bits & 7)); }
    void clearNoCloserForReliever() { closerRule = static_cast<std::int8_t>(closerRule & ~8); }

    std::int8_t closeSlowestNormal = 4;
    std::int8_t closeFastestNormal = 7;
    std::int8_t slowestNormal = 4;
    std::int8_t fastestNormal = 10;
    std::int8_t closeMargin = 4;
    std::int8_t hitRunChance = 1;
    std::int8_t hitRunChanceGood = 25;
    std::int8_t hitRunChanceExcellent = 25;
    std::int8_t sacrificeMinBunt = 5;
    std::int8_t squeezeMinBunt = 8;
    std::int8_t sacrificeChance = 35;
    std::int8_t squeezeChance = 10;
    std::int8_t spare1 = 6;
    std::int8_t pitcherSacrificeMinBunt = 5;
    std::int8_t pitcherSqueezeMinBunt = 6;
    std::int8_t pitcherSacrificeChance = 80;
    std::int8_t pitcherSqueezeChance = 10;
    std::int8_t pinchHitPitcherInning = 2;
    std::int8_t intentionalWalks = 1;
    std::int8_t spare2 = 0;
    std::int8_t defensiveSubInning = 8;
    std::int8_t closerRule = 5;
    std::int8_t pinchRunInningA = 8;
    std::int8_t pinchRunInningB = 7;
    std::array<std::int8_t, 3> pinchRunChance{50, 75, 90};
    std::int8_t pinchRunSpeedEdge = 4;
    std::int8_t pinchRunDeficit = 1;
    std::int8_t spare3 = 4;  // a new set's close margin
    std::int8_t spare4 = 1;
    std::int8_t infieldInInning = 7;
    std::int8_t infieldInAheadBy = 2;
    std::int8_t infieldInBehindBy = 2;
    std::int8_t infieldInTrailingBy = 0;
    std::array<std::int8_t, 2> infieldInRunnerOnFirst{1, 0};

    GXDGrounder throwOnGrounder;
    GXDHit throwOnHit;
    GXOGrounder advanceOnGrounder;
    GXOSuccess advanceOnHit;
    GXStSuccess stealing;

protected:
    std::unique_ptr<char[]> pickName(const TEAMPATHS& team) const override;
};
