// A counter held by a shared library, for the single-copy check's own test.
#pragma once

extern int gCopyCount;
int BumpCopyCount();
// Only in the library: what makes the faulty program load it.
int CopyCountSeen();
