#pragma once
// Counts the allocations of a test or benchmark program: linking this library replaces the program's operator new
// (plain and nothrow) with a counting one, so a test or a benchmark can show that a stretch of code allocates
// nothing, or that the bytes it asks for grow with its input and not faster. The counts only grow; compare two
// readings. Every thread's allocations count.

long AllocationCount();
// The bytes asked for by those allocations.
long long AllocatedBytes();
