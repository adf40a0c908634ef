// Entering symbols into a link: the table-driven merge of one incoming
// symbol with its hash entry (also the ELF linker's way in), adding an
// input's symbols, and the small symbol slots of the generic vectors.
#include <cstring>

#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/link.h"
#include "vof/link/liblink.h"
#include "vof/target.h"

namespace {

// Rows of the action table: what the incoming symbol is.
enum symbol_class : unsigned {
  // The order must match the rows of action_table, as the value is used directly as the row index;
  // class_count sizes the table.
  class_undefined,
  class_undefined_weak,
  class_defined,
  class_defined_weak,
  class_common,
  class_indirect,
  class_warning,
  class_set_element,
  class_count,
};

// What to do with an entry for one incoming symbol. Most actions finish the call, while those that
// follow a link move to the next entry and consult the table again with the same row.
enum link_action : uint8_t {
  abort_link,
  make_undefined,
  make_weak_undefined,
  make_defined,
  make_weak_defined,
  make_common,
  mark_referenced,
  common_after_definition,
  define_over_common,
  no_action,
  grow_common,
  multiple_definition,
  second_indirect,
  make_indirect,
  indirect_over_common,
  add_set_element,
  make_warning,
  warn_or_make_warning,
  follow_link,
  reference_and_follow,
  warn_and_follow,
};

// [class][current entry type]
constexpr link_action action_table[class_count][8] = {
    // new undefined undefweak defined defweak common indirect warning
    {make_undefined, no_action, make_undefined, mark_referenced, mark_referenced, no_action,
     reference_and_follow, warn_and_follow},
    {make_weak_undefined, no_action, no_action, mark_referenced, mark_referenced, no_action,
     reference_and_follow, warn_and_follow},
    {make_defined, make_defined, make_defined, multiple_definition, make_defined,
     define_over_common, multiple_definition, follow_link},
    {make_weak_defined, make_weak_defined, make_weak_defined, no_action, no_action, no_action,
     no_action, follow_link},
    {make_common, make_common, make_common, common_after_definition, make_common, grow_common,
     reference_and_follow, warn_and_follow},
    {make_indirect, make_indirect, make_indirect, multiple_definition, make_indirect,
     indirect_over_common, second_indirect, follow_link},
    {make_warning, warn_or_make_warning, warn_or_make_warning, warn_or_make_warning,
     warn_or_make_warning, warn_or_make_warning, warn_or_make_warning, no_action},
    {add_set_element, add_set_element, add_set_element, add_set_element, add_set_element,
     add_set_element, follow_link, follow_link},
};

// Caps the alignment guessed from a common symbol's size at 2 to the 4th, or 16 bytes.
constexpr unsigned max_common_alignment_power = 4;

// The size is rounded up to a power of two and capped: size 5 gives power 3, or 8 bytes, while
// size 24 would give 5 and is held at 4.
unsigned common_alignment_power(vof_size_type size) {
  unsigned power = vof_ceil_log2(size);
  return power > max_common_alignment_power ? max_common_alignment_power : power;
}

// The input's own section for a common symbol: "COMMON" for the standard
// common section, a same-named one for another file's section.
vof_section *common_section_for(vof *input, vof_section *section) {
  // A section that already belongs to this input needs no substitute.
  if (section->owner == input && section != vof_com_section_ptr) return section;
  const char *name = "COMMON";
  if (section != vof_com_section_ptr && section->name) {
    // The other file may be closed before this one: keep our own copy.
    size_t length = strlen(section->name) + 1;
    char *copy = static_cast<char *>(vof_arena_alloc(input, length));
    if (!copy) return nullptr;
    memcpy(copy, section->name, length);
    name = copy;
  }
  // Commons of the same name within one input share a section, because an existing one is found
  // before a new one is made.
  vof_section *own = vof_section_find_or_create(input, name);
  if (own) own->flags |= ALLOC;
  return own;
}

// The last entry of the undefined list has a null next, so the tail needs its own test. An entry
// whose next points to itself also counts: that marks a reference without putting it on the list.
bool is_referenced(const vof_link_hash_table *table, const vof_link_hash_entry *entry) {
  return entry->next != nullptr || table->undefined_tail == entry;
}

// An entry is appended once: one that is listed already (the list keeps
// entries whatever their type becomes) would otherwise close a cycle.
void append_if_unlisted(vof_link_hash_table *table, vof_link_hash_entry *entry) {
  if (!is_referenced(table, entry)) vof_link_append_undefined(table, entry);
}

// Accepts the marker with one extra leading underscore: for "___tolk_lto_slim" the pointer moves
// on by one before comparing. The early return keeps short names from being read past their end.
bool is_lto_marker(const char *name) {
  if (name[0] != '_' || name[1] != '_') return false;
  if (name[2] == '_') ++name;
  return strcmp(name, "__tolk_lto_slim") == 0;
}

// What one call works on.
struct adding {
  vof_link_info *info;
  vof *input;
  const char *name;
  uint32_t flags;
  vof_section *section;
  // For a common symbol this is the size, not an address.
  vof_vma value;
  // The target's name for an indirect symbol, or the text of a warning. The symbol's own name
  // stands in when the caller gives none.
  const char *string;
  bool copy;
  // Turns on the search for constructor names in check_constructor.
  bool collect;
  vof_link_hash_entry *target;  // of an indirect symbol
};

void check_constructor(const adding &a, vof_link_hash_entry *h) {
  if (!a.collect || a.name[0] != '_') return;
  const char *s = a.name;
  while (*s == '_') ++s;
  // Stopping at a name that ends here keeps the next test from reading beyond the terminator.
  if (strncmp(s, "GLOBAL_", 7) != 0 || s[7] == '\0') return;
  if ((s[8] == 'I' || s[8] == 'D') && s[9] == s[7])
    a.info->callbacks->on_constructor(a.info, s[8] == 'I', h->root.string, a.input, a.section,
                                      a.value);
}

// Overwrites the entry's union, so whatever the former type kept there must be used before this
// call. Clearing script_defined_early makes later symbols see the real type instead of an
// undefined one.
void define(const adding &a, vof_link_hash_entry *h, vof_link_hash_type type) {
  h->type = type;
  h->u.def.section = a.section;
  h->u.def.value = a.value;
  h->linker_defined = 0;
  h->script_defined_early = 0;
  check_constructor(a, h);
}

// Sets the alignment and section from the incoming symbol; on failure the existing values stay as
// they were.
bool set_common(const adding &a, vof_link_common *common) {
  vof_section *section = common_section_for(a.input, a.section);
  if (!section) return false;
  common->alignment_power = common_alignment_power(a.value);
  common->section = section;
  return true;
}

// Turns an entry into a common symbol. The common data is allocated from the hash table's memory
// and filled before the type changes, so a failure leaves the old type and union in place.
bool become_common(const adding &a, vof_link_hash_entry *h) {
  vof_link_hash_table *table = a.info->hash;
  // The type has to be tested before it is overwritten. A brand-new entry joins the undefined
  // list, as an undefined one would have done.
  if (h->type == link_hash_new) append_if_unlisted(table, h);
  auto *common =
      static_cast<vof_link_common *>(vof_hash_allocate(&table->table, sizeof(vof_link_common)));
  if (!common || !set_common(a, common)) return false;
  h->type = link_hash_common;
  table->had_commons = true;
  h->u.common.info = common;
  h->u.common.size = a.value;
  h->linker_defined = 0;
  h->script_defined_early = 0;
  return true;
}

// Keeps the larger of two common sizes; the callback hears of both outcomes. With 8 bytes
// recorded, an incoming 24 sets the size to 24 and derives alignment and section again, while an
// incoming 4 changes nothing.
bool grow(const adding &a, vof_link_hash_entry *h) {
  VOF_ASSERT(h->type == link_hash_common);
  a.info->callbacks->on_multiple_common(a.info, h, a.input, link_hash_common, a.value);
  if (a.value > h->u.common.size) {
    h->u.common.size = a.value;
    if (!set_common(a, h->u.common.info)) return false;
  }
  return true;
}

// True when following indirect links from `from` comes back to `to`.
bool indirect_chain_reaches(const vof_link_hash_table *table, vof_link_hash_entry *from,
                            const vof_link_hash_entry *to) {
  // A walk that uses up the limit ends with a non-null entry and returns true, so a loop that does
  // not pass through `to` is refused as well.
  uint64_t limit = uint64_t{table->table.entry_count} + 1;
  for (uint64_t steps = 0; from && steps <= limit; ++steps) {
    if (from == to) return true;
    if (from->type != link_hash_indirect && from->type != link_hash_warning) return false;
    from = from->u.indirect.link;
  }
  return from != nullptr;
}

// Makes h stand for the target. The loop test comes before any change: if a leads to b, making b
// lead to a is refused, and so is an entry that leads to itself.
bool become_indirect(const adding &a, vof_link_hash_entry *h) {
  vof_link_hash_entry *target = a.target;
  if (indirect_chain_reaches(a.info->hash, target, h)) {
    _vof_report_error("%pB: indirect symbol `%s' to `%s' is a loop", a.input, a.name, a.string);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // A target nobody has mentioned yet becomes an undefined reference from this input, so that it
  // is listed as needing a definition.
  if (target->type == link_hash_new) {
    target->type = link_hash_undefined;
    target->u.undef.file = a.input;
    append_if_unlisted(a.info->hash, target);
  }
  h->type = link_hash_indirect;
  h->u.indirect.link = target;
  h->u.indirect.warning = nullptr;
  return true;
}

// Puts a warning entry in the table in place of h, which from then on is reached through the link.
// The warning text is copied into the table's memory when the caller asks for it.
vof_link_hash_entry *new_warning_entry(const adding &a, vof_link_hash_entry *h) {
  vof_hash_table *table = &a.info->hash->table;
  auto *fresh =
      reinterpret_cast<vof_link_hash_entry *>(table->new_entry(nullptr, table, h->root.string));
  if (!fresh) return nullptr;
  const char *text = a.string;
  if (a.copy && text) {
    size_t length = strlen(text) + 1;
    char *copy = static_cast<char *>(vof_hash_allocate(table, length));
    if (!copy) return nullptr;
    memcpy(copy, text, length);
    text = copy;
  }
  // The root is copied before the replacement, so the new entry has the same name and table data
  // as the one it displaces.
  fresh->root = h->root;
  fresh->non_plugin_ref_regular = h->non_plugin_ref_regular;
  fresh->non_plugin_ref_dynamic = h->non_plugin_ref_dynamic;
  fresh->linker_defined = h->linker_defined;
  fresh->script_defined_early = h->script_defined_early;
  // The new entry starts outside the undefined list; h keeps its own place there.
  fresh->next = nullptr;
  fresh->type = link_hash_warning;
  fresh->u.indirect.link = h;
  fresh->u.indirect.warning = text;
  vof_hash_replace(table, &h->root, &fresh->root);
  return fresh;
}

// The order of tests settles overlaps: indirect, warning and constructor symbols are recognized
// before the section matters, and a weak symbol in a common section counts as a weak definition.
symbol_class classify(adding &a) {
  if (vof_is_ind_section(a.section) || (a.flags & SYM_INDIRECT)) return class_indirect;
  if (a.flags & SYM_WARNING) return class_warning;
  if (a.flags & SYM_CONSTRUCTOR) return class_set_element;
  if (vof_is_und_section(a.section))
    return (a.flags & SYM_WEAK) ? class_undefined_weak : class_undefined;
  if (a.flags & SYM_WEAK) return class_defined_weak;
  if (vof_is_com_section(a.section)) {
    // The marker is reported in a final link, yet the symbol is still entered as a common one.
    if (!vof_link_relocatable(a.info) && is_lto_marker(a.name))
      _vof_report_error("%pB: plugin needed to handle lto object", a.input);
    return class_common;
  }
  return class_defined;
}

}  // namespace

// Names the file to blame for an entry: the one that referred to it, or the owner of its section.
// At most 64 warning entries are passed, and an indirect entry gives null.
vof *_vof_link_entry_file(vof_link_hash_entry *entry) {
  for (unsigned steps = 0; entry && entry->type == link_hash_warning && steps < 64; ++steps)
    entry = entry->u.indirect.link;
  if (!entry) return nullptr;
  switch (entry->type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      return entry->u.undef.file;
    case link_hash_defined:
    case link_hash_defweak:
      return entry->u.def.section ? entry->u.def.section->owner : nullptr;
    case link_hash_common:
      return entry->u.common.info && entry->u.common.info->section
                 ? entry->u.common.info->section->owner
                 : nullptr;
    default:
      return nullptr;
  }
}

// Classifies the symbol, finds its entry and applies table actions until one finishes. A non-null
// *entry_out supplies the entry and skips the lookup; on return it names the starting entry, or a
// warning entry newly put in its place.
bool _vof_generic_link_add_one_symbol(vof_link_info *info, vof *input, const char *name,
                                      uint32_t flags, vof_section *section, vof_vma value,
                                      const char *string, bool copy, bool collect,
                                      vof_link_hash_entry **entry_out) {
  VOF_ASSERT(section != nullptr);
  if (!section || !name) {
    if (entry_out) *entry_out = nullptr;
    vof_set_error(vof_error_bad_value);
    return false;
  }
  adding a{info, input,   name,   flags, section, value, string ? string : name,
           copy, collect, nullptr};
  symbol_class row = classify(a);
  if (row == class_indirect) {
    // The target is looked up and created if needed before the symbol's own entry, so the notice
    // callback can be given both.
    a.target = vof_link_hash_lookup_wrapped(input, info, a.string, true, copy, false);
    if (!a.target) return false;
  }

  vof_link_hash_entry *h = entry_out ? *entry_out : nullptr;
  if (!h) {
    // Only references are redirected by wrapping; a definition is entered under its own name.
    if (row == class_undefined || row == class_undefined_weak)
      h = vof_link_hash_lookup_wrapped(input, info, name, true, copy, false);
    else
      h = vof_link_hash_lookup(info->hash, name, true, copy, false);
    if (!h) {
      if (entry_out) *entry_out = nullptr;
      return false;
    }
  }

  // The callback runs before the entry changes, so it sees the old state, and a false result stops
  // the link.
  if (info->notice_all ||
      (info->notice_hash && vof_hash_lookup(info->notice_hash, name, false, false))) {
    if (!info->callbacks->on_notice(info, h, a.target, input, section, value, flags)) return false;
  }
  if (entry_out) *entry_out = h;

  // Indirect and warning chains are followed; a chain that loops (only a
  // table changed behind the link's back can hold one) must not hang us.
  uint64_t follow_limit = uint64_t{info->hash->table.entry_count} + 2;
  for (uint64_t steps = 0;; ++steps) {
    if (steps > follow_limit) {
      _vof_report_error("%pB: indirect symbol `%s' to `%s' is a loop", input, name, a.string);
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    // A symbol defined early by a script is treated as undefined, so a definition from an input
    // replaces it without a multiple-definition report.
    unsigned column = h->script_defined_early ? link_hash_undefined : h->type;
    if (column >= 8) VOF_ABORT("_vof_generic_link_add_one_symbol");
    // A strong definition meeting a common entry selects define_over_common, and one meeting a
    // weak definition selects make_defined. An undefined reference to a defined entry just marks
    // it.
    switch (action_table[row][column]) {
      case abort_link:
        VOF_ABORT("_vof_generic_link_add_one_symbol");
      case make_undefined:
        h->type = link_hash_undefined;
        h->u.undef.file = input;
        append_if_unlisted(info->hash, h);
        return true;
      case make_weak_undefined:
        // Unlike a strong reference, a weak one is not appended to the undefined list.
        h->type = link_hash_undefweak;
        h->u.undef.file = input;
        return true;
      case make_defined:
        define(a, h, link_hash_defined);
        return true;
      case make_weak_defined:
        define(a, h, link_hash_defweak);
        return true;
      case make_common:
        return become_common(a, h);
      case mark_referenced:
        // Pointing next at the entry itself marks it without listing it. The guard matters:
        // overwriting the next of a listed entry would cut the list.
        if (!is_referenced(info->hash, h)) h->next = h;
        return true;
      case common_after_definition:
        info->callbacks->on_multiple_common(info, h, input, link_hash_common, value);
        return true;
      case define_over_common:
        VOF_ASSERT(h->type == link_hash_common);
        // The report comes first because define overwrites the common size the callback may want
        // to read.
        info->callbacks->on_multiple_common(info, h, input, link_hash_defined, 0);
        define(a, h, link_hash_defined);
        return true;
      case no_action:
        return true;
      case grow_common:
        return grow(a, h);
      case multiple_definition:
        info->callbacks->on_multiple_definition(info, h, input, section, value);
        return true;
      case second_indirect:
        // Two indirect symbols of one name agree if their targets have the same name; otherwise
        // they are reported as multiple definitions.
        if (h->u.indirect.link && a.target && h->u.indirect.link->root.string &&
            strcmp(h->u.indirect.link->root.string, a.target->root.string) == 0)
          return true;
        info->callbacks->on_multiple_definition(info, h, input, section, value);
        return true;
      case indirect_over_common:
        VOF_ASSERT(h->type == link_hash_common);
        info->callbacks->on_multiple_common(info, h, input, link_hash_indirect, 0);
        [[fallthrough]];
      case make_indirect: {
        // This has to be read before become_indirect changes the type.
        bool was_new = h->type == link_hash_new;
        if (!become_indirect(a, h)) return false;
        if (was_new) return true;
        // The entry stood for references before: they now pass to the target.
        row = class_undefined;
        continue;
      }
      case add_set_element:
        info->callbacks->on_set_element(info, h, VOF_RELOC_CTOR, input, section, value);
        return true;
      case make_warning: {
        vof_link_hash_entry *w = new_warning_entry(a, h);
        if (!w) return false;
        // The caller gets the warning entry, since that is now the one in the table.
        if (entry_out) *entry_out = w;
        return true;
      }
      case warn_or_make_warning:
        // A symbol already referenced gets its warning at once; otherwise an entry is made to warn
        // later. With an LTO plugin active, being on the undefined list is not enough and a
        // reference from outside the plugin is required.
        if ((!info->lto_plugin_active && is_referenced(info->hash, h)) ||
            h->non_plugin_ref_regular || h->non_plugin_ref_dynamic) {
          info->callbacks->on_warning(info, a.string, h->root.string, _vof_link_entry_file(h),
                                      nullptr, 0);
          return true;
        }
        {
          vof_link_hash_entry *w = new_warning_entry(a, h);
          if (!w) return false;
          if (entry_out) *entry_out = w;
        }
        return true;
      case warn_and_follow:
        // Clearing the text makes the warning appear once. References from plug-in inputs neither
        // trigger it nor use it up.
        if (h->u.indirect.warning && !(input->flags & PLUGIN)) {
          info->callbacks->on_warning(info, h->u.indirect.warning, h->root.string, input, nullptr,
                                      0);
          h->u.indirect.warning = nullptr;
        }
        h = h->u.indirect.link;
        break;
      case reference_and_follow:
        if (!is_referenced(info->hash, h)) h->next = h;
        h = h->u.indirect.link;
        break;
      case follow_link:
        h = h->u.indirect.link;
        break;
    }
    // A link that leads nowhere is an error, tested before the next round reads the entry.
    if (!h) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
  }
}

// Loads an input's symbols once; later calls return at the first test. The array is published only
// after a good read, so a failed attempt is not taken for a loaded table.
bool vof_generic_link_load_symbols(vof *input) {
  if (input->output_symbols) return true;
  int64_t bytes = input->vector->op_symtab_size(input);
  if (bytes < 0) return false;
  // The extra slot leaves room for a null after the last symbol: 24 bytes of 8-byte pointers give
  // 4 slots.
  vof_size_type slots = static_cast<vof_size_type>(bytes) / sizeof(asymbol *) + 1;
  auto **symbols = static_cast<asymbol **>(vof_arena_zalloc_array(input, slots, sizeof(asymbol *)));
  if (!symbols) return false;
  int64_t count = input->vector->op_read_symtab(input, symbols);
  if (count < 0) return false;
  if (static_cast<vof_size_type>(count) >= slots) {
    // A reader that wrote more than it asked room for has gone wrong.
    vof_set_error(vof_error_bad_value);
    return false;
  }
  input->output_symbols = symbols;
  input->symbol_count = static_cast<uint32_t>(count);
  return true;
}

namespace {

// Enters an object's global symbols and stores each resulting entry in the symbol, where the final
// link picks it up.
bool add_object_symbols(vof *input, vof_link_info *info) {
  if (!vof_generic_link_load_symbols(input)) return false;
  asymbol **symbols = input->output_symbols;
  uint32_t count = input->symbol_count;
  bool same_vector = info->output_file && input->vector == info->output_file->vector;
  for (uint32_t i = 0; i < count; ++i) {
    asymbol *p = symbols[i];
    if (!p) continue;
    if (!_vof_link_symbol_is_global_kind(p)) continue;
    const char *name = p->name;
    const char *string = p->name;
    bool indirect = (p->flags & SYM_INDIRECT) || vof_is_ind_section(p->section);
    // An indirect symbol is followed by the one that names its target, so both slots are used up
    // together.
    if (indirect && i + 1 < count && symbols[i + 1]) {
      string = symbols[++i]->name;
    } else if ((p->flags & SYM_WARNING) && i + 1 < count && symbols[i + 1]) {
      // A warning symbol's own name is the text; the next symbol names what the warning is about.
      name = symbols[++i]->name;
    }
    if (!name || !string) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    vof_link_hash_entry *h = nullptr;
    if (!_vof_generic_link_add_one_symbol(info, input, name, p->flags, p->section, p->value, string,
                                          false, false, &h))
      return false;
    // Leaving the pointer null tells entry_of_input_symbol that the link made no use of this
    // constructor symbol.
    if ((p->flags & SYM_CONSTRUCTOR) && (!h || h->type == link_hash_new)) {
      p->client_data.p = nullptr;
      continue;
    }
    if (same_vector) {
      if (vof_generic_link_hash_entry *g = _vof_generic_entry(info, h)) {
        bool undefined = vof_is_und_section(p->section);
        bool common = vof_is_com_section(p->section);
        // The first symbol is recorded, then improved: a definition replaces whatever is there,
        // and a common symbol replaces only an undefined one. For undefined, common, defined in
        // that order, the recorded symbol moves each time.
        if (!g->symbol || (!undefined && (!common || vof_is_und_section(g->symbol->section)))) {
          g->symbol = p;
          if (common) p->flags |= SYM_OLD_COMMON;
        }
      }
    }
    p->client_data.p = h;
  }
  return true;
}

}  // namespace

// An object's symbols are entered directly, while an archive is scanned with a callback that
// examines its members. Other formats fail.
bool _vof_generic_link_add_symbols(vof *input, vof_link_info *info) {
  switch (input->format) {
    case vof_object:
      return add_object_symbols(input, info);
    case vof_archive:
      return _vof_generic_link_scan_archive(input, info, _vof_generic_link_check_member);
    default:
      vof_set_error(vof_error_wrong_format);
      return false;
  }
}

// Places the section in the absolute section at its own address, so its symbols keep their
// addresses while the section is marked as giving symbols only.
void _vof_generic_link_just_symbols(vof_section *section, vof_link_info *) {
  section->info_type = INFO_JUST_SYMS;
  section->output_section = vof_abs_section_ptr;
  section->output_offset = section->vma;
}

// Gives a common symbol room at the end of its section and makes it a defined symbol. Its size and
// common data are read first, because the definition overwrites the union that holds them.
bool vof_generic_define_common(vof *, vof_link_info *, vof_link_hash_entry *entry) {
  VOF_ASSERT(entry->type == link_hash_common);
  if (entry->type != link_hash_common || !entry->u.common.info || !entry->u.common.info->section) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  vof_section *section = entry->u.common.info->section;
  unsigned power = entry->u.common.info->alignment_power;
  vof_size_type size = entry->u.common.size;
  // Scaled to octets: power 3 at 1 octet per byte gives 8.
  vof_vma alignment = vof_vma{vof_section_octets_per_byte(section->owner, section)} << power;
  VOF_ASSERT(alignment != 0 && (alignment & (alignment - 1)) == 0);
  if (alignment == 0) alignment = 1;
  // Rounds the end of the section up: size 0x13 with alignment 8 becomes 0x18. That is the
  // symbol's value, and a symbol of 12 octets then leaves the size at 0x24.
  section->size = (section->size + alignment - 1) & ~(alignment - 1);
  if (section->alignment_power < power) section->alignment_power = power;
  entry->type = link_hash_defined;
  entry->u.def.section = section;
  entry->u.def.value = section->size;
  section->size += size;
  section->flags |= ALLOC;
  // The section now takes up space in memory but has no bytes in the file.
  section->flags &= ~(IS_COMMON | HAS_CONTENTS);
  return true;
}

// Defines the name only if something refers to it and nothing defines it yet; otherwise the result
// is null and the table is unchanged. The value is the section's start, so a caller that wants
// another position must set it through the returned entry.
vof_link_hash_entry *vof_generic_define_start_stop(vof_link_info *info, const char *name,
                                                   vof_section *section) {
  vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, name, false, false, true);
  if (!h || (h->type != link_hash_undefined && h->type != link_hash_undefweak)) return nullptr;
  h->type = link_hash_defined;
  h->u.def.section = section;
  h->u.def.value = 0;
  return h;
}
