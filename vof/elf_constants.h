// ELF numbers as the ELF standard and the processor supplements spell
// them: file types, machines, section types and flags, segment types, symbol
// bindings and types, dynamic tags and note types.  Public, so that the tools
// name what they decode instead of repeating bare numbers; vof's own ELF
// layer includes it too.
#pragma once

#include <cstdint>

// Object file types.
inline constexpr unsigned ET_NONE = 0;
inline constexpr unsigned ET_REL = 1;
inline constexpr unsigned ET_EXEC = 2;
// Position-independent executables carry this type as well as shared libraries, so the type alone
// does not tell the two apart.
inline constexpr unsigned ET_DYN = 3;
inline constexpr unsigned ET_CORE = 4;

// Machines.
inline constexpr unsigned EM_NONE = 0;
inline constexpr unsigned EM_SPARC = 2;
inline constexpr unsigned EM_386 = 3;
inline constexpr unsigned EM_IAMCU = 6;
inline constexpr unsigned EM_MIPS = 8;
inline constexpr unsigned EM_MIPS_RS3_LE = 10;
// SPARC V9 has two numbers here, this one and 43; a test for EM_SPARCV9 alone misses files marked
// 11.
inline constexpr unsigned EM_OLD_SPARCV9 = 11;
inline constexpr unsigned EM_PARISC = 15;
inline constexpr unsigned EM_SPARC32PLUS = 18;
inline constexpr unsigned EM_V800 = 36;
inline constexpr unsigned EM_ARM = 40;
inline constexpr unsigned EM_SPARCV9 = 43;
inline constexpr unsigned EM_IA_64 = 50;
inline constexpr unsigned EM_X86_64 = 62;
inline constexpr unsigned EM_V850 = 87;
inline constexpr unsigned EM_MSP430 = 105;
inline constexpr unsigned EM_TI_C6000 = 140;
inline constexpr unsigned EM_L1OM = 180;
inline constexpr unsigned EM_K1OM = 181;
inline constexpr unsigned EM_AARCH64 = 183;
// Outside the low range of the other numbers, but it still fits the header's 16-bit machine field.
// Code that accepts V850 files has to test it beside 87.
inline constexpr unsigned EM_CYGNUS_V850 = 0x9080;

// Section types.
inline constexpr uint32_t SHT_NULL = 0;
inline constexpr uint32_t SHT_PROGBITS = 1;
inline constexpr uint32_t SHT_SYMTAB = 2;
inline constexpr uint32_t SHT_STRTAB = 3;
inline constexpr uint32_t SHT_RELA = 4;
inline constexpr uint32_t SHT_HASH = 5;
inline constexpr uint32_t SHT_DYNAMIC = 6;
inline constexpr uint32_t SHT_NOTE = 7;
// Takes no space in the file: the header's size is memory to reserve, so its offset and size must
// not be used to read bytes.
inline constexpr uint32_t SHT_NOBITS = 8;
// Entries have no addend field; the addend sits in the bytes being relocated. SHT_RELA entries
// carry their own, so the two differ in entry size.
inline constexpr uint32_t SHT_REL = 9;
inline constexpr uint32_t SHT_SHLIB = 10;
inline constexpr uint32_t SHT_DYNSYM = 11;
inline constexpr uint32_t SHT_INIT_ARRAY = 14;
inline constexpr uint32_t SHT_FINI_ARRAY = 15;
inline constexpr uint32_t SHT_PREINIT_ARRAY = 16;
inline constexpr uint32_t SHT_GROUP = 17;
// Holds the full section indexes of symbols whose 16-bit index field is too small, one word per
// entry of the symbol table it goes with.
inline constexpr uint32_t SHT_SYMTAB_SHNDX = 18;
inline constexpr uint32_t SHT_LOOS = 0x60000000;
inline constexpr uint32_t SHT_GNU_ATTRIBUTES = 0x6ffffff5;
inline constexpr uint32_t SHT_GNU_HASH = 0x6ffffff6;
inline constexpr uint32_t SHT_GNU_LIBLIST = 0x6ffffff7;
inline constexpr uint32_t SHT_GNU_verdef = 0x6ffffffd;
inline constexpr uint32_t SHT_GNU_verneed = 0x6ffffffe;
inline constexpr uint32_t SHT_GNU_versym = 0x6fffffff;
// Equal to SHT_GNU_versym, so the two cannot both be case labels in one switch.
inline constexpr uint32_t SHT_HIOS = 0x6fffffff;
inline constexpr uint32_t SHT_LOPROC = 0x70000000;
inline constexpr uint32_t SHT_HIPROC = 0x7fffffff;
inline constexpr uint32_t SHT_LOUSER = 0x80000000;

// Processor-specific section types (meaningful only with their machine).
inline constexpr uint32_t SHT_PARISC_EXT = 0x70000000;
inline constexpr uint32_t SHT_PARISC_UNWIND = 0x70000001;
inline constexpr uint32_t SHT_PARISC_DOC = 0x70000002;
inline constexpr uint32_t SHT_PARISC_ANNOT = 0x70000003;
inline constexpr uint32_t SHT_PARISC_DLKM = 0x70000004;
inline constexpr uint32_t SHT_PARISC_SYMEXTN = 0x70000008;
inline constexpr uint32_t SHT_PARISC_STUBS = 0x70000009;
inline constexpr uint32_t SHT_IA_64_EXT = 0x70000000;
inline constexpr uint32_t SHT_IA_64_UNWIND = 0x70000001;
inline constexpr uint32_t SHT_IA_64_LOPSREG = 0x78000000;
inline constexpr uint32_t SHT_IA_64_HIPSREG = 0x78ffffff;
inline constexpr uint32_t SHT_IA_64_PRIORITY_INIT = 0x79000000;
// The same number as the PARISC, IA-64 and C6000 unwind types and as SHT_V850_TCOMMON. Look at the
// machine first, then at the type.
inline constexpr uint32_t SHT_X86_64_UNWIND = 0x70000001;
inline constexpr uint32_t SHT_MSP430_ATTRIBUTES = 0x70000003;
inline constexpr uint32_t SHT_MSP430_SEC_FLAGS = 0x7f000005;
inline constexpr uint32_t SHT_MSP430_SYM_ALIASES = 0x7f000006;
inline constexpr uint32_t SHT_AARCH64_ATTRIBUTES = 0x70000003;
inline constexpr uint32_t SHT_V850_SCOMMON = 0x70000000;
inline constexpr uint32_t SHT_V850_TCOMMON = 0x70000001;
inline constexpr uint32_t SHT_V850_ZCOMMON = 0x70000002;
// Equal to SHT_LOUSER and so above SHT_HIPROC: a test for the processor range does not catch the
// two Renesas types.
inline constexpr uint32_t SHT_RENESAS_IOP = 0x80000000;
inline constexpr uint32_t SHT_RENESAS_INFO = 0xa0000000;
inline constexpr uint32_t SHT_C6000_UNWIND = 0x70000001;
inline constexpr uint32_t SHT_C6000_PREEMPTMAP = 0x70000002;
inline constexpr uint32_t SHT_C6000_ATTRIBUTES = 0x70000003;
inline constexpr uint32_t SHT_TI_ICODE = 0x7f000000;
inline constexpr uint32_t SHT_TI_XREF = 0x7f000001;
inline constexpr uint32_t SHT_TI_HANDLER = 0x7f000002;
inline constexpr uint32_t SHT_TI_INITINFO = 0x7f000003;
inline constexpr uint32_t SHT_TI_PHATTRS = 0x7f000004;

// Section flags.
inline constexpr uint64_t SHF_WRITE = 0x1;
inline constexpr uint64_t SHF_ALLOC = 0x2;
inline constexpr uint64_t SHF_EXECINSTR = 0x4;
inline constexpr uint64_t SHF_MERGE = 0x10;
inline constexpr uint64_t SHF_STRINGS = 0x20;
// Says that the header's info field holds a section index, which must be renumbered when sections
// move.
inline constexpr uint64_t SHF_INFO_LINK = 0x40;
inline constexpr uint64_t SHF_LINK_ORDER = 0x80;
inline constexpr uint64_t SHF_OS_NONCONFORMING = 0x100;
inline constexpr uint64_t SHF_GROUP = 0x200;
inline constexpr uint64_t SHF_TLS = 0x400;
// The contents start with a compression header, and the section header's size is that of the
// compressed form.
inline constexpr uint64_t SHF_COMPRESSED = 0x800;
// Lies inside SHF_MASKOS, so its meaning depends on the file's OS ABI.
inline constexpr uint64_t SHF_GNU_MBIND = 0x01000000;
inline constexpr uint64_t SHF_MASKOS = 0x0ff00000;
inline constexpr uint64_t SHF_MASKPROC = 0xf0000000;
inline constexpr uint64_t SHF_X86_64_LARGE = 0x10000000;
// Shares its bit with SHF_X86_64_LARGE; the machine decides which of the two is meant.
inline constexpr uint64_t SHF_IA_64_SHORT = 0x10000000;
inline constexpr uint64_t SHF_IA_64_NORECOV = 0x20000000;
inline constexpr uint64_t SHF_ORDERED = 0x40000000;
// The flags are 64 bits wide so that a complement such as ~SHF_EXCLUDE keeps the upper half of an
// ELF64 flags word. A 32-bit constant would clear it.
inline constexpr uint64_t SHF_EXCLUDE = 0x80000000;

// A bit in the first word of a group section; the words after it are the members' section indexes.
inline constexpr uint32_t GRP_COMDAT = 1;

// Compression header types.
inline constexpr uint32_t ELFCOMPRESS_ZLIB = 1;

// Segment types and flags.
inline constexpr uint32_t PT_NULL = 0;
inline constexpr uint32_t PT_LOAD = 1;
inline constexpr uint32_t PT_DYNAMIC = 2;
inline constexpr uint32_t PT_INTERP = 3;
inline constexpr uint32_t PT_NOTE = 4;
inline constexpr uint32_t PT_SHLIB = 5;
inline constexpr uint32_t PT_PHDR = 6;
inline constexpr uint32_t PT_TLS = 7;
inline constexpr uint32_t PT_GNU_EH_FRAME = 0x6474e550;
// Only the flags of this segment matter: PF_X there asks for an executable stack.
inline constexpr uint32_t PT_GNU_STACK = 0x6474e551;
inline constexpr uint32_t PT_GNU_RELRO = 0x6474e552;
inline constexpr uint32_t PF_X = 1;
inline constexpr uint32_t PF_W = 2;
// The bits follow the Unix rwx order, so read and execute is 4 + 1 = 5. The mmap protection bits
// have read and execute the other way round and need translating.
inline constexpr uint32_t PF_R = 4;

// Symbol bindings, types and visibilities.
inline constexpr unsigned STB_LOCAL = 0;
// The binding is the high half of the symbol's info byte and the type the low half: a global
// function is 1 * 16 + 2 = 0x12.
inline constexpr unsigned STB_GLOBAL = 1;
inline constexpr unsigned STB_WEAK = 2;
inline constexpr unsigned STB_GNU_UNIQUE = 10;
inline constexpr unsigned STT_NOTYPE = 0;
inline constexpr unsigned STT_OBJECT = 1;
inline constexpr unsigned STT_FUNC = 2;
inline constexpr unsigned STT_SECTION = 3;
inline constexpr unsigned STT_FILE = 4;
inline constexpr unsigned STT_COMMON = 5;
inline constexpr unsigned STT_TLS = 6;
inline constexpr unsigned STT_RELC = 8;
inline constexpr unsigned STT_SRELC = 9;
// The symbol's value is the address of a resolver, which returns the function to call. The number
// equals STB_GNU_UNIQUE, but that one is a binding.
inline constexpr unsigned STT_GNU_IFUNC = 10;
inline constexpr unsigned STV_DEFAULT = 0;
inline constexpr unsigned STV_INTERNAL = 1;
inline constexpr unsigned STV_HIDDEN = 2;
// The largest number is not the strictest: among nonzero visibilities the smaller one restricts
// more, so a merge takes the smallest nonzero value.
inline constexpr unsigned STV_PROTECTED = 3;

// Dynamic tags.
inline constexpr uint64_t DT_NULL = 0;
// The value is an offset into the dynamic string table. The tag may occur many times, and the
// order of the entries matters to the loader's search.
inline constexpr uint64_t DT_NEEDED = 1;
inline constexpr uint64_t DT_PLTRELSZ = 2;
inline constexpr uint64_t DT_PLTGOT = 3;
inline constexpr uint64_t DT_HASH = 4;
inline constexpr uint64_t DT_STRTAB = 5;
inline constexpr uint64_t DT_SYMTAB = 6;
inline constexpr uint64_t DT_RELA = 7;
inline constexpr uint64_t DT_RELASZ = 8;
inline constexpr uint64_t DT_RELAENT = 9;
inline constexpr uint64_t DT_STRSZ = 10;
inline constexpr uint64_t DT_SYMENT = 11;
inline constexpr uint64_t DT_INIT = 12;
inline constexpr uint64_t DT_FINI = 13;
inline constexpr uint64_t DT_SONAME = 14;
inline constexpr uint64_t DT_RPATH = 15;
inline constexpr uint64_t DT_SYMBOLIC = 16;
inline constexpr uint64_t DT_REL = 17;
inline constexpr uint64_t DT_RELSZ = 18;
inline constexpr uint64_t DT_RELENT = 19;
// The value is itself a tag, 7 for DT_RELA or 17 for DT_REL, and tells the form of the entries at
// DT_JMPREL.
inline constexpr uint64_t DT_PLTREL = 20;
inline constexpr uint64_t DT_DEBUG = 21;
inline constexpr uint64_t DT_TEXTREL = 22;
inline constexpr uint64_t DT_JMPREL = 23;
inline constexpr uint64_t DT_BIND_NOW = 24;
inline constexpr uint64_t DT_INIT_ARRAY = 25;
inline constexpr uint64_t DT_FINI_ARRAY = 26;
// A size in bytes, not a count: three 8-byte pointers give 24.
inline constexpr uint64_t DT_INIT_ARRAYSZ = 27;
inline constexpr uint64_t DT_FINI_ARRAYSZ = 28;
inline constexpr uint64_t DT_RUNPATH = 29;
inline constexpr uint64_t DT_FLAGS = 30;
inline constexpr uint64_t DT_PREINIT_ARRAY = 32;
inline constexpr uint64_t DT_PREINIT_ARRAYSZ = 33;
inline constexpr uint64_t DT_GNU_HASH = 0x6ffffef5;
inline constexpr uint64_t DT_DEPAUDIT = 0x6ffffefb;
inline constexpr uint64_t DT_AUDIT = 0x6ffffefc;
inline constexpr uint64_t DT_VERSYM = 0x6ffffff0;
// Its bits are a set of their own; the DF_ values below belong to DT_FLAGS and must not be tested
// against it.
inline constexpr uint64_t DT_FLAGS_1 = 0x6ffffffb;
inline constexpr uint64_t DT_VERDEF = 0x6ffffffc;
// This and DT_FILTER are generic tags although they fall in the processor range, so match them
// before any machine-specific decoding.
inline constexpr uint64_t DT_AUXILIARY = 0x7ffffffd;
inline constexpr uint64_t DT_FILTER = 0x7fffffff;
// DT_FLAGS bits.
inline constexpr uint64_t DF_TEXTREL = 0x4;
inline constexpr uint64_t DF_STATIC_TLS = 0x10;

// Note types.
inline constexpr uint32_t NT_PRSTATUS = 1;
inline constexpr uint32_t NT_FPREGSET = 2;
inline constexpr uint32_t NT_PRPSINFO = 3;
inline constexpr uint32_t NT_AUXV = 6;
inline constexpr uint32_t NT_PSINFO = 13;
inline constexpr uint32_t NT_WIN32PSTATUS = 18;
// Type 3 is also NT_PRPSINFO and NT_STAPSDT. The note's owner name, "GNU" here, tells them apart
// and has to be compared first.
inline constexpr uint32_t NT_GNU_BUILD_ID = 3;
inline constexpr uint32_t NT_GNU_PROPERTY_TYPE_0 = 5;
inline constexpr uint32_t NT_STAPSDT = 3;
