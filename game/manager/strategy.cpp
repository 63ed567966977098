/*
 * Carries the strategy files' bytes in and out of memory, chooses the path each component is saved
 * to, and turns stored player ids into names and records. A save first gets a path from
 * openForWrite, then builds the whole body in a ByteWriter and writes it; a load reads the file,
 * walks it with a ByteCursor and takes the path as the new name. The mode, the buffer of the shown
 * name and the look-up context are single variables shared by all components, so a change made for
 * one is seen by the others.
 */
#include "game/manager/strategy.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "common/dialog/field.h"
#include "common/dialog/form.h"
#include "common/dialog/gxwindow.h"
#include "common/dialog/picker.h"
#include "common/files/filebytes.h"
#include "common/files/playerlist.h"
#include "common/input/keys.h"
#include "common/input/names.h"
#include "common/records/gamestate.h"
#include "common/records/paths.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"

namespace {

std::uint8_t component_mode = kModeDefaults;
// Twelve characters and the closing zero; displayName cuts a longer name.
char display_buffer[13] = {};
LookupContext context;

// A stored name is written to without a dialog only when it is a plain DOS
// path: an optional drive, then directories that are neither empty nor "."
// or "..", and last a name that passes the name check with the component's
// own extension.  The name comes from a file's header, so anything else is
// refused rather than written to.
bool storable_path(std::string_view path, std::string_view extension) {
    // C:\TEAM\ACES.ROT loses the drive and the first backslash, TEAM passes as a directory, and
    // ACES goes to the name check. A second leading backslash leaves an empty part, which is
    // refused.
    if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
    if (path.starts_with("\\")) path.remove_prefix(1);
    if (path.empty()) return false;
    for (;;) {
        const std::size_t slash = path.find('\\');
        const std::string_view part = path.substr(0, slash);
        if (slash == std::string_view::npos) {
            // At least one character must stand before the extension. A path ending in a backslash
            // fails here too, as its last part is empty.
            if (part.size() <= extension.size()) return false;
            const std::string_view stem = part.substr(0, part.size() - extension.size());
            const std::string_view ext = part.substr(stem.size());
            for (std::size_t i = 0; i < ext.size(); ++i)
                if (std::toupper(static_cast<unsigned char>(ext[i])) !=
                    std::toupper(static_cast<unsigned char>(extension[i])))
                    return false;
            return valid_name(stem);
        }
        if (part.empty() || part == "." || part == "..") return false;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

std::uint8_t ByteCursor::get() {
    if (pos_ >= bytes_.size()) {
        end_ = true;
        return 255;
    }
    return static_cast<std::uint8_t>(bytes_[pos_++]);
}

void ByteCursor::fill(void* target, std::size_t count) {
    const std::size_t left = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
    const std::size_t n = std::min(left, count);
    // With 2 bytes left and 4 asked for, 2 are copied, the position moves to the end and the end
    // is set.
    if (n > 0) std::memcpy(target, bytes_.data() + pos_, n);
    pos_ += n;
    if (n < count) end_ = true;
}

void ByteCursor::fill16(std::int16_t& value) {
    // Starting from the present value keeps the byte a short file lacks: 0x0102 with only 05 left
    // to read becomes 0x0105.
    std::uint8_t b[2] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)};
    fill(b, 2);
    value = static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

void ByteCursor::fill32(std::int32_t& value) {
    const auto u = static_cast<std::uint32_t>(value);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    fill(b, 4);
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                      (static_cast<std::uint32_t>(b[2]) << 16) |
                                      (static_cast<std::uint32_t>(b[3]) << 24));
}

void ByteWriter::put16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    put(static_cast<std::uint8_t>(u));
    put(static_cast<std::uint8_t>(u >> 8));
}

void ByteWriter::put32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first, as fill32 expects: 1000 goes out as E8 03 00 00.
    for (int shift = 0; shift < 32; shift += 8) put(static_cast<std::uint8_t>(u >> shift));
}

void ByteWriter::block(const void* data, std::size_t count) { out_.append(static_cast<const char*>(data), count); }

void reset_component_mode() {
    component_mode = kModeDefaults;
    display_buffer[0] = '\0';
}

StrategyBase::StrategyBase() = default;

void StrategyBase::setMode(std::uint8_t mode) { component_mode = mode; }
std::uint8_t StrategyBase::getMode() { return component_mode; }
bool StrategyBase::isQuiet() const { return component_mode == kModeQuiet; }

void StrategyBase::setFileName(std::string_view path) {
    // Zeroing first ends the name and clears the tail of a longer old one, since writeHeader puts
    // out all 128 bytes. For the same reason path must not point into fileName_ itself.
    fileName_.fill('\0');
    std::memcpy(fileName_.data(), path.data(), std::min(path.size(), kFileNameSize - 1));
}

std::string StrategyBase::baseName() const {
    const std::string name(fileName_.data());
    const auto slash = name.rfind('\\');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Splits at the same backslash as baseName, so the two results joined give the stored name back.
std::string StrategyBase::directory() const {
    const std::string name(fileName_.data());
    const auto slash = name.rfind('\\');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

const char* StrategyBase::displayName() const {
    std::string base = baseName();
    // ACES.ROT becomes ACES; with no dot, find gives npos and the name stays whole.
    base = base.substr(0, base.find('.'));
    const std::size_t n = std::min(base.size(), sizeof display_buffer - 1);
    std::memcpy(display_buffer, base.data(), n);
    display_buffer[n] = '\0';
    return display_buffer;
}

// Both branches pass through storable_path before they give a path. A refusal comes before
// setFileName, so it leaves the stored name unchanged.
std::optional<std::string> StrategyBase::openForWrite() {
    if (isQuiet()) {
        if (!storable_path(fileName_.data(), extension())) return std::nullopt;
        return std::string(fileName_.data());
    }
    // Copied at once, because the next displayName call of any component overwrites the shared
    // buffer.
    const std::string shown = displayName();
    if (shown.empty() || shown[0] == ' ') return std::nullopt;
    std::string typed;
    {
        GXwindow dialog(15, 7, 50, 1, 1);
        dialog.setTitle(" Change or <F10> to continue ");
        SCfield field(30, 1, 8, "Writing:", 2);
        field.setText(shown.c_str());
        SCfield* fields[] = {&field};
        edit_field_ptrs(fields, 1, 0, nullptr);
        if (last_exit_key == KEY_ESC) return std::nullopt;
        typed = field.text() ? field.text() : "";
    }
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    if (!valid_name(typed)) return std::nullopt;
    // The dialog shows the name alone; the directory it keeps must be as
    // plain as a quiet save asks for.
    // A path the name field cannot hold whole is not written either: the
    // stored name would name another file.
    const std::string path = directory() + typed + extension();
    if (path.size() >= kFileNameSize || !storable_path(path, extension())) return std::nullopt;
    setFileName(path);
    return path;
}

std::optional<std::string> StrategyBase::openForRead(std::size_t limit) const {
    return read_file_bytes(fileName_.data(), limit);
}

void StrategyBase::writeHeader(ByteWriter& out) const { out.block(fileName_.data(), kFileNameSize); }

void StrategyBase::readHeader(ByteCursor& in) {
    in.fill(fileName_.data(), kFileNameSize);
    // The bytes come from a file and may hold no zero, yet baseName and directory read them as a C
    // string.
    fileName_[kFileNameSize - 1] = '\0';
}

bool StrategyComponent::save() {
    const auto path = openForWrite();
    if (!path) return false;
    ByteWriter out;
    writeBody(out);
    return static_cast<bool>(write_file_bytes(*path, out.bytes()));
}

void StrategyComponent::loadFrom(std::string_view path) {
    if (const auto bytes = read_file_bytes(path, 1u << 16)) {
        ByteCursor in(*bytes);
        readBody(in);
    }
    // Taken even when nothing was read, so a name with no file yet becomes the one the next save
    // offers.
    setFileName(path);
}

void StrategyComponent::loadPicked(const TEAMPATHS& team) {
    const auto picked = pickName(team);
    if (!picked) return;
    std::string dir = directory();
    // directory() keeps its last backslash, so the team's directory needs one too before the name
    // is joined on.
    if (dir.empty()) dir = team.dir + "\\";
    loadFrom(dir + picked.get() + extension());
}

// Pass the returned value to a second call to restore the former context; until then all player
// look-ups use the new one.
LookupContext set_lookup_context(LookupContext next) {
    const LookupContext before = context;
    context = next;
    return before;
}

LookupContext lookup_context() { return context; }

namespace {

struct Resolved {
    const LEAGUE* league;
    IDXENTRY* index;
};

Resolved resolve() {
    // Both must be set. With only one, the home pair is used whole, so one side's league is not
    // mixed with the other's index.
    if (context.league && context.index) return {context.league, context.index};
    return {home_league, home_team_index};
}

IDXENTRY* lookup(std::int32_t id) {
    const Resolved r = resolve();
    if (!r.league || !r.index) return nullptr;
    return lookup_index_entry(*r.league, r.index, id);
}

}  // namespace

void PlayerBase::read(ByteCursor& in) {
    if (in.atEnd()) {
        id_ = 0;
        return;
    }
    in.fill32(id_);
    // A cut-off read may have replaced only some bytes of the old id; 0 makes the place empty
    // instead of leaving a mixture.
    if (in.atEnd()) id_ = 0;
}

std::string PlayerBase::name() const {
    if (id_ == kPitcherPlace) return "<Pitcher>";
    return lookupName();
}

std::string PlayerBase::lookupName() const {
    if (id_ == 0) return {};
    const IDXENTRY* entry = lookup(id_);
    return entry ? entry_name(*entry) : std::string();
}

PLAYER* PlayerBase::playerRecord() const {
    if (id_ == 0) return nullptr;
    const Resolved r = resolve();
    if (!r.league || !r.index) return nullptr;
    const IDXENTRY* entry = find_index_entry(*r.league, r.index, id_);
    return entry ? entry->player : nullptr;
}

int PlayerBase::isListed() const {
    // Id 0 means nobody and is never listed, and a missing list counts as an empty one.
    if (id_ == 0 || !current_list || !current_list->entries) return 0;
    for (int i = 0; i < current_list->count && i < kListPlaces; ++i)
        if (current_list->entries[i].id == id_) return 1;
    return 0;
}

void FlaggedPlayer::read(ByteCursor& in) {
    PlayerBase::read(in);
    const std::uint8_t b = in.get();
    // The byte is read before the test because only a read past the end sets it. get then gave
    // 255, which must not pass for a set flag.
    flag_ = in.atEnd() ? 0 : b;
}

void FlaggedPlayer::write(ByteWriter& out) const {
    PlayerBase::write(out);
    out.put(flag_);
}

// The file holds no count: ten entries of 5 bytes are read, however many are filled.
void FlaggedPlayerList::read(ByteCursor& in) {
    for (auto& e : entries_) e.read(in);
}

void FlaggedPlayerList::write(ByteWriter& out) const {
    for (const auto& e : entries_) e.write(out);
}

namespace {

std::unique_ptr<char[]> pick_component(const TEAMPATHS& team, const char* title, const char* hint,
                                       const char* pattern) {
    // The answer is declared outside the block so that it outlives the two windows, which exist
    // only while the picker runs.
    std::unique_ptr<char[]> answer;
    {
        GXwindow heading(20, 2, 40, 1, 1);
        print_window(0, "%s", title);
        GXwindow help(20, 22, 40, 1, 1);
        print_window(0, "%s", hint);
        answer = pick_file(team.dir, pattern);
    }
    if (!answer || !valid_name(answer.get())) return nullptr;
    // make_unique zeroes the 128 bytes and strncpy writes at most 127, so the copy ends in a zero.
    auto result = std::make_unique<char[]>(kFileNameSize);
    std::strncpy(result.get(), answer.get(), kFileNameSize - 1);
    return result;
}

}  // namespace

std::unique_ptr<char[]> pick_rotation_file(const TEAMPATHS& team) {
    // loadPicked adds the component's extension() to the chosen name, so the pattern and that
    // extension must agree.
    return pick_component(team, "             Select ROTATION ", "Use the <INS> to enter a new rotation", "*.ROT");
}

std::unique_ptr<char[]> pick_tendency_file(const TEAMPATHS& team) {
    return pick_component(team, "             Select TENDENCIES", "Use the <INS> to enter new tendencies", "*.TND");
}

std::unique_ptr<char[]> pick_lineup_file(const TEAMPATHS& team) {
    return pick_component(team, "             Select LINEUP ", "Use the <INS> to enter a new lineup", "*.DEP");
}
