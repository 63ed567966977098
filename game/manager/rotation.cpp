/*
 * Moves a pitching plan between memory, its file body and the edit fields, and walks the rotation
 * from one game to the next. A pitcher's record goes out id first, and each derived record calls
 * its base and then adds its own byte, so a reader and its writer must change together. Nothing is
 * range-checked as it is read; advanceStarter checks the next starter's slot when it walks.
 */
#include "game/manager/rotation.h"

#include <algorithm>

#include "common/dialog/field.h"
#include "common/input/parseint.h"
#include "common/records/paths.h"

namespace {

// A typed number held in one byte: below 0 is 0, above 255 is 255.
std::uint8_t typed_byte(const char* text) {
    // Clamped before it is narrowed: 300 gives 255, where the cast alone would give 44.
    return static_cast<std::uint8_t>(std::clamp<int>(parse_int(text), 0, 255));
}

}  // namespace

void GXPitcher::edit(int /*row*/, GXfield& field) {
    field.edit(0, 0, 0, 0);
    value_ = typed_byte(field.text());
}

void GXPitcher::read(ByteCursor& in) {
    PlayerBase::read(in);
    // Past the end this is 255 while the id is 0, so an empty place is told by its id, not its
    // value.
    value_ = in.get();
}

void GXPitcher::write(ByteWriter& out) const {
    PlayerBase::write(out);
    out.put(value_);
}

void GXSpotStarter::edit(int row, GXfield& field) {
    AMfield spot(60, row, 3, "Spot %:", 2);
    spot.setNumber(spotPercent_);
    GXPitcher::edit(row, field);
    spot.edit(0, 0, 0, 0);
    spotPercent_ = typed_byte(spot.text());
}

void GXSpotStarter::read(ByteCursor& in) {
    GXPitcher::read(in);
    spotPercent_ = in.get();
}

void GXSpotStarter::write(ByteWriter& out) const {
    GXPitcher::write(out);
    out.put(spotPercent_);
}

void GXRelieverArray::readList(ByteCursor& in) {
    for (GXReliever& r : list_) r.read(in);
    for (std::int8_t* b : {&rule_.firstInning, &rule_.marginA, &rule_.marginB, &rule_.secondInning, &rule_.marginC,
                           &rule_.marginD})
        in.fill(b, 1);
}

void GXRelieverArray::writeList(ByteWriter& out) const {
    for (const GXReliever& r : list_) r.write(out);
    for (std::int8_t b : {rule_.firstInning, rule_.marginA, rule_.marginB, rule_.secondInning, rule_.marginC,
                          rule_.marginD})
        out.put(static_cast<std::uint8_t>(b));
}

const char* GXRotation::extension() const { return file_extensions[EXT_ROT]; }

std::unique_ptr<char[]> GXRotation::pickName(const TEAMPATHS& team) const { return pick_rotation_file(team); }

void GXRotation::readBody(ByteCursor& in) {
    for (int i = 0; i < kRotationSlots; ++i) starters_.readElement(i, in);
    for (int i = 0; i < kSpotStarters; ++i) starters_.readSpotStarter(i, in);
    // The bytes carry no tags, so this order, which is not that of the class members, must match
    // writeBody exactly.
    for (GXRelieverArray* list : std::initializer_list<GXRelieverArray*>{&closers, &setupMen, &longMen, &mopupMen,
                                                                         &extras, &middleMen})
        list->readList(in);
    in.fill16(nextStarter_);
    leftSpecialists.readList(in);
}

void GXRotation::writeBody(ByteWriter& out) const {
    for (int i = 0; i < kRotationSlots; ++i) starters_.writeElement(i, out);
    for (int i = 0; i < kSpotStarters; ++i) starters_.writeSpotStarter(i, out);
    for (const GXRelieverArray* list : std::initializer_list<const GXRelieverArray*>{
             &closers, &setupMen, &longMen, &mopupMen, &extras, &middleMen})
        list->writeList(out);
    out.put16(nextStarter_);
    leftSpecialists.writeList(out);
}

int GXRotation::advanceStarter(int count) const {
    int j = nextStarter_;
    if (j < 0 || j >= kRotationSlots) j = 0;
    for (int walked = 0; walked < count; ++walked) {
        int steps = 0;
        do {
            j = j + 1 == kRotationSlots ? 0 : j + 1;
            // Step 162 is back at the starting slot, so a lone pitcher follows himself; step 163
            // proves that all slots are empty.
            if (++steps > kRotationSlots) return nextStarter_;  // no slot holds a pitcher
        } while (starters_.player(j) == 0);
        // With slots 0 to 4 filled and the next starter at 3, a count of 1 gives 4; counts of 2
        // and 3 both give 0.
        if (j == 0) return 0;
    }
    return j;
}

int GXRotation::nextStarter() {
    nextStarter_ = static_cast<std::int16_t>(advanceStarter(1));
    return nextStarter_;
}
