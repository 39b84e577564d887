/*
 * Builds and drives what surrounds the pitch in a match: two player cards, a possession gauge,
 * banners, overlay panels and the user's strategy changes. The constructor assembles the pieces
 * around a loaded level; CreateBoard then resets the shared match records and puts a new board in
 * a container child. After that, draw cuts the gauge from the counters in CGameData, updateHPGauge
 * reads stamina, and SetPlayerCard fills a card from the board's squad. Banners share one playing
 * flag, set by PlayBanner and cleared by EndBanner. ReloadPlayer only reads the pending
 * substitutions, while ApplyChangePlayer carries them out and empties the list.
 */
#include "CGamePlayLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqPlayer.h"
#include "CPlayerCard.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CStrategyLayer.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {
// Three thirds of 40 add up to this same 120, and both clubs get equal seeds, so the gauge opens
// near the middle and early events move it gradually rather than throwing it to one end.
constexpr int kPossessionSeed = 120;
constexpr int kThirdSeed = 40;
constexpr const char* kInGameLevel = "Levels/GAMEPLAY/GamePlayInGame.plhs";
constexpr const char* kSheet = "Gameplay.pshs";
constexpr const char* kGaugeAnim = "gp_shareguage";
constexpr const char* kGaugeFont = "fonts/arialbd.ttf";
constexpr const char* kRankPicture = "Images/rank_ppl_01.png";
constexpr int kResultLayerZ = 1;  // the result layer, a child over the play layer's own pieces
// Used for both the strip and its clip view; with equal sizes there is nothing to scroll to.
const stage::Size kBannerStripSize(569, 114);
// Kit pictures in the order of the clubs' kit index; the gauge parts take the same frame numbers.
constexpr const char* kKitNames[] = {
    "game/player_blue.png",   "game/player_line02.png", "game/player_black.png",
    "game/player_line01.png", "game/player_orange.png", "game/player_pink.png",
    "game/player_red.png",    "game/player_white.png",  "game/player_violet.png",
};
}  // namespace

// The caller receives an autoreleased layer and must add it to a parent or retain it to keep it.
CGamePlayLayer* CGamePlayLayer::create() {
    auto* layer = new CGamePlayLayer();
    layer->autorelease();
    return layer;
}

CGamePlayLayer::CGamePlayLayer()
    : m_pAniLayer(CAnimationLayer::create()),
      m_pResultLayer(CResultLayer::create()),
      m_pAlarmLayer(CResultAlarmLayer::create()),
      m_pStrategyLayer(CStrategyLayer::create()),
      m_pReplayMarker(nullptr) {
    // The level first: the commentary panel is placed from its backdrop.
    LoadLevel();
    InitCommentary();
    AddRankPicture();
    BuildBanners();
    BuildHudCards();
    // The user's own club's stored strategy; a change in the match writes only the board's copy.
    int stored[4] = {1, 1, 1, 1};
    // Without a club manager the four settings keep the value 1 set above.
    if (CClubInfoManager* clubs = CClubInfoManager::sharedClubInfoManager()) {
        const tagTeamInfo& own = clubs->my_team;
        stored[0] = own.team_strategy_match;
        stored[1] = own.team_strategy_attack;
        stored[2] = own.team_strategy_defense;
        stored[3] = own.team_strategy_pass;
    }
    // The panel gets its starting values before the observer is registered, so filling it in
    // cannot reach changeStrategy, which would otherwise raise a notice for a choice nobody made.
    m_pStrategyLayer->InitStrategy(stored[0], stored[1], stored[2], stored[3], true, 4);
    m_pStrategyLayer->registerSetStrategyObserver(this, &CGamePlayLayer::changeStrategy);
    addChild(m_pStrategyLayer, 30);
    // The overlay panels sit over the pitch, under the commentary and the cards.
    m_pResultLayer->setPosition(0, 0);
    addChild(m_pResultLayer, kResultLayerZ);
    addChild(m_pAniLayer, 10);
    addChild(m_pAlarmLayer, 40);
    BuildPossessionGauge();
    schedule(&CGamePlayLayer::updateHPGauge, 0);
}

void CGamePlayLayer::LoadLevel() {
    // The loader is kept until the destructor because later steps still make sprites from it: the
    // gauge parts, the banner emblems and the replay marker.
    m_pLoader = stage::LevelLoader::create(kInGameLevel);
    m_pLoader->addObjects(this);
    if (stage::Node* main = m_pLoader->layer("MAIN_LAYER")) main->setPosition(0, 0);
}

void CGamePlayLayer::AddRankPicture() {
    m_pRankPicture = stage::Sprite::create(kRankPicture);
    // A missing picture leaves the pointer null and the rest of the layer is still built.
    if (!m_pRankPicture) return;
    m_pRankPicture->setPosition(285, 428);
    m_pRankPicture->setScale(1.2f);
    addChild(m_pRankPicture, 3);
}

void CGamePlayLayer::onEnter() {
    stage::Layer::onEnter();
    // The board has written both clubs' kit pictures on entering.
    ProceGuageColor();
}

CGamePlayLayer::~CGamePlayLayer() {
    // The cards are plain objects made with new, not nodes of the tree, so each is ended here by
    // hand through Destroy.
    for (CPlayerCard*& card : m_pHudCard) {
        if (card) card->Destroy();
        card = nullptr;
    }
    ReleaseBanners();
    ReleaseCommentaryNodes();
    if (m_pLoader) m_pLoader->release();
}

void CGamePlayLayer::onExit() {
    unschedule(stage::TimerKey(&CGamePlayLayer::updateHPGauge));
    // A card slide can end in a callback into this layer, so running actions are stopped before
    // the layer leaves the stage.
    for (stage::Node* card : m_pCardNode)
        if (card) card->stopAllActions();
    for (int k = 0; k < m_nLines; ++k)
        for (stage::Node* n : {static_cast<stage::Node*>(m_Line[k].label), m_Line[k].iconNode, m_Line[k].separatorNode})
            if (n) n->stopAllActions();
    for (Banner& b : m_Banner)
        if (b.root) b.root->stopAllActions();
    stage::Layer::onExit();
}

void CGamePlayLayer::BuildHudCards() {
    for (int slot = 0; slot < 2; ++slot) {
        auto* card = new CPlayerCard();
        m_pHudCard[slot] = card;
        // The values are placeholders; SetPlayerCard puts a real player's data in through
        // RefreshCard.
        card->MakePlayerCard(this, 0, 0, 0, 1, "NoName", "00", 0, stage::Point(0, 0), 0, nullptr, 0, 1.0f);
        if (stage::LevelSprite* shadow = card->GetLHSprite("Shadow")) shadow->setVisible(false);
        if (stage::LevelSprite* mark = card->GetLHSprite("NotiCard")) mark->setVisible(false);
        // This is the node that slides. It can be null, which is why later uses test it.
        m_pCardNode[slot] = card->GetMainLayer();
        if (m_pCardNode[slot]) reorderChild(m_pCardNode[slot], 3);
    }
    // Both cards are placed from the size of the first one. Since w and h are already halves, w /
    // 2 is a quarter of the body: a body of 200 by 100 gives w = 100 and h = 50, so the left home
    // is (83, -371) and the right one (468, -371). Without a body sprite both sizes count as 0.
    const stage::LevelSprite* body = m_pHudCard[0]->GetLHSprite("CardBody");
    const int w = body ? static_cast<int>(body->contentSize().width) / 2 : 0;
    const int h = body ? static_cast<int>(body->contentSize().height) / 2 : 0;
    m_ptCardHome[0] = stage::Point(static_cast<float>(133 - w / 2), static_cast<float>(h / 2 - 396));
    m_ptCardHome[1] = stage::Point(static_cast<float>(518 - w / 2), static_cast<float>(h / 2 - 396));
    for (int slot = 0; slot < 2; ++slot)
        if (m_pCardNode[slot]) m_pCardNode[slot]->setPosition(m_ptCardHome[slot]);
}

void CGamePlayLayer::BuildPossessionGauge() {
    const stage::Size win = stage::Engine::shared().visibleSize();
    m_pShareBack = m_pLoader->sprite("gp_share_back");
    m_pShareBlue = m_pLoader->newSprite("gp_share_blue", kGaugeAnim, kSheet, this);
    m_pShareBlue->prepareAnimation(kGaugeAnim, kSheet);
    // Frames are indices into kKitNames, so 0 is the blue kit here and 6 the red kit below. They
    // stay until ProceGuageColor finds a known kit name for that part.
    m_pShareBlue->setFrame(0);
    m_pShareRed = m_pLoader->newSprite("gp_share_red", kGaugeAnim, kSheet, this);
    m_pShareRed->prepareAnimation(kGaugeAnim, kSheet);
    m_pShareRed->setFrame(6);
    const stage::Point at(284.5f, win.height - 103);
    m_pShareBlue->setPosition(at);
    m_pShareRed->setPosition(at);
    m_pShareBlue->setZOrder(0);
    m_pShareRed->setZOrder(0);
    // The full rectangle is saved before draw starts cutting the red part. Later widths are
    // computed from this copy; taking them from the sprite would shrink the bar a little more on
    // each frame.
    m_rcShare = m_pShareRed->textureRect();
    // A sprite that reports no texture width yet falls back to its content size, starting at the
    // origin.
    if (m_rcShare.size.width <= 0)
        m_rcShare = stage::Rect(0, 0, m_pShareRed->contentSize().width, m_pShareRed->contentSize().height);
    for (int side = 0; side < 2; ++side) {
        // Just a starting text; draw replaces it once the real share is known.
        m_pShareLabel[side] = stage::TextLabel::create("15%", kGaugeFont, 12);
        addChild(m_pShareLabel[side], 0);
    }
    const float half = m_rcShare.size.width / 2;
    // The left label hangs by its right edge and the right label by its left edge, each 8 units
    // beyond the end of the bar, so longer text grows outwards and never over the bar. For a bar
    // 300 wide the edges lie at x = 126 and x = 442.
    m_pShareLabel[0]->setAnchorPoint(stage::Point(1, 0.5f));
    m_pShareLabel[0]->setPosition(284 - (half + 8), win.height - 103);
    m_pShareLabel[1]->setAnchorPoint(stage::Point(0, 0.5f));
    m_pShareLabel[1]->setPosition(284 + half + 8, win.height - 103);
    ProceGuageColor();
    // Made without a parent so that it can be added below with its own z order of 50, above the
    // other children placed here.
    m_pReplayMarker = m_pLoader->newSprite("game_replay", "game_replay", kSheet, nullptr);
    m_pReplayMarker->setPosition(284.5f, win.height - 128);
    m_pReplayMarker->setVisible(false);
    addChild(m_pReplayMarker, 50);
}

int CGamePlayLayer::KitFrameOf(const char* shirt) {
    if (!shirt) return -1;
    // The match is exact, including case and folder: "game/player_black.png" gives 2. The order of
    // the table is therefore part of the result and must stay in step with the gauge frames.
    for (int i = 0; i < static_cast<int>(sizeof kKitNames / sizeof kKitNames[0]); ++i)
        if (std::strcmp(shirt, kKitNames[i]) == 0) return i;
    return -1;
}

void CGamePlayLayer::ProceGuageColor() {
    const int red = KitFrameOf(m_szShirt[0]);
    const int blue = KitFrameOf(m_szShirt[1]);
    // The red part takes the kit of side 0 and the blue part that of side 1. A name that is not in
    // the table leaves the current frame as it is.
    if (m_pShareRed && red >= 0) m_pShareRed->setFrame(red);
    if (m_pShareBlue && blue >= 0) m_pShareBlue->setFrame(blue);
}

void CGamePlayLayer::SetLHSpriteClip(stage::Sprite* sprite, float x, float y, bool flip, const stage::Rect* rect,
                                     float width, float height) {
    if (!sprite) return;
    sprite->setFlipX(flip);
    // The anchor sits on the edge that must not move: the left edge normally, the right edge when
    // flipped. Changing the width then moves only the other end.
    sprite->setAnchorPoint(flip ? stage::Point(1, 0.5f) : stage::Point(0, 0.5f));
    const bool fits = rect && width <= rect->size.width && height <= rect->size.height && width != -1;
    if (fits || height != -1) {
        stage::Rect cut = sprite->textureRect();
        if (cut.size.width <= 0 && rect) cut = *rect;
        // Only the width is replaced; the rectangle keeps its origin and height.
        cut.size.width = width;
        sprite->setTextureRect(cut);
    }
    sprite->setPosition(x, y);
}

void CGamePlayLayer::draw() {
    CGameData* data = CGameData::sharedGameData();
    if (!data || !m_pShareRed || !m_pShareBack) return;
    // The share comes from the three third counters of each record, not from m_nPossession.
    const int p = PossessionPercent(data->team_record[0].m_nThird, data->team_record[1].m_nThird);
    // With no board yet, team 0 is taken to be on the left.
    const bool leftIsOwn = !m_pBoard || m_pBoard->m_GameTeam[0].m_bDirection;
    const float width = m_rcShare.size.width;
    // For a bar 300 wide and a share of 49 the red part is 147 wide. It starts at the left end,
    // frame.x - 150, or, when team 0 is on the right, grows leftwards from frame.x + 150.
    const float part = static_cast<float>(p) * width / 100;
    const stage::Point frame = m_pShareBack->position();
    if (leftIsOwn)
        SetLHSpriteClip(m_pShareRed, frame.x - width / 2, frame.y, false, &m_rcShare, part, m_rcShare.size.height);
    else
        SetLHSpriteClip(m_pShareRed, frame.x + width / 2, frame.y, true, &m_rcShare, part, m_rcShare.size.height);
    char text[2][16];
    // The precision pads to two digits, so 5 shows as "05%". The second figure is 100 minus the
    // first rather than a calculation of its own, so the two labels add up to 100 despite
    // rounding.
    std::snprintf(text[0], sizeof text[0], "%.2d%%", leftIsOwn ? p : 100 - p);
    std::snprintf(text[1], sizeof text[1], "%.2d%%", leftIsOwn ? 100 - p : p);
    // The text is set only when it differs, which spares the label an update on frames where the
    // share has not changed.
    for (int side = 0; side < 2; ++side)
        if (m_pShareLabel[side] && m_pShareLabel[side]->string() != text[side])
            m_pShareLabel[side]->setString(text[side]);
}

void CGamePlayLayer::updateHPGauge(float dt) {
    (void)dt;
    if (!isVisible()) return;
    for (int slot = 0; slot < 2; ++slot)
        if (m_pCard[slot] && m_pHudCard[slot])
            m_pHudCard[slot]->SetHPGuage(std::max(0, m_pCard[slot]->m_nStamina / 32), kGaugeMaximum);
}

void CGamePlayLayer::SetSimulResultMode(bool on) {
    m_bResultOnly = on ? 1 : 0;
    // Hides the container and not this layer, so the panels and cards remain. Before CreateBoard
    // has run, a call changes nothing but the flag.
    if (m_pBoardHolder) m_pBoardHolder->setVisible(!on);
    if (on && m_pBoard) m_pBoard->MakeSimulationData();
}

void CGamePlayLayer::UsePeriodPanel(CResultAlarmLayer* panel) {
    if (!panel || panel == m_pAlarmLayer) return;
    // Only a panel that is a child of this layer is removed. The replacement is not added here;
    // its owner keeps it in a tree of its own, and this layer just points to it.
    if (m_pAlarmLayer && m_pAlarmLayer->parent() == this) removeChild(m_pAlarmLayer, true);
    m_pAlarmLayer = panel;
}

CGameBoard* CGamePlayLayer::CreateBoard() {
    if (CGameData* data = CGameData::sharedGameData()) {
        for (tagRecordTeam& r : data->team_record) {
            // The whole record is reset first and the seeds are written afterwards; the other way
            // round the reset would wipe them.
            r = tagRecordTeam{};
            r.m_nPossession = kPossessionSeed;
            for (int32_t& third : r.m_nThird) third = kThirdSeed;
        }
        // A match starts with no substitution reserved or made; the lists of the last match stay readable by
        // its result screen until this point.
        for (int club = 0; club < 2; ++club) {
            data->pending_changes[club].clear();
            data->applied_changes[club].clear();
        }
    }
    // Call this once per layer: an earlier container is not removed, and the pointers would move
    // on to the new one. The container lets the pitch be hidden without touching the board's own
    // visibility.
    stage::Node* holder = stage::Node::create();
    addChild(holder, 0);
    m_pBoardHolder = holder;
    m_pBoard = CGameBoard::create();
    holder->addChild(m_pBoard);
    return m_pBoard;
}

stage::Sprite* CGamePlayLayer::CreatePicture(const char* name) {
    stage::Sprite* sprite = stage::Sprite::create();
    sprite->setName(name ? name : "");
    return sprite;
}

void CGamePlayLayer::SetTimer(int minutes, int seconds, bool endOfPeriod) {
    m_nTimerMin = minutes;
    m_nTimerSec = seconds;
    m_bTimerEnd = endOfPeriod;
    // The values are stored first, so they can be read even without a HUD. A HUD attached later is
    // not sent them by SetHud and shows them from the next call on.
    if (m_pHud) m_pHud->SetGameTimer(minutes, seconds, endOfPeriod);
}

void CGamePlayLayer::SetScore(int first, int second) {
    m_nScore[0] = first;
    m_nScore[1] = second;
    if (m_pHud) m_pHud->SetGameScore(first, second);
}

void CGamePlayLayer::ChangeEmblem(int period) {
    m_nEmblemPeriod = period;
    if (m_pHud) m_pHud->ChangeEmblem(period);
}

void CGamePlayLayer::SetPPLKickOffAni(int side) {
    // Counts requests, including those dropped below; m_nBanners counts the banners that started.
    ++m_nKickOffAnis;
    // Any side other than 1 means team 0.
    const int team = side == 1 ? 1 : 0;
    const int emblem = m_pBoard ? m_pBoard->m_GameTeam[team].m_Info.team_emblem : 0;
    if (!PlayBanner(BANNER_KICKOFF, emblem)) return;  // one banner at a time; a request meanwhile is dropped
    if (m_pBoard) m_pBoard->ReserveSound(0);
}

void CGamePlayLayer::BuildBanners() {
    // The order must follow BannerKind, because the kind is used directly as the index.
    static constexpr const char* kFiles[BANNER_COUNT] = {"ccb/GamePPL/ppl_goal.ccbi", "ccb/GamePPL/ppl_kickoff.ccbi",
                                                         "ccb/GamePPL/ppl_yellowcard.ccbi",
                                                         "ccb/GamePPL/ppl_redcard.ccbi"};
    // A clip view that does not scroll: a banner shows only inside its strip.
    m_pBannerStrip = stage::Layer::create();
    m_pBannerStrip->setName("banner_strip");
    m_pBannerStrip->setContentSize(kBannerStripSize);
    m_pBannerClip = stage::ScrollPane::create(kBannerStripSize, m_pBannerStrip);
    m_pBannerClip->setContentSize(kBannerStripSize);
    m_pBannerClip->setTouchEnabled(false);
    m_pBannerClip->setClippingToBounds(true);
    m_pBannerClip->setPosition(0, 371);
    addChild(m_pBannerClip, 3);
    for (int k = 0; k < BANNER_COUNT; ++k) {
        Banner& b = m_Banner[k];
        b.reader = stage::TimelineReader::create();
        b.reader->retain();
        b.root = b.reader->read(kFiles[k]);
        // A file that cannot be read leaves the root null, and PlayBanner then only waits out the
        // banner's time.
        if (!b.root) continue;
        // EndBanner takes the root out of the strip after each showing; this reference keeps it
        // alive for the next one.
        b.root->retain();
        b.root->setVisible(false);
        // The emblem and the picture hang on holders found by tag, so they follow the holders'
        // movement in the timeline. A banner without such a holder simply has no emblem or
        // picture.
        if (stage::Node* holder = b.root->childByTag(36000)) {
            stage::Layer* layer = stage::Layer::create();
            layer->setAnchorPoint(stage::Point(0.5f, 0.5f));
            holder->addChild(layer);
            b.emblem = m_pLoader->newSprite("0011", "em_Emblem", "Emblem.pshs", layer);
            b.emblem->setPosition(0, 0);
        }
        if (stage::Node* holder = b.root->childByTag(37000)) {
            stage::Sprite* picture = stage::Sprite::create("Images/rank_ppl_01.png");
            if (picture) {
                picture->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
                holder->addChild(picture);
            }
        }
    }
}

void CGamePlayLayer::ReleaseBanners() {
    for (Banner& b : m_Banner) {
        if (b.root) {
            b.root->stopAllActions();
            b.root->release();
            b.root = nullptr;
        }
        if (b.reader) {
            // The delegate is this layer, so the link is cut before the reader is given up and no
            // callback can arrive through it later.
            if (stage::TimelineManager* m = b.reader->animationManager()) m->clearDelegate();
            b.reader->release();
            b.reader = nullptr;
        }
        b.emblem = nullptr;
    }
}

bool CGamePlayLayer::PlayBanner(int kind, int emblem) {
    // The flag is the only lock: it is taken before anything is shown, and each path that returns
    // true leads to EndBanner, which frees it.
    if (m_bBannerPlaying || kind < 0 || kind >= BANNER_COUNT) return false;
    m_bBannerPlaying = true;
    ++m_nBanners;
    Banner& b = m_Banner[kind];
    stage::TimelineManager* manager = b.reader ? b.reader->animationManager() : nullptr;
    if (!b.root || !manager) {
        // Nothing to show: the banner still takes its time, so that the next one waits as it would.
        runAction(stage::act::sequence(
            {stage::act::delay(kBannerSeconds), stage::act::callFunc(this, &CGamePlayLayer::EndBanner)}));
        return true;
    }
    if (b.root->parent() != m_pBannerStrip) m_pBannerStrip->addChild(b.root);
    b.root->setVisible(true);
    // The delegate is set before the timeline runs, since its completion is what calls EndBanner.
    manager->setDelegate(this);
    manager->run("Default Timeline");
    // Only the low byte selects the emblem frame: 261 (0x105) gives frame 5.
    if (b.emblem) b.emblem->setFrame(emblem & 0xFF);
    return true;
}

// The name is ignored: whichever sequence ends, the banner ends with it.
void CGamePlayLayer::sequenceCompleted(const std::string& name) {
    (void)name;
    EndBanner();
}

void CGamePlayLayer::EndBanner() {
    m_bBannerPlaying = false;
    for (Banner& b : m_Banner) {
        if (b.root) b.root->setVisible(false);
        if (b.reader)
            if (stage::TimelineManager* m = b.reader->animationManager()) m->clearDelegate();
    }
    // The roots survive their removal because BuildBanners retained them.
    if (m_pBannerStrip) m_pBannerStrip->removeAllChildren(false);
}

void CGamePlayLayer::SetFastGame(int speed) {
    // Values outside 0 to 2 are clamped, so -1 becomes 0 and 5 becomes 2.
    m_nSpeed = speed < 0 ? 0 : speed > 2 ? 2 : speed;
    if (m_pStrategyLayer) m_pStrategyLayer->SetActTimeRate(m_nSpeed);
    // Going back to normal speed also resets the cut-scene layer's state to idle.
    if (m_nSpeed == 0 && m_pAniLayer) m_pAniLayer->m_nAniState = CAnimationLayer::CUTSCENE_IDLE;
}

// Mind the name: true shows and enables the layer, false hides it and shuts off touch. While it is
// hidden, updateHPGauge returns early.
void CGamePlayLayer::SetDisable(bool enable) {
    setVisible(enable);
    setTouchEnabled(enable);
    if (m_pStrategyLayer) m_pStrategyLayer->SetDisable(enable);
}

void CGamePlayLayer::changeStrategy(int kind, int choice) {
    if (!m_pBoard || kind < 0 || kind > 3) return;
    tagTeamInfo& own = m_pBoard->m_GameTeam[0].m_Info;
    uint8_t* bytes[4] = {&own.team_strategy_match, &own.team_strategy_attack, &own.team_strategy_defense,
                         &own.team_strategy_pass};
    *bytes[kind] = static_cast<uint8_t>(choice);
    if (m_pResultLayer)
        m_pResultLayer->ShowNoticePanel(m_pBoard->m_GameTeam[0].m_bDirection, 10 + 3 * kind + choice, nullptr);
}

int CGamePlayLayer::PossessionPercent(const int32_t own[3], const int32_t other[3]) {
    const int64_t s0 = static_cast<int64_t>(own[0]) + own[1] + own[2];
    const int64_t s1 = static_cast<int64_t>(other[0]) + other[1] + other[2];
    // The + 1 keeps the divisor above zero when all counters are 0, and the result is then 0. It
    // also means 100 is not reached from small counts. At the seeds, 200 * 120 / 241 = 99, halved
    // to 49, so the opening shows 49 against 51. The 64-bit sums keep large counters from
    // overflowing.
    return static_cast<int>((200 * s0 / (s0 + s1 + 1)) / 2);
}

int CGamePlayLayer::CardSlotOf(int side, const CJqPlayer* player) const {
    // The club whose side byte is set (shown on the left) uses card slot 0.
    if (m_pBoard) return m_pBoard->m_GameTeam[side].m_bDirection ? 0 : 1;
    // Without a board the player's own team decides; no player or no team gives slot 0. The side
    // is used unchecked above, so callers test it first.
    return player && player->m_pMyTeam && !player->m_pMyTeam->m_bDirection ? 1 : 0;
}

void CGamePlayLayer::SetPlayerCard(int side, CJqPlayer* player, bool force, bool animate) {
    if (side < 0 || side > 1) return;
    const int slot = CardSlotOf(side, player);
    stage::Node* card = m_pCardNode[slot];
    if (!force && card && card->numberOfRunningActions() > 0) return;  // still sliding: keep the shown player
    if (card) card->stopAllActions();
    // Set only once the call is accepted, so IsNowPlayerCard keeps answering for the player whose
    // card is still sliding.
    m_pCard[slot] = player;
    CPlayerCard* view = m_pHudCard[slot];
    if (view && player && m_pBoard) {
        const tagTeamInfo& club = m_pBoard->m_GameTeam[side].m_Info;
        const int idx = player->m_nSquadIdx;
        // An index outside the squad leaves the card's old face in place, though the slide below
        // still runs.
        if (idx >= 0 && idx < static_cast<int>(club.squad.size())) {
            const tagPlayerInfo& p = club.squad[static_cast<size_t>(idx)];
            char power[16];
            std::snprintf(power, sizeof power, "%d", club.GetPlayerPower(idx, 3, -1));
            view->RefreshCard(club.GetPlayerEntryPos(idx), p.player_card_class, p.player_condition, p.player_potenial,
                              p.Tran_CN, power, p.player_re_level, p.CardCategory, p.face_image,
                              idx < SQUAD_STARTERS ? club.bonus[idx] : 0, 1.0f);
        }
    }
    if (card) {
        const bool left = m_pBoard ? m_pBoard->m_GameTeam[side].m_bDirection != 0 : slot == 0;
        const float d = left ? -1.0f : 1.0f;
        const float w = stage::Engine::shared().visibleSize().width / 5;
        // The card starts a fifth of the screen outside its home and slides back by the same
        // distance. Starting from the stored home, not the current position, keeps an interrupted
        // slide from leaving an offset: at a width of 500 the left card starts 100 to the left and
        // moves 100 to the right.
        card->setPosition(m_ptCardHome[slot].x + d * w, m_ptCardHome[slot].y);
        stage::FiniteAction* slide = stage::act::easeExponentialOut(stage::act::moveBy(0.5, stage::Point(-d * w, 0)));
        if (animate)
            card->runAction(
                stage::act::sequence({slide, stage::act::callFuncN(this, &CGamePlayLayer::EndMovePlayerCard)}));
        else
            card->runAction(slide);
    }
    if (stage::LevelSprite* mark = view ? view->GetLHSprite("NotiCard") : nullptr) {
        if (!player) {
            mark->setVisible(false);
        } else if (!player->IsActive() || player->IsSentOff()) {
            mark->setVisible(true);
            mark->setFrame(1);
        } else if (player->m_bBooked) {
            mark->setVisible(true);
            mark->setFrame(0);
        } else {
            mark->setVisible(false);
        }
    }
}

void CGamePlayLayer::EndMovePlayerCard(stage::Node* cardLayer) {
    for (int slot = 0; slot < 2; ++slot) {
        // The callback passes just the node, so the slot is found by comparing it with both card
        // nodes.
        if (m_pCardNode[slot] != cardLayer || !m_pHudCard[slot]) continue;
        if (stage::LevelSprite* mark = m_pHudCard[slot]->GetLHSprite("NotiCard")) mark->setVisible(true);
        m_pHudCard[slot]->EffectCard();
    }
}

bool CGamePlayLayer::IsNowPlayerCard(int side, const CJqPlayer* player) const {
    if (side < 0 || side > 1) return false;
    // An empty slot compares equal to a null player, so asking for null there answers true.
    return m_pCard[CardSlotOf(side, player)] == player;
}

void CGamePlayLayer::SetCommentaryName(int slot, const char* text) {
    if (slot < 0 || slot >= 12) return;
    std::snprintf(m_szName[slot], sizeof(m_szName[slot]), "%s", text ? text : "");
}

namespace {
int IndexOfSerial(const std::vector<tagPlayerInfo>& squad, uint32_t serial) {
    // Returns the first card with this serial, or -1, which both callers treat as a pair to skip.
    for (size_t i = 0; i < squad.size(); ++i)
        if (squad[i].player_seq == serial) return static_cast<int>(i);
    return -1;
}
}  // namespace

void CGamePlayLayer::ApplyChangePlayer() {
    CGameData* data = CGameData::sharedGameData();
    if (!data || !m_pBoard) return;
    const std::vector<tagPlayerInfo>& squad = m_pBoard->m_GameTeam[0].m_Info.squad;
    // Each pair holds the outgoing serial first and the incoming one second. The squad is expected
    // to be reordered already, with the incoming card in a starting slot; otherwise the pair is
    // skipped.
    for (const std::pair<uint32_t, uint32_t>& change : data->pending_changes[0]) {
        data->applied_changes[0].push_back(static_cast<int32_t>(change.first));
        const int f = IndexOfSerial(squad, change.first);
        const int g = IndexOfSerial(squad, change.second);
        if (f < 0 || g < 0 || g >= SQUAD_STARTERS) continue;
        CJqPlayer* p = m_pBoard->GetPlayer(0, g);
        if (!p) continue;
        // The outgoing name is read through the player's current index, and must be copied before
        // ReloadPlayerInfo binds him to the incoming card.
        const int bound = p->m_nSquadIdx;
        const std::string outName =
            bound >= 0 && bound < static_cast<int>(squad.size()) ? squad[static_cast<size_t>(bound)].Tran_CN : "";
        p->ReloadPlayerInfo(g);
        // The match records are indexed like the squad, so they are exchanged to keep each man's
        // figures with his card: f = 13 and g = 4 swap entries 13 and 4. The swap is skipped
        // unless both indices are below 18.
        if (f < 18 && g < 18) std::swap(data->player_record[0][f], data->player_record[0][g]);
        if (m_pResultLayer) m_pResultLayer->ShowChangePanel(outName.c_str(), squad[static_cast<size_t>(g)].Tran_CN);
    }
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < SQUAD_STARTERS; ++slot)
            if (CJqPlayer* p = m_pBoard->GetPlayer(side, slot)) p->ReloadPlayerInfo(-1);
    // Emptying the lists keeps a second call from applying the same pairs again.
    data->pending_changes[0].clear();
    data->pending_changes[1].clear();
    // The sound and the message come once per call, however many pairs were applied.
    m_pBoard->NowPlaySound(MATCH_CLIP_SUBSTITUTION + Rand(3), false, SOUND_TYPE_VOICE);
    m_pBoard->SetEventMsg(0, 0, MSG_SUBSTITUTION);
}

void CGamePlayLayer::ReloadPlayer() {
    CGameData* data = CGameData::sharedGameData();
    if (!m_pBoard || !data) return;
    const std::vector<tagPlayerInfo>& squad = m_pBoard->m_GameTeam[0].m_Info.squad;
    int boundTo[SQUAD_STARTERS];
    // Slots start out bound to their own index, and only those with a pending change are
    // redirected. If the incoming card is at 4 and the outgoing one at 13, slot 4 is bound to 13
    // and the others are unchanged.
    for (int i = 0; i < SQUAD_STARTERS; ++i) boundTo[i] = i;
    for (const std::pair<uint32_t, uint32_t>& change : data->pending_changes[0]) {
        const int e = IndexOfSerial(squad, change.first);
        const int i = IndexOfSerial(squad, change.second);
        if (e < 0 || i < 0 || i >= SQUAD_STARTERS) continue;
        boundTo[i] = e;  // the incoming card sits in slot i; the outgoing player plays on until the restart
    }
    for (int slot = 0; slot < SQUAD_STARTERS; ++slot)
        if (CJqPlayer* p = m_pBoard->GetPlayer(0, slot)) p->SetPlayerInfo(boundTo[slot]);
}
