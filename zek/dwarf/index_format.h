// The two name-index layouts the debugger writes and reads: the numbers of
// the .zek_index format (version 8) and the index codes and forms of the
// .debug_names entries.
#pragma once

#include <cstdint>

constexpr uint32_t zek_index_version = 8;
constexpr uint32_t zek_index_header_size = 24;
constexpr uint32_t zek_index_cu_entry_size = 16;
constexpr uint32_t zek_index_tu_entry_size = 24;
constexpr uint32_t zek_index_address_entry_size = 20;
constexpr uint32_t zek_index_min_slots = 1024;

enum zek_index_symbol_kind : uint32_t {
  ZEK_INDEX_SYMBOL_KIND_NONE = 0,
  ZEK_INDEX_SYMBOL_KIND_TYPE = 1,
  ZEK_INDEX_SYMBOL_KIND_VARIABLE = 2,
  ZEK_INDEX_SYMBOL_KIND_FUNCTION = 3,
  ZEK_INDEX_SYMBOL_KIND_OTHER = 4,
};

// An attribute word of a CU vector: unit in bits 0-23, kind in 28-30,
// static in 31.
constexpr uint32_t ZEK_INDEX_CU_MASK = 0xffffff;
constexpr unsigned zek_index_symbol_kind_shift = 28;
constexpr uint32_t zek_index_symbol_kind_mask = 7;
constexpr unsigned zek_index_symbol_static_shift = 31;

inline uint32_t zek_index_cu_index(uint32_t word) { return word & ZEK_INDEX_CU_MASK; }
inline zek_index_symbol_kind zek_index_symbol_kind_of(uint32_t word) {
  return static_cast<zek_index_symbol_kind>((word >> zek_index_symbol_kind_shift) &
                                            zek_index_symbol_kind_mask);
}
inline bool zek_index_symbol_is_static(uint32_t word) {
  return (word >> zek_index_symbol_static_shift) != 0;
}
inline uint32_t zek_index_attribute_word(uint32_t cu, zek_index_symbol_kind kind, bool is_static) {
  return (cu & ZEK_INDEX_CU_MASK) | (static_cast<uint32_t>(kind) << zek_index_symbol_kind_shift) |
         (static_cast<uint32_t>(is_static) << zek_index_symbol_static_shift);
}

// The augmentation string of the .debug_names indexes this debugger writes.
constexpr char debug_names_augmentation[4] = {'Z', 'E', 'K', '\0'};
