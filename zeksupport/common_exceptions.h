// The debugger's exceptions: a value carrying a reason, an error code and a
// shared message, thrown as an error or a quit.  Also the set-jump catcher
// stack that carries an exception across the line editor's C frames.
#pragma once

#include <csetjmp>
#include <cstdarg>
#include <memory>
#include <new>
#include <string>

#include "zeksupport/attributes.h"

// Negative for a thrown exception; 0 when none is held.
enum return_reason {
  RETURN_QUIT = -2,
  RETURN_ERROR = -1,
};

// The mask bit of a reason r is 1 << -r.
constexpr int return_mask(int reason) { return 1 << (-reason); }
constexpr int RETURN_MASK_QUIT = return_mask(RETURN_QUIT);
constexpr int RETURN_MASK_ERROR = return_mask(RETURN_ERROR);
constexpr int RETURN_MASK_ALL = RETURN_MASK_QUIT | RETURN_MASK_ERROR;

enum zek_error_code : int {
  ERRCODE_NONE = 0,
  ERRCODE_GENERIC = 1,
  ERRCODE_NOT_FOUND = 2,
  ERRCODE_TLS_NO_LIBRARY = 3,
  ERRCODE_TLS_MODULE_NOT_FOUND = 4,
  ERRCODE_TLS_NOT_ALLOCATED = 5,
  ERRCODE_TLS_OTHER = 6,
  ERRCODE_XML_PARSE = 7,
  ERRCODE_MEMORY = 8,
  ERRCODE_UNAVAILABLE = 9,
  ERRCODE_OPTIMIZED_OUT = 10,
  ERRCODE_NO_ENTRY_VALUE = 11,
  ERRCODE_TARGET_CLOSED = 12,
  ERRCODE_UNDEFINED_COMMAND = 13,
  ERRCODE_UNSUPPORTED = 14,
  ERRCODE_MAX_COMPLETIONS = 15,
};

// A plain value: copies share the message, a move leaves the source without.
struct zek_exception {
  zek_exception() = default;
  zek_exception(int r, zek_error_code e) : reason(r), error(e) {}
  zek_exception(int r, zek_error_code e, const char *fmt, ...) ZEK_PRINTF(4, 5);
  zek_exception(int r, zek_error_code e, const char *fmt, va_list args) ZEK_PRINTF(4, 0);

  zek_exception(const zek_exception &) = default;
  zek_exception &operator=(const zek_exception &) = default;
  zek_exception(zek_exception &&other) noexcept
      : reason(other.reason), error(other.error), message(std::move(other.message)) {}
  zek_exception &operator=(zek_exception &&other) noexcept {
    reason = other.reason;
    error = other.error;
    message = std::move(other.message);
    return *this;
  }

  // The message text, "" when there is none.
  const char *what() const noexcept { return message ? message->c_str() : ""; }

  int reason = 0;
  zek_error_code error = ERRCODE_NONE;
  std::shared_ptr<const std::string> message;
};

struct zek_exception_error : public zek_exception {
  zek_exception_error(zek_error_code e, const char *fmt, va_list args) ZEK_PRINTF(3, 0)
      : zek_exception(RETURN_ERROR, e, fmt, args) {}
  explicit zek_exception_error(zek_exception &&ex);
};

struct zek_exception_quit : public zek_exception {
  zek_exception_quit(const char *fmt, va_list args) ZEK_PRINTF(2, 0)
      : zek_exception(RETURN_QUIT, ERRCODE_NONE, fmt, args) {}
  explicit zek_exception_quit(zek_exception &&ex);
};

// Called in a handler that turns errors into a note in the output: the
// loss of the connection is the command's error, not a value's, and goes on.
inline void pass_on_target_closed(const zek_exception &ex) {
  if (ex.error == ERRCODE_TARGET_CLOSED) throw;
}

// Thrown when memory runs out: a quit that std::bad_alloc handlers catch too.
struct zek_quit_bad_alloc : public zek_exception_quit, public std::bad_alloc {
  explicit zek_quit_bad_alloc(zek_exception &&ex) noexcept
      : zek_exception_quit(std::move(ex)), std::bad_alloc() {}
  const char *what() const noexcept override { return zek_exception::what(); }
};

[[noreturn]] void raise_error_with_code(zek_error_code code, const char *fmt, ...) ZEK_PRINTF(2, 3);
[[noreturn]] void raise_error_with_code_va(zek_error_code code, const char *fmt, va_list args)
    ZEK_PRINTF(2, 0);
[[noreturn]] void raise_quit(const char *fmt, ...) ZEK_PRINTF(1, 2);
[[noreturn]] void raise_quit_va(const char *fmt, va_list args) ZEK_PRINTF(1, 0);

// Rethrows a kept exception as the class its reason names.
[[noreturn]] void throw_exception(zek_exception &&ex);

// True when reason, code and message text agree (no message = "").
bool exceptions_equivalent(const zek_exception &a, const zek_exception &b);

// The set-jump catcher stack, for regions that unwinding cannot leave.
enum jump_catcher_phase {
  JC_CREATED = 0,
  JC_OUTER_RUNNING = 1,
  JC_INNER_RUNNING = 2,
  JC_ABORTING = 3,
};

enum jump_catcher_action {
  JC_STEP_OUTER = 0,
  JC_STEP_INNER = 1,
  JC_THROWING = 2,
};

// Returns the new catcher's jump buffer; save the context there at once
// with sigsetjmp (..., 0).
sigjmp_buf *jump_catcher_push();
bool jump_catcher_step_outer();
bool jump_catcher_step_inner();
[[noreturn]] void jump_catcher_throw(const zek_exception &ex);
bool jump_catcher_catch(zek_exception *out, int mask);
// Depth of the stack, for checks that a region left it as it found it.
int jump_catcher_depth();

// The allocation-failure hook of the utility library: gives back the
// reserve and raises the quit "virtual memory exhausted...", which ends the
// command, every time; only when not even the reserve can be had again
// does it say so and end the process (status 1).
// Never returns.
[[noreturn]] void report_allocation_failure(size_t size);
// Makes report_allocation_failure the utility library's out-of-memory
// handler, so that checked_malloc and friends end the command, and takes
// the reserve.
void install_allocation_failure_hook();
// Takes the reserve again once it was given back; between commands.
void keep_allocation_reserve();
