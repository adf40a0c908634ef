// The three forms of every forwarded operation, expanded from
// target_ops.def: the base class passing the call beneath, the dummy
// layer's fixed answers, and the debug layer's traced call.
#include <sys/stat.h>

#include <type_traits>

#include "zek/arch/arch.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/target.h"
#include "zek/target/target_trace.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/target";

#define ZEK_TARGET_LIST(...) __VA_ARGS__

// Forwarding: the same call on the layer found beneath now.
#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY) \
  RET target_ops::NAME PARAMS { return target_below()->NAME ARGS; }
#include "zek/target/target_ops.def"
#undef TARGET_OP

// The bottom of every chain.  Most answers ignore their arguments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY) \
  RET dummy_target::NAME PARAMS { ZEK_TARGET_LIST DUMMY }
#include "zek/target/target_ops.def"
#undef TARGET_OP
#pragma GCC diagnostic pop

// Tracing: the line before the call, the call, the line after it with the
// arguments as the call left them.  A throw leaves only the first line.
namespace {

template <typename RET, typename CALL, typename ARGS, typename RESULT>
RET traced_call(const char *name, CALL &&call, ARGS &&args, RESULT &&result_text) {
  target_trace_enter(name);
  if constexpr (std::is_void_v<RET>) {
    call();
    target_trace_leave(name, args(), nullptr);
  } else {
    RET result = call();
    std::string text = result_text(result);
    target_trace_leave(name, args(), &text);
    return result;
  }
}

}  // namespace

#define TARGET_OP(RET, NAME, PARAMS, ARGS, TRACE, RPRINT, DUMMY)          \
  RET debug_target::NAME PARAMS {                                         \
    return traced_call<RET>(                                              \
        #NAME, [&]() -> RET { return target_below()->NAME ARGS; },        \
        [&] { return std::vector<std::string>{ZEK_TARGET_LIST TRACE}; },  \
        [&](const auto &result) { return std::string(RPRINT(result)); }); \
  }
#include "zek/target/target_ops.def"
#undef TARGET_OP
