#pragma once
// CDisPlay: the notice ticker, a strip 120 points above the bottom of the screen (730 on the in-match layer) on
// which announcements scroll from right to left one at a time: chat-server notices, rare cards other users
// strengthened or drew, and game-server announcements. Once a second it pulls the next display record from the
// chat bridge's queue (not while the chat window shows, nor while a record scrolls); a record stays 6 s on screen
// (2.5 s in, 1.0 s still in the middle, 2.5 s out). A touch near the strip on a card record (types 1 and 2)
// opens that card in the player information popup, outside a match. Made and moved by the chat bridge.

#include <string>
#include <vector>

#include "DisplayInfo.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"

namespace stage {
class Sprite;
}

class CDisPlay : public stage::Layer {
public:
    static constexpr float kPosY = 120;
    static constexpr float kMatchPosY = 730;
    static constexpr float kTouchBand = 15;
    static constexpr float kFontSize = 17;
    static constexpr double kPullSeconds = 1.0;
    static constexpr double kMoveIn = 2.5, kStand = 1.0, kMoveOut = 2.5;
    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
    static constexpr const char* kBackImage = "DisplayBackPan.png";
    static constexpr const char* kStarImage = "ccb/CardOpen/card_star.png";

    CDisPlay();
    ~CDisPlay() override;

    void onEnter() override;
    void onExit() override;
    void touchesEnded(const std::vector<stage::Touch*>& touches) override;

    void PullDisPlay(float dt);
    void MakeDisplay(const Display_Info& record);
    void EndMove();
    void DeleteTopDisplay();
    // The right edge of a label group: the largest width plus x over its children.
    static int GetMaxXWide(stage::Node* node);

    stage::Node* DisplayNode() const { return m_pDisplayNode; }
    stage::Sprite* BackPan() const { return m_pBackPan; }
    const Display_Info& Shown() const { return m_Display; }
    float PosY() const { return m_fPosY; }
    bool IsEmpty() const { return m_bEmpty; }
    bool IsMoveEnd() const { return m_bMoveEnd; }
    float LastWidth() const { return m_fWidth; }

private:
    bool InMatch() const;

    stage::Color3 m_colorText{255, 255, 0};
    stage::Sprite* m_pBackPan = nullptr;  // child
    Display_Info m_Display;
    float m_fPosY = kPosY;
    stage::Node* m_pDisplayNode = nullptr;  // child
    bool m_bEmpty = false;
    bool m_bMoveEnd = true;
    float m_fWidth = 0;
};
