// Basic types of the object-file library: addresses, sizes and file offsets,
// and the names of its records, so that each header can refer to the others.
#pragma once

#include <cstddef>
#include <cstdint>

struct chunk_arena;
struct stat;

using vof_vma = uint64_t;
using vof_size_type = uint64_t;
using vof_signed_vma = int64_t;
using file_ptr = int64_t;

struct vof;
struct vof_section;
using asection = vof_section;
struct asymbol;
struct vof_format_vector;
struct vof_arch_info;
struct vof_reloc_howto;
struct vof_reloc_entry;
struct vof_io_ops;
struct vof_link_info;
struct vof_link_hash_table;
struct vof_link_hash_entry;
struct vof_link_order;
struct vof_symbol_info;
struct vof_member_data;
struct vof_map_symbol;
struct vof_window;
struct vof_line_number;
struct vof_flag_info;
