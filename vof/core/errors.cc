// Error codes and their texts, the process-wide last error, the handlers the
// programs install, and the assertion and internal-abort reports.  The default
// handler's formatting language lives in error_handler.cc.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>

#include <toolchain_config.h>

#include "libmoru/strutil.h"
#include "vof/core/libvof.h"
#include "vof/debug.h"
#include "vof/handle.h"

// Failures and reports take separate paths through a few process-wide variables that no lock
// guards. A failing routine stores a code, with the file and an inner code for an on-input error,
// and vof_error_text later turns it into words. Messages go through _vof_report_error to the
// installed error handler, and by default assertions do too. This table is indexed by the error
// code, so its order must follow the codes; the on-input entry is itself a format for two strings.
// A system-call error's text comes from errno, so it must be asked for before another call changes
// errno.
const char *const vof_errmsgs[23] = {
    "no error",
    "system call error",
    "invalid vof target",
    "file in wrong format",
    "archive object file in wrong format",
    "invalid operation",
    "memory exhausted",
    "no symbols",
    "archive has no index; run ranlib to add one",
    "no more archived files",
    "malformed archive",
    "DSO missing from command line",
    "file format not recognized",
    "file format is ambiguous",
    "section has no contents",
    "nonrepresentable section on output",
    "symbol needs debug section which does not exist",
    "bad value",
    "file truncated",
    "file too big",
    "sorry, cannot handle this file",
    "error reading %s: %s",
    "#<invalid error code>",
};

namespace {

vof_error_code current_error = vof_error_none;
// Borrowed, not owned: vof_error_text reads its name, so the file must still exist when an
// on-input error is put into words.
vof *input_error_file = nullptr;
vof_error_code input_error_code = vof_error_none;
// The last on-input text; each request replaces (and frees) the one before.
vof_heap_ptr<char> on_input_text;

void default_assert_handler(const char *format, const char *version, const char *file, int line) {
  _vof_report_error(format, version, file, line);
}

vof_error_handler current_error_handler = error_handler_internal;
vof_assert_handler current_assert_handler = default_assert_handler;

std::string make_version_text() {
  // The release text is "(PACKAGE) NUMBER"; keep the number.
  std::string release = TOOLCHAIN_RELEASE_TEXT;
  // For (X) 1.2 the match is at 2 and the text from 4 on, 1.2, is kept; without a match the whole
  // text stands.
  size_t close = release.find(") ");
  std::string number = close == std::string::npos ? release : release.substr(close + 2);
  return "(TOLK Kitra) " + number;
}

}  // namespace

const char *_vof_version_text() {
  static const std::string text = make_version_text();
  return text.c_str();
}

void vof_set_error(vof_error_code code) {
  if (static_cast<unsigned>(code) > vof_error_sorry) VOF_ABORT("vof_set_error");
  current_error = code;
}

void vof_set_input_error(vof *input, vof_error_code code) {
  current_error = vof_error_on_input;
  input_error_file = input;
  input_error_code = code;
  // The inner code may not be the on-input one, which keeps vof_error_text to a single level of
  // recursion.
  if (static_cast<unsigned>(code) > vof_error_sorry) VOF_ABORT("vof_set_input_error");
}

vof_error_code vof_last_error() { return current_error; }

// errno belongs to the saved state because the text of a system-call error comes from it.
vof_error_state _vof_save_error() {
  return {current_error, input_error_file, input_error_code, errno};
}

void _vof_restore_error(const vof_error_state &state) {
  current_error = state.code;
  input_error_file = state.input;
  input_error_code = state.input_code;
  errno = state.system_errno;
}

const char *vof_error_text(vof_error_code code) {
  if (code == vof_error_system_call) return errno_text(errno);
  if (code == vof_error_on_input) {
    const char *inner = vof_error_text(input_error_code);
    const char *name =
        input_error_file && input_error_file->file_name ? input_error_file->file_name : "";
    // The format's two %s are counted but not printed, so the size is four bytes generous: a.o
    // with "bad value" gives 20 + 3 + 9 + 1 = 33, of which 29 are used.
    size_t length = strlen(vof_errmsgs[vof_error_on_input]) + strlen(name) + strlen(inner) + 1;
    vof_heap_ptr<char> text(static_cast<char *>(malloc(length)));
    if (!text) return inner;
    snprintf(text.get(), length, vof_errmsgs[vof_error_on_input], name, inner);
    on_input_text = std::move(text);
    return on_input_text.get();
  }
  if (static_cast<unsigned>(code) > vof_error_invalid_error_code)
    code = vof_error_invalid_error_code;
  return vof_errmsgs[code];
}

void vof_print_error(const char *message) {
  fflush(stdout);
  const char *text = vof_error_text(current_error);
  if (message == nullptr || *message == '\0')
    fprintf(stderr, "%s\n", text);
  else
    fprintf(stderr, "%s: %s\n", message, text);
  fflush(stderr);
}

// Returns the old handler so that a caller can put it back. The new one must not be null, as
// _vof_report_error calls it unchecked.
vof_error_handler vof_install_error_handler(vof_error_handler handler) {
  vof_error_handler old = current_error_handler;
  current_error_handler = handler;
  return old;
}

vof_assert_handler vof_install_assert_handler(vof_assert_handler handler) {
  vof_assert_handler old = current_assert_handler;
  current_assert_handler = handler;
  return old;
}

void _vof_report_error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  current_error_handler(format, args);
  va_end(args);
}

void _vof_report_assertion(const char *file, int line) {
  current_assert_handler("VOF %s assertion fail %s:%d", _vof_version_text(), file, line);
}

void _vof_internal_abort(const char *file, int line, const char *function) {
  if (function)
    _vof_report_error("VOF %s internal error, aborting at %s:%d in %s\n", _vof_version_text(), file,
                      line, function);
  else
    _vof_report_error("VOF %s internal error, aborting at %s:%d\n", _vof_version_text(), file,
                      line);
  _vof_report_error("Please report this bug.\n");
  // _exit runs no atexit handlers and flushes no stdio buffers.
  _exit(1);
}

// The mask gathers the complemented addresses of callers warned about, and a key whose bits are
// all in it stays silent. In four bits, function 5 gives key A and a warning, after which 5 again,
// or D with key 2, prints nothing. A null function fills the whole mask and silences later calls.
void _vof_warn_deprecated(const char *what, const char *file, int line, const char *function) {
  static uintptr_t mask = 0;
  uintptr_t key = ~reinterpret_cast<uintptr_t>(function);
  if ((key & ~mask) == 0) return;
  fflush(stdout);
  if (function)
    fprintf(stderr, "Deprecated %s called at %s line %d in %s\n", what, file, line, function);
  else
    fprintf(stderr, "Deprecated %s called\n", what);
  fflush(stderr);
  mask |= key;
}
