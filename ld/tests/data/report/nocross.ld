/* Nothing in .text may refer to .data, nor the other way round. */
NOCROSSREFS(.text .data)
SECTIONS
{
  .text 0x1000 : { *(.text) }
  .data : { *(.data) }
}
