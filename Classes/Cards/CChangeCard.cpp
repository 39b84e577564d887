/*
 * Runs the screen that swaps a squad card for another one and plays the change as an animation. A
 * choice in the list popup fills both slots, the start button brings the cards to rest, and the
 * build timeline runs; its end sends the change request. The network callbacks store an outcome in
 * m_nChangeResult, and a step scheduled per frame picks it up and shows success or failure. That
 * field is -1 while undecided, 1 for success and 0 for failure. m_nBuildPhase tells the timelines
 * apart and m_bChanging blocks leaving. onEnter builds the screen, onExit takes it down.
 */
#include "CChangeCard.h"

#include <cmath>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupChangeCardUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupPlayerInfo.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "UIKitHelpers.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevelFile = "Levels/ChangeCard.plhs";
constexpr const char* kTimelineFolder = "ccb/CardUpgrade";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr int kBuildSound = 2007;
constexpr int kChangeDoneSound = 2008;
// The z values depend on each other: cards rest at 30, the build animation covers them at 100, the
// new card lies at 150 between the two success animations (100 and 200), and the connect overlay
// at 500 covers them all.
constexpr int kConnectZ = 500;
constexpr int kTopZ = 50;
constexpr int kCardZ = 30;
constexpr int kBuildZ = 100;
constexpr int kNewCardZ = 150;
constexpr int kSuccessZ = 200;
constexpr int kSceneLoading = 5;
constexpr int kSceneHome = 6;
constexpr float kStartMinY = 78;
// Distance of the idle sway, covered in one second; StartUpgradeAni divides by it to get the time
// of the way back, so both uses must change together.
constexpr float kSway = 50;
// Rest places of the left and right card before the layer's own y is taken off: with the layer at
// y 20, the left card goes to -468 - 20 = -488.
constexpr stage::Point kFirstPoint[2] = {{146, -468}, {337, -468}};
constexpr stage::Point kResultCardAt{288, -465};  // the new card's place, as a main layer's place

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

CGameData& Data() {
    return *CGameData::sharedGameData();
}

// Reads the instance pointer directly, so asking does not create the overlay; no instance counts
// as not shown.
bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void Toast(stage::Node* parent, int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(parent, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

}  // namespace

CChangeCard* CChangeCard::create() {
    auto* layer = new CChangeCard();
    layer->autorelease();
    return layer;
}

// onExit nulls what it frees, so after a normal exit these tests fail and nothing is released
// twice.
CChangeCard::~CChangeCard() {
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    ReleaseReader(m_build);
    ReleaseReader(m_successDown);
    ReleaseReader(m_success);
    if (m_pLeftCard) m_pLeftCard->Destroy();
    if (m_pRightCard) m_pRightCard->Destroy();
    if (m_pResultPopup) m_pResultPopup->release();
    if (m_pListPopup) m_pListPopup->release();
    if (m_pLoader) m_pLoader->release();
}

// Lifecycle --------------------------------------------------------------------------------------------------------

void CChangeCard::onEnter() {
    stage::Layer::onEnter();
    // InitGUI comes first because InitReset uses the loader and the start button that it sets.
    InitGUI();
    InitReset();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // The overlay blocks the handlers through OverlayShown until the check request below is
    // answered or fails.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, kConnectZ);
    scheduleUpdate();
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(API_JQ_CS_LATENT_CARD_CHECK, false);
}

// Undoes what onEnter built, so that entering again starts from null pointers and an empty layer.
void CChangeCard::onExit() {
    setKeypadEnabled(false);
    setTouchEnabled(false);
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // The info popup is attached to this layer's parent when there is one, so removeAllChildren
    // below would not take it away.
    if (CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent()) CPopupPlayerInfo::m_Inst->DisablePopup();
    if (m_pResultPopup) {
        m_pResultPopup->release();
        m_pResultPopup = nullptr;
    }
    for (stage::LevelSprite** glow : {&m_pStartGlow, &m_pStartTextGlow}) {
        if (*glow) (*glow)->removeFromParent(true);
        *glow = nullptr;
    }
    for (CPlayerCard** view : {&m_pLeftCard, &m_pRightCard}) {
        if (*view) (*view)->Destroy();
        *view = nullptr;
    }
    if (m_pListPopup) {
        m_pListPopup->removeFromParent(true);
        m_pListPopup->release();
        m_pListPopup = nullptr;
    }
    ReleaseReader(m_build);
    ReleaseReader(m_successDown);
    ReleaseReader(m_success);
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
    removeAllChildren(true);
}

void CChangeCard::InitGUI() {
    m_pLeftCard = new CPlayerCard();
    m_pRightCard = new CPlayerCard();
    // The folder is on the search path just for this one lookup, so its file names cannot shadow
    // others later.
    stage::FileUtils::shared().addSearchPath("Images");
    stage::Sprite* background = stage::Sprite::create("common_background.png");
    stage::FileUtils::shared().removeSearchPath("Images");
    // An empty sprite stands in for a missing image, so the positioning below has an object to
    // work on.
    if (!background) background = stage::Sprite::create();
    const stage::Size window = stage::Engine::shared().windowSize();
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, -100);

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CChangeCard::EventBottomButtonDown);
    back->onTouchEnded(this, &CChangeCard::EventBottomButtonUp);

    m_pStartButton = m_pLoader->sprite("UpStartButton");
    stage::LevelSprite* caption = m_pLoader->sprite("tr_strengthen_txt_dis");
    // The glows are second copies of the caption and the button, put under the same parents. They
    // fade in and out while the originals stay visible beneath, and their own unique names keep
    // them apart from those.
    m_pStartTextGlow = m_pLoader->createSprite("tr_strengthen_txt_dis", caption->parent());
    m_pStartTextGlow->setUniqueName("UpStartImageTxt");
    m_pStartGlow = m_pLoader->createSprite("UpStartButton", m_pStartButton->parent());
    m_pStartGlow->setUniqueName("UpStartImage");
    for (stage::LevelSprite* glow : {m_pStartGlow, m_pStartTextGlow}) {
        uikit::SetFrameIfValid(glow, 1);
        glow->setVisible(false);
    }
    m_pLoader->sprite("Line1");
    m_pLoader->sprite("Line2");
    // Needs the loader, the button and both glows, so it cannot move further up.
    EnableChangeBtn(false);
    CTopUI::GetInstance()->InitTopUI(this, kTopZ);
}

void CChangeCard::InitReset() {
    if (!m_pListPopup) m_pListPopup = new CPopupChangeCardUI();
    // The callback captures this screen, which is why onExit removes and releases the popup.
    m_pListPopup->MakePopup(this, [this](stage::TouchRecord* r) { EventPopupButtonUp(r); });
    stage::LevelSprite* left = m_pLoader->sprite("LeftSelect");
    left->onTouchBegan(this, &CChangeCard::EventSelectCardDown);
    left->onTouchEnded(this, &CChangeCard::EventSelectCardUp);
    m_pLoader->sprite("RightSelect");
    m_pStartButton->onTouchBegan(this, &CChangeCard::EventStartButtonDown);
    m_pStartButton->onTouchEnded(this, &CChangeCard::EventStartButtonUp);
    // Stays off until ShowCard has seen both slots filled and calls EnableChangeBtn.
    m_pStartButton->setTouchDisabled(true);
    for (const char* name : {"LeftInfo", "RightInfo"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->onTouchBegan(this, &CChangeCard::EventInfoButtonDown);
        s->onTouchEnded(this, &CChangeCard::EventInfoButtonUp);
        s->setTouchDisabled(true);
    }
    if (!m_pResultPopup) {
        m_pResultPopup = new CPopupBuildResultUI();
        m_pResultPopup->MakePopup<CChangeCard>(this, &CChangeCard::EventResultPopupButtonUp);
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kTimelineFolder);
    m_build = ReadTimeline("card_buildany001.ccbi");
    m_successDown = ReadTimeline("card_build_success_down.ccbi");
    m_success = ReadTimeline("card_build_success.ccbi");
    // The root is not in the scene yet. Should this run report its end, sequenceCompleted drops
    // it, since that needs PHASE_BUILD, which StartCCBBuild sets.
    if (m_build.reader && m_build.reader->animationManager()) m_build.reader->animationManager()->run(kDefaultTimeline);
    files.removeSearchPath(kTimelineFolder);
}

// Returns a reader and root that each hold one reference, to be given back through ReleaseReader.
// The root stays null when the file's top node is not a TimelineNode, so users of it test for
// null.
CChangeCard::Reader CChangeCard::ReadTimeline(const std::string& file) {
    Reader r;
    r.reader = stage::TimelineReader::create();
    r.reader->retain();
    r.root = dynamic_cast<stage::TimelineNode*>(r.reader->read(file, this));
    // All three timelines report to the same sequenceCompleted, which ignores the name it gets and
    // goes by m_nBuildPhase.
    if (r.reader->animationManager()) r.reader->animationManager()->setDelegate(this);
    if (r.root) {
        r.root->retain();
        r.root->setPositionX(0);
    }
    return r;
}

// The delegate is cleared before the release, so a manager that something else still holds cannot
// call back into this screen. Resetting the struct makes a second call do nothing.
void CChangeCard::ReleaseReader(Reader& r) {
    if (r.reader) {
        if (r.reader->animationManager()) r.reader->animationManager()->clearDelegate();
        r.reader->release();
    }
    if (r.root) {
        r.root->removeFromParent(true);
        r.root->release();
    }
    r = Reader{};
}

// Helpers ------------------------------------------------------------------------------------------------------------

stage::LevelSprite* CChangeCard::GetLHSprite(const std::string& name) const {
    // Gives null before InitGUI and after onExit, when there is no loader.
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// Common gate of the touch handlers: no overlay, touches enabled, and neither popup open. A popup
// that does not exist counts as closed.
bool CChangeCard::ScreenFree() const {
    return !OverlayShown() && isTouchEnabled() && !(m_pListPopup && m_pListPopup->IsShown()) &&
           !(m_pResultPopup && m_pResultPopup->IsVisible());
}

// Tells whether the finger was lifted over the sprite it pressed, so sliding off cancels the
// press.
bool CChangeCard::InBox(stage::TouchRecord* record, bool minY) const {
    if (!record || !record->touch || !record->sprite) return false;
    stage::Point p = record->touch->location();
    if (minY && p.y < kStartMinY) return false;
    // The lower limit was checked on the raw touch, the box is checked without the layer's offset:
    // with the layer at y 20, a touch at y 100 passes the limit of 78 and is tested against the
    // box at 80.
    p.y -= positionY();
    return record->sprite->worldBoundingBox().containsPoint(p);
}

// Visibility and touch are switched together, so a hidden info button takes no touches.
void CChangeCard::SetInfo(const char* name, bool on) {
    stage::LevelSprite* s = m_pLoader->sprite(name);
    s->setVisible(on);
    s->setTouchDisabled(!on);
}

// Slots --------------------------------------------------------------------------------------------------------------

void CChangeCard::FillView(int slot) {
    // Slot 0 shows the squad card at the popup's left index, the other slot the card the popup
    // offers in exchange. The view is built on the first fill and refreshed on later ones.
    CPlayerCard* view = slot == 0 ? m_pLeftCard : m_pRightCard;
    const tagTeamInfo& team = Club().my_team;
    tagPlayerInfo card;
    int power = 0;
    int bonus = 0;
    if (slot == 0) {
        const int index = m_pListPopup->m_nLeftIndex;
        // Without a valid squad index the view keeps what it showed before.
        if (index < 0 || static_cast<std::size_t>(index) >= team.squad.size()) return;
        card = team.squad[static_cast<std::size_t>(index)];
        power = team.GetPlayerPower(index, 2, -1);
        // Bonuses are read for indices 0 to 10: index 10 gets bonus[10], index 11 gets 0.
        bonus = index <= 10 ? team.bonus[index] : 0;
    } else {
        card = m_pListPopup->GetRightPlayerInfo();
        power = card.GetPowerCmp(false);
    }
    const std::string powerText = uikit::Decimal(power);
    if (!view->GetLoader()) {
        const stage::Point at(kFirstPoint[slot].x, kFirstPoint[slot].y - positionY());
        view->MakePlayerCard(this, card.player_position, card.player_card_class, card.player_condition,
                             card.player_potenial, card.Tran_CN, powerText, card.player_re_level, at, card.CardCategory,
                             card.face_image, bonus, 1.0f);
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): the first points at 1.2 are
        // written for that corner, and the build animation's x, which the views follow, starts at their rest x.
        view->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
        // Recorded once, when the view is built. Every later reset, the return before the build
        // and the next fill go back to this place.
        m_ptCardHome[slot] = view->GetMainLayer()->position();
    } else {
        stage::Layer* layer = view->GetMainLayer();
        // The build animation and the result step move, hide and reorder this layer, so a reused
        // view has to get its place, visibility and z back here and below.
        layer->setPosition(m_ptCardHome[slot]);
        layer->setVisible(true);
        view->RefreshCard(card.player_position, card.player_card_class, card.player_condition, card.player_potenial,
                          card.Tran_CN, powerText, card.player_re_level, card.CardCategory, card.face_image, bonus,
                          1.0f);
        reorderChild(layer, kCardZ);
    }
    view->GetMainLayer()->setScale(1.2f);
    // Hidden while the card sits in a slot; the result step shows the shadow again for the new
    // card.
    uikit::SetShown(view->GetLHSprite("Shadow"), false);
}

// Filling the second slot is what arms the start button and sets the cards swaying. Hiding either
// card stops both and sends both home, because the sway makes sense just for a pair.
void CChangeCard::ShowCard(bool show, int slot) {
    SetInfo(slot == 0 ? "LeftInfo" : "RightInfo", show);
    CPlayerCard* view = slot == 0 ? m_pLeftCard : m_pRightCard;
    if (!show) {
        m_bSlotFilled[slot] = false;
        if (view && view->GetLoader()) {
            view->GetMainLayer()->setVisible(false);
            uikit::SetFrameIfValid(m_pStartButton, 0);
            for (int i = 0; i < 2; ++i) {
                CPlayerCard* v = i == 0 ? m_pLeftCard : m_pRightCard;
                if (!v || !v->GetLoader()) continue;
                v->GetMainLayer()->stopAllActions();
                v->GetMainLayer()->setPosition(m_ptCardHome[i]);
            }
        }
        return;
    }
    FillView(slot);
    m_bSlotFilled[slot] = true;
    // The visible glow doubles as the sign that the sway is already running, so filling a slot
    // again does not add a second endless action to the cards.
    if (m_bSlotFilled[0] && m_bSlotFilled[1] && !m_pStartGlow->isVisible()) {
        EnableChangeBtn(true);
        using namespace stage::act;
        for (int i = 0; i < 2; ++i) {
            CPlayerCard* v = i == 0 ? m_pLeftCard : m_pRightCard;
            // The left card goes 50 to the right and the right card 50 to the left, then both
            // return, one second each way. Starting together keeps them mirrored, which
            // StartUpgradeAni relies on.
            stage::FiniteAction* move = easeExponentialIn(moveBy(1.0, stage::Point(i == 0 ? kSway : -kSway, 0)));
            v->GetMainLayer()->runAction(repeatForever(sequence({move, move->reverse()})));
        }
    }
}

// The unused float lets this serve as a scheduled callback as well as a direct call. Following
// stops first, otherwise update would pull the cards away from the home places that ShowCard
// restores.
void CChangeCard::DisableCard(float) {
    m_bFollowBuild = false;
    m_bSlotFilled[0] = false;
    m_bSlotFilled[1] = false;
    ShowCard(false, 0);
    ShowCard(false, 1);
}

void CChangeCard::EnableChangeBtn(bool on) {
    uikit::SetFrameIfValid(m_pStartButton, 0);
    uikit::SetFrameIfValid(m_pLoader->sprite("tr_strengthen_txt_dis"), 0);
    m_pStartButton->setTouchDisabled(!on);
    using namespace stage::act;
    for (stage::LevelSprite* glow : {m_pStartGlow, m_pStartTextGlow}) {
        // Old fades are stopped before a new one starts, so repeated calls do not pile up; one
        // full blink takes two seconds.
        glow->stopAllActions();
        uikit::SetFrameIfValid(glow, 1);
        glow->setVisible(on);
        if (on) glow->runAction(repeatForever(sequence({fadeIn(1.0), fadeOut(1.0)})));
    }
}

void CChangeCard::ShowEffectLine() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite(i == 0 ? "Line1" : "Line2");
        line->stopAllActions();
        // The numbers pair up: 700 - 830 = -130 and -130 + 830 = 700, so each streak starts where
        // the other one ends. Stopping old actions first lets a new choice restart the effect from
        // these points.
        line->setPositionX(i == 0 ? 700 : -130);
        line->setVisible(true);
        line->runAction(sequence({uikit::StreakPass(stage::Point(i == 0 ? -830 : 830, 0)), hide()}));
    }
}

void CChangeCard::StopUpgradeAni() {
    EnableChangeBtn(false);
    SetInfo("LeftInfo", false);
    SetInfo("RightInfo", false);
}

// Returns to two empty slots and a dead start button. The card views are hidden, not destroyed, so
// the next choice refreshes them.
void CChangeCard::ResetCardSlot() {
    DisableCard(0);
    m_pListPopup->ResetIndex(false);
    StopUpgradeAni();
    EnableChangeBtn(false);
}

// Handlers -----------------------------------------------------------------------------------------------------------

void CChangeCard::GoHome(bool sound) {
    CGameData& data = Data();
    // Home is not entered directly: it is stored as the next scene while the current scene is
    // switched to the loading state.
    data.prev_scene = data.next_scene;
    data.next_scene = kSceneHome;
    if (sound) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (JQScene* scene = findParent<JQScene>(parent() ? parent() : this)) scene->SetState(kSceneLoading);
}

void CChangeCard::EventBottomButtonDown(stage::TouchRecord* record) {
    // m_bChanging keeps the player here while a change is under way; both button handlers and
    // backPressed test it.
    if (!record || OverlayShown() || m_bChanging || m_pListPopup->IsShown() || m_pResultPopup->IsVisible()) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
    uikit::SetFrameIfValid(m_pLoader->sprite("BackText"), 1);
}

void CChangeCard::EventBottomButtonUp(stage::TouchRecord* record) {
    if (!record || OverlayShown() || m_bChanging || m_pListPopup->IsShown() || m_pResultPopup->IsVisible()) return;
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    uikit::SetFrameIfValid(m_pLoader->sprite("BackText"), 0);
    // The frames are already back to normal here, so a release outside the button restores its
    // look without leaving.
    if (!InBox(record, false)) return;
    GoHome(true);
}

void CChangeCard::backPressed() {
    JQScene* scene = findParent<JQScene>(parent() ? parent() : this);
    // Key presses are ignored unless this layer's scene is the one the engine is running.
    if (!scene || stage::Engine::shared().runningScene() != scene || OverlayShown() || m_bChanging) return;
    GoHome(false);
}

void CChangeCard::EventSelectCardDown(stage::TouchRecord* record) {
    if (!record || !ScreenFree() || CYvNet::getInstance()->check_flg != 1) return;
    // The notice comes on touch down; the matching up handler returns silently on an empty list,
    // so it appears once per tap.
    if (CYvNet::getInstance()->latent_check_list.empty()) {
        Toast(this, kTextNoCard);
        return;
    }
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CChangeCard::EventSelectCardUp(stage::TouchRecord* record) {
    CYvNet* net = CYvNet::getInstance();
    if (!record || !ScreenFree() || net->check_flg != 1 || net->latent_check_list.empty()) return;
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    if (!InBox(record, false)) return;
    // The slots are emptied before the list opens, so closing it without a choice does not leave
    // the former pair ready to start.
    ResetCardSlot();
    m_pListPopup->SetVisible(true, true);
    Data().touch_lock = 1;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CChangeCard::CloseList() {
    m_pListPopup->SetVisible(false, false);
    Data().touch_lock = 0;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Serves both the grid's cards and the Close button, told apart by sprite name.
void CChangeCard::EventPopupButtonUp(stage::TouchRecord* record) {
    if (!record || !record->sprite || OverlayShown() || !isTouchEnabled() || !m_pListPopup->IsShown()) return;
    const std::string name = record->sprite->name();
    CCardGrid& grid = m_pListPopup->Grid();
    if (name == "CardBody") {
        if (!grid.IsCardTap(record) || grid.PositionOf(record->sprite) < 0) return;
        if (grid.m_nSelectIndex == -1) return;
        // A covered card is refused with a notice and the list stays open for another choice.
        if (grid.IsCovered(grid.m_nSelectIndex)) {
            Toast(this, kTextNotAllowed);
            return;
        }
        // Has to precede ShowCard, because FillView reads the left index and the right card from
        // the popup.
        m_pListPopup->SelectCard();
        ShowCard(true, 0);
        SetInfo("LeftInfo", true);
        // Completes the pair, so this call starts the sway and enables the start button.
        ShowCard(true, 1);
        ShowEffectLine();
        CloseList();
    } else if (name == "Close") {
        uikit::SetFrameIfValid(record->levelSprite(), 0);
        if (!InBox(record, false)) return;
        m_pListPopup->SelectCancel();
        if (m_pListPopup->m_nLeftIndex == -1) {
            ShowCard(false, 0);
            SetInfo("LeftInfo", false);
        }
        CloseList();
    }
}

void CChangeCard::EventInfoButtonDown(stage::TouchRecord* record) {
    if (!record || !ScreenFree()) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CChangeCard::EventInfoButtonUp(stage::TouchRecord* record) {
    if (!record || !ScreenFree()) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    if (!InBox(record, false)) return;
    // Attached to the parent, the popup is not a child of this layer; onExit therefore closes it
    // explicitly.
    stage::Node* host = parent() ? parent() : this;
    if (s && s->uniqueName() == "LeftInfo" && m_pListPopup->m_nLeftIndex >= 0) {
        CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
        popup->InitPopup(host, true, true, 60);
        popup->SetPopupInfo(m_pListPopup->m_nLeftIndex, nullptr);
    } else if (s && s->uniqueName() == "RightInfo" && m_pListPopup->m_nRightIndex != -1) {
        CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
        popup->InitPopup(host, true, true, 60);
        popup->SetPopupInfo(m_pListPopup->GetRightPlayerInfo());
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CChangeCard::EventStartButtonDown(stage::TouchRecord* record) {
    if (!record || !record->touch || !ScreenFree() || record->touch->location().y < kStartMinY) return;
    for (stage::LevelSprite* s :
         {m_pStartButton, m_pLoader->sprite("tr_strengthen_txt_dis"), m_pStartGlow, m_pStartTextGlow})
        uikit::SetFrameIfValid(s, 2);
}

void CChangeCard::EventStartButtonUp(stage::TouchRecord* record) {
    if (!record || !ScreenFree()) return;
    uikit::SetFrameIfValid(m_pStartButton, 1);
    if (!InBox(record, true)) return;
    for (stage::LevelSprite* s :
         {m_pStartButton, m_pLoader->sprite("tr_strengthen_txt_dis"), m_pStartGlow, m_pStartTextGlow})
        uikit::SetFrameIfValid(s, 1);
    // From here until the result step has run, leaving would lose the new card.
    m_bChanging = true;
    // Disables the start button, which prevents a second start. The cards' sway goes on until
    // StartUpgradeAni, which measures how far it has carried them.
    StopUpgradeAni();
    StartUpgradeAni();
    Data().touch_lock = 1;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The change ---------------------------------------------------------------------------------------------------------

void CChangeCard::StartUpgradeAni() {
    using namespace stage::act;
    stage::Layer* left = m_pLeftCard->GetMainLayer();
    stage::Layer* right = m_pRightCard->GetMainLayer();
    left->stopAllActions();
    right->stopAllActions();
    // Return time in seconds at the sway's average speed: 25 away from home gives 25 / 50 = 0.5,
    // the full 50 gives 1. The right card mirrors the left, so one value serves both and they
    // arrive together.
    const double d = std::fabs(left->positionX() - m_ptCardHome[0].x) / kSway;
    // The callback hangs on the left card alone, so the build starts once, half a second after the
    // cards have come to rest.
    left->runAction(
        sequence({easeOut(moveTo(d, m_ptCardHome[0]), 1.0), delay(0.5), callFunc([this] { StartCCBBuild(); })}));
    right->runAction(sequence({easeOut(moveTo(d, m_ptCardHome[1]), 1.0), delay(0.5)}));
}

void CChangeCard::StartCCBBuild() {
    if (!m_build.root) return;
    if (m_build.reader->animationManager()) m_build.reader->animationManager()->run(kDefaultTimeline);
    // The timeline's children tagged 0 and 1 lead the left and the right card; update copies their
    // x.
    m_pBuildFollow[0] = m_build.root->childByTag(0);
    m_pBuildFollow[1] = m_build.root->childByTag(1);
    // From now on the end of a timeline counts as the end of the build and triggers the request.
    m_nBuildPhase = PHASE_BUILD;
    if (!m_build.root->parent()) addChild(m_build.root, kBuildZ);
    m_build.root->setVisible(true);
    // The cards vanish and stop following after 0.8 seconds, while the build animation itself runs
    // on.
    scheduleOnce(&CChangeCard::DisableCard, 0.8);
    m_bFollowBuild = true;
    JqPlaySound(kBuildSound, false, SOUND_TYPE_EFFECT);
}

// Copies x and leaves y alone, so the cards keep their rest height. A missing tagged child leaves
// its card where it is.
void CChangeCard::update(float) {
    if (!m_bFollowBuild) return;
    if (m_pBuildFollow[0] && m_pLeftCard->GetLoader())
        m_pLeftCard->GetMainLayer()->setPositionX(m_pBuildFollow[0]->positionX());
    if (m_pBuildFollow[1] && m_pRightCard->GetLoader())
        m_pRightCard->GetMainLayer()->setPositionX(m_pBuildFollow[1]->positionX());
}

void CChangeCard::sequenceCompleted(const std::string&) {
    // Lets one request through per change: the phase excludes the success timelines, and a stored
    // result or an already scheduled result step means the request has been sent.
    if (m_nBuildPhase != PHASE_BUILD || m_nChangeResult != -1 || isScheduled(&CChangeCard::UpdateUpgradeResultAni))
        return;
    m_nChangeResult = -1;
    schedule(&CChangeCard::UpdateUpgradeResultAni);
    const int left = m_pListPopup->m_nLeftIndex;
    const tagTeamInfo& team = Club().my_team;
    const tagPlayerInfo latent = m_pListPopup->GetRightPlayerInfo();
    if (left >= 0 && static_cast<std::size_t>(left) < team.squad.size())
        m_pResultPopup->m_strOldName = team.squad[static_cast<std::size_t>(left)].Tran_CN;
    m_pResultPopup->m_strNewName = latent.Tran_CN;
    CYvNet* net = CYvNet::getInstance();
    net->SetNaraEventChangePlayer(left, latent.player_cardId);
    net->recv_target = this;
    net->Send(API_JQ_CS_LATENT_CARD_CHANGE, true);
}

// Reached from the change reply, the mission reply or a failed mission request. It marks the
// change as done and asks for the card check again, since the earlier answer predates the swap.
void CChangeCard::ChangeDone() {
    m_nChangeResult = 1;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(API_JQ_CS_LATENT_CARD_CHECK, false);
}

void CChangeCard::OnNetReceive(int replyId) {
    switch (replyId) {
        // A reply carries the id of its request plus one.
        case API_JQ_CS_LATENT_CARD_CHECK + 1:
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            break;
        case API_JQ_CS_LATENT_CARD_CHANGE + 1:
            // With the flag set, the mission list is fetched first and its reply completes the
            // change; without it the change is done at once.
            if (CYvNet::getInstance()->mission_flg)
                CYvNet::getInstance()->Send(API_JQ_CS_INFO_MISSION, false);
            else
                ChangeDone();
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            // Mission replies that arrive outside a change must not produce a result.
            if (m_bChanging) ChangeDone();
            break;
        default:
            break;
    }
}

void CChangeCard::OnNetError(int cmd, int code) {
    // Done for any error, because the result step waits for as long as the overlay is shown.
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // Once a result is stored, a later error no longer alters it: if the check sent by ChangeDone
    // fails, the change still counts as a success.
    if (!m_bChanging || m_nChangeResult != -1) return;
    if (cmd == API_JQ_CS_LATENT_CARD_CHANGE + 1) {
        m_nChangeResult = 0;
        m_nErrorCode = code;
    } else if (cmd == API_JQ_CS_INFO_MISSION + 1) {
        // The change was confirmed before the mission list failed: it goes on as after the list.
        ChangeDone();
    }
}

void CChangeCard::UpdateUpgradeResultAni(float) {
    // Runs on each scheduled tick and does nothing until a result is stored and the overlay is
    // gone; then it acts once and unschedules itself.
    if (m_nChangeResult == -1 || OverlayShown()) return;
    const int left = m_pListPopup->m_nLeftIndex;
    if (m_nChangeResult == 1) {
        // Comes before the squad and the total power are read below, so the card view and the top
        // bar show the data it leaves.
        CYvNet::getInstance()->ChangeNaraEventPlayer();
        m_pResultPopup->SetVisible(true, CPopupBuildResultUI::KIND_CHANGE, left, false);
        if (m_successDown.root) {
            if (m_successDown.reader->animationManager())
                m_successDown.reader->animationManager()->run(kDefaultTimeline);
            if (!m_successDown.root->parent()) addChild(m_successDown.root, kBuildZ);
            m_successDown.root->setVisible(true);
        }
        // Leaving PHASE_BUILD keeps the end of the success timelines from being taken for the end
        // of another build.
        m_nBuildPhase = PHASE_SUCCESS;
        if (m_success.root) {
            if (m_success.reader->animationManager()) m_success.reader->animationManager()->run(kDefaultTimeline);
            if (!m_success.root->parent()) addChild(m_success.root, kSuccessZ);
            m_success.root->setVisible(true);
        }
        // The left card's view, hidden since DisableCard, is reused to present the new card at the
        // result place.
        stage::Layer* layer = m_pLeftCard->GetMainLayer();
        if (layer) {
            layer->stopAllActions();
            layer->setVisible(true);
            layer->setPosition(kResultCardAt.x, kResultCardAt.y - positionY());
            uikit::SetShown(m_pLeftCard->GetLHSprite("Shadow"), true);
            const tagTeamInfo& team = Club().my_team;
            if (left >= 0 && static_cast<std::size_t>(left) < team.squad.size()) {
                const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(left)];
                m_pLeftCard->RefreshCard(card.player_position, card.player_card_class, card.player_condition,
                                         card.player_potenial, card.Tran_CN,
                                         uikit::Decimal(team.GetPlayerPower(left, 2, -1)), card.player_re_level,
                                         card.CardCategory, card.face_image, left <= 10 ? team.bonus[left] : 0, 1.2f);
            }
            layer->setScale(1.2f);
            reorderChild(layer, kNewCardZ);
        }
        if (CTopUI::m_Inst) CTopUI::m_Inst->SetPower999(Club().my_team.GetPower999(), false);
        JqPlaySound(kChangeDoneSound, false, SOUND_TYPE_EFFECT);
    } else {
        m_nBuildPhase = PHASE_IDLE;
        // On failure both slots are emptied, so another attempt starts with a new choice from the
        // list.
        m_pListPopup->ResetIndex(true);
        ResetCardSlot();
        m_pResultPopup->SetVisible(false, 3, 0, false);
        Toast(this, m_nErrorCode == kCodeEventOver ? kTextEventOver : kTextNotAllowed);
        m_nErrorCode = 0;
    }
    // Detached without cleanup; the reference held in m_build keeps the root alive for the next
    // change.
    if (m_build.root) m_build.root->removeFromParent(false);
    Data().touch_lock = 1;
    // Back to undecided, otherwise sequenceCompleted would refuse to send the next request.
    m_nChangeResult = -1;
    m_bChanging = false;
    unschedule(&CChangeCard::UpdateUpgradeResultAni);
}

void CChangeCard::EventResultPopupButtonUp(stage::TouchRecord* record) {
    if (!record || !isTouchEnabled()) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    uikit::SetFrameIfValid(m_pResultPopup->GetLHSprite("OKText"), 0);
    // Letting go outside the button restores its look above but leaves the popup open.
    if (!s || !record->sprite->worldBoundingBox().containsPoint(record->touch->location())) return;
    if (s->uniqueName() == "OKButton") {
        m_pResultPopup->SelectOK();
        if (m_nBuildPhase == PHASE_SUCCESS) {
            // Both success animations are taken off the layer yet stay retained, so a later change
            // can add and run them again.
            if (m_successDown.root) m_successDown.root->removeFromParent(false);
            if (m_success.root) m_success.root->removeFromParent(false);
        }
        m_nBuildPhase = PHASE_IDLE;
    }
    m_pListPopup->ResetIndex(true);
    // Also hides the enlarged new card and sends its view home; the next FillView gives it the
    // normal z again.
    ResetCardSlot();
    m_pResultPopup->SetVisible(false, 3, 0, false);
    Data().touch_lock = 0;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
