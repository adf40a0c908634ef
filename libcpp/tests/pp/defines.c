/* Defines none of these names; definitions must come from outside. */
X Y Z W
