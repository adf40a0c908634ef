// Public interface of the demanglers: option and style bits, the style
// table, and the entry points of the Itanium, Java, D, Rust and Ada decoders.
// Every entry point returns a heap text the caller frees, or null.
#pragma once

#include <cstddef>

// Option bits read by the Itanium parser and printer.
enum : int {
  DEMANGLE_NO_OPTIONS = 0,
  DEMANGLE_PARAMS = 0x1,
  DEMANGLE_ANSI = 0x2,  // accepted and ignored
  DEMANGLE_JAVA = 0x4,
  DEMANGLE_VERBOSE = 0x8,
  DEMANGLE_TYPES = 0x10,
  DEMANGLE_RET_POSTFIX = 0x20,
  DEMANGLE_RET_DROP = 0x40,
  DEMANGLE_AUTO = 0x100,
  DEMANGLE_TOLK_V3 = 0x4000,
  DEMANGLE_PELNA = 0x8000,
  DEMANGLE_DLANG = 0x10000,
  DEMANGLE_RUST = 0x20000,
  DEMANGLE_NO_RECURSE_LIMIT = 0x40000,
  DEMANGLE_STYLE_MASK = 0x3C104,
};

enum demangling_style : int {
  no_demangling = -1,
  unknown_demangling = 0,
  auto_demangling = DEMANGLE_AUTO,
  tolk_v3_demangling = DEMANGLE_TOLK_V3,
  java_demangling = DEMANGLE_JAVA,
  pelna_demangling = DEMANGLE_PELNA,
  dlang_demangling = DEMANGLE_DLANG,
  rust_demangling = DEMANGLE_RUST,
};

struct demangling_style_entry {
  const char *demangling_style_name;
  int demangling_style;
  const char *demangling_style_doc;
};

// Rows "none", "auto", "tolk-v3", "java", "pelna", "dlang", "rust", then a
// row of null texts.
extern const demangling_style_entry libmoru_demanglers[];
extern int current_demangling_style;

// Front (styles, Ada).
int select_demangling_style(int style);
int demangling_style_from_name(const char *name);
char *demangle_by_style(const char *name, int options);
char *demangle_rust_name(const char *name, int options);
char *decode_ada_name(const char *name, int options);

// Itanium C++ ABI, with its Java flavour.
char *demangle_itanium_name(const char *mangled, int options);
char *demangle_itanium_sized(const char *mangled, int options, size_t *allocated_size);
using demangle_callback = void (*)(const char *text, size_t length, void *opaque);
int demangle_itanium_callback(const char *mangled, int options, demangle_callback callback,
                              void *opaque);
char *demangle_java_name(const char *mangled);
int demangle_java_callback(const char *mangled, demangle_callback callback, void *opaque);

// D.
char *demangle_d_symbol(const char *mangled, int options);

// Rust legacy names, applied to the Itanium demangler's output.
int is_rust_legacy_symbol(const char *text);
void unescape_rust_symbol(char *text);
// When *IN starts with ESCAPE: writes CHARACTER at *OUT, advances both and
// returns 1; otherwise returns 0 and changes nothing.
int rust_unescape_one(const char **in, char **out, const char *escape, char character);
