/* Puts two target macros after plain labels; one that is not predefined comes out unchanged. */
cpu __sparc__ os __rtems__
