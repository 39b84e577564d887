// Prints the accepted table of the layout check, a row a line as the pictures' notes name the rows they use
// (area, shot, kind, label, other, tab-separated), for the stale-row check (tests/support/stale_layout_rows.py).
#include <cstdio>

#include "LayoutCheck.h"

int main() {
    std::fputs(shots::AcceptedRows().c_str(), stdout);
    return 0;
}
