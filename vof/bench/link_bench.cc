// Generic link throughput: objects built in memory, each defining and
// referring to symbols of others, entered into one link hash table through
// the generic add-symbols slot; then the output symbol table of the final
// link.  Runs several sizes so that the cost per symbol shows whether it
// stays flat.  Prints symbols per second, best of a few rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "vof/core/libvof.h"
#include "vof/link/liblink.h"
#include "vof/target.h"

namespace {

// Splits into 50 functions, 25 references and 25 commons; the constructor's bounds are derived
// from it.
constexpr int symbols_per_object = 100;
constexpr int rounds = 5;

using clock_type = std::chrono::steady_clock;

struct object_symbols {
  std::vector<asymbol *> symbols;
};

// Bytes, with room for the closing null: 100 symbols need 101 pointers, 808 bytes where a pointer
// has 8. The client data must be the object_symbols set by link_run.
int64_t bench_symtab_size(vof *file) {
  auto *data = static_cast<object_symbols *>(file->client_data);
  return int64_t((data->symbols.size() + 1) * sizeof(asymbol *));
}

int64_t bench_read_symtab(vof *file, asymbol **array) {
  auto *data = static_cast<object_symbols *>(file->client_data);
  std::copy(data->symbols.begin(), data->symbols.end(), array);
  array[data->symbols.size()] = nullptr;
  return int64_t(data->symbols.size());
}

// Takes the binary format's vector and replaces the two symbol-reading slots. Files keep a pointer
// to the copy, so it must outlive them; main declares it before the runs.
vof_format_vector bench_vector() {
  vof_format_vector v = binary_vec;
  v.format_name = "bench";
  v.op_symtab_size = bench_symtab_size;
  v.op_read_symtab = bench_read_symtab;
  return v;
}

// One link of `objects` objects: half of each object's symbols are its own
// functions, a quarter refer to functions of the next object, a quarter are
// commons shared by every object.
class link_run {
 public:
  // The deque gets its full size here and is not resized later, so the element addresses stored as
  // client data stay valid.
  link_run(const vof_format_vector *vector, int objects) : data_(size_t(objects)) {
    for (int i = 0; i < objects; ++i) {
      vof *file = _vof_new_file_object();
      file->vector = vector;
      file->format = vof_object;
      file->client_data = &data_[size_t(i)];
      vof_section *text = vof_new_section_with_flags(file, ".text", ALLOC | LOAD | CODE);
      text->size = 4 * symbols_per_object;
      for (int s = 0; s < symbols_per_object; ++s) {
        // Zero-filled memory leaves the flags and value of the undefined symbols at 0 without
        // further code.
        auto *sym = static_cast<asymbol *>(vof_arena_zalloc(file, sizeof(asymbol)));
        sym->owner = file;
        if (s < symbols_per_object / 2) {
          sym->name = name("f", i, s);
          sym->section = text;
          sym->value = vof_vma(4 * s);
          sym->flags = SYM_GLOBAL | SYM_FUNCTION;
        } else if (s < 3 * symbols_per_object / 4) {
          // Symbols 50 to 74 refer to functions 0 to 24 of the next object, and the last object
          // wraps round to the first. Thus each reference has a definition somewhere in the link.
          sym->name = name("f", (i + 1) % objects, s - symbols_per_object / 2);
          sym->section = vof_und_section_ptr;
        } else {
          // The object number is fixed at 0, so the same 25 names, c0_75 to c0_99, recur in each
          // object and meet in one hash entry.
          sym->name = name("c", 0, s);
          sym->section = vof_com_section_ptr;
          // For a common symbol the value is its size, here the same in each object.
          sym->value = vof_vma(s);
          sym->flags = SYM_GLOBAL;
        }
        data_[size_t(i)].symbols.push_back(sym);
      }
      // Chains the inputs in order; add_all hands the head of the chain to the link.
      if (!files_.empty()) files_.back()->link_slot = file;
      files_.push_back(file);
    }
    output_ = _vof_new_file_object();
    output_->vector = vector;
    output_->format = vof_object;
    output_->direction = write_direction;
  }
  ~link_run() {
    for (vof *file : files_) _vof_delete_file_object(file);
    // The table is released through the output file, so this has to come before that file is
    // deleted. After a failed creation there is nothing to release.
    if (output_->link_slot) _vof_link_hash_table_free(output_);
    _vof_delete_file_object(output_);
  }

  // Seconds to add every object's symbols; false when the link failed.
  bool add_all(double *seconds) {
    static const vof_link_callbacks callbacks = quiet_callbacks();
    info_.callbacks = &callbacks;
    info_.output_file = output_;
    info_.input_files = files_.front();
    // Starts before the table is created, so its cost and that of any growth count towards adding
    // symbols.
    clock_type::time_point start = clock_type::now();
    info_.hash = vof_generic_link_hash_table_create(output_);
    if (!info_.hash) return false;
    for (vof *file : files_)
      if (!_vof_generic_link_add_symbols(file, &info_)) return false;
    *seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    return true;
  }
  // Needs the hash table and inputs that add_all put into info_, so it may only run after that has
  // succeeded.
  bool output_symbols(double *seconds) {
    clock_type::time_point start = clock_type::now();
    bool ok = _vof_generic_final_link(output_, &info_);
    *seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    return ok;
  }

 private:
  // The shared commons meet again in each object, so the callbacks for repeated symbols get empty
  // bodies. The other callbacks stay null.
  static vof_link_callbacks quiet_callbacks() {
    vof_link_callbacks cb{};
    cb.on_multiple_common = [](vof_link_info *, vof_link_hash_entry *, vof *, vof_link_hash_type,
                               vof_vma) {};
    cb.on_multiple_definition = [](vof_link_info *, vof_link_hash_entry *, vof *, vof_section *,
                                   vof_vma) {};
    return cb;
  }
  const char *name(const char *prefix, int object, int symbol) {
    // A deque does not move its elements when it grows at the end, so pointers returned earlier
    // stay valid. In a vector, short strings would move together with their characters.
    names_.push_back(std::string(prefix) + std::to_string(object) + "_" + std::to_string(symbol));
    return names_.back().c_str();
  }

  std::deque<object_symbols> data_;
  std::deque<std::string> names_;
  std::vector<vof *> files_;
  vof *output_ = nullptr;
  vof_link_info info_{};
};

}  // namespace

int main() {
  vof_library_init();
  vof_format_vector vector = bench_vector();
  std::printf("%8s %10s %22s %22s\n", "objects", "symbols", "add symbols (sym/s)",
              "output symbols (sym/s)");
  for (int objects : {250, 500, 1000, 2000, 4000}) {
    double best_add = 1e30, best_out = 1e30;
    for (int r = 0; r < rounds; ++r) {
      // A link changes its files and table, so each round builds its own; construction lies
      // outside both timed spans.
      link_run run(&vector, objects);
      double add = 0, out = 0;
      if (!run.add_all(&add) || !run.output_symbols(&out)) {
        std::fprintf(stderr, "link_bench: the link failed: %s\n", vof_error_text(vof_last_error()));
        return 1;
      }
      best_add = std::min(best_add, add);
      best_out = std::min(best_out, out);
    }
    double symbols = double(objects) * symbols_per_object;
    std::printf("%8d %10.0f %22.0f %22.0f\n", objects, symbols, symbols / best_add,
                symbols / best_out);
  }
  return 0;
}
