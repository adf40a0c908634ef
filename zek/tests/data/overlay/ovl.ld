/* .ovl_a and .ovl_b both run at 0x8000; they are loaded from 0x2000 on,
   one after the other. */
SECTIONS
{
  .text 0x1000 : { *(.text) }
  OVERLAY 0x8000 : AT (0x2000)
  {
    .ovl_a { *(.ovl_a) }
    .ovl_b { *(.ovl_b) }
  }
}
