// The CTF type library: opening, querying, building, linking and archiving
// Compact C Type Format data.  Nothing here throws: a failing call returns -1
// (or null) and leaves an error code (1000 and up, or a system errno) in the
// container or in the caller's error out-variable; ctf_error_text names it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Callers see these types by pointer alone. A container is let go with ctf_file_close, an archive
// from ctf_arc_open with ctf_arc_close, and a handle with ctf_arc_release, which also closes the
// archive or container inside it.
struct ctf_file;
struct ctf_archive;
struct ctf_archive_handle;
struct vof;

// Type ids in the interface: 64-bit signed, -1 is failure, 0 "no type".
using ctf_type_id = long;
inline constexpr ctf_type_id CTF_BAD_ID = -1;

// Names the section looked up in object files. It is also the member opened when a null name is
// passed, and the one name a handle over a single container answers to.
inline constexpr const char *_CTF_SECTION = ".ctf";
// Stored in the container's own byte order, so a foreign container reads as 0xf2df here;
// ctf_open_descriptor accepts both values.
inline constexpr uint16_t CTF_MAGIC = 0xdff2;
inline constexpr int CTF_VERSION = 4;
// Archives store this word little-endian on every host, so the first byte of the file is 0xeb.
inline constexpr uint64_t CTF_ARCHIVE_MAGIC = 0x8b47f2a4d7623eebULL;

// Type kinds.
enum : int {
  // These numbers go into the data itself and must keep their values. The bench packs a kind into
  // the info word from bit 26 up, with a flag at bit 25 and the member count below: a two-member
  // struct is (6 << 26) | (1 << 25) | 2 = 0x1a000002.
  CTF_K_UNKNOWN = 0,
  CTF_K_INTEGER = 1,
  CTF_K_FLOAT = 2,
  CTF_K_POINTER = 3,
  CTF_K_ARRAY = 4,
  CTF_K_FUNCTION = 5,
  CTF_K_STRUCT = 6,
  CTF_K_UNION = 7,
  CTF_K_ENUM = 8,
  CTF_K_FORWARD = 9,
  CTF_K_TYPEDEF = 10,
  CTF_K_VOLATILE = 11,
  CTF_K_CONST = 12,
  CTF_K_RESTRICT = 13,
  CTF_K_SLICE = 14,
  // Equals the last real kind, so it has to move when a kind is added after the slice.
  CTF_K_MAX = 14,
};

// Data models.
enum : int { CTF_MODEL_ILP32 = 1, CTF_MODEL_LP64 = 2 };

// Container flags.
enum : uint32_t { LCTF_CHILD = 1, LCTF_RDWR = 2, LCTF_DIRTY = 4 };

inline constexpr uint32_t CTF_FUNCTION_VARIADIC = 1;

// Error codes; below 1000 a code is a system errno.
enum ctf_error_code : int {
  // Starting at 1000 lets one int carry either a library code or a system errno. The codes after
  // it count up by position (ECTF_CORRUPT is 1007), so inserting one in the middle renumbers those
  // that follow.
  ECTF_FMT = 1000,
  ECTF_VOF,
  ECTF_CTFVERS,
  // Reported by ctf_open_descriptor when the object-file check finds the file ambiguous; its other
  // format failures become ECTF_FMT.
  ECTF_VOFAMBIG,
  ECTF_SYMENTSZ,
  ECTF_SYMBAD,
  ECTF_STRBAD,
  ECTF_CORRUPT,
  // The object file was readable but has no ".ctf" section.
  ECTF_NOCTFDATA,
  ECTF_NOCTFBUF,
  ECTF_NOSYMTAB,
  ECTF_NOPARENT,
  ECTF_DMODEL,
  ECTF_LINKADDEDLATE,
  ECTF_ZALLOC,
  ECTF_DECOMPRESS,
  ECTF_STRTAB,
  ECTF_BADNAME,
  ECTF_BADID,
  ECTF_NOTSOU,
  ECTF_NOTENUM,
  ECTF_NOTSUE,
  ECTF_NOTINTFP,
  ECTF_NOTARRAY,
  ECTF_NOTREF,
  ECTF_NAMELEN,
  ECTF_NOTYPE,
  ECTF_SYNTAX,
  ECTF_NOTFUNC,
  ECTF_NOFUNCDAT,
  ECTF_NOTDATA,
  ECTF_NOTYPEDAT,
  ECTF_NOLABEL,
  ECTF_NOLABELDATA,
  ECTF_NOTSUP,
  ECTF_NOENUMNAM,
  ECTF_NOMEMBNAM,
  ECTF_RDONLY,
  ECTF_DTFULL,
  ECTF_FULL,
  ECTF_DUPLICATE,
  ECTF_CONFLICT,
  ECTF_OVERROLLBACK,
  ECTF_COMPRESS,
  ECTF_ARCREATE,
  // No archive member has the name asked for, or a handle over a single container was asked for a
  // name other than ".ctf".
  ECTF_ARNNAME,
  ECTF_SLICEOVERFLOW,
  ECTF_DUMPSECTUNKNOWN,
  ECTF_DUMPSECTCHANGED,
  ECTF_NOTYET,
  ECTF_INTERNAL,
  ECTF_NONREPRESENTABLE,
};

// A section handed to the openers: name, bytes, size and entry size.
struct ctf_section_ref {
  // A null name marks the section as absent when a handle is made, whatever the other fields hold.
  const char *name = nullptr;
  // Borrowed: the struct holds only the pointer, so whoever fills it in decides how long the bytes
  // live.
  const void *data = nullptr;
  uint64_t size = 0;
  // For a symbol table this is the size of one symbol, 16 or 24 bytes; the string and CTF sections
  // built in this library use 1.
  uint64_t entsize = 0;
};

// The bench's int is {1, 0, 32}: format 1, 32 bits wide, starting at bit 0.
struct ctf_encoding_info {
  uint32_t format = 0;
  uint32_t offset = 0;
  uint32_t bits = 0;
};

// Filled in by ctf_array_info and taken by ctf_define_array and ctf_change_array, so an array can
// be read, adjusted and put back with one record.
struct ctf_array_info_rec {
  ctf_type_id contents = 0;
  ctf_type_id index = 0;
  uint32_t count = 0;
};

struct ctf_member_info_rec {
  ctf_type_id type = 0;
  // Counted in bits, not bytes: the bench's 16-byte struct has its second member at 64, right
  // after an 8-byte first one.
  uint64_t offset = 0;
};

// Holds the number of arguments but not their types, which travel separately in an argv array of
// argc ids.
struct ctf_function_info {
  ctf_type_id return_type = 0;
  uint32_t argc = 0;
  uint32_t flags = 0;
};

// A plain value returned by ctf_take_snapshot and handed back to ctf_roll_back; there is nothing
// to release.
struct ctf_snapshot_mark {
  unsigned long type_index = 0;
  unsigned long snapshot = 0;
};

// ---------------------------------------------------------------------------
// Opening and the container's own fields
// ---------------------------------------------------------------------------

ctf_file *ctf_bufopen(const ctf_section_ref *ctfsect, const ctf_section_ref *symsect,
                      const ctf_section_ref *strsect, int *errp);
// The same job as ctf_bufopen without section records. Null pointers with zero sizes stand for
// absent symbol and string tables, which is how ctf_open_descriptor opens a raw container.
ctf_file *ctf_open_buffers(const void *ctf_data, size_t ctf_size, const void *sym_data,
                           size_t sym_size, size_t sym_entsize, const void *str_data,
                           size_t str_size, int *errp);
// Containers are reference counted. ctf_arc_open_by_name may return the container its handle
// already holds with the count raised, so each open needs one close of its own.
void ctf_file_close(ctf_file *fp);
int ctf_attach_parent(ctf_file *child, ctf_file *parent);
ctf_file *ctf_parent_of(const ctf_file *fp);
const char *ctf_parent_name_of(const ctf_file *fp);
const char *ctf_cu_name_of(const ctf_file *fp);
int ctf_parent_name_assign(ctf_file *fp, const char *name);
int ctf_cu_name_assign(ctf_file *fp, const char *name);
// The model matters to archives: the writer stores the first container's model in the header, and
// opening a member sets that model on it when it is one of the two known values.
int ctf_model_assign(ctf_file *fp, int model);
int ctf_model_of(const ctf_file *fp);
void ctf_client_data_assign(ctf_file *fp, void *data);
void *ctf_client_data_of(const ctf_file *fp);
ctf_archive_handle *ctf_archive_of(const ctf_file *fp);
ctf_section_ref ctf_data_section_of(const ctf_file *fp);
// The container's flags word and its format version (2 after an upgrade).
uint32_t ctf_flags_of(const ctf_file *fp);
int ctf_version_of(const ctf_file *fp);
// The parent maximum: the highest id that names a parent type.
uint32_t ctf_parent_max_of(const ctf_file *fp);

// ---------------------------------------------------------------------------
// Errors, version and debug output
// ---------------------------------------------------------------------------

const char *ctf_error_text(int code);
// Read this after a call on an existing container has failed. An opener that fails has no
// container to keep the code in and reports through errp instead.
int ctf_last_error(const ctf_file *fp);
int ctf_version(int version);
void ctf_debug_init();
void ctf_debug_enable(bool on);
bool ctf_debug_enabled();
// The attribute lets GCC and Clang check the arguments from the second on against the format
// string.
void ctf_debug_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

using ctf_type_fn = int (*)(ctf_type_id type, void *arg);
using ctf_type_all_fn = int (*)(ctf_type_id type, int root, void *arg);
using ctf_variable_fn = int (*)(const char *name, ctf_type_id type, void *arg);
using ctf_member_fn = int (*)(const char *name, ctf_type_id type, unsigned long offset, void *arg);
using ctf_enum_fn = int (*)(const char *name, int value, void *arg);
using ctf_walk_fn = int (*)(const char *name, ctf_type_id type, unsigned long offset, int depth,
                            void *arg);

int ctf_type_iter(ctf_file *fp, ctf_type_fn fn, void *arg);
int ctf_type_iter_every(ctf_file *fp, ctf_type_all_fn fn, void *arg);
int ctf_variable_iter(ctf_file *fp, ctf_variable_fn fn, void *arg);
int ctf_member_iter(ctf_file *fp, ctf_type_id type, ctf_member_fn fn, void *arg);
int ctf_enum_iter(ctf_file *fp, ctf_type_id type, ctf_enum_fn fn, void *arg);
int ctf_type_walk(ctf_file *fp, ctf_type_id type, ctf_walk_fn fn, void *arg);

// Takes a name as written in C, with the tag keyword and any pointer stars, such as "struct s3" or
// "int1 *". A hit is a positive id, so test for greater than 0.
ctf_type_id ctf_find_by_name(ctf_file *fp, const char *name);
// The kind is an argument here and not part of the name.
ctf_type_id ctf_find_by_raw_name(ctf_file *fp, int kind, const char *name);
ctf_type_id ctf_find_variable(ctf_file *fp, const char *name);
// The index counts into the symbol table the container was opened with, so a container from
// ctf_open_memory, which passes no symbol table, has nothing to index.
ctf_type_id ctf_find_by_symbol(ctf_file *fp, unsigned long symidx);
int ctf_symbol_function_info(ctf_file *fp, unsigned long symidx, ctf_function_info *out);
int ctf_symbol_function_args(ctf_file *fp, unsigned long symidx, uint32_t argc, ctf_type_id *argv);
const char *ctf_symbol_name_of(ctf_file *fp, unsigned long symidx);

bool ctf_type_in_parent(const ctf_file *fp, ctf_type_id type);
bool ctf_type_in_child(const ctf_file *fp, ctf_type_id type);
ctf_type_id ctf_type_resolved(ctf_file *fp, ctf_type_id type);
ctf_type_id ctf_type_resolved_unsliced(ctf_file *fp, ctf_type_id type);
int ctf_type_kind_of_unsliced(ctf_file *fp, ctf_type_id type);
int ctf_type_kind_of(ctf_file *fp, ctf_type_id type);
ctf_type_id ctf_type_referenced(ctf_file *fp, ctf_type_id type);
ctf_type_id ctf_type_pointer_to(ctf_file *fp, ctf_type_id type);
long ctf_type_byte_size(ctf_file *fp, ctf_type_id type);
long ctf_type_alignment(ctf_file *fp, ctf_type_id type);
int ctf_type_encoding(ctf_file *fp, ctf_type_id type, ctf_encoding_info *out);
int ctf_array_info(ctf_file *fp, ctf_type_id type, ctf_array_info_rec *out);
int ctf_member_lookup(ctf_file *fp, ctf_type_id type, const char *name, ctf_member_info_rec *out);
const char *ctf_enumerator_name(ctf_file *fp, ctf_type_id type, int value);
// The value comes back through the pointer because -1 is a legitimate enumerator value; the return
// value tells only success or failure.
int ctf_enumerator_value(ctf_file *fp, ctf_type_id type, const char *name, int *value);
int ctf_function_type_info(ctf_file *fp, ctf_type_id type, ctf_function_info *out);
// Ask ctf_function_type_info for argc first, then give an argv with room for that many ids.
int ctf_function_type_args(ctf_file *fp, ctf_type_id type, uint32_t argc, ctf_type_id *argv);
// Each type comes with its own container, since an id means nothing outside the container that
// issued it.
int ctf_type_order(ctf_file *afp, ctf_type_id atype, ctf_file *bfp, ctf_type_id btype);
int ctf_type_compatible(ctf_file *afp, ctf_type_id atype, ctf_file *bfp, ctf_type_id btype);
// Heap strings: the caller frees them with free().
char *ctf_type_plain_name(ctf_file *fp, ctf_type_id type);
char *ctf_type_aname(ctf_file *fp, ctf_type_id type);
long ctf_type_name_into(ctf_file *fp, ctf_type_id type, char *buf, size_t size);
char *ctf_type_name_buffer(ctf_file *fp, ctf_type_id type, char *buf, size_t size);

// ---------------------------------------------------------------------------
// Writable containers
// ---------------------------------------------------------------------------

ctf_file *ctf_new_writable(int *errp);
ctf_type_id ctf_define_integer(ctf_file *fp, uint32_t root, const char *name,
                               const ctf_encoding_info *enc);
ctf_type_id ctf_define_float(ctf_file *fp, uint32_t root, const char *name,
                             const ctf_encoding_info *enc);
ctf_type_id ctf_define_pointer(ctf_file *fp, uint32_t root, ctf_type_id ref);
ctf_type_id ctf_define_volatile(ctf_file *fp, uint32_t root, ctf_type_id ref);
ctf_type_id ctf_define_const(ctf_file *fp, uint32_t root, ctf_type_id ref);
ctf_type_id ctf_define_restrict(ctf_file *fp, uint32_t root, ctf_type_id ref);
ctf_type_id ctf_define_typedef(ctf_file *fp, uint32_t root, const char *name, ctf_type_id ref);
ctf_type_id ctf_define_slice(ctf_file *fp, uint32_t root, ctf_type_id ref,
                             const ctf_encoding_info *enc);
ctf_type_id ctf_define_array(ctf_file *fp, uint32_t root, const ctf_array_info_rec *arp);
int ctf_change_array(ctf_file *fp, ctf_type_id type, const ctf_array_info_rec *arp);
ctf_type_id ctf_define_function(ctf_file *fp, uint32_t root, const ctf_function_info *fip,
                                const ctf_type_id *argv);
ctf_type_id ctf_define_struct_sized(ctf_file *fp, uint32_t root, const char *name, uint64_t size);
ctf_type_id ctf_define_union_sized(ctf_file *fp, uint32_t root, const char *name, uint64_t size);
// The struct has an id before it has members, which is what allows recursive types: the bench
// defines a struct, then a pointer to it, then adds that pointer to the struct as "next".
ctf_type_id ctf_define_struct(ctf_file *fp, uint32_t root, const char *name);
ctf_type_id ctf_define_union(ctf_file *fp, uint32_t root, const char *name);
ctf_type_id ctf_define_enum(ctf_file *fp, uint32_t root, const char *name);
ctf_type_id ctf_define_enum_encoded(ctf_file *fp, uint32_t root, const char *name,
                                    const ctf_encoding_info *enc);
ctf_type_id ctf_define_forward(ctf_file *fp, uint32_t root, const char *name, uint32_t kind);
// The name is checked against those already in the enum through a hash, so adding a million
// enumerators stays linear. Returns 0 on success, not an id.
int ctf_define_enumerator(ctf_file *fp, ctf_type_id enid, const char *name, int value);
// The caller chooses the position, in bits; ctf_add_member takes no offset and leaves the placing
// to the library.
int ctf_define_member_at(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type,
                         unsigned long bit_offset);
int ctf_add_member(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type);
int ctf_define_member_encoded(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type,
                              unsigned long bit_offset, ctf_encoding_info encoding);
// Returns a status and not a type id, because a variable is a name bound to an existing type.
int ctf_define_variable(ctf_file *fp, const char *name, ctf_type_id type);
ctf_snapshot_mark ctf_take_snapshot(ctf_file *fp);
int ctf_roll_back(ctf_file *fp, ctf_snapshot_mark id);
int ctf_drop_uncommitted(ctf_file *fp);
int ctf_set_discard_boundary(ctf_file *fp);
// Serialises what has been defined so far. The archive writer calls it on writable containers
// before it looks at their size, so that the size is current.
int ctf_update(ctf_file *fp);
// Writes at the descriptor's current position and leaves it after the data; the archive writer
// depends on both to place members and to measure them.
int ctf_write(ctf_file *fp, int fd);
int ctf_write_compressed(ctf_file *fp, int fd);
int ctf_write_gzip(ctf_file *fp, void *gzfile);
// A malloc'd buffer (header and data); the caller frees it.
unsigned char *ctf_write_to_memory(ctf_file *fp, size_t *size, size_t threshold);

// ---------------------------------------------------------------------------
// Merging and linking
// ---------------------------------------------------------------------------

using ctf_link_strtab_fn = const char *(*)(uint32_t *offset, void *arg);
using ctf_link_member_renamer_fn = char *(*)(ctf_file *fp, const char *name, void *arg);

ctf_type_id ctf_copy_type(ctf_file *dst, ctf_file *src, ctf_type_id src_type);
ctf_type_id ctf_type_mapped(ctf_file *src, ctf_type_id src_type, ctf_file **dst);
void ctf_note_type_mapping(ctf_file *src, ctf_type_id src_type, ctf_file *dst,
                           ctf_type_id dst_type);
// The calls go in order: add the inputs, run ctf_link_inputs once over them, then collect the
// bytes with ctf_link_output.
int ctf_link_add_input(ctf_file *fp, ctf_archive_handle *input, const char *name);
int ctf_link_map_cu(ctf_file *fp, const char *from, const char *to);
void ctf_link_set_member_renamer(ctf_file *fp, ctf_link_member_renamer_fn fn, void *arg);
// Nonzero means failure, with the code kept in the output container for ctf_last_error.
int ctf_link_inputs(ctf_file *fp, int share_mode);
int ctf_link_take_strtab(ctf_file *fp, ctf_link_strtab_fn fn, void *arg);
int ctf_link_reorder_symbols(ctf_file *fp);
// The caller frees the result with free(); its length is stored through size.
unsigned char *ctf_link_output(ctf_file *fp, size_t *size, size_t threshold);

// ---------------------------------------------------------------------------
// Archives and opening from files
// ---------------------------------------------------------------------------

using ctf_archive_member_fn = int (*)(ctf_file *fp, const char *name, void *arg);
using ctf_archive_raw_member_fn = int (*)(const char *name, const void *data, size_t size,
                                          void *arg);

// files and names pair up by index. A container larger than threshold bytes is compressed: with
// 4096, one of 4096 bytes is stored plain and one of 4097 is not. Passing size_t(-1) stores them
// all plain.
int ctf_arc_write(const char *path, ctf_file **files, size_t count, const char **names,
                  size_t threshold);
// The descriptor must be seekable. The archive starts at offset 0 whatever the current position,
// and the file is cut to the archive's length at the end.
int ctf_arc_write_to_descriptor(int fd, ctf_file **files, size_t count, const char **names,
                                size_t threshold);
// An archive file, mapped and checked whole (every entry, name and member
// inside the mapping); released with ctf_arc_close.
ctf_archive *ctf_arc_open(const char *path, int *errp);
// Accepts null. Unmaps the bytes only if ctf_arc_open mapped them; a caller's buffer is left
// alone.
void ctf_arc_close(ctf_archive *arc);
// The buffer when it starts with the archive magic, else null with 1000.
const void *ctf_arc_check_buffer(const void *buf, size_t size, int *errp);
ctf_file *ctf_arc_open_member(const ctf_archive *arc, const ctf_section_ref *symsect,
                              const ctf_section_ref *strsect, const char *name, int *errp);
ctf_file *ctf_arc_open_by_name(ctf_archive_handle *arc, const char *name, int *errp);
// Calls fn once per member, or once for a single container, and stops at the first nonzero result,
// which it returns. An archive member is closed as soon as fn returns, so fn must not keep a plain
// pointer to it.
int ctf_archive_each(ctf_archive_handle *arc, ctf_archive_member_fn fn, void *arg);
// Gives fn the member bytes without opening them as containers. A handle over a single container
// has no raw members and yields -EINVAL.
int ctf_archive_each_raw(ctf_archive_handle *arc, ctf_archive_raw_member_fn fn, void *arg);
void ctf_arc_release(ctf_archive_handle *arc);
// A handle over an archive (is_archive) or a single container, taking it
// over; the two sections are copied and passed to the members opened.
ctf_archive_handle *ctf_new_archive_handle(bool is_archive, ctf_archive *arc, ctf_file *fp,
                                           const ctf_section_ref *symsect,
                                           const ctf_section_ref *strsect, int *errp);
// Opens an archive or a container held in memory (which must outlive the
// handle); the handle's own opener for callers with bytes and no file.
ctf_archive_handle *ctf_open_memory(const void *buf, size_t size, int *errp);
// The object file stays the caller's to close, after the handle; only a handle made by
// ctf_open_descriptor or ctf_open_path closes one itself.
ctf_archive_handle *ctf_vofopen(vof *abfd, int *errp);
// The bytes of ctfsect are not taken over. ctf_vofopen covers this for its own buffer by storing
// it in the handle.
ctf_archive_handle *ctf_vofopen_ctfsect(vof *abfd, const ctf_section_ref *ctfsect, int *errp);
// The descriptor stays open and remains the caller's: the file is either mapped or read through a
// duplicate.
ctf_archive_handle *ctf_open_descriptor(int fd, const char *filename, const char *target,
                                        int *errp);
ctf_archive_handle *ctf_open_path(const char *filename, const char *target, int *errp);
// The same as ctf_open_path with a null target, so it also takes raw containers and object files.
ctf_archive_handle *ctf_arc_map_file(const char *filename, int *errp);
// Whether a handle holds an archive, and its number of members.
bool ctf_archive_is_archive(const ctf_archive_handle *arc);
size_t ctf_archive_count(const ctf_archive_handle *arc);
