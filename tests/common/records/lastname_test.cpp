// Printed last names taken from full names.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/records/player.h"

namespace {

// The name is handed over as it stands, longer than a name buffer if need be.
std::unique_ptr<char[]> last_name_of(const char* name) {
    std::string copy(name);
    PTEXT text{copy.data(), nullptr, nullptr};
    PLAYER player{};
    player.ptext = &text;
    return std::unique_ptr<char[]>(extract_last_name(&player));
}

TEST(LastName, Table) {
    struct Case {
        const char* name;
        const char* last;
    };
    const Case cases[] = {
        {"Cd", "Cd"},
        {"Ab Cd", "Cd"},
        {"Ab Cd Ef", "Ef"},
        {"Ab van Cd", "van Cd"},
        {"Ab Vc De", "Vc De"},
        {"Ab Cd Jr.", "Cd"},
        {"Ab Cd III", "Cd"},
        {"Ab Cd II", "Cd"},
        {"Ab Cd IV", "Cd"},
        {"Ab Cd Sr.", "Cd"},
        {"Ab Cd Ef Jr.", "Ef"},
        {"Ab Cd Ef Sr.", "Ef"},
        {"Ab Cd Ef II", "Ef"},
        {"Ab Cd Ef III", "Ef"},
        {"Ab Cd Ef IV", "Ef"},
        {"Ab Cd Ef Gh", "Ef Gh"},
        {"Ab Cd Ef Gh Jr.", "Ef Gh"},  // the name without its mark, as above
        {"Ab Cd Ef Gh III", "Ef Gh"},
        {"Ab van Cd Jr.", "van Cd"},
        {"Ab De Leon Jr.", "De Leon"},
        {"Ab De Leon III", "De Leon"},
        {"Ab 'Cd Ef' Gh IV", "Gh"},
        {"Ab Jr.", "Ab"},
        {"Ab Cd  III", "Cd"},  // a double blank before the mark
        {"Ab 'Cd Ef' Gh", "Gh"},
        {"Ab 'Cd' Gh", "Gh"},
        {"Ab De Leon", "De Leon"},
        {"Ab De Cd", "Cd"},
        {"Ab C. Dd", "Dd"},
        {"Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst"},
        {"Abcdefghij Klmnopqrs", "Klmnopqrs"},
        {"Abcdefghij Klmnopqrstuvwxyz", "Klmnopqrs"},  // only 20 characters count
        {"Abcdefgh 'Ijklmnopq'", ""},  // the quote ends the name: nothing after it
        {"Ab \xC9" "cd Ef", "Ef"},  // a byte above 127 is no lower-case letter
    };
    for (const Case& c : cases) {
        auto last = last_name_of(c.name);
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_STREQ(last.get(), c.last) << c.name;
    }
}

TEST(LastName, TwentyCharactersFitTheBuffer) {
    auto last = last_name_of("Abcdefghijklmnopqrst");
    EXPECT_EQ(std::strlen(last.get()), 20u);
    EXPECT_EQ(last[20], '\0');
}

TEST(LastName, NoNameGivesNull) {
    PLAYER player{};
    EXPECT_EQ(extract_last_name(&player), nullptr) << "no texts";
    PTEXT text{};
    player.ptext = &text;
    EXPECT_EQ(extract_last_name(&player), nullptr) << "no name";
    EXPECT_EQ(extract_last_name(nullptr), nullptr);
}

// What the narration and the screens print: the stored last name, or ""
// wherever a part of the record is missing.
TEST(LastName, PrintedLastName) {
    char stored[] = "Cd";
    PTEXT with{nullptr, stored, nullptr};
    PTEXT without{};
    PLAYER named{};
    named.ptext = &with;
    PLAYER unnamed{};
    unnamed.ptext = &without;
    const PLAYER no_texts{};
    const struct {
        const PLAYER* player;
        const char* printed;
    } cases[] = {{&named, "Cd"}, {&unnamed, ""}, {&no_texts, ""}, {nullptr, ""}};
    for (const auto& c : cases) EXPECT_STREQ(player_last_name(c.player), c.printed) << c.printed;
    EXPECT_EQ(player_last_name(&named), stored) << "the record's own text, not a copy";
}

}  // namespace
