/*
 * Defines the constant tables that the sample league's names and places come from. The tables are
 * plain data tied together by position: a club's index in the club table, 0 to 5, is also the
 * range of the team numbers in the fixed names. The header has to be included here, because its
 * extern declarations give these const objects external linkage; without them the definitions
 * would be private to this file. The three vectors are built at run time before main, so static
 * initialisers elsewhere should not read them.
 */
#include "sample/people.h"

namespace sample {

const char* const kDivisionNames[kSampleDivisions] = {"North", "South"};

// Entries are positional, in the member order of ClubText, so a text left out would shift the ones
// after it. The first three clubs belong to North, the last three to South. A missing row would
// still compile and leave null pointers.
const ClubText kClubs[kSampleTeams] = {
    {"QUA", "Quarrimont", "Foxhounds", "Gideon Thrale", "THRALE", "Foxhound Park", "the Granary Wall",
     "the Chapel Seats", "the Clock Wall", "", "the Mill Fence", "the Orchard Seats", false},
    {"VEL", "Velbury", "Kestrels", "Ansel Morrow", "MORROW", "Kestrel Field", "", "the Rookery", "the Hedge", "",
     "", "the Paddock", false},
    {"OST", "Ostvane", "Lanterns", "Bertil Hake", "HAKE", "Lantern Yard", "the Lamp Wall", "", "the Beacon Wall",
     "the Tower Seats", "the Quay Wall", "", false},
    {"HAR", "Harlowick", "Millers", "Cormac Lisle", "LISLE", "Millrace Stadium", "the Sluice Wall",
     "the Weir Seats", "", "the Loft", "the Wheel Wall", "", false},
    {"PEN", "Pennacrest", "Comets", "Doran Pettibone", "PETTIBON", "Comet Dome", "the Blue Wall", "",
     "the Orbit Wall", "the Upper Deck", "the Blue Wall", "", true},
    {"MAR", "Marrowdale", "Ironmen", "Elias Wrenfield", "WRENFLD", "Foundry Park", "the Kiln Wall",
     "the Slag Heap", "the Furnace Wall", "", "the Rail Fence", "the Sidings", false},
};

// The pairs of team and place are all different and need no sorting: team 5 has place 18 before
// place 3.
const std::vector<FixedName> kFixedNames = {
    {0, 4, "Osric De Leon"},         {0, 16, "Henk van Dorsten"},    {1, 10, "Piet Vander Kolk"},
    {1, 20, "Corbin Hale Jr."},      {2, 2, "Wendell Pike III"},     {2, 14, "Amos 'Spud' Kettle"},
    {3, 11, "Lyle 'Big Ox' Brandt"}, {4, 7, "Billy Joe Tallowmere"},  {5, 18, "Bartholomew Quintana"},
    {5, 3, "Joost ter Haar"},
};

const std::vector<const char*> kFirstNames = {
    "Aldo",   "Benno",  "Cal",    "Dario",  "Emmett", "Fenn",    "Garrick", "Hollis", "Ike",    "Jasper",
    "Kip",    "Lonnie", "Merle",  "Nestor", "Orval",  "Pruitt",  "Quentin", "Rollo",  "Silas",  "Thad",
    "Ulric",  "Vance",  "Wyatt",  "Yates",  "Zeb",    "Abner",   "Boyd",    "Clem",   "Dewey",  "Elton",
    "Ford",   "Gus",    "Hal",    "Irv",    "Jed",    "Kermit",  "Lester",  "Mack",   "Nate",   "Otis",
    "Perry",  "Reid",   "Sonny",  "Truman", "Virgil", "Ward",    "Alvin",   "Buck",   "Cyrus",  "Desmond",
};

// The longest entry has 11 letters and the longest first name 7, so with a blank between them a
// pair takes at most 19 characters, inside the full 20.
const std::vector<const char*> kLastNames = {
    "Ashgrove",  "Bellweather", "Brannock",  "Dunnigan",  "Eversole",  "Fairbairn", "Haverty",   "Ingersoll",
    "Jessup",    "Kettering",   "Lindqvist", "Marrow",    "Nettleton", "Oakshott",  "Pendry",    "Quarles",
    "Rushforth", "Sallow",      "Thorsby",   "Underhay",  "Voss",      "Wexley",    "Yarrow",    "Zellner",
    "Abernath",  "Birchall",    "Coldwell",  "Drabble",   "Elmore",    "Fallon",    "Halloran",  "Ibbotson",
    "Juster",    "Kimbrough",   "Lockhart",  "Mayhew",    "Nordby",    "Orrick",    "Plumley",   "Redfern",
    "Stanhope",  "Tolland",     "Upshaw",    "Venable",   "Whitcomb",  "Yelland",   "Arbogast",  "Bramwell",
    "Crandall",  "Eckford",     "Frayne",    "Gorse",     "Hatchell",  "Ivey",      "Jarrow",    "Kilbride",
    "Larkin",    "Mottram",     "Nance",     "Oddie",     "Rendle",    "Scarrow",   "Treloar",   "Vickery",
    "Yeld",      "Sorrell",     "Pettigrew", "Moberly",   "Gantt",     "Tressel",   "Wainfleet", "Cobbold",
};

}  // namespace sample
