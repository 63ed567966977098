// The shared pieces of the computer manager's strategy files: the byte
// cursor and writer the readers and writers use, the base of every
// file-backed component, the player reference and the flagged player list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct IDXENTRY;
struct LEAGUE;
struct PLAYER;
struct TEAMPATHS;

// A file's bytes read as a buffered stream reads them: the end is set only
// by a read that runs past it.  A byte read there gives 255; a block read
// fills what it can and leaves the rest of its target as it was.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t get();
    void fill(void* target, std::size_t count);
    // Little-endian fields filled as blocks (bytes past the end keep theirs).
    void fill16(std::int16_t& value);
    void fill32(std::int32_t& value);
    bool atEnd() const { return end_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool end_ = false;
};

// The bytes of a file as they are built, field by field, little-endian.
class ByteWriter {
public:
    void put(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void put16(std::int16_t v);
    void put32(std::int32_t v);
    void block(const void* data, std::size_t count);
    const std::string& bytes() const { return out_; }
    std::size_t size() const { return out_.size(); }

private:
    std::string out_;
};

// The component mode shared by every component of the program.
inline constexpr std::uint8_t kModeDefaults = 0;  // the manager file was not found
inline constexpr std::uint8_t kModeLoaded = 1;    // the manager was read from its file
inline constexpr std::uint8_t kModeQuiet = 2;     // saves without dialog or questions
// Mode 0 and an empty shown name: at program start and for each new game.
void reset_component_mode();

inline constexpr std::size_t kFileNameSize = 128;

// The base of every file-backed component: its full DOS path, the rename
// dialog before a write, the name header, and the two shown forms of its
// name.
class StrategyBase {
public:
    StrategyBase();
    virtual ~StrategyBase() = default;
    StrategyBase(const StrategyBase&) = delete;
    StrategyBase& operator=(const StrategyBase&) = delete;

    virtual const char* extension() const = 0;

    // The path to write, or none.  Quiet: the stored name.  Otherwise the
    // rename dialog; Esc, an empty shown name or one beginning with a
    // blank, a typed name that fails the name check, and a stored
    // directory a quiet save would refuse give none.  A chosen name
    // becomes the stored name.
    std::optional<std::string> openForWrite();
    // The stored file's bytes (at most `limit`), or none.
    std::optional<std::string> openForRead(std::size_t limit) const;
    void writeHeader(ByteWriter& out) const;
    void readHeader(ByteCursor& in);

    static void setMode(std::uint8_t mode);
    static std::uint8_t getMode();
    virtual bool isQuiet() const;

    // After the last backslash; empty when there is no name.
    std::string baseName() const;
    // The base name up to its first '.', in the one buffer every
    // component shares (each call overwrites it).
    const char* displayName() const;

    const char* fileName() const { return fileName_.data(); }
    // The first 127 characters of the path; the rest of the field zero.
    void setFileName(std::string_view path);
    // The directory of the stored name with its last backslash.
    std::string directory() const;

protected:
    std::array<char, kFileNameSize> fileName_{};
};

// A component with a body of its own (lineup, rotation, tendencies).
class StrategyComponent : public StrategyBase {
public:
    virtual void readBody(ByteCursor& in) = 0;
    virtual void writeBody(ByteWriter& out) const = 0;
    // Through the rename dialog; nothing written without a path.  True
    // when written.
    bool save();
    // Reads the body from the file (a file that does not open leaves the
    // component as it was), then takes the path as its name.
    void loadFrom(std::string_view path);
    // Asks the component's picker for a name in the team's directory and
    // loads it (from the directory of the stored name, or of the team
    // when there is none).
    void loadPicked(const TEAMPATHS& team);

protected:
    virtual std::unique_ptr<char[]> pickName(const TEAMPATHS& team) const = 0;
};

// Program-wide look-up context of the player references: the league and
// index entries of the manager being consulted; null falls back to the
// home side's.  Returns what it replaced.
struct LookupContext {
    const LEAGUE* league = nullptr;
    IDXENTRY* index = nullptr;
};
LookupContext set_lookup_context(LookupContext context);
LookupContext lookup_context();

// A player reference: the id of the player's record, 0 none, -1 the
// pitcher's place in a batting order.
class PlayerBase {
public:
    static constexpr std::int32_t kPitcherPlace = -1;

    std::int32_t playerId() const { return id_; }
    void setPlayerId(std::int32_t id) { id_ = id; }
    // Four bytes while the end is not set; 0 once it is (or when the read
    // runs past it).
    void read(ByteCursor& in);
    void write(ByteWriter& out) const { out.put32(id_); }

    // The index entry's name; "<Pitcher>" for -1; empty for 0 or unknown.
    std::string name() const;
    // The same without the case of -1.
    std::string lookupName() const;
    PLAYER* playerRecord() const;
    // 1 when the id is in the current selection list.
    int isListed() const;

private:
    std::int32_t id_ = 0;
};

class FlaggedPlayer : public PlayerBase {
public:
    void setFlag() { flag_ = 1; }
    void clearFlag() { flag_ = 0; }
    std::uint8_t flag() const { return flag_; }
    void read(ByteCursor& in);
    void write(ByteWriter& out) const;

private:
    std::uint8_t flag_ = 0;
};

class FlaggedPlayerList {
public:
    static constexpr int kSize = 10;
    std::int32_t player(int i) const { return at(i).playerId(); }
    void setPlayer(int i, std::int32_t id) { at(i).setPlayerId(id); }
    FlaggedPlayer& at(int i) { return entries_[static_cast<std::size_t>(i)]; }
    const FlaggedPlayer& at(int i) const { return entries_[static_cast<std::size_t>(i)]; }
    std::uint8_t flag(int i) const { return at(i).flag(); }
    void setFlag(int i) { at(i).setFlag(); }
    void clearFlag(int i) { at(i).clearFlag(); }
    void read(ByteCursor& in);
    void write(ByteWriter& out) const;

private:
    std::array<FlaggedPlayer, kSize> entries_{};
};

// The pickers of a rotation, tendency or lineup file in the team's
// directory: the chosen name without directory and extension, or none
// (F10, Esc, or a typed name that fails the name check).
std::unique_ptr<char[]> pick_rotation_file(const TEAMPATHS& team);
std::unique_ptr<char[]> pick_tendency_file(const TEAMPATHS& team);
std::unique_ptr<char[]> pick_lineup_file(const TEAMPATHS& team);
