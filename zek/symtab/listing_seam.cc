// List-mode locations through the location decoder, and line tables, each
// behind a hook that tests may install.
#include "zek/symtab/listing_seam.h"

#include "zek/support/session_reset.h"
#include "zek/symtab/symtab_upcalls.h"
#include "zeksupport/errors.h"

namespace {

// Holds one table of function pointers for the whole program. A request goes to its pointer when
// that is set, and otherwise to the location hooks, the file's own table or the direct line
// lookup.
listing_seam_hooks &hooks() {
  static listing_seam_hooks h;
  return h;
}

const session_snapshot_registration hooks_reset(hooks());

}  // namespace

listing_seam_hooks set_listing_seam_hooks(const listing_seam_hooks &h) {
  // The previous table is returned by value, so a caller can put it back afterwards.
  listing_seam_hooks old = hooks();
  hooks() = h;
  return old;
}

const listing_seam_hooks &listing_hooks() { return hooks(); }

std::vector<symtab_and_line> decode_list_location(const char **text, symtab *default_file,
                                                  int default_line) {
  if (!hooks().decode_list_location) {
    return list_location_hooks().decode_list_location(text, default_file, default_line);
  }
  return hooks().decode_list_location(text, default_file, default_line);
}

const linetable *symtab_linetable(symtab *st) {
  // Checked before the hook, so an installed function never receives a null file.
  if (!st) return nullptr;
  return hooks().linetable_of ? hooks().linetable_of(st) : st->lines;
}

symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent) {
  if (hooks().line_at_pc) return hooks().line_at_pc(pc, notcurrent);
  return find_line_at_pc_in_section(pc, nullptr, notcurrent);
}
