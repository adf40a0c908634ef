/* The data segment starts twice.  */
SECTIONS
{
  .text : { *(.text) }
  . = DATA_SEGMENT_ALIGN (0x1000, 0x1000);
  .data : { *(.data) }
  . = DATA_SEGMENT_ALIGN (0x1000, 0x1000);
  .bss : { *(.bss) }
}
