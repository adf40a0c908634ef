// Values made for the extension languages' methods, the calls of those
// methods, and the "max-value-size" setting over the record's limit.
#include "zek/value/value.h"

#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/extension.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value";

value *new_xmethod_value(std::unique_ptr<xmethod_worker> worker) {
  zekarch *arch = nullptr;
  // The worker has no architecture of its own; the built-in xmethod type of
  // the process architecture serves every worker.
  arch = current_architecture();
  value *v = new_lazy_value(arch_builtin_types(arch)->bt_xmethod);
  v->lval = lval_xcallable;
  v->location.xm_worker = worker.release();
  v->modifiable = 0;
  allocate_value_contents_checked(v);
  v->lazy = 0;
  return v;
}

// ---- extension methods

static xmethod_worker *checked_worker(value *method, const std::vector<value *> &argv) {
  zek_assert_as(TYPE_CODE(value_type(method)) == TYPE_CODE_XMETHOD &&
                    method->lval == lval_xcallable && !argv.empty(),
                "TYPE_CODE (value_type (method)) == TYPE_CODE_XMETHOD && method->lval == "
                "lval_xcallable && !argv.empty ()");
  return method->location.xm_worker;
}

type *result_type_of_xmethod(value *method, const std::vector<value *> &argv) {
  xmethod_worker *worker = checked_worker(method, argv);
  std::vector<value *> rest(argv.begin() + 1, argv.end());
  return worker->get_result_type(argv[0], rest);
}

value *call_xmethod(value *method, const std::vector<value *> &argv) {
  xmethod_worker *worker = checked_worker(method, argv);
  std::vector<value *> rest(argv.begin() + 1, argv.end());
  return worker->invoke(argv[0], rest);
}

// ---- the size limit

static const int min_value_size = 16;

static void set_max_value_size(const char *, int, cmd_list_element *) {
  int &limit = max_value_size();
  zek_assert_as(limit == -1 || limit >= 0, "max_value_size == -1 || max_value_size >= 0");
  if (limit > -1 && limit < min_value_size) {
    limit = min_value_size;
    raise_error("max-value-size set too low, increasing to %d bytes", min_value_size);
  }
}

static void show_max_value_size(ui_file *file, int, cmd_list_element *, const char *) {
  if (max_value_size() == -1)
    printf_paged(file, "Maximum value size is unlimited.\n");
  else
    printf_paged(file, "Maximum value size is %d bytes.\n", max_value_size());
}

void _initialize_value_object() {
  add_setshow_zuinteger_unlimited_setting(
      "max-value-size", class_support, &max_value_size(),
      "Set maximum sized value zek will load from the inferior.",
      "Show maximum sized value zek will load from the inferior.",
      "Use this to control the maximum size, in bytes, of a value that zek\nwill load from the "
      "inferior.  Setting this value to 'unlimited'\ndisables checking.\nSetting this does not "
      "invalidate already allocated values, it only\nprevents future values, larger than this "
      "size, from being allocated.",
      set_max_value_size, show_max_value_size, &cli_lists.setlist, &cli_lists.showlist);
}
