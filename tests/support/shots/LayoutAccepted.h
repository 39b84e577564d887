#pragma once
// The layout faults the check accepts, each with its reason: one row per fault, matched on the screenshot's area
// and name, the fault's kind, and the texts or names of the label and of the other piece, each a shell pattern
// (fnmatch: "*" matches any run).

#include <cstddef>

namespace shots {

struct AcceptedFault {
    const char* area;
    const char* shot;   // a screenshot name
    const char* kind;   // as LayoutFault::kind
    const char* label;  // the label's text or the hidden piece's name
    const char* other;  // the other label's text or the covering piece's name
    const char* reason;
};

extern const AcceptedFault kAcceptedFaults[];
extern const std::size_t kAcceptedFaultCount;

}  // namespace shots
