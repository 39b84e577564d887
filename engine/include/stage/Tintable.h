#pragma once
// Nodes with a colour and an opacity (sprites, labels, colour layers, menu items). Answers the game's "has an
// opacity" test through dynamic_cast; colour and opacity never cascade to children.

#include <cstdint>

#include "stage/Geometry.h"

namespace stage {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    virtual Color3 color() const { return m_color; }
    virtual void setColor(Color3 color) { m_color = color; }

protected:
    std::uint8_t m_opacity = 255;  // 0..255
    Color3 m_color;                // white by default
};

}  // namespace stage
