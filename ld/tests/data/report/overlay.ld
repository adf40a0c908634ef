/* Two overlay members share one address; the second is loaded after the
   first.  Only __load_start_ovl_b is referenced. */
SECTIONS
{
  .text 0x1000 : { *(.text) }
  OVERLAY 0x8000 : AT (0x2000)
  {
    .ovl_a { *(.ovl_a) }
    .ovl_b { *(.ovl_b) }
  }
  after_overlay = .;
}
