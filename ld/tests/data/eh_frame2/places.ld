SECTIONS
{
  .text 0x10000 : { *(.text) }
  .eh_frame 0x20000 : { *(.eh_frame) }
}
