/*
 * Builds a card from level-file sprites and four text labels, then changes it in place.
 * MakePlayerCard loads the level and caches the sprite handles; RefreshCard fills the same objects
 * again without reloading. Both share the helpers for frames, stars, year mark, strengthen level
 * and bonus, which need a loaded level or its cached handles. The gauge, selection, potential and
 * effect calls leave the picture alone until the card is built. A clipped card is drawn through
 * visit, which asks drawClip for a rectangle and limits the drawing of its whole subtree to it.
 */
#include "CPlayerCard.h"

#include <algorithm>
#include <cstdio>

#include "CGameData.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/GlRecord.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"

namespace {

constexpr const char* kLevelFile = "Levels/Card.plhs";
constexpr const char* kDefaultFace = "CardFace/tmp.png";
constexpr int kFaceZ = 1;

// The card's labels: tag, font, size, box (0 x 0 = fit), anchor, place (the power label's place is the
// "CardPanel" sprite's, raised by 4).
struct CardLabelSpec {
    int tag;
    const char* font;
    float size;
    stage::Size box;
    stage::Point anchor;
    stage::Point place;
};
constexpr CardLabelSpec kCardLabels[] = {
    {CPlayerCard::TAG_NAME, "fonts/DFYuanW7-GBK.ttf", 13, {75, 13}, {0.5f, 0.5f}, {2, 745}},
    {CPlayerCard::TAG_POWER, "fonts/arialbd.ttf", 22, {0, 0}, {0.5f, 0.5f}, {0, 0}},
    {CPlayerCard::TAG_STRENGTHEN, "fonts/arialbd.ttf", 10, {0, 0}, {0.5f, 0.5f}, {26, 756}},
    {CPlayerCard::TAG_BONUS, "fonts/arialbd.ttf", 13, {0, 0}, {0.0f, 0.5f}, {0, 835}},
};
constexpr float kPowerRaise = 4;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlack{0, 0, 0};

// "Strength" frames by strengthen level: the first level of frames 1 to 4.
constexpr int kStrengthSteps[] = {4, 7, 10, 13};

// Where MakePlayerCard moves the main layer beyond the caller's offset.
constexpr stage::Point kMainLayerShift{44, -1};

// The potential mark's heights with and without the captain mark beside it.
constexpr float kPotentialYWithCaptain = 792;
constexpr float kPotentialY = 772;

// Clipping: the card's height and width at scale 1 and the screen height the clip lines are measured in.
constexpr float kCardHeight = 110;
constexpr float kCardWidth = 77;
constexpr float kCardHalfWidth = 75.0f / 2;
constexpr float kScreenHeight = 853;
constexpr float kClipRaise = 22;
constexpr float kClipMargin = 40;

std::string PlusText(int n) {
    // Room for the plus sign, the up to 11 characters of a 32-bit int and the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "+%d", n);
    return buffer;
}

// The texture rectangle of the frame now shown. When it has neither width nor height, the content
// size placed at (0, 0) stands in; a null sprite gives an empty rectangle.
stage::Rect RectOf(stage::Sprite* sprite) {
    if (!sprite) return stage::Rect();
    stage::Rect r = sprite->textureRect();
    if (r.size.width <= 0 && r.size.height <= 0)
        r = stage::Rect(0, 0, sprite->contentSize().width, sprite->contentSize().height);
    return r;
}

}  // namespace

CPlayerCard::CPlayerCard() = default;

CPlayerCard::~CPlayerCard() {
    // The face holds a reference from MakePlayerCard besides the one of its parent layer, so it
    // has to be both removed and released.
    if (m_pFace) {
        m_pFace->removeFromParent(true);
        m_pFace->release();
        m_pFace = nullptr;
    }
    if (m_bClipping && parent()) removeFromParent(true);
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
        m_pGaugeBack = m_pGauge = nullptr;
    }
}

void CPlayerCard::Destroy() {
    if (m_bClipping && parent()) removeFromParent(true);
    // Must come last: it can delete this object, and after that parent() and the members may not
    // be read.
    release();
}

// Counts the thresholds reached: level 8 passes 4 and 7 but not 10, which gives frame 2.
int CPlayerCard::StrengthFrameOf(int strengthenLevel) {
    int frame = 0;
    for (int step : kStrengthSteps) {
        if (strengthenLevel >= step) ++frame;
    }
    return frame;
}

std::string CPlayerCard::FaceFileOf(const std::string& faceImage, bool lowMemory) {
    // Comparing at position 0 also works for names shorter than seven characters; they just do not
    // match.
    if (!lowMemory || faceImage.compare(0, 7, "Uniform") == 0) return faceImage;
    const std::size_t dot = faceImage.rfind(".png");
    if (dot == std::string::npos) return faceImage;
    // "CardFace/a.png" becomes "CardFace/a_mini.png". The last ".png" is the one split at, and a
    // name without it has already come back unchanged.
    return faceImage.substr(0, dot) + "_mini" + faceImage.substr(dot);
}

stage::Texture* CPlayerCard::FaceTexture(const char* faceImage) {
    const CGameData* data = CGameData::sharedGameData();
    // Without game data the card counts as running with normal memory.
    const bool lowMemory = data && data->low_memory;
    stage::TextureStore& store = stage::TextureStore::shared();
    stage::Texture* texture = store.add(FaceFileOf(faceImage, lowMemory));
    // A missing "_mini" file leads straight to the default face; the full-size picture is not
    // tried.
    if (!texture) texture = store.add(kDefaultFace);
    return texture;
}

stage::LevelSprite* CPlayerCard::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

stage::TextLabel* CPlayerCard::GetLabel(int tag) const {
    return m_pMainLayer ? m_pMainLayer->childByTag<stage::TextLabel>(tag) : nullptr;
}

// Only stores values. MakePlayerCard reads the flag once to choose the parent, while drawClip
// reads the flag and both lines at each call, so the lines can be moved on a built card.
void CPlayerCard::SetScissor(bool on, float clipTop, float clipBottom) {
    m_bClipping = on ? 1 : 0;
    m_fClipTop = clipTop;
    m_fClipBottom = clipBottom;
}

// Position drives both the panel and the position mark, grade both the body and the level mark.
// The members keep the caller's values as passed, whatever frame is shown. The loader must exist,
// which both callers make sure of.
void CPlayerCard::SetFrames(int position, int grade, int condition) {
    uikit::SetFrameClamped(m_pLoader->sprite("CardPanel"), position);
    uikit::SetFrameClamped(m_pLoader->sprite("Position"), position);
    m_nPosition = position;
    uikit::SetFrameClamped(m_pLoader->sprite("CardBody"), grade);
    stage::LevelSprite* level = m_pLoader->sprite("CardLevel");
    uikit::SetFrameClamped(level, grade);
    m_nGrade = grade;
    uikit::SetFrameClamped(m_pLoader->sprite("Condition"), condition);
    m_nCondition = condition;
    if (level) level->setScale(0.5f);
}

// The first build passes hideOthers false and leaves the remaining stars as the level has them. A
// refresh passes true, which hides the previous player's extra stars and undoes a scale left by
// EffectStar. With 3 stars, Star0 to Star2 show and Star3 and Star4 are hidden. The count is
// stored after clamping, and EffectStar picks its star from it.
void CPlayerCard::ShowStars(int stars, bool hideOthers) {
    const int shown = std::clamp(stars, 0, kStars);
    for (int i = 0; i < kStars; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Star%d", i);
        stage::LevelSprite* star = m_pLoader->sprite(name);
        if (i < shown) {
            star->setVisible(true);
            if (hideOthers) star->setScale(1.0f);
        } else if (hideOthers) {
            star->setScale(1.0f);
            star->setVisible(false);
        }
    }
    m_nStar = shown;
}

void CPlayerCard::ShowYear(int cardCategory) {
    stage::LevelSprite* year = m_pLoader->sprite("Year");
    // Category 14 shows frame 0 and 15 shows frame 1. Hiding the mark otherwise also clears it
    // when a card is refilled for another player.
    if (cardCategory == 14 || cardCategory == 15) {
        year->setFrame(cardCategory == 14 ? 0 : 1);
        year->setVisible(true);
    } else {
        year->setVisible(false);
    }
}

void CPlayerCard::SetStrengthen(int strengthenLevel) {
    uikit::SetFrameClamped(m_pStrength, StrengthFrameOf(strengthenLevel));
    if (stage::TextLabel* label = GetLabel(TAG_STRENGTHEN)) label->setString(PlusText(strengthenLevel));
}

void CPlayerCard::SetBonus(int starterBonus) {
    if (stage::TextLabel* label = GetLabel(TAG_BONUS)) {
        label->setString(PlusText(starterBonus));
        // A bonus of 0 still writes "+0" but hides the label.
        label->setVisible(starterBonus != 0);
    }
}

int CPlayerCard::MakePlayerCard(stage::Node* parent, int position, int grade, int condition, int stars,
                                const std::string& name, const std::string& power, int strengthenLevel,
                                stage::Point offset, int cardCategory, const char* faceImage, int starterBonus,
                                float scale) {
    if (m_pLoader) return 0;
    m_nSelectX = kHiddenX;

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    // With clipping, the level's objects go below this card, so the scissor set in visit covers
    // them. Without it they go straight into the parent and are drawn without this card's visit.
    if (m_bClipping) {
        if (parent) parent->addChild(this);
        m_pLoader->addObjects(this);
    } else {
        m_pLoader->addObjects(parent);
    }

    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pSelectLine = m_pLoader->sprite("tr_selectline");
    m_pCancelBtn = m_pLoader->sprite("tr_cancel_btn");
    // The selection frame is hidden by its x, not by its visible flag; SelectCard brings it back
    // through the same coordinate.
    m_pSelectLine->setPositionX(static_cast<float>(kHiddenX));
    m_pCancelBtn->setPositionX(static_cast<float>(kHiddenX));
    m_pPotential = m_pLoader->sprite("Potential");
    m_pCaptain = m_pLoader->sprite("Captain");
    m_pCaptain->setVisible(false);
    m_pStrength = m_pLoader->sprite("Strength");

    SetFrames(position, grade, condition);

    m_pGaugeBack = m_pLoader->sprite("GaugeBack");
    m_pGauge = m_pLoader->sprite("Gauge");
    stage::LevelSprite* gauge = m_pGauge;
    m_pGaugeBack->setVisible(false);
    gauge->setVisible(false);
    // The gauge is put on each frame in turn to measure it, ending on frame 0. SetHPGuage needs
    // these full rectangles because it narrows the sprite's own one.
    uikit::SetFrameIfValid(gauge, 1);
    m_rtGaugeLow = RectOf(gauge);
    uikit::SetFrameIfValid(gauge, 0);
    m_rtGaugeNormal = RectOf(gauge);

    ShowStars(stars, false);

    const stage::Point panel = m_pLoader->sprite("CardPanel")->position();
    for (const CardLabelSpec& spec : kCardLabels) {
        stage::TextLabel* label =
            stage::TextLabel::create("", spec.font, spec.size, spec.box, stage::HAlign::Center, stage::VAlign::Center);
        label->setAnchorPoint(spec.anchor);
        label->setPosition(spec.tag == TAG_POWER ? stage::Point(panel.x, panel.y + kPowerRaise) : spec.place);
        m_pMainLayer->addChild(label, kLabelZ, spec.tag);
    }
    // The lookups from here on are unchecked and rely on the loop above having added a label for
    // each tag.
    GetLabel(TAG_NAME)->setString(name);
    GetLabel(TAG_POWER)->setString(power);
    GetLabel(TAG_STRENGTHEN)->setColor(kBlack);
    m_strName = name;
    m_strPower = power;
    SetStrengthen(strengthenLevel);
    SetBonus(starterBonus);

    const stage::Point at = m_pMainLayer->position();
    // Added to the place the level gives the layer: from (0, 0), an offset of (100, 50) ends at
    // (144, 49).
    m_pMainLayer->setPosition(at.x + offset.x + kMainLayerShift.x, at.y + offset.y + kMainLayerShift.y);

    ShowYear(cardCategory);

    if (!m_pFace) {
        m_pFace = stage::Sprite::create(kDefaultFace);
        // An empty sprite stands in when the default picture does not load, so the face can be
        // used below without a null test.
        if (!m_pFace) m_pFace = stage::Sprite::create();
        m_pFace->retain();
    }
    if (faceImage && *faceImage) {
        if (stage::Texture* texture = FaceTexture(faceImage)) {
            m_pFace->setTexture(texture);
            // Set together with the texture, since a new picture may differ in size and would
            // otherwise be cut to the old rectangle.
            m_pFace->setTextureRect(stage::Rect(0, 0, static_cast<float>(texture->pixelWidth()),
                                                static_cast<float>(texture->pixelHeight())));
        }
    }
    m_pFace->setPosition(m_pLoader->sprite("Player")->position());
    m_pFace->setScale(kFaceScale);
    m_pMainLayer->addChild(m_pFace, kFaceZ);

    m_pMainLayer->setScale(scale);
    m_fScale = scale;
    return 1;
}

// Keeps the card's parent, place and loaded level, and clears the marks of the previous player:
// gauge, potential and captain are hidden until they are set again.
void CPlayerCard::RefreshCard(int position, int grade, int condition, int stars, const std::string& name,
                              const std::string& power, int strengthenLevel, int cardCategory, const char* faceImage,
                              int starterBonus, float scale) {
    if (!m_pLoader) return;
    m_nSelectX = kHiddenX;
    SetFrames(position, grade, condition);

    m_pGaugeBack->setVisible(false);
    m_pGauge->setVisible(false);
    m_pPotential->setVisible(false);
    m_pCaptain->setVisible(false);

    ShowStars(stars, true);

    GetLabel(TAG_NAME)->setString(name);
    stage::TextLabel* powerLabel = GetLabel(TAG_POWER);
    powerLabel->setString(power);
    // Undoes a colour set by SetPowerColor for the previous player.
    powerLabel->setColor(kWhite);
    m_strName = name;
    m_strPower = power;
    SetStrengthen(strengthenLevel);

    ShowYear(cardCategory);

    // A null or empty name keeps the face already shown, whereas a name that fails to load falls
    // back to the default picture.
    if (faceImage && *faceImage && m_pFace) {
        if (stage::Texture* texture = FaceTexture(faceImage)) {
            m_pFace->setTexture(texture);
            m_pFace->setTextureRect(stage::Rect(0, 0, static_cast<float>(texture->pixelWidth()),
                                                static_cast<float>(texture->pixelHeight())));
        }
    }

    SetBonus(starterBonus);
    m_pMainLayer->setScale(scale);
    m_fScale = scale;
}

void CPlayerCard::SetHPGuage(int value, int maximum) {
    if (!m_pLoader) return;
    if (value == -1 && maximum == -1) {
        value = m_nGaugeValue;
        maximum = m_nGaugeMax;
    } else {
        m_nGaugeValue = value;
        m_nGaugeMax = maximum;
    }
    stage::LevelSprite* back = m_pGaugeBack;
    stage::LevelSprite* gauge = m_pGauge;
    back->setVisible(true);
    gauge->setVisible(true);
    gauge->setAnchorPoint(stage::Point(0.0f, 0.5f));
    // With the anchor on its left edge, the gauge starts half its full width left of the back's x.
    // A narrower rectangle then shortens it from the right while the left end stays put.
    gauge->setPosition(back->positionX() - m_rtGaugeNormal.size.width / 2, gauge->positionY());

    // Integer arithmetic: for a maximum of 55 the limit is 1650 / 100 = 16, so 16 shows the low
    // frame and 17 the normal one.
    const bool normal = value > maximum * 30 / 100;
    uikit::SetFrameIfValid(gauge, normal ? 0 : 1);
    stage::Rect rect = normal ? m_rtGaugeNormal : m_rtGaugeLow;
    // A maximum of 0 or less has nothing to fill; the bar never runs past its picture.
    const float fill = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
    // Starts from the stored full width on each call, so repeated calls do not shrink the bar
    // further. A value of 20 out of 80 leaves a quarter of it.
    rect.size.width = rect.size.width * std::clamp(fill, 0.0f, 1.0f);
    gauge->setTextureRect(rect);
}

void CPlayerCard::NoVisibleHPGuage() {
    if (!m_pLoader) return;
    m_pGaugeBack->setVisible(false);
    m_pGauge->setVisible(false);
}

void CPlayerCard::SelectCard(bool selected) {
    m_nSelectX = selected ? kSelectedX : kHiddenX;
    if (m_pSelectLine) m_pSelectLine->setPositionX(static_cast<float>(m_nSelectX));
}

void CPlayerCard::SetShowPotential(bool show) {
    if (!m_pPotential) return;
    m_pPotential->setVisible(show);
    const bool captain = m_pCaptain && m_pCaptain->isVisible();
    // The height is chosen at the moment of the call, 792 beside a visible captain mark and 772
    // otherwise. Change the captain mark first, then call this.
    m_pPotential->setPositionY(captain ? kPotentialYWithCaptain : kPotentialY);
}

void CPlayerCard::SetPowerColor(stage::Color3 color) {
    if (stage::TextLabel* label = GetLabel(TAG_POWER)) label->setColor(color);
}

void CPlayerCard::EffectCard() {
    if (!m_pLoader) return;
    stage::LevelSprite* noti = m_pLoader->sprite("NotiCard");
    // Stopping the old run first keeps two scale actions from working on the sprite at once; the
    // effect restarts at 3.5 and settles at 1.
    noti->stopAllActions();
    noti->setVisible(true);
    noti->setScale(3.5f);
    noti->runAction(stage::act::sequence({stage::act::scaleTo(0.05, 3.0f), stage::act::scaleTo(0.1, 1.0f)}));
}

void CPlayerCard::EffectStar() {
    if (!m_pLoader) return;
    // Picks the last star shown: 3 stars give Star2. With no stars it falls back to Star0.
    const int index = m_nStar > 0 ? std::min(m_nStar, kStars) - 1 : 0;
    char name[16];
    std::snprintf(name, sizeof(name), "Star%d", index);
    stage::LevelSprite* star = m_pLoader->sprite(name);
    star->stopAllActions();
    // The star stays at size zero through the opening delay, then shoots up to 5 and swings around
    // 1 in shrinking steps until it ends at 1.
    star->setScale(0.0f);
    using namespace stage::act;
    star->runAction(sequence({delay(1.75), scaleTo(0.2, 5.0f), scaleTo(0.1, 0.8f), scaleTo(0.1, 1.5f),
                              scaleTo(0.1, 0.9f), scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
}

// Works out which part of the card lies between the clip lines. At scale 1 each (1 - s) term
// vanishes. Take lines at 400 and 100 and a card height of 110: a card at y 375 shows whole; at y
// 430 it loses 30 from above and shows 80; at y 70 it loses 30 from below, and its rectangle
// starts at 100.
bool CPlayerCard::drawClip(stage::Rect& world) const {
    if (!m_bClipping || !m_pMainLayer) return false;
    const float s = m_pMainLayer->scale();
    const float height = kCardHeight * s;
    // The container's y and the sum below are both cut to whole numbers; a card without a parent
    // counts as having its container at 0.
    const float containerY = parent() ? static_cast<float>(static_cast<int>(parent()->positionY())) : 0.0f;
    const float y = static_cast<float>(
        static_cast<int>(m_pMainLayer->positionY() + containerY + kScreenHeight + kClipRaise + (1 - s) * kClipMargin));
    const float top = m_fClipTop + (1 - s) * kScreenHeight + (1 - s) * kClipMargin;
    const float bottom = m_fClipBottom + (1 - s) * kScreenHeight - (1 - s) * kClipMargin;

    float shown = height;  // visible height
    float skip = 0;        // cut off at the bottom
    if (y >= top) {
        // The top line is compared with the card's lower edge, so the visible part ends one card
        // height above that line.
        shown = std::max(0.0f, height - (y - top));
    } else if (bottom >= y) {
        // The cut is limited to the card's height, so the visible height does not go below zero.
        skip = std::min(bottom - y, height);
        shown = height - skip;
    }
    // A card wholly outside the band shows nothing: an empty rectangle.
    world = stage::Rect(m_pMainLayer->positionX() - s * kCardHalfWidth,
                        skip + y - (kScreenHeight - s * kScreenHeight + (s == 1.0f ? 0.0f : height / 2)),
                        s * kCardWidth, std::max(0.0f, shown));
    return true;
}

void CPlayerCard::visit() {
    stage::Rect clip;
    if (!drawClip(clip)) {
        stage::Layer::visit();
        return;
    }
    // An empty rectangle means the card lies outside the band, so its subtree is skipped and the
    // scissor is not touched.
    if (!isVisible() || clip.size.height <= 0) return;
    stage::GlRecord::shared().enableScissor(clip);
    stage::Layer::visit();
    // Has to follow the subtree's visit; left on, the scissor would also cut whatever is drawn
    // after this card.
    stage::GlRecord::shared().disableScissor();
}
