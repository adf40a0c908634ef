// Format identification: asks the named vector, or every vector of the
// target list, to recognise a file; ranks the matches, prefers the default
// vector, and keeps the state of the last successful probe between tries.
#include <cstdlib>
#include <cstring>

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/target.h"

namespace {

// What a successful probe built on the file, kept while others are tried.
struct probe_state {
  bool valid = false;
  vof_hash_table table;
  void *format_data;
  const vof_arch_info *architecture;
  uint32_t flags;
  vof_section *first_section;
  vof_section *last_section;
  uint32_t section_count;
  int section_id;
  const vof_build_id *build_id;
  void *mark;
};

// Makes the tries start alike: flags outside VOF_FLAGS_SAVED are cleared, the sections dropped,
// and the id counter put back so that section ids do not depend on how many targets were tried
// before.
void reset_file(vof *file, int section_id) {
  file->flags &= VOF_FLAGS_SAVED;
  file->architecture = &vof_default_arch_struct;
  file->format_data = nullptr;
  vof_clear_section_list(file);
  _vof_section_id = section_id;
}

bool save_state(vof *file, probe_state &state) {
  state.table = file->section_table;
  state.format_data = file->format_data;
  state.architecture = file->architecture;
  state.flags = file->flags;
  state.first_section = file->first_section;
  state.last_section = file->last_section;
  state.section_count = file->section_count;
  state.section_id = _vof_section_id;
  state.build_id = file->build_id;
  state.valid = true;
  // One byte is taken just for its address, which restore_state hands to vof_arena_release to give
  // back what later tries allocated.
  state.mark = vof_arena_alloc(file, 1);
  if (!state.mark) return false;
  // The saved table still uses the storage the file's table had, so the file gets a new one for
  // the next try.
  return vof_hash_table_init(&file->section_table, _vof_section_hash_new_entry,
                             sizeof(vof_section_hash_entry));
}

// Frees the saved table alone; what the file now holds is untouched. Does nothing before the first
// success.
void discard_state(probe_state &state) {
  if (!state.valid) return;
  vof_hash_table_release(&state.table);
  state.valid = false;
}

void restore_state(vof *file, probe_state &state) {
  if (!state.valid) return;
  // The table of the latest try goes first, since the assignment below would lose it.
  vof_hash_table_release(&file->section_table);
  file->section_table = state.table;
  file->format_data = state.format_data;
  file->architecture = state.architecture;
  file->flags = state.flags;
  file->first_section = state.first_section;
  file->last_section = state.last_section;
  file->section_count = state.section_count;
  _vof_section_id = state.section_id;
  file->build_id = state.build_id;
  if (state.mark) vof_arena_release(file, state.mark);
  // Makes a second call do nothing, as when fail runs after the state was already restored.
  state.valid = false;
}

}  // namespace

// Probes the file's own vector first unless it was defaulted, then the target list, and returns
// true with vector and format set. When the matches stay tied it returns false and, if asked,
// stores a null-terminated name array that is the caller's to free; the names belong to the
// vectors.
bool vof_identify_format(vof *file, vof_format format, char ***matching) {
  if (matching) *matching = nullptr;
  if (!(file->direction & read_direction) || format >= vof_format_end) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // A file already identified is not probed again; a different format returns false without
  // setting an error.
  if (file->format != vof_unknown) return file->format == format;

  const size_t entries = _vof_target_vector_entries;
  // Full matches from the front, weak (archive) matches from `entries` on.
  vof_heap_ptr<const vof_format_vector *[]> owned_candidates;
  // Candidates are recorded for a caller that wants names or when an associated vector is
  // configured; otherwise the pointer stays null and the counts and best vector alone decide.
  if (matching || _vof_associated_vector[0]) {
    owned_candidates.reset(static_cast<const vof_format_vector **>(
        vof_allocate_array(2 * entries, sizeof(const vof_format_vector *))));
    if (!owned_candidates) return false;
  }
  const vof_format_vector **candidates = owned_candidates.get();

  file->format = format;
  const vof_format_vector *saved_vector = file->vector;
  const int saved_id = _vof_section_id;
  size_t match_count = 0;
  unsigned best_rank = 256;
  size_t best_count = 0;
  const vof_format_vector *best_vector = nullptr;
  const vof_format_vector *weak_vector = nullptr;
  size_t weak_count = entries;
  const vof_format_vector *last_success = nullptr;
  const vof_format_vector *result = nullptr;
  probe_state state;

  auto fail = [&]() {
    file->format = vof_unknown;
    file->vector = saved_vector;
    restore_state(file, state);
    return false;
  };
  auto succeed = [&]() {
    discard_state(state);
    if (file->direction == both_direction) file->output_started = 1;
    return true;
  };

  if (!file->vector_defaulted) {
    if (vof_set_file_position(file, 0, SEEK_SET) != 0) return fail();
    // Set beforehand so that a probe that fails without setting an error counts as not recognising
    // the file.
    vof_set_error(vof_error_wrong_format);
    const vof_format_vector *found = file->vector->op_probe_format[format](file);
    if (found) {
      file->vector = found;
      return succeed();
    }
    if (format == vof_archive && saved_vector == &binary_vec) {
      vof_set_error(vof_error_file_not_recognized);
      return fail();
    }
    // Mended: the named target knew the file and found it cut; the other
    // targets would only say that they do not recognise it.
    if (vof_last_error() == vof_error_file_truncated) return fail();
  }

  for (const vof_format_vector *const *entry = _vof_target_vector; *entry; ++entry) {
    const vof_format_vector *vector = *entry;
    if (vector == &binary_vec) continue;
    // Plug-in objects are what nothing else recognises.
    if (vector == &plugin_vec && match_count > 0) continue;
    if (!file->vector_defaulted && vector == saved_vector) continue;

    reset_file(file, saved_id);
    file->vector = vector;
    if (vof_set_file_position(file, 0, SEEK_SET) != 0) return fail();
    vof_set_error(vof_error_wrong_format);
    const vof_format_vector *found = vector->op_probe_format[format](file);
    if (!found) {
      // Any other error, such as a failed read, ends the search instead of counting as a mismatch.
      if (vof_last_error() != vof_error_wrong_format) return fail();
      continue;
    }
    unsigned rank = found->match_rank;
    discard_state(state);

    // Matches other than archives are full. An archive match is full when the archive has a symbol
    // map and the probe left no wrong-object error; otherwise it is weak and counts if there is no
    // full one.
    bool full = file->format != vof_archive ||
                (file->has_symbol_map && vof_last_error() != vof_error_wrong_object_format);
    if (full) {
      if (found == vof_default_vector) {
        file->vector = found;
        return succeed();
      }
      if (candidates) candidates[match_count] = found;
      ++match_count;
      // A lower rank is better: ranks 2, 1, 1 end with best_rank 1 and best_count 2.
      if (rank < best_rank) {
        best_rank = rank;
        best_count = 1;
        best_vector = found;
      } else if (rank == best_rank) {
        ++best_count;
        best_vector = found;
      }
    } else {
      // Once the default vector has matched weakly, later weak matches do not displace it.
      if (weak_vector != vof_default_vector) weak_vector = vector;
      if (candidates) candidates[weak_count] = vector;
      ++weak_count;
    }
    if (!save_state(file, state)) return fail();
    last_success = found;
  }

  size_t result_count = 0;
  if (best_count == 1) {
    result = best_vector;
    result_count = 1;
  } else {
    if (match_count == 0) {
      size_t weak = weak_count - entries;
      if (weak_vector && weak_vector == vof_default_vector) {
        result = weak_vector;
        result_count = 1;
      } else if (weak == 1) {
        result = weak_vector;
        result_count = 1;
      } else if (weak > 1) {
        // Weak matches move to the front, where the choice and the name list below read from index
        // 0.
        if (candidates)
          memmove(candidates, candidates + entries, weak * sizeof(const vof_format_vector *));
        match_count = weak;
      }
    }
    if (result_count == 0 && match_count > 1) {
      // Where ranks differ, the first of the best wins: ranks 2, 1, 1 take the candidate at index
      // 1. With ranks 1, 1 best_count equals match_count and the file stays ambiguous.
      if (candidates && best_count < match_count) {
        result = candidates[match_count - 1];
        for (size_t i = 0; i < match_count; ++i)
          if (candidates[i]->match_rank <= best_rank) {
            result = candidates[i];
            break;
          }
        result_count = 1;
      } else {
        result_count = match_count;
      }
    }
  }

  restore_state(file, state);

  if (result_count == 1) {
    file->vector = result;
    // The restored state belongs to the last success; another winner has to probe again from a
    // reset file to build its own.
    if (result != last_success) {
      reset_file(file, saved_id);
      if (vof_set_file_position(file, 0, SEEK_SET) != 0) return fail();
      if (!result->op_probe_format[format](file)) VOF_FAIL();
    }
    return succeed();
  }
  if (result_count == 0) {
    vof_set_error(vof_error_file_not_recognized);
    return fail();
  }

  file->format = vof_unknown;
  file->vector = saved_vector;
  vof_set_error(vof_error_file_ambiguously_recognized);
  if (matching && candidates) {
    auto **names = static_cast<char **>(vof_allocate_array(match_count + 1, sizeof(char *)));
    if (names) {
      for (size_t i = 0; i < match_count; ++i)
        names[i] = const_cast<char *>(candidates[i]->format_name);
      names[match_count] = nullptr;
    }
    *matching = names;
  }
  return false;
}

bool vof_test_format(vof *file, vof_format format) {
  return vof_identify_format(file, format, nullptr);
}

// For files opened just for writing: refuses readable ones, and when the start hook fails puts the
// format back to unknown so that another can be tried.
bool vof_assign_format(vof *file, vof_format format) {
  if ((file->direction & read_direction) || format >= vof_format_end) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (file->format != vof_unknown) return file->format == format;
  file->format = format;
  if (!file->vector || !file->vector->op_start_format[format](file)) {
    file->format = vof_unknown;
    return false;
  }
  return true;
}

const char *vof_format_name(vof_format format) {
  static constexpr const char *names[] = {"unknown", "object", "archive", "core"};
  return format < vof_format_end ? names[format] : "invalid";
}
