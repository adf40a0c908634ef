// Thread-local storage lookups: the architecture's load-module hook, then
// the architecture's or the top target's address, with the library's
// failure codes turned into messages about the objfile.
#include "zek/target/thread_local.h"

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/zekthread.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/target.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

CORE_ADDR resolve_thread_local_address(objfile *of, CORE_ADDR offset) {
  target_ops *target = top_of_target_stack();
  zekarch *arch = target_zekarch();
  if (!zekarch_fetch_tls_load_module_address_p(arch))
    raise_error("Cannot find thread-local variables on this target");
  ptid_t ptid = inferior_ptid;
  try {
    CORE_ADDR lm_addr = zekarch_fetch_tls_load_module_address(arch, of);
    if (zekarch_get_thread_local_address_p(arch))
      return zekarch_get_thread_local_address(arch, ptid, lm_addr, offset);
    return target->get_thread_local_address(ptid, lm_addr, offset);
  } catch (const zek_exception_error &ex) {
    bool library = (of->flags & OBJF_FROM_SHLIB) != 0;
    const char *name = objfile_name(of);
    switch (ex.error) {
      case ERRCODE_TLS_NO_LIBRARY:
        raise_error("Cannot find thread-local variables in this thread library.");
      case ERRCODE_TLS_MODULE_NOT_FOUND:
        if (library)
          raise_error("Cannot find shared library `%s' in dynamic linker's load module list", name);
        raise_error("Cannot find executable file `%s' in dynamic linker's load module list", name);
      case ERRCODE_TLS_NOT_ALLOCATED:
        if (library)
          raise_error(
              "The inferior has not yet allocated storage for thread-local variables in\nthe "
              "shared library `%s'\nfor %s",
              name, top_target_pid_to_str(ptid).c_str());
        raise_error(
            "The inferior has not yet allocated storage for thread-local variables in\nthe "
            "executable `%s'\nfor %s",
            name, top_target_pid_to_str(ptid).c_str());
      case ERRCODE_TLS_OTHER:
        if (library)
          raise_error("Cannot find thread-local storage for %s, shared library %s:\n%s",
                      top_target_pid_to_str(ptid).c_str(), name, ex.what());
        raise_error("Cannot find thread-local storage for %s, executable file %s:\n%s",
                    top_target_pid_to_str(ptid).c_str(), name, ex.what());
      default:
        throw;
    }
  }
}
