// Entry of `trasp` and `strip`: one program body, built once per program
// with the personality that program has (TRASP_PERSONALITY, set by the build).
#include "kitra/trasp/trasp.h"

#ifndef TRASP_PERSONALITY
#define TRASP_PERSONALITY -1
#endif

int main(int argc, char **argv) {
  return trasp_main(argc, argv, static_cast<trasp_personality>(TRASP_PERSONALITY));
}
