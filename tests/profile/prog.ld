ENTRY(main)
SECTIONS
{
  .text 0x40000000 : { *(.text) }
  .data : { *(.data) }
  .bss : { *(.bss) }
}
