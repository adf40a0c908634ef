// The record layer's answers for scripts (zek/api/recording.h),
// installed when the branch-trace module starts.
#pragma once

struct btrace_cpu;

// The processor the branch-trace decoder is told about (record_btrace.cc).
const btrace_cpu *record_btrace_cpu();
