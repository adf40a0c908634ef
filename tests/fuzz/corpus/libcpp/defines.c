/* Four bare identifiers with no directive, so each changes only if a macro of that name is already
   defined. */
X Y Z W
