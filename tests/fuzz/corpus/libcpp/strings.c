a "abc
b 'x
c
