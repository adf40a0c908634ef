/*
 * The query lacks its parenthesised operand, so the condition is malformed before x is reached.
 */
#if __has_attribute
#endif
int x;
