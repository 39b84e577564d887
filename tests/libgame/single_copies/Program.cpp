// Built with its own copy of Counter.cpp and linked against the library that holds it too: the fault the
// single-copy check exists to find.
#include "Counter.h"

int main() {
    BumpCopyCount();
    return CopyCountSeen() == 1 ? 0 : 1;
}
