// The architectures' side of the front ends' handles of handles.h: the
// interface's units turn an architecture or a register group into its
// handle and back here.
// The front ends hold only the handles.
#pragma once

class zekarch;
struct reggroup;
class arch_handle;
class register_group;

arch_handle handle_of(zekarch *arch);
zekarch *record_of(arch_handle arch);

register_group handle_of(const reggroup *group);
const reggroup *record_of(register_group group);
