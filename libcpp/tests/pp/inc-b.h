/* A leaf header of one line, included by inc-a.h. */
b
