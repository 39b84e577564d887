#pragma once
// One player card as every list, board and popup draws it: built once from "Levels/Card.plhs" with
// MakePlayerCard, re-filled for another player with RefreshCard, plus a condition gauge, a selection frame, the
// potential mark and two highlight effects. Each card is its own object, owned by the screen that shows it
// (the constructor gives the screen its one reference). Without clipping the level's objects go straight into
// the parent layer and the card only holds their handles; with clipping (SetScissor before MakePlayerCard) the
// card itself sits in the parent, usually a list's moving container, and cuts itself to the clip lines.

#include <string>

#include "stage/Geometry.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
class Texture;
}  // namespace stage

class CPlayerCard : public stage::Layer {
public:
    // Tags of the labels the card adds to its main layer.
    enum LabelTag {
        TAG_NAME = 1,
        TAG_POWER = 2,
        TAG_STRENGTHEN = 3,
        TAG_BONUS = 4,
    };
    static constexpr int kLabelZ = 11;
    static constexpr int kStars = 5;
    static constexpr float kFaceScale = 0.5f;
    static constexpr int kSelectedX = 1;
    static constexpr int kHiddenX = -5000;  // out of sight

    CPlayerCard();
    ~CPlayerCard() override;
    // Ends the screen's card: a clipped card first leaves its container (which holds it too), then the screen's
    // reference goes. Equal to release() for a card without clipping.
    void Destroy();

    // 1 when built, 0 when this card was built before (nothing is done then).
    int MakePlayerCard(stage::Node* parent, int position, int grade, int condition, int stars, const std::string& name,
                       const std::string& power, int strengthenLevel, stage::Point offset, int cardCategory,
                       const char* faceImage, int starterBonus, float scale);
    // Re-fills a built card; nothing on a card that was never built.
    void RefreshCard(int position, int grade, int condition, int stars, const std::string& name,
                     const std::string& power, int strengthenLevel, int cardCategory, const char* faceImage,
                     int starterBonus, float scale);

    // Condition gauge; (-1, -1) shows the last values again.
    void SetHPGuage(int value, int maximum);
    void NoVisibleHPGuage();
    void SelectCard(bool selected);
    // Shows or hides the potential mark, above the captain mark when that is visible.
    void SetShowPotential(bool show);
    void SetPowerColor(stage::Color3 color);
    void EffectCard();
    void EffectStar();
    // The stored position only; no picture changes.
    void SetPosition(int position) { m_nPosition = position; }
    int GetPosition() const { return m_nPosition; }
    // Must come before MakePlayerCard to decide the card's parenting.
    void SetScissor(bool on, float clipTop, float clipBottom);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    // A sprite of the card's level by unique name; null before MakePlayerCard.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::Layer* GetMainLayer() const { return m_pMainLayer; }
    stage::TextLabel* GetLabel(int tag) const;

    // The clipping of a card in a list; any other card is visited as a plain node.
    void visit() override;
    // The band of the list the card is cut to, while it clips (empty when it lies wholly outside).
    bool drawClip(stage::Rect& world) const override;

    // "Strength" frame of a strengthen level: 0..3 -> 0, 4..6 -> 1, 7..9 -> 2, 10..12 -> 3, 13 and up -> 4.
    static int StrengthFrameOf(int strengthenLevel);
    // The face file to load: "_mini" before ".png" in low-memory mode unless the name begins with "Uniform".
    static std::string FaceFileOf(const std::string& faceImage, bool lowMemory);

    int m_nPosition = 0;   // ePosition shown
    int m_nGrade = 0;      // eCardGrade shown
    int m_nCondition = 0;  // eCardCondition shown
    int m_nStar = 0;       // stars shown, 0..5
    std::string m_strName;
    std::string m_strPower;
    std::string m_strSpare;
    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePlayerCard
    stage::Layer* m_pMainLayer = nullptr;     // "MAIN_LAYER" of the card
    stage::LevelSprite* m_pStrength = nullptr;
    stage::LevelSprite* m_pSelectLine = nullptr;
    stage::LevelSprite* m_pCancelBtn = nullptr;
    stage::LevelSprite* m_pPotential = nullptr;
    stage::LevelSprite* m_pCaptain = nullptr;
    stage::LevelSprite* m_pGaugeBack = nullptr;  // found once with the loader: the match sets the gauge every tick
    stage::LevelSprite* m_pGauge = nullptr;
    stage::Sprite* m_pFace = nullptr;                // child of the main layer, made once from "CardFace/tmp.png"
    stage::Node* m_pEffect[2] = {nullptr, nullptr};  // grade highlights; no operation makes them
    int m_nEffectFlag[2] = {0, 0};
    stage::Rect m_rtGaugeNormal;  // "Gauge" rectangle at frame 0
    stage::Rect m_rtGaugeLow;     // "Gauge" rectangle at frame 1
    float m_fScale = 1.0f;        // scale of the main layer
    float m_fClipBottom = 0;      // points
    float m_fClipTop = 0;         // points
    int m_nSelectX = -3000;       // x of the selection frame: 1 selected, -5000 not
    int m_nGaugeValue = 100;
    int m_nGaugeMax = 100;
    unsigned char m_bClipping = 0;

private:
    void ShowStars(int stars, bool hideOthers);
    void ShowYear(int cardCategory);
    void SetFrames(int position, int grade, int condition);
    void SetStrengthen(int strengthenLevel);
    void SetBonus(int starterBonus);
    // The face texture of a name (low-memory rule, fallback "CardFace/tmp.png"); null when neither loads.
    static stage::Texture* FaceTexture(const char* faceImage);
};
