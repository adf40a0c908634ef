/* Pastes two arguments: x and y form xy, but 1 and + form no single valid token. */
#define cat(a,b) a##b
cat(1,+)
cat(x,y)
