// The command table's side of the front ends' command handle (command_ref
// of api/commands.h): the interface's units turn a table entry into a
// handle and back here.  The front ends hold only the handle.
#pragma once

struct cmd_list_element;
class command_ref;

command_ref handle_of(cmd_list_element *c);
cmd_list_element *record_of(command_ref c);
