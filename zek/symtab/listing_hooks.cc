// List-mode locations through the location decoder, and line tables, each
// behind a hook that tests may install.
#include "zek/symtab/listing_hooks.h"

#include "zek/support/session_reset.h"
#include "zek/symtab/symtab_hooks.h"
#include "zeksupport/errors.h"

namespace {

listing_hook_record &hooks() {
  static listing_hook_record h;
  return h;
}

const session_snapshot_registration hooks_reset(hooks());

}  // namespace

listing_hook_record set_listing_hooks(const listing_hook_record &h) {
  listing_hook_record old = hooks();
  hooks() = h;
  return old;
}

const listing_hook_record &listing_hooks() { return hooks(); }

std::vector<symtab_and_line> decode_list_location(const char **text, symtab *default_file,
                                                  int default_line) {
  if (!hooks().decode_list_location) {
    return list_location_hooks().decode_list_location(text, default_file, default_line);
  }
  return hooks().decode_list_location(text, default_file, default_line);
}

const linetable *symtab_linetable(symtab *st) {
  if (!st) return nullptr;
  return hooks().linetable_of ? hooks().linetable_of(st) : st->lines;
}

symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent) {
  if (hooks().line_at_pc) return hooks().line_at_pc(pc, notcurrent);
  return find_line_at_pc_in_section(pc, nullptr, notcurrent);
}
