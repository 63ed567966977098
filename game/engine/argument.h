// The umpire-argument check after a runner is put out on a close play
// (STATUS argument_candidate).  For now it starts no argument: the
// candidate stays recorded and nothing else happens.
#pragma once

void check_argument();
