// A screen's background on a tall screen: the screen's own picture of that file stands at the centre of the window
// (the 569 x 853 design), behind everything it shows, even where the visible part of the window is narrower. Centred
// on the visible part, it ended short of the window's right edge.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "stage/Engine.h"
#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"

namespace screenback {

// A 1080 x 1920 device: the visible part of the design is narrower than its 569 points.
inline void UseATallScreen(stage::TestDriver& d) {
    d.view()->setFrameSize(1080, 1920);
    ASSERT_LT(stage::Engine::shared().visibleSize().width, 569.0f);
}

// The screen's child picture drawing `file` stands at the window's centre, at z -100.
inline void ExpectBackgroundAtTheWindowsCentre(const stage::Node* screen, const std::string& file) {
    ASSERT_NE(screen, nullptr);
    const stage::Sprite* back = nullptr;
    for (stage::Node* child : screen->children())
        if (auto* sprite = dynamic_cast<stage::Sprite*>(child); sprite && sprite->fileName() == file) back = sprite;
    ASSERT_NE(back, nullptr) << file;
    EXPECT_FLOAT_EQ(back->positionX(), 284.5f);
    EXPECT_FLOAT_EQ(back->positionY(), 426.5f);
    EXPECT_EQ(back->zOrder(), -100);
}

}  // namespace screenback
