#pragma once
// The suites' screenshot writer: the running scene drawn on a canvas of the design size, its layout checked
// (LayoutCheck.h; a fault not in the accepted table fails the running test) and written as
// <build>/screenshots/<area>/<name>.png, beside a note of the suite and test that took it for the contact sheet.

#include <string>

namespace shots {

struct ShotOptions {
    bool names = true;  // placeholder panels carry their names
};

// The picture's path, or "" when there is no running scene or the file could not be written.
std::string Write(const std::string& area, const std::string& name, const ShotOptions& options = {});

}  // namespace shots
