// Shared libraries in a SPARC link: -l names tried as lib<name>.so in each
// search directory with the DT_NEEDED name the output will record, the
// dynamic-library class of each shared input, and the DT_NEEDED step of the
// inputs-loaded hook.  The ELF linker does not publish its needed lists
// yet, so that step only accepts links without shared libraries.
#include <string>
#include <unordered_map>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "libmoru/strutil.h"
#include "vof/vof.h"

namespace {

// Kept here until the ELF linker takes them: per shared library its class
// and the DT_NEEDED name the output records for it.
std::unordered_map<vof *, int> &library_classes() {
  static std::unordered_map<vof *, int> classes;
  return classes;
}

std::unordered_map<vof *, std::string> &needed_names() {
  static std::unordered_map<vof *, std::string> names;
  return names;
}

bool is_shared_object(vof *file) {
  return file != nullptr && vof_format_of(file) == vof_object &&
         (vof_file_flags(file) & DYNAMIC) != 0;
}

}  // namespace

void set_dynamic_library_class(vof *file, int library_class) {
  library_classes()[file] = library_class;
}

int dynamic_library_class(vof *file) {
  auto found = library_classes().find(file);
  return found != library_classes().end() ? found->second : 0;
}

bool sparc_open_shared_library(const char *arch, const search_dir_entry *dir,
                               input_statement *input) {
  if (!input->has(input_flag_library)) return false;
  std::string name = input->filename;
  std::string path = dir->name + "/";
  if (input->has(input_flag_full_name))
    path += name;
  else
    path = path + "lib" + name + arch + ".so";
  if (!try_open_input_file(path.c_str(), input)) return false;
  input->filename = statement_strdup(path);
  vof *file = input->the_file;
  if (is_shared_object(file)) {
    if (!input->has(input_flag_library) || !input->has(input_flag_search_dirs)) ld_abort();
    // -l:NAME records NAME itself; -lNAME the file's base name.
    needed_names()[file] = input->has(input_flag_full_name) ? name : path_basename(path.c_str());
  }
  return true;
}

void resolve_needed_libraries() {
  if (link_info.hash == nullptr || link_info.hash->kind != link_hash_table_elf) return;
  // Libraries named on the command line link; the search for the ones
  // they name in DT_NEEDED is not built yet.
  vof_link_needed_entry *needed = vof_elf_link_needed_list(link_info.output_file, &link_info);
  if (needed != nullptr)
    ld_report("%P%F: %B: searching for its needed library %s is not supported yet\n",
              needed->needed_by, needed->name);
}
