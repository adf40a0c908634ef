// Helpers for the link tests: objects built in memory (sections with their
// bytes, symbols and relocations) through a vector made from the raw binary
// one, a link information record whose callbacks write what they are told
// into a log, and an in-memory output whose sections keep what is written.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "vof/link/liblink.h"
#include "vof/tests/core_fixtures.h"

namespace link_test {

// A 32-bit absolute field, the one relocation the toy objects carry.
inline constexpr vof_reloc_howto abs32_howto =
    vof_make_howto(1, 0, 2, 32, false, 0, OVERFLOW_BITFIELD, nullptr, "ABS32", true, 0xffffffff,
                   0xffffffff, false);

// What a toy object holds beyond its sections.
struct toy_reloc {
  // Lives in the arena of the file it belongs to, so it is not freed here. Its symbol_ref stays
  // null until toy_read_relocs sets it.
  vof_reloc_entry *entry;
  size_t symbol;  // index in the symbol table
};

// Reached through the file's client_data, which is how the vector functions below find it.
struct toy_data {
  // The position of a symbol is its index in toy_reloc, so symbols may be appended but not moved
  // or removed.
  std::vector<asymbol *> symbols;
  // A section that is missing here has no relocations.
  std::map<const vof_section *, std::vector<toy_reloc>> relocs;
};

// Right only for files made by link_world::object; another file's client_data need not be a
// toy_data.
inline toy_data *data_of(vof *file) { return static_cast<toy_data *>(file->client_data); }

// Size in bytes with room for the closing null: three symbols need four pointers.
inline int64_t toy_symtab_size(vof *file) {
  return int64_t((data_of(file)->symbols.size() + 1) * sizeof(asymbol *));
}
// The array must have the room announced by toy_symtab_size. The count returned leaves out the
// closing null.
inline int64_t toy_read_symtab(vof *file, asymbol **array) {
  const auto &s = data_of(file)->symbols;
  for (size_t i = 0; i < s.size(); ++i) array[i] = s[i];
  array[s.size()] = nullptr;
  return int64_t(s.size());
}
// Uses find, so that asking about a section does not create an empty list for it.
inline int64_t toy_reloc_size(vof *file, vof_section *section) {
  auto it = data_of(file)->relocs.find(section);
  size_t n = it == data_of(file)->relocs.end() ? 0 : it->second.size();
  return int64_t((n + 1) * sizeof(vof_reloc_entry *));
}
// As a real reader does, the relocations point into the symbol table given.
inline int64_t toy_read_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                               asymbol **symbols) {
  auto it = data_of(file)->relocs.find(section);
  size_t n = 0;
  if (it != data_of(file)->relocs.end())
    for (const toy_reloc &r : it->second) {
      // Points at the slot in the table and not at the symbol, so a caller that replaces the slot
      // redirects the relocation. The entries are shared, and a second read with another table
      // changes them for the first reader too.
      r.entry->symbol_ref = symbols ? symbols + r.symbol : nullptr;
      array[n++] = r.entry;
    }
  array[n] = nullptr;
  return int64_t(n);
}
// Other codes give null, which tells the caller that the format cannot express them.
inline const vof_reloc_howto *toy_howto(vof *, vof_reloc_code code) {
  return code == VOF_RELOC_32 ? &abs32_howto : nullptr;
}
// Output sections keep their bytes in `contents`, which the library fills
// before it calls this.
inline bool toy_write_section(vof *, vof_section *, const void *, file_ptr, vof_size_type) {
  return true;
}
// An empty name stops at the first comparison, so name[1] is not read beyond the terminator.
inline bool toy_local_label(vof *, const char *name) { return name[0] == '.' && name[1] == 'L'; }

// Starts from the general toy vector and replaces seven slots; the remaining ones, the link slots
// among them, stay as that vector has them.
inline vof_format_vector make_toy_vector(const char *name = "toy") {
  vof_format_vector v = vof_test::toy_vector(name);
  v.op_symtab_size = toy_symtab_size;
  v.op_read_symtab = toy_read_symtab;
  v.op_reloc_vector_size = toy_reloc_size;
  v.op_read_relocs = toy_read_relocs;
  v.op_howto_by_code = toy_howto;
  v.op_write_section = toy_write_section;
  v.op_is_local_label_name = toy_local_label;
  return v;
}

// Everything the callbacks were told, one line each.
inline std::vector<std::string> *event_log = nullptr;

// The callbacks are plain functions without a fixture at hand, so they find the log of the running
// test through this pointer. Lines that arrive while it is null are dropped.
inline void log_event(const std::string &line) {
  if (event_log) event_log->push_back(line);
}
inline std::string name_of(const vof *file) {
  return file && file->file_name ? file->file_name : "-";
}
inline std::string name_of(const vof_link_hash_entry *h) { return h ? h->root.string : "-"; }

// The last parameter is left unset, so no other file is put in the member's place.
inline bool cb_archive_member(vof_link_info *, vof *member, const char *name, vof **) {
  log_event("member " + name_of(member) + " for " + name);
  return true;
}
inline void cb_multiple_definition(vof_link_info *, vof_link_hash_entry *h, vof *file,
                                   vof_section *, vof_vma) {
  log_event("multiple definition of " + name_of(h) + " in " + name_of(file));
}
// The kind is logged as a number, so the expected lines depend on the numeric values of
// vof_link_hash_type.
inline void cb_multiple_common(vof_link_info *, vof_link_hash_entry *h, vof *file,
                               vof_link_hash_type kind, vof_vma size) {
  log_event("multiple common " + name_of(h) + " in " + name_of(file) + " kind " +
            std::to_string(int(kind)) + " size " + std::to_string(size));
}
inline void cb_set_element(vof_link_info *, vof_link_hash_entry *h, vof_reloc_code code, vof *,
                           vof_section *, vof_vma value) {
  log_event("set element " + name_of(h) + " code " + std::to_string(int(code)) + " value " +
            std::to_string(value));
}
inline void cb_constructor(vof_link_info *, bool constructor, const char *name, vof *,
                           vof_section *, vof_vma) {
  log_event(std::string(constructor ? "constructor " : "destructor ") + name);
}
// The text may be null and is then logged as "-"; the symbol name must not be.
inline void cb_warning(vof_link_info *, const char *warning, const char *symbol, vof *file,
                       vof_section *, vof_vma) {
  log_event(std::string("warning ") + (warning ? warning : "-") + " for " + symbol + " in " +
            name_of(file));
}
inline void cb_undefined(vof_link_info *, const char *name, vof *file, vof_section *, vof_vma,
                         bool) {
  log_event(std::string("undefined ") + name + " in " + name_of(file));
}
inline void cb_overflow(vof_link_info *, vof_link_hash_entry *, const char *name, const char *reloc,
                        vof_vma, vof *, vof_section *, vof_vma) {
  log_event(std::string("overflow ") + (name ? name : "-") + " " + (reloc ? reloc : "-"));
}
inline void cb_dangerous(vof_link_info *, const char *message, vof *, vof_section *, vof_vma) {
  log_event(std::string("dangerous ") + message);
}
inline void cb_unattached(vof_link_info *, const char *name, vof *, vof_section *, vof_vma) {
  log_event(std::string("unattached ") + name);
}
// Returning true lets the link go on.
inline bool cb_notice(vof_link_info *, vof_link_hash_entry *h, vof_link_hash_entry *, vof *file,
                      vof_section *, vof_vma, uint32_t) {
  log_event("notice " + name_of(h) + " in " + name_of(file));
  return true;
}
// The front end's directives are its own: the format is logged as given,
// with %pB and %pA arguments named.
inline void cb_report(vof_link_info *, const char *format, ...) {
  // For a file x, the format "%pB: bad" and a newline gives "report %pB: bad [x]".
  std::string line = format;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  va_list args;
  va_start(args, format);
  // Reads an argument only for %pB and %pA, in the order of the format, so these must come before
  // arguments of any other kind.
  for (const char *p = format; (p = strstr(p, "%p")) != nullptr; p += 2) {
    if (p[2] == 'B') line += " [" + name_of(va_arg(args, vof *)) + "]";
    if (p[2] == 'A') line += std::string(" [") + va_arg(args, vof_section *)->name + "]";
  }
  va_end(args);
  log_event("report " + line);
}

// Callbacks not set here stay null. Errors and notes share one function and look the same in the
// log.
inline vof_link_callbacks recording_callbacks() {
  vof_link_callbacks cb{};
  cb.on_archive_member = cb_archive_member;
  cb.on_multiple_definition = cb_multiple_definition;
  cb.on_multiple_common = cb_multiple_common;
  cb.on_set_element = cb_set_element;
  cb.on_constructor = cb_constructor;
  cb.on_warning = cb_warning;
  cb.on_undefined = cb_undefined;
  cb.on_reloc_overflow = cb_overflow;
  cb.on_reloc_dangerous = cb_dangerous;
  cb.on_unattached_reloc = cb_unattached;
  cb.on_notice = cb_notice;
  cb.report_error = cb_report;
  cb.report_note = cb_report;
  return cb;
}

// A link of in-memory objects into an in-memory output of the toy vector.
class link_world : public testing::Test {
 protected:
  void SetUp() override {
    // The order matters: object() below takes the address of vector_, and the table in turn needs
    // the output.
    vector_ = make_toy_vector();
    event_log = &events_;
    callbacks_ = recording_callbacks();
    output_ = object("out");
    // object() marks what it makes as read from; the output is the exception.
    output_->direction = write_direction;
    table_ = vof_generic_link_hash_table_create(output_);
    // A fatal failure in SetUp keeps GoogleTest from running the test body with a null table.
    ASSERT_NE(table_, nullptr);
    info_.callbacks = &callbacks_;
    info_.hash = table_;
    info_.output_file = output_;
  }
  void TearDown() override {
    // Cleared first, so that nothing said during the cleanup is logged and no later test finds a
    // pointer to this one's log.
    event_log = nullptr;
    // The table is freed through the output, so this has to happen before the loop, which deletes
    // the output along with the inputs.
    if (output_->link_slot) table_->free_function(output_);
    for (vof *file : files_) _vof_delete_file_object(file);
  }

  vof *object(const char *name, const vof_format_vector *vector = nullptr) {
    vof *file = vof_test::new_object(vector ? vector : &vector_, name);
    // A deque keeps its elements in place when it grows. In a vector they could move, leaving the
    // client_data of earlier files dangling.
    data_.emplace_back();
    file->client_data = &data_.back();
    file->direction = read_direction;
    files_.push_back(file);
    return file;
  }
  // A section whose bytes live in memory.
  vof_section *section(vof *file, const char *name, const std::string &bytes,
                       uint32_t flags = ALLOC | LOAD | DATA) {
    vof_section *s = vof_new_section_with_flags(file, name, flags | HAS_CONTENTS);
    EXPECT_NE(s, nullptr) << name;
    // The function returns a value, so ASSERT_NE cannot be used; the failure is recorded and null
    // handed on.
    if (!s) return nullptr;
    s->size = bytes.size();
    // One byte more than needed, so an empty section still gets a buffer, and the bytes end in a
    // zero.
    s->contents = static_cast<uint8_t *>(vof_arena_zalloc(file, bytes.size() + 1));
    memcpy(s->contents, bytes.data(), bytes.size());
    s->flags |= CONTENTS_IN_MEMORY;
    return s;
  }
  asymbol *symbol(vof *file, const char *name, vof_section *section, vof_vma value,
                  uint32_t flags) {
    auto *s = static_cast<asymbol *>(vof_arena_zalloc(file, sizeof(asymbol)));
    s->owner = file;
    // Only the pointer is stored, so the name must outlive the file; the tests pass literals.
    s->name = name;
    s->section = section;
    s->value = value;
    s->flags = flags;
    data_of(file)->symbols.push_back(s);
    return s;
  }
  // A 32-bit field at `address` of `section` that takes the symbol's value.
  void reloc(vof *file, vof_section *section, vof_vma address, asymbol *target,
             vof_vma addend = 0) {
    const auto &symbols = data_of(file)->symbols;
    // Found by pointer, not by name. A symbol of another file gives the size of the table as
    // index, which the next check refuses.
    size_t index = size_t(std::find(symbols.begin(), symbols.end(), target) - symbols.begin());
    ASSERT_LT(index, symbols.size());
    auto *r = static_cast<vof_reloc_entry *>(vof_arena_zalloc(file, sizeof(vof_reloc_entry)));
    r->address = address;
    r->addend = addend;
    r->howto = &abs32_howto;
    data_of(file)->relocs[section].push_back({r, index});
    section->flags |= RELOC;
    // Taken from the list instead of counted up, so the section and the list cannot disagree.
    section->reloc_count = uint32_t(data_of(file)->relocs[section].size());
  }
  bool add(vof *file) { return vof_add_symbols_to_link(file, &info_); }
  vof_link_hash_entry *entry(const char *name) {
    // With the last switch false, an indirect or warning entry is returned itself and not what
    // stands behind it.
    return vof_link_hash_lookup(table_, name, false, false, false);
  }
  // Chains the inputs through link_slot, in the order given.
  void inputs(std::initializer_list<vof *> files) {
    // `link` is the place where the next file's address goes: first the head in info_, then the
    // link_slot of the file just added. The null after the loop closes the chain, and an empty
    // list leaves no inputs.
    vof **link = &info_.input_files;
    for (vof *f : files) {
      *link = f;
      link = reinterpret_cast<vof **>(&f->link_slot);
    }
    *link = nullptr;
  }

  vof_format_vector vector_{};
  vof_link_callbacks callbacks_{};
  // Starts zeroed; a test that needs another kind of link changes it before adding files.
  vof_link_info info_{};
  vof *output_ = nullptr;
  vof_link_hash_table *table_ = nullptr;
  std::vector<std::string> events_;
  // Every file made by object(), the output first; TearDown deletes them.
  std::vector<vof *> files_;
  std::deque<toy_data> data_;
};

}  // namespace link_test
