/*
 * Loads, holds and saves one computer manager of a team. The constructor builds empty components,
 * ties the entries to roster players and reads the manager file; a file that can't be read gives
 * the defaults, and one that runs out before its lineup bodies end is loaded again from separate
 * component files. The stored order is written down twice, in the read methods and in fileBytes,
 * and the two must change together. The infos turn stored names into the paths that components
 * use. Saving goes through writeFile, whether asked for directly or by saveOnDiscard.
 */
#include "game/manager/manager.h"

#include <algorithm>
#include <cstring>

#include "common/dialog/gxwindow.h"
#include "common/files/filebytes.h"
#include "common/input/names.h"
#include "common/records/league.h"
#include "common/records/paths.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"

const char* const manager_write_failure[9] = {
    "Failed to write the DazuVedezod",     "after reading the Export successfully",
    "This should not happen. However,",    "here's one possible remedy: ",
    "   -Choose Create or Edit a Manager", "     from the Front Office Menu",
    "   -Create a Manager, enter any name", "   -Exit without saving the manager",
    "   -Try the Import again",
};

// Leaves player and replacements alone: the first comes from the team index, the second from a
// separate part of the manager file.
void ManagerEntry::setDefaults() {
    ownSettings = 0;
    sacrificeByOuts = {};
    squeezeByOuts = {};
    hitRunByOuts = {};
    pinchFlags = 1;
    carriedWord1 = 0;
    carriedWord2 = 0;
    carriedBytes = {};
    minDisabledDays = 15;
}

void ManagerEntry::readFirstPart(ByteCursor& in) {
    ownSettings = in.get();
    // Only the first of the entry's 19 bytes is tested for the end; running out there also
    // replaces the ownSettings value just read.
    if (in.atEnd()) {
        setDefaults();
        return;
    }
    // Stored by outs, then by play: sacrifice, squeeze and hit-and-run for no outs, then the same
    // three for one and two. writeFirstPart must keep this interleaving.
    for (int outs = 0; outs < 3; ++outs) {
        const auto o = static_cast<std::size_t>(outs);
        sacrificeByOuts[o] = in.get();
        squeezeByOuts[o] = in.get();
        hitRunByOuts[o] = in.get();
    }
    pinchFlags = in.get();
    in.fill16(carriedWord1);
    in.fill16(carriedWord2);
    for (std::uint8_t& b : carriedBytes) b = in.get();
    minDisabledDays = in.get();
}

void ManagerEntry::writeFirstPart(ByteWriter& out) const {
    out.put(ownSettings);
    for (std::size_t o = 0; o < 3; ++o) {
        out.put(sacrificeByOuts[o]);
        out.put(squeezeByOuts[o]);
        out.put(hitRunByOuts[o]);
    }
    out.put(pinchFlags);
    out.put16(carriedWord1);
    out.put16(carriedWord2);
    for (std::uint8_t b : carriedBytes) out.put(b);
    out.put(minDisabledDays);
}

void ManagerEntry::readSecondPart(ByteCursor& in) {
    for (PlayerBase& r : replacements) r.read(in);
}

void ManagerEntry::writeSecondPart(ByteWriter& out) const {
    for (const PlayerBase& r : replacements) r.write(out);
}

// The team must be set first, because the path is built here and not when it is asked for. Without
// a team directory, or with a stem that fails the name check, the name is kept and the path stays
// empty.
void GXInfo::setName(std::string_view text) {
    path_.clear();
    name_.fill('\0');
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    if (text.empty()) return;
    // At most 12 characters are copied, so the last of the 13 bytes stays zero and name() is
    // always terminated.
    std::memcpy(name_.data(), text.data(), std::min<std::size_t>(text.size(), name_.size() - 1));
    const std::string_view stem = text.substr(0, std::min(text.find('.'), text.size()));
    if (team_ && !team_->dir.empty() && valid_name(stem)) path_ = team_->dir + "\\" + std::string(stem) + extension();
}

// Cuts the directory off before looking for the dot, so a dot in a directory name does no harm: a
// path ending in \main.xyz gives "main". An empty path gives an empty name.
std::string GXInfo::shownName() const {
    std::string base = path_.substr(path_.rfind('\\') == std::string::npos ? 0 : path_.rfind('\\') + 1);
    return base.substr(0, base.find('.'));
}

void GXInfo::read(ByteCursor& in) {
    char buffer[13] = {};
    in.fill(buffer, sizeof buffer);
    // setName takes the buffer as a terminated string, so a stored name that fills all 13 bytes
    // needs this forced end.
    buffer[12] = '\0';
    setName(buffer);
}

void GXInfo::write(ByteWriter& out) const { out.block(name_.data(), name_.size()); }

const char* GXLineupInfo::extension() const { return file_extensions[EXT_DEP]; }
const char* GXRotationInfo::extension() const { return file_extensions[EXT_ROT]; }
const char* GXTendencyInfo::extension() const { return file_extensions[EXT_TND]; }

void GXLineupInfo::read(ByteCursor& in) {
    GXInfo::read(in);
    hand_ = in.get();
    percentage_ = in.get();
}

void GXLineupInfo::write(ByteWriter& out) const {
    GXInfo::write(out);
    out.put(hand_);
    out.put(percentage_);
}

GXManager::GXManager(const TEAMPATHS& team, std::string_view managerName, const LEAGUE* league,
                     IDXENTRY* teamIndex)
    : league_(league), teamIndex_(teamIndex), team_(&team) {
    // The components must exist before readFile, which reads straight into them.
    resetComponents();
    if (valid_name(managerName) && !team.dir.empty())
        setFileName(team.dir + "\\" + std::string(managerName) + extension());
    fillEntryPlayers();
    readFile(fileName());
}

const char* GXManager::extension() const { return file_extensions[EXT_MGR]; }

bool GXManager::isQuiet() const { return getMode() == kModeQuiet; }

// Replacing the lineups frees the old ones, so gameLineup_, which only points at one of them, is
// cleared; selectGameLineup must run again before currentLineup gives a lineup.
void GXManager::resetComponents() {
    for (auto& l : lineups_) l = std::make_unique<GXLineup>();
    rotation_ = std::make_unique<GXRotation>();
    tendencies_ = std::make_unique<GXTendency>();
    gameLineup_ = nullptr;
}

void GXManager::setDefaults() {
    // Teams go in before the names below, since setName needs the team's directory to build a
    // path.
    for (GXLineupInfo& info : lineupInfos_) info.setTeam(team_);
    rotationInfo_.setTeam(team_);
    tendencyInfo_.setTeam(team_);
    lineupInfos_[0].setName("rhp");
    lineupInfos_[0].setHand(0);
    lineupInfos_[0].setPercentage(100);
    lineupInfos_[1].setName("lhp");
    lineupInfos_[1].setHand(1);
    lineupInfos_[1].setPercentage(100);
    // An empty name also empties the path; hand and percentage of these three lineups are not
    // touched.
    for (int i = 2; i < kManagerLineups; ++i) lineupInfo(i).setName("");
    rotationInfo_.setName("main");
    tendencyInfo_.setName("normal");
    setMode(kModeDefaults);
    password_.fill('\0');
}

// Reads everything that comes before the component bodies, in the order fileBytes writes it. Both
// layouts share this part.
void GXManager::readParts(ByteCursor& in) {
    for (GXLineupInfo& info : lineupInfos_) {
        info.setTeam(team_);
        info.read(in);
    }
    for (GXInfo* info : std::initializer_list<GXInfo*>{&rotationInfo_, &tendencyInfo_}) {
        info->setTeam(team_);
        info->read(in);
    }
    for (ManagerEntry& e : entries_) e.readFirstPart(in);
    std::array<char, 9> typed{};
    in.fill(typed.data(), typed.size());
    // A password field that the file does not hold in full is dropped rather than kept in part.
    password_ = in.atEnd() ? std::array<char, 9>{} : typed;
    for (ManagerEntry& e : entries_) e.readSecondPart(in);
    pinchListVsLeft.read(in);
    pinchListVsRight.read(in);
    for (PlayerBase& p : pinchRunnerList) p.read(in);
    disabledListSwitch = in.get();
    spareByte = in.get();
}

// Both layouts are first read as if the bodies were in the file. Whatever the outcome, the mode is
// set before it is returned.
int GXManager::readFile(std::string_view path) {
    const auto bytes = read_file_bytes(path, kManagerFileSize);
    if (!bytes) {
        setDefaults();
        return getMode();
    }
    ByteCursor in(*bytes);
    readParts(in);
    for (int i = 0; i < kManagerLineups; ++i) {
        lineup(i).setFileName(lineupInfo(i).path());
        lineup(i).readBody(in);
    }
    // Tested after the five lineup bodies: a file that has run out by now has its components in
    // files of their own, and is read again from the start.
    if (in.atEnd()) {
        readOldLayout(path);
        setMode(kModeLoaded);
        return getMode();
    }
    rotation_->setFileName(rotationInfo_.path());
    rotation_->readBody(in);
    tendencies_->setFileName(tendencyInfo_.path());
    tendencies_->readBody(in);
    selectGameLineup(0);
    setMode(kModeLoaded);
    return getMode();
}

void GXManager::readOldLayout(std::string_view path) {
    const auto bytes = read_file_bytes(path, kManagerFileSize);
    if (!bytes) {
        setDefaults();
        return;
    }
    ByteCursor in(*bytes);
    readParts(in);
    // What a cut file held of the bodies is not kept: a component whose
    // own file is missing has its defaults.
    resetComponents();
    // Needs the paths that readParts has just built from the stored names.
    for (int i = 0; i < kManagerLineups; ++i) lineup(i).loadFrom(lineupInfo(i).path());
    rotation_->loadFrom(rotationInfo_.path());
    tendencies_->loadFrom(tendencyInfo_.path());
    // resetComponents cleared the game lineup, so it has to be chosen again among the new ones.
    selectGameLineup(0);
    setMode(kModeLoaded);
}

// The field order here is the file format. Without keepPassword the field still takes its nine
// bytes, as blanks, so the parts after it stay in place.
std::string GXManager::fileBytes(bool keepPassword) const {
    ByteWriter out;
    for (const GXLineupInfo& info : lineupInfos_) info.write(out);
    rotationInfo_.write(out);
    tendencyInfo_.write(out);
    for (const ManagerEntry& e : entries_) e.writeFirstPart(out);
    if (keepPassword)
        out.block(password_.data(), password_.size());
    else
        out.block("         ", 9);
    for (const ManagerEntry& e : entries_) e.writeSecondPart(out);
    pinchListVsLeft.write(out);
    pinchListVsRight.write(out);
    for (const PlayerBase& p : pinchRunnerList) p.write(out);
    out.put(disabledListSwitch);
    out.put(spareByte);
    for (const auto& l : lineups_) l->writeBody(out);
    rotation_->writeBody(out);
    tendencies_->writeBody(out);
    return out.bytes();
}

void GXManager::showWriteFailure() const {
    // The alert has to stay alive while the lines are printed.
    GXalert alert(20, 5, 40, 10, 1);
    for (const char* line : manager_write_failure) print_window(1, "%s", line);
}

bool GXManager::writeFile(bool askPassword) {
    const auto path = openForWrite();
    if (!path) {
        showWriteFailure();
        return false;
    }
    bool keep = false;
    // Asked only once the file could be opened. Without the question the password is written as
    // blanks.
    if (askPassword) keep = GXquery("Save with password?").answer() != 0;
    if (!write_file_bytes(*path, fileBytes(keep))) {
        showWriteFailure();
        return false;
    }
    // Cleared only after a successful write, so a failed save still counts as modified.
    modified_ = 0;
    return true;
}

void GXManager::saveOnDiscard() {
    if (screen_output != 0 && !isQuiet() && noSave_ == 0) {
        // The question comes up only for a modified manager; a yes leads on to the password
        // question in writeFile.
        if (modified_ != 0 && GXquery("Save this Auto Manager? ").answer() != 0) writeFile(true);
        return;
    }
    // Reached with the screen off, in quiet mode or with saving off. The modified flag is not
    // looked at here, so an unchanged manager is written too.
    if (noSave_ == 0) writeFile(false);
}

// The index is not checked and must be 0 to 4. The pointer does not own the lineup and lasts until
// resetComponents.
void GXManager::selectGameLineup(int i) {
    gameLineup_ = lineups_[static_cast<std::size_t>(i)].get();
    gameLineupIndex_ = static_cast<std::int16_t>(i);
}

const std::string& GXManager::teamAbbreviation() const { return team_->abbr; }

void GXManager::fillEntryPlayers() {
    if (!teamIndex_ || !league_) return;
    // With a roster size of 25, entries 0 to 24 get players and 25 to 39 stay as they are; a
    // larger roster stops at 40.
    const int n = std::min<int>(league_->roster_size, kManagerEntries);
    for (int i = 0; i < n; ++i) entries_[static_cast<std::size_t>(i)].player.setPlayerId(teamIndex_[i].id);
}

// Id 0 is not searched for, since it would match an entry without a player. A miss returns entry
// 0, which may belong to another player, so a caller that must know has to compare the id.
ManagerEntry& GXManager::findPlayerEntry(std::int32_t id) {
    if (id != 0)
        for (ManagerEntry& e : entries_)
            if (e.player.playerId() == id) return e;
    return entries_[0];
}
