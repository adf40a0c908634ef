// Section mapping: making wild statements (with the choice of their
// scanner), the table of output section statements by name, the scanners
// and sort orders, and the walk that attaches input sections to output
// sections.
#include "ld/lang/mapping.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ld/lang/orphan_state.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/option_state.h"
#include "ld/script/expression_tree.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/archive.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// Decides which input sections go to which output section. lang_new_wild stores a script pattern
// with the fastest scanner that fits it; later map_inputs_to_outputs walks the statements, and for
// each wild one walk_wild_statement picks the files, scan_input picks the sections, and a callback
// hands them to attach_input_section. A section's output_section field is the shared record of who
// claimed it: the first claim wins, so statement order decides. Output sections are found through
// a table from name to all statements of that name. apply_sort_section_option rewrites the
// patterns' sort orders and so has effect only before the walk.
bool wildcardp(const char *pattern) { return std::strpbrk(pattern, "?*[") != nullptr; }

// A pattern like ".text.*": at least four characters before its only
// wildcard, which is a final '*'.
bool is_simple_prefix(const char *pattern) {
  // For ".text.*" len is 6 and the pattern qualifies. The minimum of four is needed because
  // match_prefix_star compares the first four bytes at once; in a shorter prefix such as ".t*" it
  // would take the "*" for a literal byte.
  size_t len = std::strcspn(pattern, "?*[");
  return len >= 4 && pattern[len] == '*' && pattern[len + 1] == '\0';
}

// Whether two patterns may match one name: compare up to the shorter of
// their literal prefixes (a name without wildcards counts its end too).
bool may_overlap(const char *a, const char *b) {
  // Counting the end byte separates ".text" from ".text.*": six bytes are compared and the
  // terminator differs from the dot. ".text.*" and ".text.hot.*" agree over the shorter six bytes,
  // so they may overlap.
  size_t la = wildcardp(a) ? std::strcspn(a, "?*[") : std::strlen(a) + 1;
  size_t lb = wildcardp(b) ? std::strcspn(b, "?*[") : std::strlen(b) + 1;
  size_t n = la < lb ? la : lb;
  return std::memcmp(a, b, n) == 0;
}

// Starts from the general scanner, which handles every pattern list, so each early return leaves a
// correct choice. The special scanners need one to four named patterns that are exact or simple
// prefixes and cannot match the same section.
void choose_scanner(wild_statement *w) {
  w->scanner_kind = wild_scanner_kind::general;
  std::vector<section_pattern *> patterns;
  for (section_pattern *p = w->section_list; p != nullptr; p = p->next) {
    if (p->spec.name == nullptr) return;
    if (wildcardp(p->spec.name) && !is_simple_prefix(p->spec.name)) return;
    patterns.push_back(p);
  }
  if (patterns.empty() || patterns.size() > 4) return;
  // The special scanners stop at the first pattern that takes a section, while the general one
  // tries them all. The two agree only when no section can match two patterns.
  for (size_t i = 0; i < patterns.size(); ++i)
    for (size_t j = i + 1; j < patterns.size(); ++j)
      if (may_overlap(patterns[i]->spec.name, patterns[j]->spec.name)) return;
  size_t wild_count = 0;
  for (section_pattern *p : patterns)
    if (wildcardp(p->spec.name)) ++wild_count;
  // Packs both counts into one value: 513 is 2 * 256 + 1, two patterns of which one is a prefix,
  // and 770 is three with two prefixes. Other mixes, such as two exact names (512), stay with the
  // general scanner.
  switch (256 * patterns.size() + wild_count) {
    case 256:
      w->scanner_kind = wild_scanner_kind::one_exact;
      break;
    case 257:
      w->scanner_kind = wild_scanner_kind::one_prefix;
      break;
    case 513:
      w->scanner_kind = wild_scanner_kind::two_one;
      break;
    case 770:
      w->scanner_kind = wild_scanner_kind::three_two;
      break;
    case 1026:
      w->scanner_kind = wild_scanner_kind::four_two;
      break;
    default:
      return;
  }
  // Exact names fill the first slots and prefixes the rest, whatever the script's order;
  // scan_sections_exact_and_prefix depends on this split. With the general scanner the slots are
  // not filled, which map_wild_statement tests for.
  size_t slot = 0;
  for (section_pattern *p : patterns)
    if (!wildcardp(p->spec.name)) w->handler_data[slot++] = p;
  for (section_pattern *p : patterns)
    if (wildcardp(p->spec.name)) w->handler_data[slot++] = p;
}

// Puts the entry on two lists: the current statement list, which gives its place in the script,
// and the list of all output sections. NAME is kept as a pointer and must outlive the link. The
// caller adds the entry to the name table.
output_section_statement *new_output_section_entry(const char *name, int constraint) {
  statement_state &statements = *the_link().statements;
  auto *os = statement_alloc<output_section_statement>();
  os->name = name;
  os->constraint = constraint;
  statement_list_append(statements.current_statement_list, os);
  // The list's tail is the address of a next field and does not lead back to the entry that holds
  // it, so the last entry is found by walking.
  output_section_statement *last = statements.output_section_list.head;
  while (last != nullptr && last->next_output != nullptr) last = last->next_output;
  os->prev_output = last;
  *statements.output_section_list.tail = os;
  statements.output_section_list.tail = &os->next_output;
  return os;
}

// Asking for 0 accepts any entry that is still alive. A constraint of -1 marks an ONLY_IF section
// whose test failed, and only a request for -1 itself finds it.
bool constraint_matches(const output_section_statement *os, int constraint) {
  return os->constraint == constraint || (constraint == 0 && os->constraint >= 0);
}

}  // namespace

wild_statement *lang_new_wild(wildcard_spec *file_spec, section_pattern *patterns, bool keep) {
  // Reverses the pattern list in place, so a list c, b, a becomes a, b, c. The nodes are reused,
  // and the caller's pointer ends up on the last of them.
  section_pattern *ordered = nullptr;
  while (patterns != nullptr) {
    section_pattern *next = patterns->next;
    patterns->next = ordered;
    ordered = patterns;
    patterns = next;
  }
  auto *w = statement_alloc<wild_statement>();
  if (file_spec != nullptr && file_spec->name != nullptr) {
    // A null file name means every loaded file, which lets walk_wild_statement skip name matching
    // for the usual "*".
    if (std::strcmp(file_spec->name, "*") == 0) {
      w->filename = nullptr;
    } else {
      w->filename = file_spec->name;
      // A literal name in the script counts as an input of its own, even when the command line
      // gave none.
      if (!wildcardp(file_spec->name)) the_link().has_input_file = true;
    }
  }
  if (file_spec != nullptr) {
    // Sorting by name is the only file order kept; any other kind leaves the files in load order.
    w->filenames_sorted = file_spec->sorted == sort_by_name;
    w->section_flags = file_spec->section_flags;
  }
  w->section_list = ordered;
  w->keep_sections = keep;
  // Must follow the assignment of section_list, which it reads to make its choice.
  choose_scanner(w);
  statement_list_append(the_link().statements->current_statement_list, w);
  return w;
}

// Several statements may share a name and differ in their constraint, so each table entry holds a
// chain. With CREATE unset the result may be null; with it set, an entry that fits is reused where
// possible.
output_section_statement *output_section_get(const char *name, int constraint, bool create) {
  mapping_state &mapping = *the_link().mapping;
  auto it = mapping.output_section_table.find(name);
  if (it == mapping.output_section_table.end()) {
    if (!create) return nullptr;
    // Copied, as the caller's string may be short-lived. Later entries of the chain share this
    // pointer, and next_same_name_output_section checks for that very pointer.
    const char *stored = statement_strdup(name);
    output_section_statement *os = new_output_section_entry(stored, constraint);
    mapping.output_section_table[stored].push_back(os);
    return os;
  }
  std::vector<output_section_statement *> &chain = it->second;
  // A SPECIAL request never reuses an entry. The new one goes right behind the first, so the front
  // of the chain, whose name the others share, stays in place.
  if (create && constraint == tok::SPECIAL) {
    output_section_statement *os = new_output_section_entry(chain.front()->name, constraint);
    chain.insert(chain.begin() + 1, os);
    return os;
  }
  for (output_section_statement *os : chain)
    if (constraint_matches(os, constraint)) return os;
  if (!create) return nullptr;
  output_section_statement *os = new_output_section_entry(chain.front()->name, constraint);
  chain.push_back(os);
  return os;
}

output_section_statement *next_same_name_output_section(output_section_statement *statement,
                                                        int constraint) {
  // The names are compared as pointers: STATEMENT must carry the chain's shared string. An equal
  // copy, or a name missing from the table, is an internal error.
  auto it = the_link().mapping->output_section_table.find(statement->name);
  if (it == the_link().mapping->output_section_table.end() ||
      it->second.front()->name != statement->name)
    ld_internal_error(__FILE__, __LINE__, "next_same_name_output_section");
  // Only entries behind STATEMENT in the chain count, so repeated calls visit each match once and
  // end with null.
  bool after = false;
  for (output_section_statement *os : it->second) {
    if (after && constraint_matches(os, constraint)) return os;
    if (os == statement) after = true;
  }
  return nullptr;
}

const char *wild_scanner_name(const wild_statement *statement) {
  switch (statement->scanner_kind) {
    case wild_scanner_kind::one_exact:
      return "scan_sections_1_exact";
    case wild_scanner_kind::one_prefix:
      return "scan_sections_1_prefix";
    case wild_scanner_kind::two_one:
      return "scan_sections_2_1";
    case wild_scanner_kind::three_two:
      return "scan_sections_3_2";
    case wild_scanner_kind::four_two:
      return "scan_sections_4_2";
    case wild_scanner_kind::general:
      break;
  }
  return "scan_sections_general";
}

// ------------------------------------------------------------ scanning

namespace {

char archive_separator() {
  return the_link().link_info.wrap_char != 0 ? the_link().link_info.wrap_char : ':';
}

// Null means that the file stands alone; callers use this to tell members from plain files.
const char *archive_name_of(const vof *file) {
  return file != nullptr && file->containing_archive != nullptr
             ? vof_file_name(file->containing_archive)
             : nullptr;
}

}  // namespace

input_statement *loaded_input_named(const char *name) {
  for (input_statement *s = the_link().statements->input_statement_chain.head; s != nullptr;
       s = s->next_input)
    if (s->local_name != nullptr && std::strcmp(s->local_name, name) == 0)
      return s->has(input_flag_loaded) || !s->has(input_flag_real) ? s : nullptr;
  return nullptr;
}

input_statement *input_of(const vof *file) {
  return file != nullptr ? static_cast<input_statement *>(file->client_data) : nullptr;
}

namespace {

// Classes of a bracket expression ("alpha" of "[:alpha:]"), as the "C"
// locale defines them.
enum class byte_class {
  none,
  alnum,
  alpha,
  blank,
  cntrl,
  digit,
  graph,
  lower,
  print,
  punct,
  space,
  upper,
  xdigit
};

byte_class class_named(std::string_view name) {
  static constexpr std::pair<std::string_view, byte_class> classes[] = {
      {"alnum", byte_class::alnum}, {"alpha", byte_class::alpha}, {"blank", byte_class::blank},
      {"cntrl", byte_class::cntrl}, {"digit", byte_class::digit}, {"graph", byte_class::graph},
      {"lower", byte_class::lower}, {"print", byte_class::print}, {"punct", byte_class::punct},
      {"space", byte_class::space}, {"upper", byte_class::upper}, {"xdigit", byte_class::xdigit},
  };
  // An unknown name gives none, which class_at turns into a failure of the whole pattern.
  for (const auto &[text, kind] : classes)
    if (text == name) return kind;
  return byte_class::none;
}

// Written with ASCII ranges and not the ctype functions, so the host's locale has no say. Bytes
// from 0x80 up belong to no class.
bool in_class(byte_class kind, unsigned char c) {
  bool lower = c >= 'a' && c <= 'z';
  bool upper = c >= 'A' && c <= 'Z';
  bool digit = c >= '0' && c <= '9';
  bool graph = c > ' ' && c < 0x7f;
  switch (kind) {
    case byte_class::alnum:
      return lower || upper || digit;
    case byte_class::alpha:
      return lower || upper;
    case byte_class::blank:
      return c == ' ' || c == '\t';
    case byte_class::cntrl:
      return c < ' ' || c == 0x7f;
    case byte_class::digit:
      return digit;
    case byte_class::graph:
      return graph;
    case byte_class::lower:
      return lower;
    case byte_class::print:
      return graph || c == ' ';
    case byte_class::punct:
      return graph && !lower && !upper && !digit;
    case byte_class::space:
      // The range from tab to carriage return covers the values 9 to 13, so newline, vertical tab
      // and form feed are included.
      return c == ' ' || (c >= '\t' && c <= '\r');
    case byte_class::upper:
      return upper;
    case byte_class::xdigit:
      return digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    case byte_class::none:
      break;
  }
  return false;
}

enum class bracket_result {
  match,
  no_match,
  unterminated,  // the "[" is an ordinary byte
  invalid,       // an unknown class, or a range or escape cut off: nothing matches
};

// A "[:name:]" at `q` (just after its "["): the class, with `*end` past it;
// none when the text cannot be a class name, and then `*end` is untouched.
// Class names are lower-case letters.
bracket_result class_at(const char *q, unsigned char c, const char **end, bool *hit) {
  constexpr size_t longest = 256;
  // q stands on the inner "[", so the name starts two bytes further on, past the colon.
  const char *name = q + 2;
  size_t length = 0;
  for (;; ++length) {
    if (length == longest) return bracket_result::invalid;
    char k = name[length];
    if (k == ':' && name[length + 1] == ']') break;
    // The terminator is below 'a', so a pattern that ends inside the name stops here and the scan
    // never leaves the string.
    if (k < 'a' || k >= 'z') return bracket_result::unterminated;  // not a class: plain "["
  }
  byte_class kind = class_named(std::string_view(name, length));
  // Text with the shape of a class but an unknown name, such as [:foo:], spoils the whole pattern
  // instead of counting as ordinary bytes.
  if (kind == byte_class::none) return bracket_result::invalid;
  *hit = *hit || in_class(kind, c);
  *end = name + length + 2;
  // Says only that a class was read. Whether the byte belongs to it is told through *hit, which
  // keeps hits from earlier members.
  return bracket_result::match;
}

// The bracket expression whose text follows a "[" at `*p`; on a match `*p`
// moves past its closing "]".
bracket_result match_bracket(const char **p, unsigned char c) {
  const char *q = *p;
  bool negated = *q == '!' || *q == '^';
  if (negated) ++q;
  bool hit = false;
  // A "]" in first place, also after a negation, is a member and not the end: "[]a]" accepts "]"
  // or "a".
  for (bool first = true;; first = false) {
    if (*q == '\0') return bracket_result::unterminated;
    if (*q == ']' && !first) break;
    if (q[0] == '[' && q[1] == ':') {
      // An unterminated result falls through, and the inner "[" is then read as an ordinary
      // member. After a match q already stands past the class.
      bracket_result r = class_at(q, c, &q, &hit);
      if (r == bracket_result::invalid) return r;
      if (r == bracket_result::match) continue;
    }
    // The backslash is skipped and the byte after it becomes the member, so "[\]]" accepts "]".
    if (*q == '\\' && *++q == '\0') return bracket_result::invalid;
    unsigned char low = static_cast<unsigned char>(*q++);
    unsigned char high = low;
    // A "-" right before the closing bracket is a member, so "[a-]" accepts "a" or "-". Elsewhere
    // it makes a range, whose upper end may be quoted too.
    if (q[0] == '-' && q[1] != ']') {
      ++q;
      if (*q == '\\') ++q;
      if (*q == '\0') return bracket_result::invalid;
      high = static_cast<unsigned char>(*q++);
    }
    // The loop goes on after a hit, since the rest must be read to find the closing bracket and
    // any malformed member. A range written backwards, such as z-a, accepts nothing.
    if (low <= c && c <= high) hit = true;
  }
  // Fails for a plain set without a hit and for a negated set with one.
  if (hit == negated) return bracket_result::no_match;
  *p = q + 1;
  return bracket_result::match;
}

}  // namespace

// Byte by byte, as the C library's fnmatch does in the "C" locale: under a
// UTF-8 character locale, which the linker takes from the environment, the
// library converts pattern and name to wide characters on every call, a
// cost the mapping pays once per pattern and section.  The only backtrack
// point is the latest "*": a later "*" can match whatever an earlier one
// would have had to, so earlier choices never need revisiting.
bool match_glob(const char *pattern, const char *name) {
  const char *p = pattern;
  const char *n = name;
  const char *star_p = nullptr;  // pattern just after the latest "*"
  const char *star_n = nullptr;  // where that "*" stopped in the name
  for (;;) {
    if (*p == '*') {
      while (*p == '*') ++p;
      // A final "*" accepts whatever is left of the name, even nothing.
      if (*p == '\0') return true;
      star_p = p;
      star_n = n;
      continue;
    }
    // At the end of the name only a used-up pattern matches. Anything left over falls to the
    // mismatch code below.
    if (*n == '\0') {
      if (*p == '\0') return true;
    } else {
      unsigned char c = static_cast<unsigned char>(*n);
      bool step = false;  // the pattern element at p accepts c
      const char *next = p;
      switch (*p) {
        case '\0':
          break;
        case '?':
          step = true;
          next = p + 1;
          break;
        case '\\':
          // A trailing backslash matches nothing.
          if (p[1] != '\0' && static_cast<unsigned char>(p[1]) == c) {
            step = true;
            next = p + 2;
          }
          break;
        case '[': {
          const char *q = p + 1;
          bracket_result r = match_bracket(&q, c);
          // A malformed bracket ends the match at once; going back to a "*" would not repair it.
          if (r == bracket_result::invalid) return false;
          if (r == bracket_result::match) {
            step = true;
            next = q;
          } else if (r == bracket_result::unterminated && c == '[') {
            step = true;
            next = p + 1;
          }
          break;
        }
        default:
          if (static_cast<unsigned char>(*p) == c) {
            step = true;
            next = p + 1;
          }
          break;
      }
      if (step) {
        p = next;
        ++n;
        continue;
      }
    }
    // Mismatch: let the latest "*" take one more byte of the name.
    if (star_p == nullptr || *star_n == '\0') return false;
    // Example: "*.o" against "a.b.o". The star first takes nothing, then "a", where "." fits but
    // "o" meets "b". It goes on growing until it holds "a.b", and ".o" then matches the rest.
    p = star_p;
    n = ++star_n;
  }
}

// Quoting works in the glob path alone: a pattern without ?, * or [ is compared byte for byte,
// backslashes included. A null name matches nothing, not even "*".
bool match_name(const char *pattern, const char *name) {
  if (name == nullptr) return false;
  if (wildcardp(pattern)) return match_glob(pattern, name);
  return std::strcmp(pattern, name) == 0;
}

bool match_prefix_star(const char *pattern, const char *name) {
  // Rejects most names on their first four bytes before the prefix is measured. This is valid only
  // for patterns that passed is_simple_prefix. A name shorter than the prefix fails at its end
  // byte, so ".text" does not match ".text.*".
  if (std::strncmp(pattern, name, 4) != 0) return false;
  size_t len = std::strcspn(pattern, "*");
  return std::strncmp(pattern, name, len) == 0;
}

// The first separator splits the pattern. "lib.a:foo.o" is one member, "lib.a:" any member of that
// archive, and ":foo.o" a file that is in no archive. Both parts may hold wildcards.
bool matches_archive_member(const char *pattern, const input_statement *input) {
  const char *separator = std::strchr(pattern, archive_separator());
  if (separator == nullptr) return false;
  const vof *file = input->the_file;
  if (separator[1] != '\0' && !match_name(separator + 1, input->filename)) return false;
  const char *archive = archive_name_of(file);
  // An empty archive part asks for a file outside any archive.
  if (separator == pattern) return archive == nullptr;
  if (archive == nullptr) return false;
  std::string archive_part(pattern, static_cast<size_t>(separator - pattern));
  return match_name(archive_part.c_str(), archive);
}

namespace {

// One wild statement applied to one input. The pointers are borrowed for the length of a scan.
struct scan_context {
  wild_statement *wild;
  input_statement *input;
  wild_callback callback;
  void *data;
};

// An EXCLUDE_FILE name that covers the input drops the section.
void consider_wild_section(const scan_context &c, section_pattern *pattern, vof_section *section) {
  if (pattern != nullptr) {
    const char *archive = archive_name_of(c.input->the_file);
    // An entry without a separator is tried on the file's own name and on its archive's, so
    // excluding libc.a drops all of its members. A null pattern, from a statement without a
    // section list, excludes nothing.
    for (name_node *n = pattern->spec.exclude_list; n != nullptr; n = n->next) {
      if (std::strchr(n->name, archive_separator()) != nullptr) {
        if (matches_archive_member(n->name, c.input)) return;
      } else if (match_name(n->name, c.input->filename) ||
                 (archive != nullptr && match_name(n->name, archive))) {
        return;
      }
    }
  }
  // The section flags are only passed along here; attach_input_section applies them.
  c.callback(c.wild, pattern, section, c.wild->section_flags, c.input, c.data);
}

void scan_sections_general(const scan_context &c) {
  // Sections are the outer loop, so the output follows the file's order and not the order of the
  // patterns. A section that fits two patterns is offered twice, and attach_input_section ignores
  // the second offer.
  for (vof_section *s = c.input->the_file->first_section; s != nullptr; s = s->next) {
    if (c.wild->section_list == nullptr) {
      consider_wild_section(c, nullptr, s);
      continue;
    }
    for (section_pattern *p = c.wild->section_list; p != nullptr; p = p->next)
      if (p->spec.name == nullptr || match_name(p->spec.name, s->name))
        consider_wild_section(c, p, s);
  }
}

// The one section called NAME; false when the file has several.
bool find_unique_section(vof *file, const char *name, vof_section **found) {
  *found = vof_section_by_name(file, name);
  // An absent section counts as unique, with *found null, so callers must test the pointer before
  // use.
  return *found == nullptr || vof_next_section_with_same_name(file, *found) == nullptr;
}

// Slots below EXACT hold full names and those from EXACT to TOTAL hold prefixes, as choose_scanner
// laid them out. Each full name is looked up once, and the walk over the sections then only
// compares pointers.
void scan_sections_exact_and_prefix(const scan_context &c, size_t exact, size_t total) {
  vof *file = c.input->the_file;
  vof_section *found[4] = {};
  for (size_t i = 0; i < exact; ++i) {
    // found can hold one section for each name. If the file repeats a name, the general scanner
    // takes over before any section has been offered, so nothing is offered twice.
    if (!find_unique_section(file, c.wild->handler_data[i]->spec.name, &found[i])) {
      scan_sections_general(c);
      return;
    }
  }
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    // One claim ends the search for this section, which is correct because the chosen patterns
    // cannot overlap.
    bool taken = false;
    for (size_t i = 0; i < exact && !taken; ++i) {
      if (s == found[i]) {
        consider_wild_section(c, c.wild->handler_data[i], s);
        taken = true;
      }
    }
    for (size_t i = exact; i < total && !taken; ++i) {
      if (match_prefix_star(c.wild->handler_data[i]->spec.name, s->name)) {
        consider_wild_section(c, c.wild->handler_data[i], s);
        taken = true;
      }
    }
  }
}

void scan_input(wild_statement *wild, input_statement *input, wild_callback callback, void *data) {
  // A symbols-only input gives its symbols to the link but no sections.
  if (input->the_file == nullptr || input->has(input_flag_just_syms)) return;
  scan_context c{wild, input, callback, data};
  switch (wild->scanner_kind) {
    case wild_scanner_kind::general:
      scan_sections_general(c);
      break;
    case wild_scanner_kind::one_exact: {
      vof_section *s = nullptr;
      // The lookup by name avoids a walk over all sections. A file without the section is left
      // alone, and one with several goes to the general scanner.
      if (!find_unique_section(input->the_file, wild->handler_data[0]->spec.name, &s))
        scan_sections_general(c);
      else if (s != nullptr)
        consider_wild_section(c, wild->handler_data[0], s);
      break;
    }
    case wild_scanner_kind::one_prefix:
      for (vof_section *s = input->the_file->first_section; s != nullptr; s = s->next)
        if (match_prefix_star(wild->handler_data[0]->spec.name, s->name))
          consider_wild_section(c, wild->handler_data[0], s);
      break;
    // The arguments are the number of exact names and the total, so two_one is 1 of 2, three_two 1
    // of 3 and four_two 2 of 4.
    case wild_scanner_kind::two_one:
      scan_sections_exact_and_prefix(c, 1, 2);
      break;
    case wild_scanner_kind::three_two:
      scan_sections_exact_and_prefix(c, 1, 3);
      break;
    case wild_scanner_kind::four_two:
      scan_sections_exact_and_prefix(c, 2, 4);
      break;
  }
}

// An archive stands for its members that joined the link, in archive order.
void walk_wild_file(wild_statement *wild, input_statement *input, wild_callback callback,
                    void *data) {
  if (input->has(input_flag_just_syms) || input->the_file == nullptr) return;
  vof *file = input->the_file;
  if (vof_format_of(file) != vof_archive) {
    scan_input(wild, input, callback, data);
    return;
  }
  std::vector<input_statement *> members;
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded)
    if (f->the_file != nullptr && f->the_file->containing_archive == file) members.push_back(f);
  // The load chain lists members in the order the link pulled them in. Sorting by their offset in
  // the archive restores archive order.
  std::stable_sort(members.begin(), members.end(), [](input_statement *a, input_statement *b) {
    return a->the_file->origin < b->the_file->origin;
  });
  for (input_statement *member : members) scan_input(wild, member, callback, data);
}

}  // namespace

void walk_wild_statement(wild_statement *wild, wild_callback callback, void *data) {
  statement_state &statements = *the_link().statements;
  // The order of the tests matters: a pattern such as "lib*.a:x.o" has both a separator and a
  // wildcard, and must be read as archive and member before it is tried as a glob on file names.
  const char *pattern = wild->filename;
  if (pattern == nullptr) {
    for (input_statement *f = statements.loaded_file_chain.head; f != nullptr; f = f->next_loaded)
      walk_wild_file(wild, f, callback, data);
  } else if (std::strchr(pattern, archive_separator()) != nullptr) {
    for (input_statement *f = statements.loaded_file_chain.head; f != nullptr; f = f->next_loaded)
      if (matches_archive_member(pattern, f)) walk_wild_file(wild, f, callback, data);
  } else if (wildcardp(pattern)) {
    for (input_statement *f = statements.loaded_file_chain.head; f != nullptr; f = f->next_loaded)
      if (f->filename != nullptr && match_glob(pattern, f->filename))
        walk_wild_file(wild, f, callback, data);
  } else {
    // A literal name is looked up directly rather than matched along the chain. Null leaves
    // nothing to walk.
    input_statement *f = the_link().mapping->named_input(pattern);
    if (f != nullptr) walk_wild_file(wild, f, callback, data);
  }
}

// ------------------------------------------------------------ sorting

unsigned long init_priority_of(const char *name) {
  struct prefix {
    const char *text;
    bool reversed;
  };
  // The reversed prefixes count down from 65535: ".ctors.65435" gives 100, the same as
  // ".init_array.00100", so old and new style sections sort together.
  static constexpr prefix prefixes[] = {
      {".init_array.", false}, {".fini_array.", false}, {".ctors.", true}, {".dtors.", true}};
  for (const prefix &p : prefixes) {
    size_t n = std::strlen(p.text);
    if (std::strncmp(name, p.text, n) != 0) continue;
    char *end = nullptr;
    // Base 10 is fixed because the numbers are usually padded with zeros, which must not turn them
    // into octal.
    unsigned long value = std::strtoul(name + n, &end, 10);
    // A missing number or trailing text gives 0, which compare_section takes as no priority.
    if (end == name + n || *end != '\0') return 0;
    return p.reversed ? 65535 - value : value;
  }
  return 0;
}

int compare_section(int kind, const vof_section *a, const vof_section *b) {
  // The larger alignment sorts first, so this order is descending while names ascend.
  auto by_alignment = [&]() {
    return a->alignment_power == b->alignment_power  ? 0
           : a->alignment_power > b->alignment_power ? -1
                                                     : 1;
  };
  switch (kind) {
    case sort_by_name:
      return std::strcmp(a->name, b->name);
    case sort_by_alignment:
      return by_alignment();
    case sort_by_name_alignment: {
      int c = std::strcmp(a->name, b->name);
      return c != 0 ? c : by_alignment();
    }
    case sort_by_alignment_name: {
      int c = by_alignment();
      return c != 0 ? c : std::strcmp(a->name, b->name);
    }
    case sort_by_init_priority: {
      unsigned long pa = init_priority_of(a->name);
      unsigned long pb = init_priority_of(b->name);
      // Priorities decide only when both sections have one and they differ: ".init_array.5" goes
      // before ".init_array.10", which a comparison by name would put the other way round.
      if (pa != 0 && pb != 0 && pa != pb) return pa < pb ? -1 : 1;
      return std::strcmp(a->name, b->name);
    }
    // Kinds that do not sort must be filtered out by the caller.
    default:
      ld_internal_error(__FILE__, __LINE__, "compare_section");
  }
}

namespace {

// The archive's name for a member, the file's own name otherwise.
const char *sort_file_name(const vof_section *s) {
  // Members of one archive therefore compare equal here, and compare_file_order then goes on to
  // their own names.
  const vof *owner = s->owner;
  const char *archive = archive_name_of(owner);
  return archive != nullptr ? archive : vof_file_name(owner);
}

// Negative: NEW goes before OLD; positive: after; 0: the same file.
int compare_file_order(const vof_section *fresh, const vof_section *old) {
  int c = std::strcmp(sort_file_name(fresh), sort_file_name(old));
  if (c != 0) return c;
  bool fresh_member = archive_name_of(fresh->owner) != nullptr;
  bool old_member = archive_name_of(old->owner) != nullptr;
  if (!fresh_member && !old_member) return 0;
  // A file outside any archive counts as an empty member name, so it goes before the members of an
  // archive with the same name.
  return std::strcmp(fresh_member ? vof_file_name(fresh->owner) : "",
                     old_member ? vof_file_name(old->owner) : "");
}

// Both kinds without an order mean that sections stay as they arrive.
bool pattern_sorts(const section_pattern *p) {
  return p != nullptr && p->spec.sorted != sort_none && p->spec.sorted != sort_explicitly_none;
}

void wild_section_to_output(wild_statement *wild, section_pattern *pattern, vof_section *section,
                            section_flag_info *flags, input_statement *, void *data) {
  auto *output = static_cast<output_section_statement *>(data);
  // Unique sections are kept out of wild statements and stay unclaimed here.
  if (is_unique_section(section, output)) return;
  // Without any order to keep, the section goes straight to the end and the scan of the list is
  // spared.
  if (!wild->filenames_sorted && (pattern == nullptr || pattern->spec.sorted == sort_none)) {
    attach_input_section(&wild->children, section, flags, output);
    return;
  }
  // slot is the link that points at l, so a new statement can be put before any entry, the first
  // included, without a special case.
  link_statement **slot = &wild->children.head;
  for (link_statement *l = wild->children.head; l != nullptr; slot = &l->next, l = l->next) {
    if (l->kind != statement_kind::input_section) continue;
    const vof_section *old = static_cast<input_section_statement *>(l)->section;
    if (wild->filenames_sorted) {
      int c = compare_file_order(section, old);
      // A positive result moves on to later files and a negative one inserts here. Zero means the
      // same file, where the pattern's own section order decides below.
      if (c > 0) continue;
      if (c < 0) {
        // attach_input_section may refuse the section, so it works on a private list first. An
        // empty list means nothing to splice in. The main list's tail stays valid, since l still
        // follows the new entry.
        statement_list local;
        attach_input_section(&local, section, flags, output);
        if (local.head == nullptr) return;
        *local.tail = l;
        *slot = local.head;
        return;
      }
    }
    // Strictly less, so a section that ties with an older one goes after it and equal sections
    // keep their arrival order.
    if (pattern_sorts(pattern) && compare_section(pattern->spec.sorted, section, old) < 0) {
      statement_list local;
      attach_input_section(&local, section, flags, output);
      if (local.head == nullptr) return;
      *local.tail = l;
      *slot = local.head;
      return;
    }
  }
  attach_input_section(&wild->children, section, flags, output);
}

// Gathers the sections in a binary tree instead of attaching them, so each insertion follows one
// path and need not scan the whole list. Claims and discards are settled later, in
// flush_section_tree.
void wild_section_to_tree(wild_statement *wild, section_pattern *pattern, vof_section *section,
                          section_flag_info *, input_statement *, void *data) {
  auto *output = static_cast<output_section_statement *>(data);
  if (is_unique_section(section, output)) return;
  auto *node = statement_alloc<sorted_section_node>();
  node->section = section;
  sorted_section_node **tree = &wild->tree;
  // A section from an unsorted pattern goes to the far right, behind everything gathered so far.
  if (pattern == nullptr || pattern->spec.sorted == sort_none) {
    while (*tree != nullptr) tree = &(*tree)->right;
  } else {
    // Ties go right, so the in-order walk gives equal names in their arrival order.
    while (*tree != nullptr)
      tree = compare_section(pattern->spec.sorted, section, (*tree)->section) < 0 ? &(*tree)->left
                                                                                  : &(*tree)->right;
  }
  *tree = node;
}

void flush_section_tree(wild_statement *wild, sorted_section_node *node,
                        output_section_statement *output) {
  if (node == nullptr) return;
  // Left, node, right gives ascending order. attach_input_section may still turn a section down at
  // this point.
  flush_section_tree(wild, node->left, output);
  attach_input_section(&wild->children, node->section, wild->section_flags, output);
  flush_section_tree(wild, node->right, output);
}

void map_wild_statement(wild_statement *wild, output_section_statement *output) {
  section_pattern *first = wild->handler_data[0];
  // The first slot is set only for the special scanners, so general patterns take the list path.
  // File name sorting needs the list too, as the tree compares sections alone.
  if (first != nullptr && first->spec.sorted == sort_by_name && !wild->filenames_sorted) {
    walk_wild_statement(wild, wild_section_to_tree, output);
    flush_section_tree(wild, wild->tree, output);
    // The nodes have been used up; a later walk of this statement must start from an empty tree.
    wild->tree = nullptr;
  } else {
    walk_wild_statement(wild, wild_section_to_output, output);
  }
}

}  // namespace

// ------------------------------------------------------------ output sections

output_section_statement *section_user_data(const vof_section *section) {
  // Only sections of the output file carry their statement in client_data, as make_output_section
  // sets it; the cast would be wrong for others.
  if (section == nullptr || section->owner != the_link().link_info.output_file) return nullptr;
  return static_cast<output_section_statement *>(section->client_data);
}

void add_unique_section_name(const char *pattern) {
  // Repeated patterns are dropped, and the text is copied, so the caller keeps its own string.
  for (const std::string &p : the_link().mapping->unique_section_patterns)
    if (p == pattern) return;
  the_link().mapping->unique_section_patterns.emplace_back(pattern);
}

bool is_unique_section(const vof_section *section, const output_section_statement *output) {
  // In a relocatable link a group section is kept apart unless the script sends it to /DISCARD/.
  // This answer is final, and the name patterns are not tried.
  if (vof_link_relocatable(&the_link().link_info) && (section->flags & GROUP) != 0)
    return output == nullptr || std::strcmp(output->name, "/DISCARD/") != 0;
  for (const std::string &p : the_link().mapping->unique_section_patterns)
    if (match_name(p.c_str(), section->name)) return true;
  return false;
}

void make_output_section(output_section_statement *statement, uint32_t flags) {
  if (std::strcmp(statement->name, "/DISCARD/") == 0)
    ld_report("%P%F: Illegal use of `%s' section\n", statement->name);
  vof *output = the_link().link_info.output_file;
  // A SPECIAL statement does not adopt an existing section of its name, so it gets one of its own.
  // Other statements that share a name also share the section.
  if (statement->constraint != tok::SPECIAL)
    statement->section = vof_section_by_name(output, statement->name);
  if (statement->section == nullptr)
    statement->section = vof_new_section_always_with_flags(output, statement->name, flags);
  if (statement->section == nullptr)
    ld_report("%P%F: output format %s cannot represent section called %s\n",
              output->vector->format_name, statement->name);
  // An output section is its own output at offset 0, so address sums such as symbol_address also
  // work for symbols defined directly in it.
  statement->section->output_section = statement->section;
  statement->section->output_offset = 0;
  statement->section->client_data = statement;
  // The address may name further output sections, which are created in turn. The section was set
  // first, so two sections that refer to each other do not recurse forever: the second visit finds
  // it and stops.
  prepare_expression_sections(statement->address);
  prepare_expression_sections(statement->load_address);
  // -1 means that the script gave no alignment.
  if (statement->section_alignment != -1)
    statement->section->alignment_power = static_cast<uint32_t>(statement->section_alignment);
}

void prepare_expression_sections(expression_tree *tree) {
  if (tree == nullptr) return;
  switch (tree->kind) {
    case node_class::binary:
      prepare_expression_sections(tree->left);
      prepare_expression_sections(tree->right);
      break;
    case node_class::trinary:
      prepare_expression_sections(tree->left);
      prepare_expression_sections(tree->right);
      prepare_expression_sections(tree->third);
      break;
    case node_class::unary:
    case node_class::assert_node:
    case node_class::assignment:
    case node_class::provide:
    case node_class::provided:
      prepare_expression_sections(tree->left);
      break;
    case node_class::name:
      // These operators ask about an output section, which must exist before layout can answer,
      // even if no input goes there. Nothing is created for names without an output section
      // statement.
      if (tree->code == tok::ADDR || tree->code == tok::LOADADDR || tree->code == tok::SIZEOF) {
        output_section_statement *os = output_section_get(tree->name, 0, false);
        if (os != nullptr && os->section == nullptr) make_output_section(os, 0);
      }
      break;
    default:
      break;
  }
}

namespace {

bool flags_accept(section_flag_info *flags, vof_section *section) {
  // The library's matcher works on its own record; the script's names are
  // handed over as they stand and the resolved masks kept.
  std::vector<vof_flag_list_element> elements;
  for (section_flag_list *n = flags->list; n != nullptr; n = n->next) {
    vof_flag_list_element e{};
    e.name = n->name;
    e.without = n->negated ? 1 : 0;
    e.valid = n->valid ? 1 : 0;
    elements.push_back(e);
  }
  // Linked only after the vector is complete, because push_back may move the elements and leave
  // earlier pointers dangling.
  for (size_t i = 0; i + 1 < elements.size(); ++i) elements[i].next = &elements[i + 1];
  vof_flag_info info{};
  info.required = flags->required;
  info.excluded = flags->forbidden;
  info.list = elements.empty() ? nullptr : elements.data();
  info.initialised = flags->evaluated ? 1 : 0;
  vof *output = the_link().link_info.output_file;
  bool accepted = output->vector->op_section_flags_lookup(&the_link().link_info, &info, section);
  // The resolved masks are written back, and evaluated goes in as initialised next time, so the
  // state carries over from section to section.
  flags->required = static_cast<uint32_t>(info.required);
  flags->forbidden = static_cast<uint32_t>(info.excluded);
  flags->evaluated = info.initialised != 0;
  // The elements were built in list order, so the index runs in step with the script's list.
  size_t i = 0;
  for (section_flag_list *n = flags->list; n != nullptr; n = n->next, ++i)
    n->valid = elements[i].valid != 0;
  return accepted;
}

void append_to_section_map(vof_section *output, vof_section *input) {
  // The two fields serve a double purpose: on an output section they are the first and last input,
  // on an input section the next and previous one.
  input->map_head = nullptr;
  input->map_tail = output->map_tail;
  if (output->map_tail != nullptr)
    static_cast<vof_section *>(output->map_tail)->map_head = input;
  else
    output->map_head = input;
  output->map_tail = input;
}

}  // namespace

void attach_input_section(statement_list *list, vof_section *section, section_flag_info *flags,
                          output_section_statement *output) {
  link_run &link = the_link();
  // Discarding covers the /DISCARD/ output, debugging sections when those are stripped, sections
  // marked EXCLUDE, and group sections when the link resolves groups.
  bool discard = std::strcmp(output->name, "/DISCARD/") == 0 ||
                 ((link.link_info.strip == strip_debugger || link.link_info.strip == strip_all) &&
                  (section->flags & DEBUGGING) != 0) ||
                 (section->flags & EXCLUDE) != 0 ||
                 ((section->flags & GROUP) != 0 && link.link_info.resolve_groups);
  if (discard) {
    // Pointing at the absolute section marks the input as taken, so no later statement can claim
    // it. An earlier claim is left untouched.
    if (section->output_section == nullptr) section->output_section = vof_abs_section_ptr;
    return;
  }
  // A section turned down by its flags stays unclaimed, so a later statement may still take it.
  if (flags != nullptr && !flags_accept(flags, section)) return;
  // The first statement to claim a section keeps it. This is what makes script order decide and
  // repeated offers harmless.
  if (section->output_section != nullptr) return;

  // From here on working holds the flags this input adds to the output section; the input's own
  // flags do not change.
  uint32_t working = section->flags & ~uint32_t{NEVER_LOAD};
  // A final link has settled duplicates and relocations, so these bits do not pass to the output.
  if (!vof_link_relocatable(&link.link_info))
    working &= ~uint32_t{LINK_ONCE | LINK_DUPLICATES | RELOC};
  switch (output->section_type) {
    case section_type_noalloc:
      working &= ~uint32_t{ALLOC};
      break;
    case section_type_noload:
      working |= NEVER_LOAD;
      // For ELF the section keeps ALLOC and thus its address range, but has no contents in the
      // file. Other formats lose ALLOC as well.
      if (vof_flavour_of(link.link_info.output_file) == FLAVOUR_ELF)
        working &= ~uint32_t{LOAD | HAS_CONTENTS};
      else
        working &= ~uint32_t{ALLOC | LOAD};
      break;
    default:
      break;
  }
  // Created with the first input accepted, so an output section whose inputs are all refused is
  // not created here.
  if (output->section == nullptr) make_output_section(output, working);
  vof_section *out = output->section;
  // The output is read-only only if all its inputs are. One writable input clears the bit, and
  // later inputs have it masked out below, so they cannot set it again.
  if ((working & READONLY) == 0) out->flags &= ~uint32_t{READONLY};
  if (out->has_linker_input) {
    working &= ~uint32_t{READONLY};
    constexpr uint32_t merge_bits = MERGE | STRINGS;
    // Merging needs the same kind and entry size throughout: strings with entry size 1 joined by
    // others of size 4 lose the merge bits on both sides, and the output is no longer merged.
    if (((working ^ out->flags) & merge_bits) != 0 ||
        ((working & MERGE) != 0 && out->entry_size != section->entry_size)) {
      working &= ~merge_bits;
      out->flags &= ~merge_bits;
    }
    out->flags |= working;
  } else {
    // The first input sets the pattern: its flags, private data and entry size are what later
    // inputs are measured against.
    out->has_linker_input = 1;
    out->flags |= working;
    // With the link information, so that a final link takes the input's
    // section type although the output lost RELOC and the link-once and
    // duplicate bits.
    (void)link.link_info.output_file->vector->op_init_private_section_data(
        section->owner, section, link.link_info.output_file, out, &link.link_info);
    if ((working & MERGE) != 0) out->entry_size = section->entry_size;
  }
  // Alignment only grows, so the output satisfies its strictest input; powers 2 and 4 give 4, or
  // 16 bytes.
  if (section->alignment_power > out->alignment_power)
    out->alignment_power = section->alignment_power;
  section->output_section = out;
  // Once clear_output_section_maps has run, the links must stay empty, so later inputs are
  // attached without being chained.
  if (!link.mapping->output_section_maps_cleared) append_to_section_map(out, section);
  auto *statement = statement_alloc<input_section_statement>();
  statement->section = section;
  // The statement is added only after every refusal has been passed; the sorting callback relies
  // on this when it tests for an empty list.
  statement_list_append(list, statement);
}

void clear_output_section_maps() {
  // Runs once. Clearing again would wipe whatever had been stored in the fields since.
  if (the_link().mapping->output_section_maps_cleared) return;
  for (output_section_statement *os = the_link().statements->output_section_list.head;
       os != nullptr; os = os->next_output) {
    if (os->constraint < 0 || os->section == nullptr) continue;
    os->section->map_head = nullptr;
    os->section->map_tail = nullptr;
  }
  the_link().mapping->output_section_maps_cleared = true;
}

// ------------------------------------------------------------ the mapping walk

namespace {

// ONLY_IF_RO / ONLY_IF_RW: whether every input the children select is
// read-only.
struct readonly_check {
  // Starts true, so an output section that selects no input counts as read-only: ONLY_IF_RO keeps
  // it and ONLY_IF_RW drops it.
  bool all_readonly = true;
};

void note_writable_input(wild_statement *, section_pattern *, vof_section *section,
                         section_flag_info *, input_statement *, void *data) {
  auto *check = static_cast<readonly_check *>(data);
  if (is_unique_section(section, nullptr)) return;
  // Only unclaimed sections count, since one that an earlier output section took would not land
  // here.
  if (section->output_section == nullptr && (section->flags & READONLY) == 0)
    check->all_readonly = false;
}

void check_constraint_inputs(link_statement *s, readonly_check *check) {
  // A single writable input settles the answer, so the remaining statements are skipped.
  for (; s != nullptr && check->all_readonly; s = s->next) {
    switch (s->kind) {
      case statement_kind::wild:
        walk_wild_statement(static_cast<wild_statement *>(s), note_writable_input, check);
        break;
      case statement_kind::constructors:
        check_constraint_inputs(the_link().statements->constructor_list.head, check);
        break;
      case statement_kind::group:
        check_constraint_inputs(static_cast<group_statement *>(s)->children.head, check);
        break;
      default:
        break;
    }
  }
}

// Statements that place something or set a symbol need a section to stand in, even without inputs.
// A null output means the top level, where none is needed.
void ensure_output_section(output_section_statement *output) {
  if (output != nullptr && output->section == nullptr) make_output_section(output, 0);
}

void map_data_statement(data_statement *data, output_section_statement *output) {
  // Comes before the null test, because data outside any output section may still refer to
  // sections in its expression.
  prepare_expression_sections(data->expression);
  if (output == nullptr) return;
  uint32_t flags = 0;
  bool elf = vof_flavour_of(the_link().link_info.output_file) == FLAVOUR_ELF;
  switch (output->section_type) {
    case section_type_normal:
    case section_type_overlay:
      flags = HAS_CONTENTS | ALLOC | LOAD;
      break;
    case section_type_noalloc:
      flags = HAS_CONTENTS;
      break;
    case section_type_noload:
      // Even with data in it, an ELF section of this type only reserves addresses; other formats
      // keep its contents.
      flags = elf ? uint32_t{NEVER_LOAD | ALLOC} : uint32_t{NEVER_LOAD | HAS_CONTENTS};
      break;
    default:
      break;
  }
  if (output->section == nullptr)
    make_output_section(output, flags);
  else
    output->section->flags |= flags;
}

}  // namespace

void map_inputs_to_outputs(link_statement *first, const char *target,
                           output_section_statement *output) {
  // Claims are made while walking, so earlier statements win, and children are mapped before the
  // next sibling.
  for (link_statement *s = first; s != nullptr; s = s->next) {
    switch (s->kind) {
      case statement_kind::wild: {
        auto *wild = static_cast<wild_statement *>(s);
        map_wild_statement(wild, output);
        // The first wild statement that lists COMMON by that exact name decides where common
        // symbols go by default; later ones do not replace it.
        if (the_link().orphans->default_common_output == nullptr)
          for (section_pattern *p = wild->section_list; p != nullptr; p = p->next)
            if (p->spec.name != nullptr && std::strcmp(p->spec.name, "COMMON") == 0)
              the_link().orphans->default_common_output = output;
        break;
      }
      case statement_kind::constructors:
        map_inputs_to_outputs(the_link().statements->constructor_list.head, target, output);
        break;
      case statement_kind::group:
        map_inputs_to_outputs(static_cast<group_statement *>(s)->children.head, target, output);
        break;
      case statement_kind::output_section: {
        auto *os = static_cast<output_section_statement *>(s);
        // Skips SPECIAL sections and those already marked -1, children included, so their patterns
        // claim nothing.
        if (os->constraint != 0 && os->constraint != tok::ONLY_IF_RO &&
            os->constraint != tok::ONLY_IF_RW)
          break;
        if (os->constraint == tok::ONLY_IF_RO || os->constraint == tok::ONLY_IF_RW) {
          readonly_check check;
          // Must run before the children are mapped, as the check looks only at sections nobody
          // has claimed yet.
          check_constraint_inputs(os->children.head, &check);
          os->all_input_readonly = check.all_readonly;
          // With ONLY_IF_RO and one writable input, false differs from true and the section is
          // dropped. With ONLY_IF_RW the same input gives false on both sides and it stays.
          if (check.all_readonly != (os->constraint == tok::ONLY_IF_RO)) {
            // From now on output_section_get does not return this entry for a plain request. Its
            // inputs stay unclaimed, so a twin with the opposite constraint can take them.
            os->constraint = -1;
            break;
          }
        }
        map_inputs_to_outputs(os->children.head, target, os);
        break;
      }
      case statement_kind::target:
        target = static_cast<target_statement *>(s)->target;
        break;
      case statement_kind::data:
        map_data_statement(static_cast<data_statement *>(s), output);
        break;
      case statement_kind::fill:
      case statement_kind::object_symbols:
      case statement_kind::reloc:
      case statement_kind::padding:
      case statement_kind::input:
        ensure_output_section(output);
        break;
      case statement_kind::assignment:
        ensure_output_section(output);
        prepare_expression_sections(static_cast<assignment_statement *>(s)->expression);
        break;
      case statement_kind::address: {
        auto *a = static_cast<address_statement *>(s);
        // A segment that is already in use sets the address itself, so this statement is dropped.
        if (a->segment != nullptr && a->segment->used) break;
        // Created if the script has no such section, so an address can be given to one that only
        // appears later.
        output_section_statement *os = output_section_get(a->section_name, 0, true);
        os->address = a->address;
        if (os->section == nullptr) make_output_section(os, 0);
        break;
      }
      case statement_kind::input_section:
      case statement_kind::output:
      case statement_kind::insert:
        break;
    }
  }
}

void apply_sort_section_option(link_statement *first) {
  if (the_link().config.sort_section == section_sort_none) return;
  // Values above 2 name no known order.
  if (the_link().config.sort_section > 2)
    ld_internal_error(__FILE__, __LINE__, "apply_sort_section_option");
  struct walker {
    static void apply(link_statement *s, bool inside_init_fini) {
      for (; s != nullptr; s = s->next) {
        switch (s->kind) {
          case statement_kind::output_section: {
            auto *os = static_cast<output_section_statement *>(s);
            // Input sections of .init and .fini are pieces of one function, and reordering them
            // would break its code.
            bool skip = std::strcmp(os->name, ".init") == 0 || std::strcmp(os->name, ".fini") == 0;
            apply(os->children.head, skip);
            break;
          }
          case statement_kind::group:
            // A group inherits the flag from the section around it, so wild statements nested in
            // .init are spared too.
            apply(static_cast<group_statement *>(s)->children.head, inside_init_fini);
            break;
          case statement_kind::wild:
            if (!inside_init_fini)
              for (section_pattern *p = static_cast<wild_statement *>(s)->section_list;
                   p != nullptr; p = p->next)
                p->spec.sorted = sorted_with_option(p->spec.sorted);
            break;
          default:
            break;
        }
      }
    }
    static int sorted_with_option(int kind) {
      bool by_name = the_link().config.sort_section == section_sort_by_name;
      // The script's own order stays the first key and the option adds the second: by name with
      // the alignment option becomes name, then alignment. An order that already matches, or is
      // explicitly none, does not change.
      if (kind == sort_none) return by_name ? sort_by_name : sort_by_alignment;
      if (kind == sort_by_name && !by_name) return sort_by_name_alignment;
      if (kind == sort_by_alignment && by_name) return sort_by_alignment_name;
      return kind;
    }
  };
  walker::apply(first, false);
}

// As for the map file's state, the deleter and factory are instantiated where the type is
// complete.
template struct state_deleter<mapping_state>;
template owned_state<mapping_state> make_state<mapping_state>();
