// The execution commands' state machine's own default: a machine that
// reports a stop names its reason.  Being the class's first out-of-line
// virtual, it places the class's table with the thread records that own
// and destroy machines.
#include "zek/inferior/thread_fsm.h"

#include "zeksupport/errors.h"

async_reply_reason thread_fsm::do_async_reply_reason() {
  raise_internal_error("zek/thread-fsm", 109, "%s: %s",
                       "virtual async_reply_reason thread_fsm::do_async_reply_reason()",
                       "should not call async_reply_reason here");
}
