#include "common/records/options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/records/codec.h"
#include "common/input/names.h"

namespace {

struct SeriesText {
    SeriesField field;
    const char* label;
    std::size_t offset;
    std::size_t width;  // characters, without the zero
    NameKind kind;
};

// The text fields, in the record's order, with their file offsets.
constexpr SeriesText series_texts[] = {
    {SeriesField::home_league, "home league", 0, 8, NameKind::name},
    {SeriesField::home_team, "home team", 9, 3, NameKind::abbreviation},
    {SeriesField::road_league, "road league", 13, 8, NameKind::name},
    {SeriesField::road_team, "road team", 22, 3, NameKind::abbreviation},
    {SeriesField::series_id, "series identifier", 26, 6, NameKind::series_id},
    {SeriesField::game_letter, "game letter", 33, 1, NameKind::letter},
};

constexpr std::size_t kept_offset = 35;
constexpr std::size_t counter_offset = 855;

// The field's first byte, for a const or a changeable record.
template <class Series>
auto series_field_data(Series& s, SeriesField field) -> decltype(&s.home_league[0]) {
    switch (field) {
    case SeriesField::home_league: return s.home_league;
    case SeriesField::home_team: return s.home_team;
    case SeriesField::road_league: return s.road_league;
    case SeriesField::road_team: return s.road_team;
    case SeriesField::series_id: return s.series_id;
    case SeriesField::game_letter: return s.game_letter;
    }
    return s.home_league;
}

// Copies what the input holds of [offset, offset + size) to out.
void take(ByteSpan bytes, std::size_t offset, std::size_t size, void* out) {
    if (offset >= bytes.size()) return;
    std::memcpy(out, bytes.data() + offset, std::min(size, bytes.size() - offset));
}

// A record made of single bytes, as its file holds it.
template <std::size_t N>
std::array<std::uint8_t, N> byte_array(const std::uint8_t (&bytes)[N]) {
    std::array<std::uint8_t, N> out{};
    std::memcpy(out.data(), bytes, N);
    return out;
}

}  // namespace

std::string series_text(const SERIES& series, SeriesField field) {
    const char* data = series_field_data(series, field);
    for (const SeriesText& t : series_texts)
        if (t.field == field) return std::string(data, strnlen(data, t.width));
    return {};
}

bool series_usable(const SERIES& series, std::string* message) {
    for (const SeriesText& t : series_texts) {
        std::string text = series_text(series, t.field);
        if (valid_name(text, t.kind)) continue;
        if (message) {
            char line[96];
            std::snprintf(line, sizeof line, "Invalid %s in series.opt: \"%.8s\"", t.label,
                          shown_name(text).c_str());
            *message = line;
        }
        return false;
    }
    return true;
}

SERIES decode_series(ByteSpan bytes) {
    SERIES s;
    for (const SeriesText& t : series_texts)
        take(bytes, t.offset, t.width + 1, series_field_data(s, t.field));
    take(bytes, kept_offset, sizeof s.kept, s.kept);
    std::uint8_t counter[2] = {};
    take(bytes, counter_offset, 2, counter);
    s.game_counter = get_i16(counter);
    return s;
}

std::array<std::uint8_t, SERIES_SIZE> encode_series(const SERIES& s) {
    std::array<std::uint8_t, SERIES_SIZE> out{};
    for (const SeriesText& t : series_texts)
        std::memcpy(out.data() + t.offset, series_field_data(s, t.field), t.width + 1);
    std::memcpy(out.data() + kept_offset, s.kept, sizeof s.kept);
    put_i16(out.data() + counter_offset, s.game_counter);
    return out;
}

ENVFLAGS decode_envflags(ByteSpan bytes) {
    ENVFLAGS env;
    take(bytes, 0, ENVFLAGS_SIZE, env.bytes);
    return env;
}

std::array<std::uint8_t, ENVFLAGS_SIZE> encode_envflags(const ENVFLAGS& env) { return byte_array(env.bytes); }

FLAGS decode_flags(ByteSpan bytes) {
    FLAGS flags;
    take(bytes, 0, FLAGS_SIZE, flags.bytes);
    return flags;
}

std::array<std::uint8_t, FLAGS_SIZE> encode_flags(const FLAGS& flags) { return byte_array(flags.bytes); }

void clamp_envflags(ENVFLAGS& env) {
    env.set_message_delay(std::clamp<std::int16_t>(env.message_delay(), 0, MAX_MESSAGE_DELAY));
    env.bytes[8] = std::min(env.bytes[8], MAX_MANAGER_LEVEL);
    env.bytes[9] = std::min(env.bytes[9], MAX_MANAGER_LEVEL);
    env.bytes[11] = std::min(env.bytes[11], MAX_PRINTER_TYPE);
}

FLAGS default_flags() {
    return FLAGS{{0, 1, 0, 0, 4, 7, 4, 7, 6, 6, 0, 1, 0, 1}};
}

void set_environment_defaults(ENVFLAGS& env) {
    env.set_message_delay(250);
    env.bytes[0] = 1;
    env.bytes[1] = 0;
}

OPTION_RECORDS merge_option_files(const OPTION_FILES& files) {
    // The bytes the home team's file decides.
    static constexpr int team_bytes[] = {1, 2, 4, 5, 6, 7, 8, 9};
    const FLAGS defaults = default_flags();
    OPTION_RECORDS out;
    if (files.environ) {
        out.env = decode_envflags(*files.environ);
        clamp_envflags(out.env);
    }
    const auto& game = files.league ? files.league : files.suite;
    if (game) {
        out.flags = decode_flags(*game);
    } else {
        for (int b : {10, 11, 12, 13}) out.flags.bytes[b] = defaults.bytes[b];
        if (!files.environ) set_environment_defaults(out.env);
    }
    const FLAGS team = files.team ? decode_flags(*files.team) : defaults;
    for (int b : team_bytes) out.flags.bytes[b] = team.bytes[b];
    return out;
}
