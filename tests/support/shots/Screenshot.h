#pragma once
// The suites' screenshot writer: the running scene drawn on a canvas of the design size, its layout checked
// (LayoutCheck.h; a fault not in the accepted table fails the running test) and written as
// <build>/screenshots/<area>/<name>.png, beside a note of the suite and test that took it and a note of the
// layout check's findings (accepted ones with their reason), for the contact sheet.

#include <string>
#include <vector>

#include "stage/Canvas.h"

namespace stage {
class Node;
}

namespace shots {

struct ShotOptions {
    bool names = true;  // placeholder panels carry their names
    // Drawn and checked instead of the running scene, one after another, each in its place on the screen (a
    // panel shown without the screen around it).
    std::vector<stage::Node*> only;
    // When set, takes what the canvas stamped (the nodes drawn, in order), for a test that asserts them.
    std::vector<stage::CanvasStamp>* stamps = nullptr;
};

// The picture's path, or "" when there is no running scene or the file could not be written.
std::string Write(const std::string& area, const std::string& name, const ShotOptions& options = {});

}  // namespace shots
