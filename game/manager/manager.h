// One computer manager of one team and its manager file (.MGR): five
// lineups with the names and weights the game picks one by, a rotation, a
// tendency set, forty per-player entries, the pinch lists, the
// disabled-list switch and the save password.  Older files keep the
// lineups, rotation and tendencies in files of their own, named by the
// component infos.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/manager/lineup.h"
#include "game/manager/rotation.h"
#include "game/manager/strategy.h"

struct LINEUP;

inline constexpr std::size_t kManagerFileSize = 5886;
inline constexpr std::size_t kOlderManagerFileSize = 1812;
inline constexpr int kManagerEntries = 40;
inline constexpr int kManagerLineups = 5;

// A manager's settings for one player.
struct ManagerEntry {
    PlayerBase player;  // not stored: the index entry at the same place
    std::uint8_t ownSettings = 0;
    std::array<std::uint8_t, 3> sacrificeByOuts{};
    std::array<std::uint8_t, 3> squeezeByOuts{};
    std::array<std::uint8_t, 3> hitRunByOuts{};
    std::uint8_t pinchFlags = 1;  // 1 may pinch hit; 2 no pinch runner for him
    std::int16_t carriedWord1 = 0;
    std::int16_t carriedWord2 = 0;
    std::array<std::uint8_t, 3> carriedBytes{};
    std::uint8_t minDisabledDays = 15;
    std::array<PlayerBase, 5> replacements{};

    // The first byte past the end gives the defaults and nothing more is
    // read.
    void readFirstPart(ByteCursor& in);
    void writeFirstPart(ByteWriter& out) const;
    void readSecondPart(ByteCursor& in);
    void writeSecondPart(ByteWriter& out) const;
    void setDefaults();
};

// The name of one component as the manager file holds it, and its path in
// the team's directory.
class GXInfo {
public:
    virtual ~GXInfo() = default;
    virtual const char* extension() const = 0;
    // Empties name and path; a text that passes the name check (cut at
    // its first '.') gets the path {team dir}\{name}{ext}; name takes the
    // text's first 13 characters either way.
    void setName(std::string_view text);
    const char* name() const { return name_.data(); }
    const std::string& path() const { return path_; }
    std::string shownName() const;
    void setTeam(const TEAMPATHS* team) { team_ = team; }
    virtual void read(ByteCursor& in);
    virtual void write(ByteWriter& out) const;

private:
    std::array<char, 13> name_{};
    std::string path_;
    const TEAMPATHS* team_ = nullptr;
};

class GXLineupInfo : public GXInfo {
public:
    const char* extension() const override;
    void read(ByteCursor& in) override;
    void write(ByteWriter& out) const override;
    std::uint8_t hand() const { return hand_; }  // 0 vs right, 1 vs left, 2 either
    std::uint8_t percentage() const { return percentage_; }
    void setHand(std::uint8_t hand) { hand_ = hand; }
    void setPercentage(std::uint8_t percentage) { percentage_ = percentage; }

private:
    std::uint8_t hand_ = 2;
    std::uint8_t percentage_ = 0;
};

class GXRotationInfo : public GXInfo {
public:
    const char* extension() const override;
};

class GXTendencyInfo : public GXInfo {
public:
    const char* extension() const override;
};

class GXManager : public StrategyBase {
public:
    // Reads the manager file {team dir}\{name}.MGR.  A name that fails the
    // name check has no file: the defaults, mode 0.  Entry i's player is
    // index entry i's for the league's roster size; the rest keep id 0.
    GXManager(const TEAMPATHS& team, std::string_view managerName, const LEAGUE* league, IDXENTRY* teamIndex);

    const char* extension() const override;
    bool isQuiet() const override;

    // Returns the component mode.
    int readFile(std::string_view path);
    // Silent unless `askPassword`; a failure shows the failure alert and
    // leaves the old file as it was.  True when written.
    bool writeFile(bool askPassword);
    void readOldLayout(std::string_view path);
    // The save rule of a discarded manager: with the screen on, not
    // quiet and saving allowed, only a modified manager is offered for
    // saving; otherwise it is saved silently unless saving is off.
    void saveOnDiscard();
    // The bytes writeFile writes (password field blanks unless kept).
    std::string fileBytes(bool keepPassword) const;

    void selectGameLineup(int i);
    GXLineup* currentLineup() const { return gameLineup_; }
    int gameLineupIndex() const { return gameLineupIndex_; }
    GXLineup& lineup(int i) { return *lineups_[static_cast<std::size_t>(i)]; }
    GXLineupInfo& lineupInfo(int i) { return lineupInfos_[static_cast<std::size_t>(i)]; }
    GXRotationInfo& rotationInfo() { return rotationInfo_; }
    GXTendencyInfo& tendencyInfo() { return tendencyInfo_; }
    GXRotation& rotation() { return *rotation_; }
    GXTendency& tendency() { return *tendencies_; }
    const LEAGUE* league() const { return league_; }
    IDXENTRY* teamIndex() const { return teamIndex_; }
    void setTeamIndex(IDXENTRY* index) { teamIndex_ = index; }
    int level() const { return managerLevel_; }
    void setLevel(int level) { managerLevel_ = static_cast<std::int16_t>(level); }
    const std::string& teamAbbreviation() const;
    void setBattingOrder(LINEUP* ring) { battingOrder_ = ring; }
    LINEUP* battingOrder() const { return battingOrder_; }
    void setNoSave() { noSave_ = 1; }
    bool noSave() const { return noSave_ != 0; }
    bool modified() const { return modified_ != 0; }

    void fillEntryPlayers();
    ManagerEntry& entryAt(int i) { return entries_[static_cast<std::size_t>(i)]; }
    // The entry of the player; entry 0 when none is his.
    ManagerEntry& findPlayerEntry(std::int32_t id);

    FlaggedPlayerList pinchListVsLeft;
    FlaggedPlayerList pinchListVsRight;
    std::array<PlayerBase, 10> pinchRunnerList{};
    std::uint8_t disabledListSwitch = 0;
    std::uint8_t spareByte = 0;
    // As read; never shown.  Written back only by a save that asks.
    const std::array<char, 9>& password() const { return password_; }

private:
    void setDefaults();
    void readParts(ByteCursor& in);
    void resetComponents();
    void showWriteFailure() const;

    std::array<GXLineupInfo, kManagerLineups> lineupInfos_{};
    GXRotationInfo rotationInfo_;
    GXTendencyInfo tendencyInfo_;
    std::array<std::unique_ptr<GXLineup>, kManagerLineups> lineups_;
    std::unique_ptr<GXRotation> rotation_;
    std::unique_ptr<GXTendency> tendencies_;
    std::array<ManagerEntry, kManagerEntries> entries_{};
    GXLineup* gameLineup_ = nullptr;
    std::int16_t gameLineupIndex_ = 0;
    const LEAGUE* league_;
    IDXENTRY* teamIndex_;
    LINEUP* battingOrder_ = nullptr;
    std::int16_t managerLevel_ = 0;
    const TEAMPATHS* team_;
    std::array<char, 9> password_{};
    std::int16_t modified_ = 0;
    std::int16_t noSave_ = 0;
    std::int16_t spareWord_ = 0;
};

// The failure alert's lines.
extern const char* const manager_write_failure[9];
