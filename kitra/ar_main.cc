// Entry of `ar` and `ranlib`: one archiver, built once per program with the
// personality that program has (ARCHIVER_PERSONALITY, set by the build).
#include "kitra/ar.h"

#ifndef ARCHIVER_PERSONALITY
#define ARCHIVER_PERSONALITY -1
#endif

int main(int argc, char **argv) {
  archiver_main(argc, argv, static_cast<archiver_personality>(ARCHIVER_PERSONALITY));
}
