/* Programs for qemu's leon3_generic board: everything in RAM from
   0x40000000, the trap table first (start.s), the stack growing down from
   the top of RAM.  qemu gives the board 128 MiB of RAM unless -m says
   otherwise; a program run with another size is linked with
   --defsym=__ram_size=BYTES. */
OUTPUT_FORMAT("elf32-sparc")
OUTPUT_ARCH(sparc)
ENTRY(_start)

__ram_start = 0x40000000;
__ram_size = DEFINED(__ram_size) ? __ram_size : 0x08000000;
__stack_top = __ram_start + __ram_size;

SECTIONS
{
  . = __ram_start;
  /* The trap table must sit on a 4096-byte boundary: the start of RAM. */
  .text : { *(.text.start) *(.text .text.*) }
  _etext = .;
  /* The tables of constructors and destructors that start.s runs close
     .rodata, each between the two empty sections of start.s that mark its
     bounds; without an alignment of their own (their entries bring it), so
     that a program without them keeps its layout. */
  .rodata :
  {
    *(.rodata .rodata.*)
    KEEP(*(.rt_bounds.preinit_array.start))
    KEEP(*(.preinit_array))
    KEEP(*(.rt_bounds.preinit_array.end))
    KEEP(*(.rt_bounds.init_array.start))
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    KEEP(*(.rt_bounds.init_array.end))
    KEEP(*(.rt_bounds.fini_array.start))
    KEEP(*(SORT_BY_INIT_PRIORITY(.fini_array.*)))
    KEEP(*(.fini_array))
    KEEP(*(.rt_bounds.fini_array.end))
    KEEP(*(.rt_bounds.ctors.start))
    KEEP(*(.ctors))
    KEEP(*(SORT(.ctors.*)))
    KEEP(*(.rt_bounds.ctors.end))
    KEEP(*(.rt_bounds.dtors.start))
    KEEP(*(.dtors))
    KEEP(*(SORT(.dtors.*)))
    KEEP(*(.rt_bounds.dtors.end))
  }
  .data : ALIGN(8) { *(.data .data.*) }
  _edata = .;
  /* start.s clears __bss_start up to __bss_end a word at a time. */
  .bss : ALIGN(8)
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(8);
    __bss_end = .;
  }
  _end = .;
  /* The heap (the C library's sbrk) runs from here to the stack's reserve
     below the top of RAM, 1 MiB unless --defsym=__stack_size=BYTES; only
     programs that use it get the two symbols. */
  PROVIDE(__heap_start = ALIGN(8));
  PROVIDE(__heap_end = __stack_top - (DEFINED(__stack_size) ? __stack_size : 0x100000));

  .comment 0 : { *(.comment) }
  .debug_aranges 0 : { *(.debug_aranges) }
  .debug_info 0 : { *(.debug_info) }
  .debug_abbrev 0 : { *(.debug_abbrev) }
  .debug_line 0 : { *(.debug_line) }
  .debug_frame 0 : { *(.debug_frame) }
  .debug_str 0 : { *(.debug_str) }
  .debug_loc 0 : { *(.debug_loc) }
  .debug_ranges 0 : { *(.debug_ranges) }
  /DISCARD/ : { *(.note.GNU-stack) }
}
