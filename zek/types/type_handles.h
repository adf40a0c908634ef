// The types' side of the front ends' type handles (api/types.h): the
// interface's units turn a type into its handle and back here.  The front
// ends hold only the handles.
#pragma once

struct type;
class type_ref;

type_ref handle_of(type *t);
type *record_of(type_ref t);
