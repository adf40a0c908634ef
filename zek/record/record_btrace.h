// The branch-trace record target at the record stratum, and what the
// remote target calls of it when it finds a stub already tracing.
#pragma once

struct btrace_function;
struct btrace_target_info;
struct frame_info;
struct thread_info;

// Attaches the new-thread observer, pushes the target and notifies the
// record observers.
void record_btrace_push_target();
// Hands a thread the target side's record of its tracing.
void record_btrace_adopt_thread(thread_info *tp, btrace_target_info *tinfo);
// The function segment of a frame made by the branch-trace unwinders, or
// null for other frames.
const btrace_function *btrace_get_frame_function(frame_info *frame);

void _initialize_record_btrace();
