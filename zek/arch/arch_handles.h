// The architectures' side of the front ends' handles of handles.h: the
// interface's units turn an architecture or a register group into its
// handle and back here.
// The front ends hold only the handles.
#pragma once

class zekarch;
struct frame_info;
class frame_handle;
struct reggroup;
class arch_handle;
class register_group;

arch_handle handle_of(zekarch *arch);
zekarch *record_of(arch_handle arch);

// A frame's handle keeps its identity and finds the frame again: its
// record is null when the frame is gone, and record_or_raise raises
// "Frame is invalid." then.
frame_handle handle_of(frame_info *frame);
frame_info *record_of(frame_handle frame);
frame_info *record_or_raise(frame_handle frame);

register_group handle_of(const reggroup *group);
const reggroup *record_of(register_group group);
