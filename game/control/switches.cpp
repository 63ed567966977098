// The switches the game program reads itself.

#include <cstring>

#include "game/control/gamemain.h"

// Sets the game's global options from the command line. Unknown arguments are skipped, and a final
// "/date" with no value after it leaves game_date as it was.
void read_game_switches(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "/m") == 0) menu_mode = 1;
        if (std::strcmp(arg, "/s") == 0) schedule_mode = 1;
        if (std::strcmp(arg, "/t") == 0) manager_trace = 1;
        if (std::strcmp(arg, "/date") == 0) {
            if (i + 1 >= argc) break;
            game_date = std::string(argv[++i]);
        }
    }
}
