#!/usr/bin/env python3
"""Makes the driver cases' inputs: sources, an object, specs files and
folders of stand-in child programs (shell scripts) that -B points at."""
import os
import stat

FILES = {
    "hello.c": "int main(void) { return 0; }\n",
    "x.c": "int x;\n",
    "x.o": "",
    "hello.cc": "int main() { return 0; }\n",
    "append.specs": "*lib:\n+ -lextra\n\n",
    "rename.specs": "%rename lib old_lib\n\n*lib:\n-lfirst %(old_lib)\n\n",
    "bad.specs": "%frobnicate\n",
    "prog.f": "      end\n",
    "rename_missing.specs": "%rename nosuch other\n",
    "rename_taken.specs": "%rename lib cpp\n",
    "no_colon.specs": "noColonHere\n",
    "suffix.specs": ".zz:\n@c\n\n",
    "prog.zz": "int z;\n",
    "self.specs": "*lib:\n%(lib)\n\n",
    "loop.specs": "%include <loop.specs>\n",
    "joined.specs": "*lib:\n-lone \\\n-ltwo # cut here\n\n",
    "stringify.c": "#define S(a) #a\nS( x  \"a\\n\" )\n",
    "counter.c": "__COUNTER__ __COUNTER__ __COUNTER__\n",
    "defs.c": "X Y\n",
    "divzero.c": "#if 1/0\nyes\n#endif\n",
    "greet.c": "int puts(const char *);\nint main(void) { puts(\"hello from ocra\"); return 0; }\n",
    "ucn.c": "#define \\u00e9 1\n\\U000000E9 \\u03b1\n",
    "skew.c": "#ifdef SKEW\nint b;\n#else\nint a;\n#endif\n",
    "grow.c": "#ifdef SKEW\nint extra;\n#endif\nint a;\n",
    "greet.resp": "-mcpu=leon3 -qrtems -g greet.c -o greet\n",
    "a.c": "#include \"inc.h\"\nint x = Y;\n",
    "inc.h": "#define Y 1\n",
}

# Each writes a line naming itself and its arguments, then the -o file.
OK_TOOL = """#!/bin/sh
echo "${0##*/} $*"
out=
while [ $# -gt 0 ]; do
  if [ "$1" = "-o" ]; then out=$2; fi
  shift
done
[ -n "$out" ] && : > "$out"
exit 0
"""

FOLDERS = {
    "okbin": {"kessa": OK_TOOL, "kessaplus": OK_TOOL, "as": OK_TOOL, "ld": OK_TOOL},
    "failbin": {"kessa": "#!/bin/sh\nexit 1\n", "as": OK_TOOL},
    "sigbin": {"kessa": "#!/bin/sh\nkill -SEGV $$\n", "as": OK_TOOL},
    "envbin": {"kessa": "#!/bin/sh\necho \"$COLLECT_OCRA_OPTIONS\"\nexit 1\n"},
    "slowbin": {"kessa": "#!/bin/sh\nwhile :; do :; done\n", "as": OK_TOOL},
}


def main():
    for name, text in FILES.items():
        with open(name, "w", encoding="utf-8") as f:
            f.write(text)
    for folder, tools in FOLDERS.items():
        os.makedirs(folder, exist_ok=True)
        for name, text in tools.items():
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


if __name__ == "__main__":
    main()
