// Records of the older layout of the statistics record stream: written
// before the version byte existed, they start with their letter and have
// a 19-byte head.  Their sizes and their conversion into the current
// layout of statrecords.h.
#pragma once

#include <cstddef>
#include <cstdint>

// Size of a current record by its letter; 0 for an unknown letter.
std::size_t stat_record_size(std::uint8_t letter);
// Size of an old record by its letter (its letter included); 0 for an
// unknown letter.
std::size_t old_stat_record_size(std::uint8_t letter);

// Converts the old record `old` (old_stat_record_size bytes of a known
// letter) into `current` (stat_record_size bytes, every byte set): the
// head gets the version byte, the fields move to their current offsets,
// fields the old layout lacks become 0.  An old note's text-line marker
// becomes 1 when non-zero.
void convert_old_stat_record(const std::uint8_t* old, std::uint8_t* current);
