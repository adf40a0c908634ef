/* Data statements alone, for an output format without a byte order. */
SECTIONS
{
  .data : { LONG(0x1234) SHORT(0x5678) QUAD(0x0102030405060708) }
  /DISCARD/ : { *(*) }
}
