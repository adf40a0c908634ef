// The target stack's answers to the floors beneath it: see target_access.h.
#include "zek/inferior/target_access.h"

#include "zek/support/installed_interface.h"

namespace {

// Lets lower floors use the target stack without depending on the code that implements it. Free
// functions at the end take a request, look up the installed target_access object and forward the
// arguments to one of its virtual methods. The base-class bodies raise an error naming the
// operation, so a request that nobody answers is reported instead of yielding a made-up value. The
// object is looked up anew at each call, so no forwarding function holds on to an earlier one.
target_access &target_access_hooks() { return *installed_interface<target_access>(); }

}  // namespace

// Raises instead of returning null, so a missing target stack cannot be taken for an empty one.
target_ops *target_access::top() { raise_not_supported("The target stack"); }
target_xfer_status target_access::xfer_partial(target_ops *, target_object, const char *,
                                               zek_byte *, const zek_byte *, ULONGEST, ULONGEST,
                                               ULONGEST *) {
  raise_not_supported("Transferring target objects");
}
// The int result is for an installed answer to report its outcome; this default raises and never
// produces one. Callers that check only the result must still expect an error to pass through
// them.
int target_access::read_memory(CORE_ADDR, zek_byte *, size_t) {
  raise_not_supported("Reading memory");
}
int target_access::read_code_memory(CORE_ADDR, zek_byte *, size_t) {
  raise_not_supported("Reading code");
}
bool target_access::code_cache_in_effect() { raise_not_supported("The code cache"); }
int target_access::write_uncached_memory(CORE_ADDR, const zek_byte *, size_t) {
  raise_not_supported("Writing memory");
}
void target_access::raise_memory_error(target_xfer_status, CORE_ADDR) {
  raise_not_supported("Accessing memory");
}
// Has no result to check, unlike read_memory, so a failure can reach the caller only as a raised
// error. The message is the same as read_memory's and does not tell which of the two was called.
void target_access::read_memory_or_error(CORE_ADDR, zek_byte *, size_t) {
  raise_not_supported("Reading memory");
}
void target_access::read_code_or_error(CORE_ADDR, zek_byte *, size_t) {
  raise_not_supported("Reading code");
}
CORE_ADDR target_access::read_address_of_type(CORE_ADDR, type *) {
  raise_not_supported("Reading memory");
}
void target_access::write_memory_or_error(CORE_ADDR, const zek_byte *, size_t) {
  raise_not_supported("Writing memory");
}
void target_access::write_memory_and_notify(CORE_ADDR, const zek_byte *, size_t) {
  raise_not_supported("Writing memory");
}
// The four queries here raise rather than answer false: a caller learns that nobody could answer,
// not that the target lacks memory, a stack, registers or execution.
bool target_access::supplies_memory() { raise_not_supported("The target stack"); }
bool target_access::supplies_stack() { raise_not_supported("The target stack"); }
bool target_access::supplies_registers() { raise_not_supported("The target stack"); }
bool target_access::supplies_execution_current() { raise_not_supported("The target stack"); }
const frame_unwind *target_access::unwinder() { raise_not_supported("The target stack"); }
const frame_unwind *target_access::tailcall_unwinder() { raise_not_supported("The target stack"); }
// Fetching says "Reading registers", while both prepare_to_store and store_registers say "Writing
// registers", so that text alone does not show which step of a store was reached.
void target_access::fetch_registers(regcache *, int) { raise_not_supported("Reading registers"); }
void target_access::prepare_to_store(regcache *) { raise_not_supported("Writing registers"); }
void target_access::store_registers(regcache *, int) { raise_not_supported("Writing registers"); }
address_space *target_access::thread_address_space(ptid_t) {
  raise_not_supported("The target stack");
}
bool target_access::filesystem_is_local() { raise_not_supported("The target stack"); }
void target_access::load(const char *, int) { raise_not_supported("Loading a program"); }

// An answering class need not override everything: a method it leaves out keeps the raising body
// above. A new virtual method therefore needs a default here as well as a forwarding function
// below.
void install_target_access(target_access &answers) { install_hooks<target_access>(answers); }

target_ops *top_of_target_stack() { return target_access_hooks().top(); }
// Every argument goes through unchanged, including both buffers and the xfered_len out-parameter.
// Nothing is checked or defaulted here, so the rules on null buffers and lengths are those of the
// installed object.
target_xfer_status target_xfer_partial(target_ops *ops, target_object object, const char *annex,
                                       zek_byte *readbuf, const zek_byte *writebuf, ULONGEST offset,
                                       ULONGEST len, ULONGEST *xfered_len) {
  return target_access_hooks().xfer_partial(ops, object, annex, readbuf, writebuf, offset, len,
                                            xfered_len);
}
// The public names differ from the methods behind them: this one reaches read_memory, and
// read_memory_address_of_type below reaches read_address_of_type.
int target_read_memory_exact(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return target_access_hooks().read_memory(addr, buf, len);
}
int target_read_code_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return target_access_hooks().read_code_memory(addr, buf, len);
}
bool code_cache_in_effect() { return target_access_hooks().code_cache_in_effect(); }
int target_write_uncached_memory(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  return target_access_hooks().write_uncached_memory(addr, buf, len);
}
void raise_memory_error(target_xfer_status status, CORE_ADDR addr) {
  target_access_hooks().raise_memory_error(status, addr);
  // Reached only if the installed answer returns instead of raising. It raises in turn, so callers
  // can rely on control not coming back from this function.
  raise_not_supported("Returning from a memory error");
}
void read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  target_access_hooks().read_memory_or_error(addr, buf, len);
}
void read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  target_access_hooks().read_code_or_error(addr, buf, len);
}
CORE_ADDR read_memory_address_of_type(CORE_ADDR addr, type *t) {
  return target_access_hooks().read_address_of_type(addr, t);
}
void write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  target_access_hooks().write_memory_or_error(addr, buf, len);
}
void write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  // Kept apart from write_memory_or_error: each forwards to its own method, so an installed class
  // must override both for both to work.
  target_access_hooks().write_memory_and_notify(addr, buf, len);
}
bool target_supplies_memory() { return target_access_hooks().supplies_memory(); }
bool target_supplies_stack() { return target_access_hooks().supplies_stack(); }
bool target_supplies_registers() { return target_access_hooks().supplies_registers(); }
bool target_supplies_execution_current() {
  return target_access_hooks().supplies_execution_current();
}
const frame_unwind *top_target_get_unwinder() { return target_access_hooks().unwinder(); }
const frame_unwind *top_target_get_tailcall_unwinder() {
  return target_access_hooks().tailcall_unwinder();
}
void target_fetch_registers(regcache *regs, int regno) {
  target_access_hooks().fetch_registers(regs, regno);
}
// Preparing and storing are separate requests, and neither forwarding function calls the other.
// The caller is responsible for making both, in the order it needs.
void top_target_prepare_to_store(regcache *regs) { target_access_hooks().prepare_to_store(regs); }
void top_target_store_registers(regcache *regs, int regno) {
  target_access_hooks().store_registers(regs, regno);
}
address_space *top_target_thread_address_space(ptid_t ptid) {
  return target_access_hooks().thread_address_space(ptid);
}
bool top_target_filesystem_is_local() { return target_access_hooks().filesystem_is_local(); }
void top_target_load(const char *args, int from_tty) { target_access_hooks().load(args, from_tty); }
