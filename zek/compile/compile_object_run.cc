// Running a loaded module: the wrapper is called in the inferior with a
// dummy frame whose clean-up releases the module (and prints the value of
// "compile print") when that frame is popped.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "libmoru/hashtab.h"
#include "zek/compile/compile.h"
#include "zek/compile/compile_object_load.h"
#include "zek/infrun/infcall.h"
#include "zek/inferior/progspace.h"
#include "zek/value/type_compare.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zek/value/printcmd.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

namespace {

constexpr const char *zek_source_file = "zek/compile/compile-object-run.c";

// What outlives the module while its call runs; freed by the clean-up.
struct module_cleanup_record {
  int *executedp = nullptr;
  std::string source_file;
  enum compile_i_scope_types scope = COMPILE_I_INVALID_SCOPE;
  void *scope_data = nullptr;
  type *out_value_type = nullptr;
  uint64_t out_value_addr = 0;
  munmap_list munmap_list_head;
  std::string objfile_name_string;
};

void print_compiled_value(value *val, void *scope_data) {
  print_value_with_history(val, static_cast<const value_print_options *>(scope_data));
}

void module_cleanup(void *arg, int) {
  auto *data = static_cast<module_cleanup_record *>(arg);
  if (data->executedp != nullptr) {
    *data->executedp = 1;
    // With the flag pointer gone the command ended with an error and its
    // print options are gone with it.
    if (data->scope == COMPILE_I_PRINT_ADDRESS_SCOPE ||
        data->scope == COMPILE_I_PRINT_VALUE_SCOPE) {
      print_compiled_value(value_from_memory_at(data->out_value_type, data->out_value_addr, true),
                           data->scope_data);
    }
  }
  for (objfile *of : current_program_space()->objfiles) {
    if ((of->flags & OBJF_BY_USER) == 0 && data->objfile_name_string == objfile_name(of)) {
      delete of;
      reset_symbol_users(0);
      break;
    }
  }
  unlink(data->source_file.c_str());
  { munmap_list doomed = std::move(data->munmap_list_head); }
  std::string object_file = data->objfile_name_string;
  delete data;
  unlink(object_file.c_str());
}

}  // namespace

value *compile_call_services::call(value *function, std::vector<value *> &args,
                                   dummy_frame_dtor_ftype dtor, void *dtor_data) {
  return call_function_by_hand_dummy(function, nullptr, args, dtor, dtor_data);
}

bool compile_call_services::dtor_registered(dummy_frame_dtor_ftype dtor, void *dtor_data) {
  return find_dummy_frame_dtor(dtor, dtor_data);
}

void compile_object_run(compile_module_up module) {
  int executed = 0;
  auto *data = new module_cleanup_record;
  data->executedp = &executed;
  data->source_file = std::move(module->source_file);
  data->scope = module->scope;
  data->scope_data = module->scope_data;
  data->out_value_type = module->out_value_type;
  data->out_value_addr = module->out_value_addr;
  data->munmap_list_head = std::move(module->munmap_list_head);
  data->objfile_name_string = objfile_name(module->objf);
  objfile *of = module->objf;
  symbol *func_sym = module->func_sym;
  uint64_t regs_addr = module->regs_addr;
  module.reset();

  compile_call_services &services = *installed_interface<compile_call_services>();
  try {
    // The objfile goes in the clean-up while the call still uses the
    // wrapper's type: the call gets a copy.
    htab *copied = new_copied_types_table(of);
    type *func_type = copy_type_recursive(of, symbol_type(func_sym), copied);
    htab_destroy(copied);
    if (TYPE_CODE(func_type) != TYPE_CODE_FUNC)
      raise_internal_error(zek_source_file, __LINE__, "%s",
                           "TYPE_CODE (func_type) == TYPE_CODE_FUNC");
    value *func_val =
        value_from_target_address(pointer_type_of(func_type), block_entry_pc(func_sym->value.blk));
    std::vector<value *> vargs;
    int nparams = TYPE_NFIELDS(func_type);
    if (nparams >= 1) {
      if (regs_addr == 0) raise_internal_error(zek_source_file, __LINE__, "%s", "regs_addr != 0");
      vargs.push_back(value_from_target_address(TYPE_FIELD_TYPE(func_type, 0), regs_addr));
    }
    if (nparams >= 2) {
      if (data->out_value_addr == 0)
        raise_internal_error(zek_source_file, __LINE__, "%s", "data->out_value_addr != 0");
      vargs.push_back(
          value_from_target_address(TYPE_FIELD_TYPE(func_type, 1), data->out_value_addr));
    }
    if (static_cast<int>(vargs.size()) != nparams)
      raise_internal_error(zek_source_file, __LINE__, "%s",
                           "current_arg == TYPE_NFIELDS (func_type)");
    services.call(func_val, vargs, module_cleanup, data);
  } catch (const zek_exception &) {
    bool dtor_found = services.dtor_registered(module_cleanup, data);
    if (!executed) data->executedp = nullptr;
    if (dtor_found && executed)
      raise_internal_error(zek_source_file, __LINE__, "%s", "!(dtor_found && executed)");
    if (!dtor_found && !executed) module_cleanup(data, 0);
    throw;
  }
  bool dtor_found = services.dtor_registered(module_cleanup, data);
  if (dtor_found || !executed)
    raise_internal_error(zek_source_file, __LINE__, "%s", "!dtor_found && executed");
}
