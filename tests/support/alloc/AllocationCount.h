#pragma once
// Counts the allocations of a test or benchmark program: linking this library replaces the program's operator new
// (plain and nothrow) with a counting one, so a test or a benchmark can show that a stretch of code allocates
// nothing. The count only grows; compare two readings.

long AllocationCount();
