/* The relro area ends twice.  */
SECTIONS
{
  .text : { *(.text) }
  . = DATA_SEGMENT_ALIGN (0x1000, 0x1000);
  .data : { *(.data) }
  . = DATA_SEGMENT_RELRO_END (0, .);
  .bss : { *(.bss) }
  . = DATA_SEGMENT_RELRO_END (0, .);
  . = DATA_SEGMENT_END (.);
}
