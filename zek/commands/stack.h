// The stack commands: backtrace, selecting a frame (frame, select-frame and
// the frame part of info frame), up and down, return, frame apply and faas;
// and what is in a frame: info frame, info locals, info args and the walks
// over a block's variables.
#pragma once

#include <cstdint>

#include "zeksupport/common_types.h"

struct frame_info;
struct block;
struct symbol;
class ui_file;

// Frame selection.
frame_info *frame_at_relative_level(frame_info *frame, int *level_offset_ptr);
frame_info *frame_at_stack_address(CORE_ADDR stack_addr);
frame_info *find_frame_for_function(const char *function_name);
frame_info *outermost_frames_start(int count);
frame_info *leading_innermost_frame(int level);
void select_frame_and_notify(frame_info *frame);
void select_and_announce_frame(frame_info *frame);
void select_frame_for_machine_interface(frame_info *frame);

// The info frame report; SELECTED_FRAME_P only for info frame without an
// argument.
void info_frame_command_core(frame_info *frame, bool selected_frame_p);

// Walks over variables, calling back with the print name and the symbol.
using iterate_over_block_arg_local_vars_cb = void (*)(const char *print_name, symbol *sym,
                                                      void *data);
void iterate_over_block_local_vars(const block *b, iterate_over_block_arg_local_vars_cb cb,
                                   void *data);
void iterate_over_block_arg_vars(const block *b, iterate_over_block_arg_local_vars_cb cb,
                                 void *data);
void iterate_over_block_locals(const block *b, iterate_over_block_arg_local_vars_cb cb, void *data);
void print_frame_locals(frame_info *frame, bool quiet, const char *regexp, const char *t_regexp,
                        int num_tabs, ui_file *stream);

void info_locals_command(const char *args, int from_tty);
void info_args_command(const char *args, int from_tty);

// Registers the stack commands and the info frame family.
void _initialize_stack();
// The helpers of the info frame family, registered by _initialize_stack.
void register_info_frame_commands();
void register_info_locals_and_args_commands();
