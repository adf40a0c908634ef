/* A script with one output section. */
SECTIONS
{
  .text : { *(.text) }
}
