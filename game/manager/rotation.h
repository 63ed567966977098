// The computer manager's pitching plan: a rotation of 162 starting slots,
// ten spot starters and seven bullpen role lists, with its file body and
// the walk of the rotation from game to game.
#pragma once

#include <array>
#include <cstdint>

#include "game/manager/strategy.h"

class GXfield;

// A player reference with one byte more, five in the file. PlayerBase has no virtual methods, so
// read and write called through a PlayerBase reference move the id alone.
class GXPitcher : public PlayerBase {
public:
    GXPitcher() = default;
    explicit GXPitcher(std::uint8_t value) : value_(value) {}
    virtual ~GXPitcher() = default;
    virtual int kind() const { return 1; }
    virtual const char* className() const { return "GXPitcher"; }
    // Runs the caller's field, then takes its number as the value (held
    // to 0..255).
    virtual void edit(int row, GXfield& field);
    virtual void read(ByteCursor& in);
    virtual void write(ByteWriter& out) const;

    std::uint8_t value() const { return value_; }
    void setValue(std::uint8_t value) { value_ = value; }

private:
    std::uint8_t value_ = 4;
};

// Differs from its base in the starting value alone; kind stays 1 and the record keeps its five
// bytes.
class GXReliever : public GXPitcher {
public:
    GXReliever() : GXPitcher(50) {}
};

// Holds two separate numbers, the inherited value and the chance in spotPercent_. The record is
// six bytes, the chance last.
class GXSpotStarter : public GXPitcher {
public:
    int kind() const override { return 2; }
    const char* className() const override { return "GXSpotStarter"; }
    // Also edits the chance in a field of its own at column 60 of the row.
    void edit(int row, GXfield& field) override;
    void read(ByteCursor& in) override;
    void write(ByteWriter& out) const override;

    std::uint8_t spotPercent() const { return spotPercent_; }
    void setSpotPercent(std::uint8_t percent) { spotPercent_ = percent; }

private:
    std::uint8_t spotPercent_ = 0;
};

inline constexpr int kRotationSlots = 162;
inline constexpr int kSpotStarters = 10;
inline constexpr int kListSize = 10;

// Two arrays with separate index ranges: the plain methods take 0 to 161, those for spot starters
// 0 to 9. No index is checked here, so the caller must keep it in range.
class GXStarterArray {
public:
    std::int32_t player(int i) const { return slots_[idx(i)].playerId(); }
    std::string playerName(int i) const { return slots_[idx(i)].lookupName(); }
    std::uint8_t value(int i) const { return slots_[idx(i)].value(); }
    void setPlayer(int i, std::int32_t id) { slots_[idx(i)].setPlayerId(id); }
    void setValue(int i, std::uint8_t v) { slots_[idx(i)].setValue(v); }
    int isListed(int i) const { return slots_[idx(i)].isListed(); }
    void editElement(int i, int row, GXfield& field) { slots_[idx(i)].edit(row, field); }
    const char* title() const { return "Starters"; }
    int kindCode() const { return 1; }
    // Not the number of slots; a loop over the rotation needs starterCount, which gives 162.
    int capacity() const { return 10; }
    void readElement(int i, ByteCursor& in) { slots_[idx(i)].read(in); }
    void writeElement(int i, ByteWriter& out) const { slots_[idx(i)].write(out); }
    void readSpotStarter(int i, ByteCursor& in) { spots_[idx(i)].read(in); }
    void writeSpotStarter(int i, ByteWriter& out) const { spots_[idx(i)].write(out); }
    int starterCount() const { return kRotationSlots; }
    std::int32_t spotPlayer(int i) const { return spots_[idx(i)].playerId(); }
    std::string spotPlayerName(int i) const { return spots_[idx(i)].lookupName(); }
    // Returns the chance and not value(), which is reached through spot(i); setSpotValue likewise
    // sets the chance.
    std::uint8_t spotValue(int i) const { return spots_[idx(i)].spotPercent(); }
    void setSpotPlayer(int i, std::int32_t id) { spots_[idx(i)].setPlayerId(id); }
    void setSpotValue(int i, std::uint8_t percent) { spots_[idx(i)].setSpotPercent(percent); }
    int spotIsListed(int i) const { return spots_[idx(i)].isListed(); }
    GXSpotStarter& spot(int i) { return spots_[idx(i)]; }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    std::array<GXPitcher, kRotationSlots> slots_{};
    std::array<GXSpotStarter, kSpotStarters> spots_{};
};

// The six rule bytes of a role list.
struct ReliefRule {
    // The braces in the role lists below fill these by position, and the file keeps the same
    // order. With {9, 3, -100, 8, 1, -100} firstInning is 9, marginA 3 and secondInning 8.
    std::int8_t firstInning;
    std::int8_t marginA;
    std::int8_t marginB;
    std::int8_t secondInning;
    std::int8_t marginC;
    std::int8_t marginD;
};

// Ten relievers and one rule. Only these go through the file; the title and kind code stay as the
// constructor set them, whatever is loaded.
class GXRelieverArray {
public:
    GXRelieverArray(const char* title, int kind, ReliefRule rule) : title_(title), kind_(kind), rule_(rule) {}
    GXRelieverArray() : GXRelieverArray("Relievers", 2, {0, 0, 0, 0, 0, 0}) {}
    virtual ~GXRelieverArray() = default;

    std::int32_t player(int i) const { return list_[idx(i)].playerId(); }
    std::string playerName(int i) const { return list_[idx(i)].lookupName(); }
    std::uint8_t value(int i) const { return list_[idx(i)].value(); }
    void setPlayer(int i, std::int32_t id) { list_[idx(i)].setPlayerId(id); }
    void setValue(int i, std::uint8_t v) { list_[idx(i)].setValue(v); }
    int isListed(int i) const { return list_[idx(i)].isListed(); }
    // Copies id and value, all that a reliever holds. To close a gap, work from the lower places
    // upward, or an entry is overwritten before it has moved.
    void copyElement(int to, int from) {
        setPlayer(to, player(from));
        setValue(to, value(from));
    }
    void editElement(int i, int row, GXfield& field) { list_[idx(i)].edit(row, field); }
    const char* title() const { return title_; }
    int kindCode() const { return kind_; }
    int capacity() const { return kListSize; }
    const ReliefRule& rule() const { return rule_; }
    ReliefRule& rule() { return rule_; }
    // Each reliever, then the six rule bytes; a rule byte past the end
    // keeps its value.
    void readList(ByteCursor& in);
    void writeList(ByteWriter& out) const;

private:
    // The cast would turn a -1 from pick_reliever into a huge index, so test for it before asking
    // for a player.
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    // Kept as a pointer, so the text must outlive the list; the role lists pass string literals,
    // which last as long as the program.
    const char* title_;
    int kind_;
    ReliefRule rule_;
    std::array<GXReliever, kListSize> list_{};
};

// This and the role lists after it add no fields, so each takes 56 bytes in the file: ten
// relievers of 5 and six rule bytes. The rule given here is a default that a loaded file replaces.
struct GXExtras : GXRelieverArray {
    GXExtras() : GXRelieverArray("Extra Inning Men", 10, {10, -99, -99, 99, -99, -99}) {}
};
struct GXClosers : GXRelieverArray {
    GXClosers() : GXRelieverArray("Closers", 11, {9, 3, -100, 8, 1, -100}) {}
};
struct GXSetup : GXRelieverArray {
    GXSetup() : GXRelieverArray("Setup Men", 12, {7, 3, 2, 99, -99, -99}) {}
};
struct GXMiddleMan : GXRelieverArray {
    GXMiddleMan() : GXRelieverArray("Middle Men", 13, {6, -99, -100, 99, -99, -99}) {}
};
struct GXLongMan : GXRelieverArray {
    GXLongMan() : GXRelieverArray("Long Men", 14, {1, -99, -100, 5, -99, 4}) {}
};
struct GXMopup : GXRelieverArray {
    GXMopup() : GXRelieverArray("Mopup Men", 15, {0, -99, -99, 99, -99, -99}) {}
};
struct GXLeftSpec : GXRelieverArray {
    GXLeftSpec() : GXRelieverArray("Left-handed Specialist", 16, {6, 2, 2, 99, -99, -99}) {}
};

// What writeBody puts out: 162 slots of 5 bytes make 810, ten spot starters of 6 make 60, seven
// lists of 56 make 392, and the next starter's slot takes 2. A byte added to any record changes
// this total.
inline constexpr std::size_t kRotationBodySize = 1264;

class GXRotation : public StrategyComponent {
public:
    const char* extension() const override;
    void readBody(ByteCursor& in) override;
    void writeBody(ByteWriter& out) const override;

    // The slot reached by walking `count` filled slots on from the next
    // starter's; a walk that wraps stops at slot 0 when it holds a
    // pitcher.  With no filled slot at all: the next starter's slot.
    int advanceStarter(int count) const;
    // Moves the next starter on by one filled slot and returns it.
    int nextStarter();

    // Checks the range itself, unlike starters().player(i), since the stored next starter may lie
    // outside the slots; 0 means no pitcher.
    std::int32_t starterAt(int i) const { return i >= 0 && i < kRotationSlots ? starters_.player(i) : 0; }
    int nextStarterIndex() const { return nextStarter_; }
    void setNextStarterIndex(int i) { nextStarter_ = static_cast<std::int16_t>(i); }

    GXStarterArray& starters() { return starters_; }
    const GXStarterArray& starters() const { return starters_; }
    GXLongMan longMen;
    GXMiddleMan middleMen;
    GXSetup setupMen;
    GXClosers closers;
    GXExtras extras;
    GXMopup mopupMen;
    GXLeftSpec leftSpecialists;

    bool leftSpecialistUsed() const { return leftSpecialistUsed_ != 0; }
    void markLeftSpecialistUsed() { leftSpecialistUsed_ = 1; }
    void clearLeftSpecialistUsed() { leftSpecialistUsed_ = 0; }

protected:
    std::unique_ptr<char[]> pickName(const TEAMPATHS& team) const override;

private:
    GXStarterArray starters_;
    // Not part of the file body, so loading a rotation leaves the mark as it stands.
    std::int16_t leftSpecialistUsed_ = 0;
    // fill16 takes a reference to this exact type, so a wider one would not compile in readBody.
    std::int16_t nextStarter_ = 0;
};
