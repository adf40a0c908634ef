#!/bin/sh
# Turns the sensor fixture into the committed SPARC assembly; our as and
# ld build the program from it at test time.  The source folder is mapped
# to /src.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=/src -O0 -S sensor_cfg.c -o sensor_cfg.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=/src -O2 -S t.c -o t.s
