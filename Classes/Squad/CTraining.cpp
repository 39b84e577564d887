/*
 * Runs the teamwork training page: a player starts one of three timed trainings, waits, cancels or
 * pays diamonds to end it early, then collects the teamwork gained. A button press sends a request
 * and locks the page behind the loading layer; the reply handler records an action code, and the
 * next draw() turns that code into the display change. m_nTrainingSlot holds the shared state: -1
 * is idle, any other value is the slot that is running or waiting to be collected. A one-second
 * timer counts m_nLeftTime down locally and drives the clock text, the gauge and the price.
 * Entering the page rebuilds the display from the club data, so a training begun earlier is picked
 * up again.
 */
#include "CTraining.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "SquadPageTables.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "findParent.h"
#include "stage/Clock.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Particles.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Text.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/Tintable.h"
#include "stage/Touch.h"

namespace squad {
// Training lengths in seconds. The index is the slot, shared with chTWTime, so both tables must
// keep the same order: slot 1 is 1800 seconds and reads "30min".
const int iTempTime[kTrainingSlots] = {300, 1800, 7200};
const char chTWTime[kTrainingSlots][10] = {"5min", "30min", "2hours"};
}  // namespace squad

namespace {
constexpr const char* kLevelFile = "Levels/TrainingTeamwork.plhs";
constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr float kTimeX0 = 141;
constexpr float kTimeStep = 152;
constexpr float kTimeY = 291;
constexpr float kGainY = 461;
constexpr double kMove = 0.4;
constexpr int kConfirmZ = 200;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < squad::kTrainingSlots;
}

// Centre x of a slot's time label, evenly spaced: slots 0, 1 and 2 give 141, 293 and 445.
float TimeX(int slot) {
    return kTimeX0 + kTimeStep * static_cast<float>(slot);
}

void SetOpacity(stage::Node* node, std::uint8_t opacity) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(opacity);
}

// Takes kMove seconds. CompleteTraining waits the same time before it changes the buttons, so the
// two must stay equal.
stage::FiniteAction* EaseMove(stage::Point to) {
    return stage::act::easeIn(stage::act::moveTo(kMove, to), 0.4);
}

// The slot of a start button ("StartTR<n>"); -1 for no sprite or another one.
int StartSlotOf(const stage::LevelSprite* s) {
    // The number must follow the prefix directly, so "StartTR2" gives 2 while a text sprite such
    // as "StartTRTxt2" fails to parse and gives -1.
    int n = -1;
    if (!s || std::sscanf(s->uniqueName().c_str(), "StartTR%d", &n) != 1 || !ValidSlot(n)) return -1;
    return n;
}

// While a training runs only its slot's start button shows, in its running frame, and takes touches.
void ShowStartButton(stage::LevelSprite* button, stage::LevelSprite* text, bool running) {
    button->setVisible(running);
    text->setVisible(running);
    button->setTouchDisabled(!running);
    if (running) {
        // Frames 2 and 3 are the running look, released and pressed; 0 and 1 are the same pair for
        // the idle look. A hidden button keeps its old frame until ShowCompleteButton or
        // ResetTrainingSlot puts it back to 0.
        button->setFrame(2);
        text->setFrame(2);
    }
}

}  // namespace

CTraining* CTraining::create() {
    auto* layer = new CTraining();
    layer->autorelease();
    return layer;
}

CTraining::CTraining() {
    InitGUI();
}

CTraining::~CTraining() {
    if (m_pLoader) m_pLoader->release();
}

// Diamonds needed to end a training with this many seconds left. The time picks a row of the
// club's price table; a row outside the table, as when the table is empty, costs 0.
int CTraining::FinishPrice(int seconds) {
    const int row = squad::TrainingPriceRow(seconds);
    const std::vector<int>& prices = CClubInfoManager::sharedClubInfoManager()->TRDia;
    if (row < 0 || row >= static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(row)];
}

// Formats as hours, minutes and seconds with two digits each: 7199 becomes "01:59:59". Negative
// times show as zero.
std::string CTraining::TimeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%.2d:%.2d:%.2d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

// Elapsed share of the training in percent, clamped to 0-100 so that a left time longer than the
// slot's length cannot give a negative width. Slot 1 with 450 of 1800 seconds left gives 100 x
// 1350 / 1800 = 75.
float CTraining::GaugeWidth(int slot, int left) {
    if (!ValidSlot(slot)) return 0;
    const int length = squad::iTempTime[slot];
    const float w = 100.0f * static_cast<float>(length - left) / static_cast<float>(length);
    return w > 100 ? 100 : (w < 0 ? 0 : w);
}

// Finds a sprite of the level by name, with the slot number appended unless the slot is negative:
// ("Icon", 2) looks up "Icon2", ("NowButton") looks up the bare name.
stage::LevelSprite* CTraining::S(const char* name, int slot) const {
    if (slot < 0) return m_pLoader->sprite(name);
    char text[32];
    std::snprintf(text, sizeof(text), "%s%d", name, slot);
    return m_pLoader->sprite(text);
}

stage::TextLabel* CTraining::TimeLabel(int slot) const {
    return ValidSlot(slot) ? m_pTimeLabel[slot] : nullptr;
}

bool CTraining::OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// The button handlers ask this first, on press and on release, so a touch that began before the
// loading layer came up has no effect when it ends under it.
bool CTraining::Blocked() const {
    return OverlayShown() || CGameData::sharedGameData()->touch_lock || !m_bTakesTouches;
}

// Building and entry ------------------------------------------------------------------------------------------------

void CTraining::InitGUI() {
    m_pLoader = stage::LevelLoader::createFromCache(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pTeamworkLabel = stage::TextLabel::create("0", kBoldFont, 28);
    m_pTeamworkLabel->setAnchorPoint({0.5f, 0.5f});
    m_pTeamworkLabel->setPosition({365, 523});
    m_pMain->addChild(m_pTeamworkLabel, 5);
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        S("Icon", s);
        S("StartTR", s);
        S("StartTRTxt", s);
        m_pTimeLabel[s] = stage::TextLabel::create(squad::chTWTime[s], kBoldFont, 16);
        m_pTimeLabel[s]->setColor({31, 30, 30});
        m_pTimeLabel[s]->setAnchorPoint({0.5f, 0.5f});
        m_pTimeLabel[s]->setPosition({TimeX(s), kTimeY});
        m_pMain->addChild(m_pTimeLabel[s], 5);
    }
    S("NowButton");
    S("NowButtonText");
    stage::LevelSprite* diamond = S("Diamond");
    m_pPriceLabel = stage::TextLabel::create("0", kBoldFont, 30);
    m_pPriceLabel->setAnchorPoint({1, 0.5f});
    m_pPriceLabel->setPosition({335, diamond->positionY()});
    m_pPriceLabel->setVisible(false);
    m_pMain->addChild(m_pPriceLabel, 5);
    S("GuageBack0");
    // Anchored at its left edge, so scaling in x makes the gauge grow to the right instead of from
    // its middle.
    S("Guage0")->setAnchorPoint({0, 0.5f});
    S("CompleteBtn");
    S("CompleteText");
    S("tr_sub02")->setVisible(true);
    S("ActiveBox");
}

// Puts the page in its start state and takes over the network replies. The display is reset first
// and RefreshTraining comes last, because it builds on the buttons and labels InitReset has
// prepared.
void CTraining::onEnter() {
    stage::Layer::onEnter();
    m_bTakesTouches = true;
    m_nNextNet = -1;
    // The number on the page is kept apart from the club's value, so that it can stay on the old
    // amount until the collect animation raises it.
    m_nShowTeamwork = CClubInfoManager::sharedClubInfoManager()->my_team.team_work;
    InitReset();
    std::srand(static_cast<unsigned>(stage::Clock::nowSeconds()));
    stage::TextureStore::shared().add("extensions/ptc_star.png");
    // The effect nodes are made on the first entry and kept for later ones; without the test each
    // entry would add another set to the main layer.
    if (!m_pParticle) {
        m_pParticle = stage::ParticleSystem::create("extensions/pef_01.plist");
        m_pParticle->setPositionType(stage::ParticlePositionType::Free);
        m_pParticle->setVisible(false);
        m_pMain->addChild(m_pParticle, 11);
        m_pWhite = stage::Sprite::create("extensions/panel_white.png");
        // An empty sprite stands in when the picture cannot be loaded, so CompleteTraing can use
        // the pointer without a test.
        if (!m_pWhite) m_pWhite = stage::Sprite::create();
        m_pWhite->setVisible(false);
        m_pMain->addChild(m_pWhite, 10);
        m_pGain = stage::Sprite::create("extensions/tw0.png");
        if (!m_pGain) m_pGain = stage::Sprite::create();
        m_pGain->setVisible(false);
        m_pMain->addChild(m_pGain, 12);
    }
    CYvNet::getInstance()->recv_target = this;
    RefreshTraining();
}

void CTraining::onExit() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    // The page can be left before TeamworkUpAni has run, so the top bar gets the club's current
    // values here, without the animation.
    if (CTopUI::m_Inst) {
        const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
        CTopUI::m_Inst->SetTeamwork(team.team_work, false);
        CTopUI::m_Inst->SetPower999(team.GetPower999(), false);
    }
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

void CTraining::InitReset() {
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        stage::LevelSprite* button = S("StartTR", s);
        // Old observers go first; otherwise a second entry would register the handlers again and
        // one tap would send two requests.
        button->stopTouchObservers();
        button->onTouchBegan(this, &CTraining::EventTrainingDown);
        button->onTouchEnded(this, &CTraining::EventTrainingUp);
    }
    stage::LevelSprite* now = S("NowButton");
    now->stopTouchObservers();
    now->onTouchBegan(this, &CTraining::EventNowCompleteDown);
    now->onTouchEnded(this, &CTraining::EventNowCompleteUp);
    stage::LevelSprite* complete = S("CompleteBtn");
    complete->stopTouchObservers();
    complete->onTouchBegan(this, &CTraining::EventCompleteDown);
    complete->onTouchEnded(this, &CTraining::EventCompleteUp);
    // Stays untouchable until ShowCompleteButton offers a finished training for collection.
    complete->setTouchDisabled(true);
    m_pTeamworkLabel->setString(uikit::Decimal(m_nShowTeamwork));
}

// Besides hiding the page, this moves it 2000 units aside, and showing it brings it back to x 0.
void CTraining::SetShowLayer(bool show) {
    setVisible(show);
    setPositionX(show ? 0 : 2000);
}

// Changes touch only, not visibility or frames. The handlers switch the buttons off before
// sending, and the display states switch them on again.
void CTraining::SetSlotButtons(bool touch) {
    for (int s = 0; s < squad::kTrainingSlots; ++s) S("StartTR", s)->setTouchDisabled(!touch);
}

// Brings the page in line with the club data. From idle it goes through UpdateTraningBtn, which
// slides the icon up and starts the countdown; with a slot already on display it corrects the time
// and the buttons without replaying that entry.
void CTraining::RefreshTraining() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const int kind = club->training_kind;
    if (!club->training_active || !ValidSlot(kind)) {
        // No training, or a kind the page does not know: the idle display.
        if (m_nTrainingSlot != -1) ResetTrainingSlot();
        SetSlotButtons(true);
        return;
    }
    const int left = club->GetTeamworkLeftTime();
    if (m_nTrainingSlot == -1)
        UpdateTraningBtn(kind, left);
    else
        RefreshTraningBtn(kind, left);
}

// Display states ----------------------------------------------------------------------------------------------------

void CTraining::UpdateTraningBtn(int k, int t) {
    // Three cases share this method. k = -1 is a training just started: the slot comes from
    // m_nSelectSlot and the time is the slot's full length. k with t > 0 resumes a running one
    // with t seconds left. k with t <= 0 has already ended and goes straight to the complete
    // button.
    if (k == -1 || t > 0) {
        const int s = k == -1 ? m_nSelectSlot : k;
        if (!ValidSlot(s)) return;
        stage::LevelSprite* icon = S("Icon", s);
        // The icon's parent moves, not the icon, so the icon's own x stays valid for placing the
        // gauge, the box and the complete button. The time label hangs on the main layer and needs
        // its own move by the same 10 units.
        stage::Node* holder = icon->parent();
        holder->runAction(
            stage::act::sequence({EaseMove({0, 10}), stage::act::callFunc([this] { ShowNowCompleteBtn(); })}));
        m_pTimeLabel[s]->runAction(EaseMove({TimeX(s), kTimeY + 10}));
        // Set before the slide ends, because ShowNowCompleteBtn runs from the callback 0.4 seconds
        // later and reads both the slot and the left time.
        m_nTrainingSlot = s;
        m_nLeftTime = k == -1 ? squad::iTempTime[s] : t;
        m_pTimeLabel[s]->setString(TimeText(m_nLeftTime));
        S("tr_sub02")->setVisible(false);
        return;
    }
    if (!ValidSlot(k)) return;
    m_nTrainingSlot = k;
    stage::LevelSprite* now = S("NowButton");
    now->setVisible(false);
    now->setTouchDisabled(true);
    for (stage::Node* n : {static_cast<stage::Node*>(S("NowButtonText")), static_cast<stage::Node*>(S("Diamond")),
                           static_cast<stage::Node*>(m_pPriceLabel), static_cast<stage::Node*>(S("GuageBack0"))})
        n->setVisible(false);
    S("Guage0")->setVisible(false);
    S("Guage0")->stopAllActions();
    unschedule(&CTraining::TrainingUpdate);
    ShowCompleteButton();
    // Must follow ShowCompleteButton, which makes this sprite visible.
    S("tr_sub02")->setVisible(false);
    for (int s = 0; s < squad::kTrainingSlots; ++s) S("Icon", s)->setFrame(s == k ? 0 : 1);
}

// Second half of starting or resuming, run once the icon has slid up: shows the cancel, finish-now
// and gauge parts at the slot's x and starts the timer, so the local countdown begins after the
// slide.
void CTraining::ShowNowCompleteBtn() {
    const int k = m_nTrainingSlot;
    if (!ValidSlot(k)) return;
    stage::LevelSprite* icon = S("Icon", k);
    const float x = icon->positionX();
    S("ActiveBox")->setVisible(true);
    S("ActiveBox")->setPositionX(x);
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        ShowStartButton(S("StartTR", s), S("StartTRTxt", s), s == k);
        S("Icon", s)->setFrame(s == k ? 0 : 1);
    }
    stage::LevelSprite* now = S("NowButton");
    now->setVisible(true);
    now->setTouchDisabled(false);
    S("NowButtonText")->setVisible(true);
    S("Diamond")->setVisible(true);
    m_pPriceLabel->setVisible(true);
    m_pPriceLabel->setString(uikit::Decimal(FinishPrice(m_nLeftTime)));
    S("GuageBack0")->setVisible(true);
    S("GuageBack0")->setPositionX(x);
    stage::LevelSprite* gauge = S("Guage0");
    gauge->setVisible(true);
    // The left-anchored gauge starts 50 units left of the icon's x. With 75 of slot 0's 300
    // seconds left its scale is 0.75.
    gauge->setPositionX(x - 50);
    gauge->setScaleX(GaugeWidth(k, m_nLeftTime) / 100.0f);
    schedule(&CTraining::TrainingUpdate, 1.0);
}

// Corrects a display that is already up. The timer is not touched: if it is running, it carries on
// from the new left time at its next tick.
void CTraining::RefreshTraningBtn(int k, int t) {
    m_nTrainingSlot = k;
    m_nLeftTime = t;
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        ShowStartButton(S("StartTR", s), S("StartTRTxt", s), t > 0 && s == k);
        S("Icon", s)->setFrame(s == k ? 0 : 1);
    }
    S("tr_sub02")->setVisible(false);
    S("CompleteBtn")->setTouchDisabled(t != 0);
}

// One tick per second. The count is local and no request is sent, not even at zero; the gain has
// to be collected through the complete button.
void CTraining::TrainingUpdate(float) {
    --m_nLeftTime;
    if (m_nLeftTime <= 0) {
        m_nLeftTime = 0;
        PlatformBridge::sendEventFlurry("event_training_complete_time", false);
        CompleteTraining(TRAINING_FINISHED);
        return;
    }
    if (!ValidSlot(m_nTrainingSlot)) return;
    m_pTimeLabel[m_nTrainingSlot]->setString(TimeText(m_nLeftTime));
    m_pPriceLabel->setString(uikit::Decimal(FinishPrice(m_nLeftTime)));
    S("Guage0")->setScaleX(GaugeWidth(m_nTrainingSlot, m_nLeftTime) / 100.0f);
}

void CTraining::ResetTimeLabel(int s) {
    m_pTimeLabel[s]->runAction(EaseMove({TimeX(s), kTimeY}));
    m_pTimeLabel[s]->setString(squad::chTWTime[s]);
}

// Common end of the timer, the paid finish and the cancel: slides the icon and label back and
// clears the running display. A finished training then offers the complete button, while any other
// way returns to idle.
void CTraining::CompleteTraining(eTraining how) {
    const int k = m_nTrainingSlot;
    // Stopped first, so no further tick can end the same training twice while the icon slides
    // back.
    unschedule(&CTraining::TrainingUpdate);
    if (!ValidSlot(k)) {
        ResetTrainingSlot();
        return;
    }
    stage::LevelSprite* icon = S("Icon", k);
    icon->parent()->runAction(EaseMove({0, 0}));
    icon->setFrame(0);
    ResetTimeLabel(k);
    stage::LevelSprite* now = S("NowButton");
    now->setVisible(false);
    now->setTouchDisabled(true);
    for (const char* name : {"NowButtonText", "Diamond", "GuageBack0", "Guage0", "ActiveBox"})
        S(name)->setVisible(false);
    m_pPriceLabel->setVisible(false);
    S("Guage0")->stopAllActions();
    // Waits for the slide to end. m_nTrainingSlot keeps its value until then, since
    // ShowCompleteButton needs it to place the button.
    uikit::RunAfter(this, kMove, [this, how] {
        if (how == TRAINING_FINISHED)
            ShowCompleteButton();
        else
            ResetTrainingSlot();
    });
}

// Leaves m_nTrainingSlot set: the training is over but not collected, and CompleteTraing still
// needs the slot for the gain and its picture.
void CTraining::ShowCompleteButton() {
    const int k = m_nTrainingSlot;
    const float x = ValidSlot(k) ? S("Icon", k)->positionX() : S("CompleteBtn")->positionX();
    stage::LevelSprite* complete = S("CompleteBtn");
    complete->setVisible(true);
    complete->setTouchDisabled(false);
    complete->setPositionX(x);
    S("CompleteText")->setVisible(true);
    S("CompleteText")->setPositionX(x);
    S("tr_sub02")->setVisible(true);
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        for (stage::LevelSprite* n : {S("StartTR", s), S("StartTRTxt", s)}) {
            n->setVisible(false);
            n->setFrame(0);
        }
        S("StartTR", s)->setTouchDisabled(true);
    }
}

// Back to idle, with the three start buttons shown and touchable. Code that still needs the slot
// must read it before this call, which sets it to -1.
void CTraining::ResetTrainingSlot() {
    for (int s = 0; s < squad::kTrainingSlots; ++s) {
        for (stage::LevelSprite* n : {S("StartTR", s), S("StartTRTxt", s)}) {
            n->setVisible(true);
            n->setFrame(0);
        }
        S("StartTR", s)->setTouchDisabled(false);
        S("Icon", s)->setFrame(0);
    }
    S("tr_sub02")->setVisible(true);
    m_nTrainingSlot = -1;
}

// Buttons ----------------------------------------------------------------------------------------------------------

void CTraining::SendRequest(int request) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(parent() ? parent() : this, false, UI_Z_OVERLAY);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(static_cast<uint16_t>(request), true);
}

void CTraining::EventTrainingDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    const int n = StartSlotOf(s);
    if (n < 0) return;
    const bool running = m_nTrainingSlot != -1;
    // A running training's start button works as its cancel button, so its pressed frame is 3
    // instead of 1.
    s->setFrame(running ? 3 : 1);
    S("StartTRTxt", running && ValidSlot(m_nTrainingSlot) ? m_nTrainingSlot : n)->setFrame(running ? 3 : 1);
}

void CTraining::EventTrainingUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    const int n = StartSlotOf(s);
    if (n < 0) return;
    const bool running = m_nTrainingSlot != -1;
    // The released frame comes back before the inside test, so a finger dragged off the button
    // does not leave it looking pressed.
    s->setFrame(running ? 2 : 0);
    S("StartTRTxt", running && ValidSlot(m_nTrainingSlot) ? m_nTrainingSlot : n)->setFrame(running ? 2 : 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    SetSlotButtons(false);
    if (!running) {
        // Kept for the reply: startTraing names no slot and relies on this one.
        m_nSelectSlot = n;
        CYvNet::getInstance()->team_work_slot = static_cast<uint8_t>(n);
        SendRequest(API_JQ_CS_TEAM_WORK_TRAINING_START);
    } else {
        SendRequest(API_JQ_CS_TEAM_WORK_CANCLE);
    }
}

void CTraining::EventNowCompleteDown(stage::TouchRecord*) {
    if (Blocked()) return;
    S("NowButton")->setFrame(1);
    S("NowButtonText")->setFrame(1);
}

void CTraining::EventNowCompleteUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    S("NowButton")->setFrame(0);
    S("NowButtonText")->setFrame(0);
    if (!IsTouchInside(record)) return;
    const int t = m_nLeftTime;
    const int p = FinishPrice(t);
    stage::Node* host = parent() ? parent() : this;
    // Having exactly the price is enough: with a price of 5, 5 diamonds lead to the confirmation
    // and 4 to the shop offer.
    if (t > 0 && CClubInfoManager::sharedClubInfoManager()->Dia < p) {
        CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(host, kShortOfDiamondsText, this,
                                                         &CTraining::EventNoticeCloseUp, true, UI_Z_OVERLAY);
    } else {
        const std::string price = uikit::Decimal(p);
        const std::string text = ZKSQLiteHelper::GetStringData(kFinishNowText, stage::Text::create(price));
        CPopupNoticeUI::GetInstance()->ShowOKPopup(host, text, this, &CTraining::EventNoticeDiaUseUp, true, kConfirmZ,
                                                   true);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTraining::EventCompleteDown(stage::TouchRecord*) {
    if (Blocked()) return;
    S("CompleteBtn")->setScale(1.05f);
}

void CTraining::EventCompleteUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    S("CompleteBtn")->setScale(1.0f);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    SendRequest(API_JQ_CS_TEAM_WORK_TRAINING_END);
}

// Serves the buttons of the confirmation popup. Any release inside a button closes the popup, but
// only "OK" locks the start buttons and sends the paid finish.
void CTraining::EventNoticeDiaUseUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    s->setFrame(0);
    const bool ok = s->uniqueName() == "OK";
    if (ok && CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->GetLoader())
        if (stage::LevelSprite* text = CPopupNoticeUI::m_Inst->GetLoader()->findSprite("OKText")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::m_Inst->DisablePopUp(false);
    if (ok) {
        SetSlotButtons(false);
        SendRequest(API_JQ_CS_TEAM_WORK_NOW_END);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Serves the popup shown when diamonds are short. Closing it makes the page touchable again; the
// sprite named "Button" also leads on to the shop.
void CTraining::EventNoticeCloseUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    s->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::m_Inst->DisablePopUp(false);
    m_bTakesTouches = true;
    SetSlotButtons(true);
    if (s->uniqueName() == "Button") OpenShop();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTraining::OpenShop() {
    // Set before the scene change, so the tab choice is in place when the shop is entered.
    CGameData::sharedGameData()->scene_arg = CPurchaseArrivedNotice::kShopItemTab;
    JQScene::GoThroughLoading(parent() ? parent() : this, JQSCENE_SHOP);
}

void CTraining::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CTraining::EventExistPuchaseNoticePopup);
}

void CTraining::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record, CPurchaseArrivedNotice::Sound::None);
}

// Replies and the recorded actions ---------------------------------------------------------------------------------

void CTraining::OnNetReceive(int replyId) {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_SC_TEAM_WORK_TRAINING_START:
            m_nAction = ACTION_STARTED;
            break;
        case API_JQ_SC_TEAM_WORK_NOW_END:
            m_nAction = ACTION_FINISHED_NOW;
            if (net->daily_mission_flg) m_nNextNet = API_JQ_SC_TEAM_WORK_NOW_END;
            break;
        case API_JQ_SC_TEAM_WORK_TRAINING_END:
            m_nAction = ACTION_COLLECTED;
            // Mission data is fetched first, daily missions after it. With both flags set, this
            // reply leads to the mission request, and the reply to that one leads to the daily
            // request. With only the daily flag, the code of the paid finish is stored because
            // draw() maps it to the daily request.
            if (net->mission_flg)
                m_nNextNet = API_JQ_SC_TEAM_WORK_TRAINING_END;
            else if (net->daily_mission_flg)
                m_nNextNet = API_JQ_SC_TEAM_WORK_NOW_END;
            break;
        case API_JQ_SC_TEAM_WORK_CANCLE:
            m_nAction = ACTION_CANCELLED;
            break;
        case API_JQ_SC_INFO_MISSION:
            if (net->daily_mission_flg) m_nNextNet = API_JQ_SC_INFO_MISSION;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            if (!net->pay_info_list.empty()) EventOpenOKPopup(0);
            break;
        default:
            break;
    }
}

void CTraining::OnNetError(int, int) {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

void CTraining::draw() {
    stage::Layer::draw();
    if (m_nNextNet != -1) {
        const int after = m_nNextNet;
        // Cleared before sending, so one reply causes one request and not one per frame.
        m_nNextNet = -1;
        const int request =
            after == API_JQ_SC_TEAM_WORK_TRAINING_END ? API_JQ_CS_INFO_MISSION : API_JQ_CS_INFO_DAILY_MISSION;
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(parent() ? parent() : this, false, UI_Z_OVERLAY);
        CYvNet* net = CYvNet::getInstance();
        net->recv_target = this;
        net->Send(static_cast<uint16_t>(request), false);
    }
    const int action = m_nAction;
    // Taken and cleared in one go, so an animation starts once even though draw() runs every
    // frame.
    m_nAction = ACTION_NONE;
    switch (action) {
        case ACTION_STARTED:
            startTraing();
            break;
        case ACTION_COLLECTED:
            CompleteTraing();
            break;
        case ACTION_FINISHED_NOW:
            DirectCompleteTraing();
            break;
        case ACTION_CANCELLED:
            CancelTraing();
            break;
        default:
            break;
    }
}

// The -1 selects the just-started case, which ignores the time passed and uses the full length of
// m_nSelectSlot.
void CTraining::startTraing() {
    UpdateTraningBtn(-1, 0);
}

// Plays the collect effect after the server's reply and returns the page to idle. The slot is
// copied at the top because ResetTrainingSlot clears it; without a valid slot the effect is
// skipped but the reset still happens.
void CTraining::CompleteTraing() {
    const int k = m_nTrainingSlot;
    stage::LevelSprite* complete = S("CompleteBtn");
    complete->setVisible(false);
    complete->setTouchDisabled(true);
    S("CompleteText")->setVisible(false);
    if (ValidSlot(k)) {
        const stage::Point icon = S("Icon", k)->position();
        m_pParticle->restart();
        m_pParticle->setVisible(true);
        m_pParticle->setPosition({complete->positionX(), kGainY});
        m_pWhite->stopAllActions();
        // The last fade left the sprite transparent, so full opacity is restored after stopping
        // any fade still running.
        SetOpacity(m_pWhite, 255);
        m_pWhite->setVisible(true);
        m_pWhite->setPosition(icon);
        m_pWhite->runAction(stage::act::fadeOut(1.5));
        char picture[40];
        std::snprintf(picture, sizeof(picture), "extensions/tw%d.png", k);
        // The picture follows the slot, so slot 2 uses "extensions/tw2.png". If it cannot be
        // loaded, the sprite keeps the texture it had.
        if (stage::Texture* texture = stage::TextureStore::shared().add(picture)) m_pGain->setTexture(texture);
        m_pGain->stopAllActions();
        SetOpacity(m_pGain, 255);
        m_pGain->setVisible(true);
        m_pGain->setPosition({icon.x, kGainY});
        m_pGain->runAction(stage::act::spawn({stage::act::fadeOut(2.0), stage::act::moveBy(2.0, {0, 30})}));
        // Counts up from the number on the page, not from the club's value, and stops at
        // kMaxTeamwork. The label changes one second later, while the gain picture is still
        // rising.
        m_nGoalTeamwork = m_nShowTeamwork + m_nTeamworkAdd[k];
        if (m_nGoalTeamwork > kMaxTeamwork) m_nGoalTeamwork = kMaxTeamwork;
        scheduleOnce(&CTraining::TeamworkUpAni, 1.0);
        scheduleOnce(&CTraining::TeamworkUpAni2, 2.0);
    }
    ResetTrainingSlot();
    JqPlaySound(kCollectSound, false, SOUND_TYPE_EFFECT);
}

void CTraining::TeamworkUpAni(float) {
    m_pTeamworkLabel->runAction(
        stage::act::sequence({stage::act::scaleTo(0.1, 1.2f, 1.1f), stage::act::scaleTo(0.1, 0.9f, 0.9f),
                              stage::act::scaleTo(0.1, 1.1f, 1.1f), stage::act::scaleTo(0.1, 1.0f, 1.0f)}));
    // The label takes the goal worked out at collection, while the top bar reads teamwork and
    // power from the club data.
    m_nShowTeamwork = m_nGoalTeamwork;
    m_pTeamworkLabel->setString(uikit::Decimal(m_nShowTeamwork));
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    CTopUI* top = CTopUI::GetInstance();
    top->SetTeamwork(team.team_work, true);
    top->SetPower999(team.GetPower999(), true);
}

// Runs when the two-second fade of the gain picture is due to end. Both sprites stay visible but
// transparent until the next collection.
void CTraining::TeamworkUpAni2(float) {
    SetOpacity(m_pWhite, 0);
    SetOpacity(m_pGain, 0);
}

// A paid finish ends like a timer that ran out: the gain must still be collected with the complete
// button. The top bar's diamonds are updated here because the payment changed them.
void CTraining::DirectCompleteTraing() {
    PlatformBridge::sendEventFlurry("event_training_complete_cash", false);
    CompleteTraining(TRAINING_FINISHED);
    CTopUI::GetInstance()->SetDiamond(CClubInfoManager::sharedClubInfoManager()->Dia, false);
}

void CTraining::CancelTraing() {
    S("ActiveBox")->setVisible(false);
    PlatformBridge::sendEventFlurry("event_training_cancel", false);
    CompleteTraining(TRAINING_CANCELLED);
}
