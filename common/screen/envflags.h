// The environment options record (environ.opt, 12 bytes) and the current
// one of the program.  Absent until the option files are read.
#pragma once

#include <cstdint>

struct ENVFLAGS {
    std::uint8_t bytes[12] = {};

    bool color() const { return bytes[0] != 0; }
    bool script() const { return bytes[1] != 0; }
    std::int16_t message_delay() const {
        return static_cast<std::int16_t>(bytes[2] | (bytes[3] << 8));
    }
    void set_message_delay(std::int16_t ms) {
        bytes[2] = static_cast<std::uint8_t>(ms & 0xFF);
        bytes[3] = static_cast<std::uint8_t>((ms >> 8) & 0xFF);
    }
    bool auto_postgame() const { return bytes[5] != 0; }
    bool auto_post_stats() const { return bytes[6] != 0; }
    bool view_computer_games() const { return bytes[7] != 0; }
    std::uint8_t home_manager() const { return bytes[8]; }
    std::uint8_t road_manager() const { return bytes[9]; }
    bool roster_check() const { return bytes[10] != 0; }
    std::uint8_t printer_type() const { return bytes[11]; }
};
static_assert(sizeof(ENVFLAGS) == 12);

// The program's current environment options; null until loaded.
extern ENVFLAGS* envflags;

// Colour is on only when the options are loaded and byte 0 is set.
inline bool color_on() { return envflags != nullptr && envflags->color(); }
