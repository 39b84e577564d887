#pragma once
// The root of a screen: positioned by its bottom-left corner, sized to the window.

#include "stage/Node.h"

namespace stage {

class Scene : public Node {
public:
    Scene();
    static Scene* create();
};

}  // namespace stage
