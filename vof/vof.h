// Public interface of the object-file library: open files, target vectors,
// sections, symbols, relocations, architectures and link records, one header
// per concept.  Tools and the debugger include this (or the headers they
// need); format back ends add vof/core/libvof.h for the internals.
#pragma once

#include "vof/types.h"

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/archive.h"
#include "vof/byteorder.h"
#include "vof/compress.h"
#include "vof/debug.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/hash.h"
#include "vof/link.h"
#include "vof/plugin.h"
#include "vof/reloc.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target.h"

// What programs may ask about ELF files without the back end's records.
#include "vof/elf_info.h"

// COFF symbol entries, for readers of COFF debugging information.
#include "vof/coff_symbols.h"
