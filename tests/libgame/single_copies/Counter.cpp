/*
 * Holds the counter and the one function that raises it.
 */
#include "Counter.h"

int gCopyCount = 0;

int BumpCopyCount() {
    return ++gCopyCount;
}
