// From a frame to its block and function: the innermost block of a frame
// (climbing out of inlined functions that belong to inner frames), the
// frame's source position, and the frame that executes a block.  The
// lookups from a pc alone are in function_lookup.cc.
#include "zek/arch/blockframe.h"

#include "zek/arch/inline_frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/blockframe";

const block *get_frame_block(frame_info *frame, uint64_t *addr_in_block) {
  CORE_ADDR pc;
  if (!frame_block_lookup_pc_if_available(frame, &pc)) return nullptr;
  if (addr_in_block != nullptr) *addr_in_block = pc;
  const block *bl = symbol_lookup_hooks().block_at_pc(pc);
  if (bl == nullptr) return nullptr;
  int inline_count = frame_inlined_callee_count(frame);
  while (inline_count > 0) {
    if (block_is_inlined_function(bl)) --inline_count;
    bl = bl->superblock;
    zek_assert_as(bl != nullptr, "bl != NULL");
  }
  return bl;
}

const block *selected_frame_block(CORE_ADDR *addr_in_block) {
  if (!frames_available()) return nullptr;
  return get_frame_block(get_selected_frame(nullptr), addr_in_block);
}

symbol *get_frame_function_symbol(frame_info *frame) {
  const block *bl = get_frame_block(frame, nullptr);
  if (bl == nullptr) return nullptr;
  while (bl->function == nullptr && bl->superblock != nullptr) bl = bl->superblock;
  return bl->function;
}

frame_info *innermost_frame_of_block(const block *b) {
  if (b == nullptr) return nullptr;
  frame_info *frame = selected_frame_or_null();
  if (frame == nullptr) frame = get_current_frame();
  for (; frame != nullptr; frame = get_prev_frame(frame)) {
    const block *fb = get_frame_block(frame, nullptr);
    if (fb != nullptr && block_contained_in(fb, b, false)) return frame;
  }
  return nullptr;
}

symtab_and_line find_frame_sal(frame_info *frame) {
  if (frame_inlined_callee_count(frame) > 0) {
    symbol *sym = get_frame_level(frame) > 0 ? get_frame_function_symbol(get_next_frame(frame))
                                             : inline_skipped_symbol(inferior_thread());
    zek_assert_as(sym != nullptr, "sym");
    // The inlined function's symbol holds its call site: the caller's
    // position.
    symtab_and_line sal;
    sal.pspace = frame_program_space(frame);
    if (sym->line != 0) {
      sal.st = sym->sym_symtab;
      sal.line = static_cast<int>(sym->line);
    } else {
      sal.pc = get_frame_pc(frame);
    }
    return sal;
  }
  CORE_ADDR pc;
  if (!get_frame_pc_if_available(frame, &pc)) return {};
  int notcurrent = pc != frame_block_lookup_pc(frame);
  return symbol_lookup_hooks().find_line_at_pc_in_section(pc, nullptr, notcurrent);
}
