#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the installed tools
# run, when missing.  The host toolchain is LLVM's: clang (which the
# compiler-proper stand-in also runs at every compile), lld, libc++ with
# libc++abi, compiler-rt and LLVM's unwinder.  GoogleTest comes as sources
# and is built with that toolchain.
set -euo pipefail
packages=(
  # build
  cmake ninja-build make pkg-config ccache
  clang lld libc++-14-dev libc++abi-14-dev libunwind-14-dev libclang-rt-14-dev
  zlib1g-dev libreadline-dev libexpat1-dev libncurses-dev python3-dev
  # the board's C library, unpacked and built at build time
  newlib-source xz-utils
  # tests
  python3 googletest qemu-system-sparc tmux clang-format git
  # the value oracle's D rows, built by LDC over the same back end
  ldc
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
