// The printed last name of a player, taken from his full name.

#include <cstring>
#include <iterator>
#include <string_view>

#include "common/records/player.h"

namespace {

// Surnames of two words that are kept whole.
const char* const kTwoWordSurnames[] = {
    "De Leon",
};

constexpr std::size_t kNameChars = kNameSize - 1;

bool starts_lower(const char* text) {
    auto c = static_cast<unsigned char>(text[0]);
    return c >= 'a' && c <= 'z';
}

bool is_two_word_surname(const char* text) {
    for (const char* surname : kTwoWordSurnames)
        if (std::strcmp(text, surname) == 0) return true;
    return false;
}

bool is_numeral_suffix(const char* text) {
    std::string_view word(text);
    return word == "II" || word == "III" || word == "IV";
}

// A generation mark: II, III, IV, or an abbreviation such as Jr. or Sr.
bool is_suffix(const char* text) { return is_numeral_suffix(text) || std::strchr(text, '.') != nullptr; }

// Ends the name before the word at `word` and returns the last word of
// what is left.
char* last_word_before(char* name, char* word) {
    *word = '\0';
    std::size_t length = std::strlen(name);
    while (length > 0 && name[length - 1] == ' ') name[--length] = '\0';
    char* blank = std::strrchr(name, ' ');
    return blank ? blank + 1 : name;
}

}  // namespace

char* extract_last_name(const PLAYER* player) {
    if (!player || !player->ptext || !player->ptext->name) return nullptr;

    char name[kNameSize] = {};
    std::memcpy(name, player->ptext->name, strnlen(player->ptext->name, kNameChars));
    // A generation mark after the last blank goes first, whatever the
    // number of words before it: the rest is the name the rules read.
    if (char* blank = std::strrchr(name, ' '); blank && is_suffix(blank + 1)) last_word_before(name, blank + 1);
    char* const end = name + std::strlen(name);

    char* last = name;
    if (char* first_blank = std::strchr(name, ' ')) {
        char* second = first_blank + 1;
        char* cut = std::strchr(second, ' ');
        char* first_quote = std::strchr(name, '\'');
        char* last_quote = std::strrchr(name, '\'');
        if (first_quote && first_quote != last_quote) cut = last_quote + 1;

        if (!cut)
            last = second;
        else if (starts_lower(second) || second[0] == 'V' || is_two_word_surname(second))
            last = second;
        else
            last = cut < end ? cut + 1 : end;  // never past the copy

        if (std::strchr(last, '.')) last = last_word_before(name, last);
        if (is_numeral_suffix(last)) last = last_word_before(name, last);
    }

    char* result = new char[kNameSize]();
    std::memcpy(result, last, std::strlen(last));
    return result;
}

const char* player_last_name(const PLAYER* player) {
    return player && player->ptext && player->ptext->last_name ? player->ptext->last_name : "";
}
