/*
 * Reports the counter as code inside the library sees it.
 */
#include "Counter.h"

int CopyCountSeen() {
    return gCopyCount;
}
