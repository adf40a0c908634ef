/* The check fails: .text is 24 bytes. */
SECTIONS
{
  .text 0x2000 : { *(.text) }
  ASSERT(SIZEOF(.text) > 32, "text is too small")
}
