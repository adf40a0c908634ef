// The architectures' side of the front ends' handles of handles.h: the
// interface's units turn a register group into its handle and back here.
// The front ends hold only the handles.
#pragma once

struct reggroup;
class register_group;

register_group handle_of(const reggroup *group);
const reggroup *record_of(register_group group);
