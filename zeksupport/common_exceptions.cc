// Exceptions, raising, the set-jump catcher stack and the allocation
// operators that turn exhausted memory into a quit.
#include "zeksupport/common_exceptions.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zeksupport/common-exceptions";

struct jump_catcher {
  jump_catcher_phase phase = JC_CREATED;
  sigjmp_buf buf;
  zek_exception exception;
  jump_catcher *prev = nullptr;
};

// The catcher stack, newest first; main thread only.
jump_catcher *jump_catcher_stack = nullptr;

bool jump_catcher_advance(jump_catcher_action action) {
  jump_catcher *c = jump_catcher_stack;
  switch (c->phase) {
    case JC_CREATED:
      if (action != JC_STEP_OUTER) raise_internal_error(zek_source_file, __LINE__, "bad state");
      c->phase = JC_OUTER_RUNNING;
      return true;
    case JC_OUTER_RUNNING:
      if (action == JC_STEP_OUTER) return false;
      if (action == JC_STEP_INNER) {
        c->phase = JC_INNER_RUNNING;
        return true;
      }
      c->phase = JC_ABORTING;
      return true;
    case JC_INNER_RUNNING:
      if (action == JC_STEP_OUTER) return false;
      if (action == JC_STEP_INNER) {
        c->phase = JC_OUTER_RUNNING;
        return false;
      }
      c->phase = JC_ABORTING;
      return true;
    case JC_ABORTING:
      if (action != JC_STEP_OUTER) raise_internal_error(zek_source_file, __LINE__, "bad state");
      return false;
  }
  raise_internal_error(zek_source_file, __LINE__, "bad switch");
}

// Frees what is left on the stack at exit, with the message references.
struct jump_catcher_stack_reaper {
  ~jump_catcher_stack_reaper() {
    while (jump_catcher_stack) {
      jump_catcher *c = jump_catcher_stack;
      jump_catcher_stack = c->prev;
      delete c;
    }
  }
};
const jump_catcher_stack_reaper reaper;

}  // namespace

zek_exception::zek_exception(int r, zek_error_code e, const char *fmt, ...) : reason(r), error(e) {
  va_list args;
  va_start(args, fmt);
  message = std::make_shared<const std::string>(vprintf_to_string(fmt, args));
  va_end(args);
}

zek_exception::zek_exception(int r, zek_error_code e, const char *fmt, va_list args)
    : reason(r),
      error(e),
      message(std::make_shared<const std::string>(vprintf_to_string(fmt, args))) {}

zek_exception_error::zek_exception_error(zek_exception &&ex) : zek_exception(std::move(ex)) {
  if (reason != RETURN_ERROR)
    raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
                         "zek_exception_error::zek_exception_error(zek_exception&&)",
                         "ex.reason == RETURN_ERROR");
}

zek_exception_quit::zek_exception_quit(zek_exception &&ex) : zek_exception(std::move(ex)) {
  if (reason != RETURN_QUIT)
    raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
                         "zek_exception_quit::zek_exception_quit(zek_exception&&)",
                         "ex.reason == RETURN_QUIT");
}

void raise_error_with_code_va(zek_error_code code, const char *fmt, va_list args) {
  throw zek_exception_error(code, fmt, args);
}

void raise_error_with_code(zek_error_code code, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  raise_error_with_code_va(code, fmt, args);
}

void raise_quit_va(const char *fmt, va_list args) { throw zek_exception_quit(fmt, args); }

void raise_quit(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  raise_quit_va(fmt, args);
}

void throw_exception(zek_exception &&ex) {
  if (ex.reason == RETURN_QUIT) throw zek_exception_quit(std::move(ex));
  if (ex.reason == RETURN_ERROR) throw zek_exception_error(std::move(ex));
  raise_internal_error(zek_source_file, __LINE__, "%s: %s", "void throw_exception(zek_exception&&)",
                       "invalid return reason");
}

bool exceptions_equivalent(const zek_exception &a, const zek_exception &b) {
  return a.reason == b.reason && a.error == b.error && std::strcmp(a.what(), b.what()) == 0;
}

sigjmp_buf *jump_catcher_push() {
  auto *c = new jump_catcher;
  c->prev = jump_catcher_stack;
  jump_catcher_stack = c;
  return &c->buf;
}

bool jump_catcher_step_outer() { return jump_catcher_advance(JC_STEP_OUTER); }

bool jump_catcher_step_inner() { return jump_catcher_advance(JC_STEP_INNER); }

void jump_catcher_throw(const zek_exception &ex) {
  // Throwing with no catcher pushed is a programming error: abort.
  if (!jump_catcher_stack) std::abort();
  jump_catcher_advance(JC_THROWING);
  jump_catcher *c = jump_catcher_stack;
  c->exception = ex;
  siglongjmp(c->buf, ex.reason);
}

bool jump_catcher_catch(zek_exception *out, int mask) {
  jump_catcher *c = jump_catcher_stack;
  *out = std::move(c->exception);
  jump_catcher_stack = c->prev;
  delete c;
  if (out->reason < 0) {
    if (mask & return_mask(out->reason)) return true;
    jump_catcher_throw(*out);
  }
  return false;
}

int jump_catcher_depth() {
  int depth = 0;
  for (jump_catcher *c = jump_catcher_stack; c; c = c->prev) ++depth;
  return depth;
}

namespace {

// Memory given back when an allocation fails, so that ending the command
// and saying why can allocate: without it the report itself ran out (an
// internal error whose question failed in turn).
constexpr size_t allocation_reserve_size = size_t{1} << 20;
std::atomic<void *> allocation_reserve{nullptr};

}  // namespace

void keep_allocation_reserve() {
  if (allocation_reserve.load(std::memory_order_relaxed) != nullptr) return;
  void *block = std::malloc(allocation_reserve_size);
  if (block == nullptr) return;
  // Touched, so that the pages are the program's now and not only promised.
  std::memset(block, 0, allocation_reserve_size);
  void *none = nullptr;
  if (!allocation_reserve.compare_exchange_strong(none, block)) std::free(block);
}

void report_allocation_failure(size_t size) {
  void *reserve = allocation_reserve.exchange(nullptr);
  // An earlier failure of the same command gave the reserve back and no
  // command line has started since (a script caught the quit and went on):
  // a refused request is often only too large, so it is taken again here.
  if (reserve == nullptr) reserve = std::malloc(allocation_reserve_size);
  if (reserve == nullptr) {
    // Not even the reserve could be had: no report could be made, so the
    // session ends with this one line.
    static const char text[] = "virtual memory exhausted.\n";
    ssize_t written = write(2, text, sizeof text - 1);
    static_cast<void>(written);
    _exit(1);
  }
  std::free(reserve);
  auto asked = static_cast<long>(size);
  if (asked > 0) raise_quit("virtual memory exhausted: can't allocate %ld bytes.", asked);
  raise_quit("virtual memory exhausted.");
}

void install_allocation_failure_hook() {
  keep_allocation_reserve();
  set_out_of_memory_handler(report_allocation_failure);
}

// Allocation never returns null: exhaustion becomes a quit that is also a
// std::bad_alloc.  The matching release operators use free, so that the
// sanitizers see allocation and release agree.
void *operator new(std::size_t size) {
  void *block = std::malloc(size ? size : 1);
  if (block) return block;
  try {
    report_allocation_failure(size);
  } catch (zek_exception &ex) {
    if (ex.reason != RETURN_QUIT)
      raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
                           "void* operator new(std::size_t)", "ex.reason == RETURN_QUIT");
    throw zek_quit_bad_alloc(std::move(ex));
  }
  throw std::bad_alloc();
}

void *operator new[](std::size_t size) { return ::operator new(size); }

void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  return std::malloc(size ? size : 1);
}

void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept {
  return ::operator new(size, tag);
}

void operator delete(void *block) noexcept { std::free(block); }
void operator delete[](void *block) noexcept { std::free(block); }
void operator delete(void *block, std::size_t) noexcept { std::free(block); }
void operator delete[](void *block, std::size_t) noexcept { std::free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { std::free(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { std::free(block); }
