/*
 * Runs one match's bet from typed amount to server answer. EnablePopup builds the scene on first
 * use, then refills it on each show from the entry that m_nMatch selects in the network object's
 * match list. Detaching a field commits its text to m_nAmount; a tap on an outcome reads that
 * amount and opens the notice, whose "OK" sends the request. The network callbacks only record the
 * answer in m_nState, and CheckState polls it, updates the match entry and redraws. m_bBusy holds
 * back the popup's own controls from the opening of the notice until it closes.
 */
#include "CPopupTOTOBatting.h"

#include <cstdio>
#include <cstring>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTOTONotice.h"
#include "CTOTO.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "TotoRules.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// The screens' own touch priority: the bet notice, the message boxes and the overlays that open over the popup
// register later at it or stand at a lower number, so they stay in front of the popup's swallow.
constexpr int kSwallowPriority = 0;
constexpr int kKeyboardKind = 2;
constexpr int kNoAmount = 2090002;
constexpr int kDrawName = 2090005;
constexpr int kClosed = 2090006;
constexpr int kErrorText = 4050006;
constexpr int kClosedResult = -72;
// One unit right of each field's right edge: the fields are right-anchored at 180 + 150 * i, so
// 180, 330 and 480 give 181, 331 and 481. Move both together.
constexpr float kCursorX[3] = {181, 331, 481};
const char* const kEmblemPath = "Images/TOTO/Emblem";

// The result is cut at 31 characters plus the terminator, which is ample for the short sprite and
// file names built here.
std::string Format(const char* pattern, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, i);
    return buf;
}

// Emblem 12 gives "totoflag012.png". The emblem folder is on the search path only during the load,
// so other lookups by bare file name are not affected. The result can be null, and callers check
// for it.
stage::Sprite* LoadFlag(int32_t emblem) {
    stage::FileUtils::shared().addSearchPath(kEmblemPath);
    stage::Sprite* flag = stage::Sprite::create(Format("totoflag%.3d.png", emblem));
    stage::FileUtils::shared().removeSearchPath(kEmblemPath);
    return flag;
}

// Copies texture and rectangle from a temporary sprite into the existing one, so the flag keeps
// its position, scale and place in the layer. If the emblem has no image, the flag goes blank
// instead of showing the previous match's club.
void SetFlag(stage::Sprite* flag, int32_t emblem) {
    if (stage::Sprite* probe = LoadFlag(emblem)) {
        flag->setTexture(probe->texture());
        flag->setTextureRect(probe->textureRect());
    } else {
        flag->setTexture(nullptr);
        flag->setTextureRect(stage::Rect(0, 0, 0, 0));
    }
}

int32_t Balance() {
    return CClubInfoManager::sharedClubInfoManager()->ticket;
}

}  // namespace

CPopupTOTOBatting* CPopupTOTOBatting::create() {
    auto* popup = new CPopupTOTOBatting();
    popup->autorelease();
    return popup;
}

// CYvNet may still hold this object as its recv_target from a sent bet, so it must forget the
// pointer before the memory goes. The two releases match the references held on the notice and the
// loader.
CPopupTOTOBatting::~CPopupTOTOBatting() {
    CYvNet::ForgetRecvTarget(this);
    if (m_pNotice) m_pNotice->release();
    if (m_pLoader) m_pLoader->release();
}

// InitPopUp attaches the popup before it creates the swallow layer, so m_pSwallow can still be
// null here on the first show.
void CPopupTOTOBatting::onEnter() {
    stage::Layer::onEnter();
    m_bBusy = false;
    // Leaving the stage forgot the buttons' observers; until a show registers them again the popup must not
    // swallow, or it would hold every touch with no live button.
    if (m_pSwallow) m_pSwallow->setTouchEnabled(false);
}

void CPopupTOTOBatting::onExit() {
    // Detaching commits the typed text and hides the cursor through onTextInputDetach, so the
    // keyboard does not outlive the popup on the stage.
    if (m_nActive >= 0 && m_pField[m_nActive]) m_pField[m_nActive]->detach();
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    unschedule(&CPopupTOTOBatting::CheckState);
    stage::Layer::onExit();
}

// The pointer leads into the vector itself, so it is good only until the list changes. Methods
// fetch it anew on each call and must handle null, which stands for no list or an index outside
// it.
tagTOTOInfo* CPopupTOTOBatting::Match() const {
    if (!m_pList || m_nMatch < 0 || m_nMatch >= static_cast<int>(m_pList->size())) return nullptr;
    return &(*m_pList)[static_cast<std::size_t>(m_nMatch)];
}

// ---- opening and closing ---------------------------------------------------------------------------------------

void CPopupTOTOBatting::EnablePopup(CTOTO* parent, int matchIndex, Handler handler, bool touchLock, int z) {
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
    m_nMatch = matchIndex;
    if (!m_pLoader) {
        InitPopUp(parent, z);
    } else {
        DisablePopUp(false);
        // DisablePopUp(false) has just cleared the lock if the popup was still attached, so the
        // requested value is written again.
        CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
        parent->addChild(this, z);
    }
    ResetPopup(parent, handler);
}

// Without a parent this does nothing at all, and the touch lock keeps its value too.
void CPopupTOTOBatting::DisablePopUp(bool touchLock) {
    if (!parent()) return;
    // Removal gives up the parent's reference, which may be the last one; this one keeps the
    // object alive until the method ends.
    stage::Ref<stage::Node> keep(this);
    removeFromParent();
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
}

// Runs once per object, since m_pLoader is set from then on. Text and images given here are only
// starting values; ResetPopup puts in those of the match.
void CPopupTOTOBatting::InitPopUp(stage::Node* parent, int z) {
    m_pList = &CYvNet::getInstance()->toto_list;
    parent->addChild(this, z);
    // The popup is modal: the match list under it neither scrolls nor takes a tap, not even where its panels
    // show beside the window (the touch lock alone stops the panels' buttons, not the list).
    m_pSwallow = CTouchSwallowLayer::create(kSwallowPriority);
    addChild(m_pSwallow);
    m_pContainer = stage::Layer::create();
    addChild(m_pContainer);
    m_pLoader = stage::LevelLoader::create("Levels/Popup_TOTO_Batting.plhs");
    m_pLoader->addObjects(m_pContainer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pOK = m_pLoader->sprite("OK");
    m_pOKTxt = m_pLoader->sprite("OKTxt");
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
    for (int i = 0; i < kChoices; ++i) {
        m_pButton[i] = m_pLoader->sprite(Format("Batting%d", i));
        m_pCaption[i] = m_pLoader->sprite(Format("Batting%dTxt", i));
        m_pInput[i] = m_pLoader->sprite(Format("Input%d", i));
    }

    m_pDrawCaption = stage::TextLabel::create(GetStringData(kDrawName), "fonts/DFYuanW7-GBK.ttf", 14);
    m_pDrawCaption->setPosition({285, 575});
    m_pMainLayer->addChild(m_pDrawCaption, 11);
    m_pBalance = stage::TextLabel::create(toto::Comma(Balance()), "fonts/arialbd.ttf", 26);
    m_pBalance->setPosition({383, 193});
    m_pMainLayer->addChild(m_pBalance, 11);
    // The flags share their x with the outer outcome columns, 135 and 435, and the draw caption at
    // 285 stands over the middle one.
    const float flagX[2] = {135, 435};
    const int32_t firstFlags[2] = {12, 36};
    for (int k = 0; k < 2; ++k) {
        m_pFlag[k] = LoadFlag(firstFlags[k]);
        // An empty sprite stands in when the image fails to load, so SetFlag has an object to fill
        // later.
        if (!m_pFlag[k]) m_pFlag[k] = stage::Sprite::create();
        m_pFlag[k]->setScale(0.5f);
        m_pFlag[k]->setPosition({flagX[k], 613});
        m_pMainLayer->addChild(m_pFlag[k], 11);
        m_pName[k] = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 14, {120, 16}, stage::HAlign::Center);
        m_pName[k]->setPosition({flagX[k], 575});
        m_pMainLayer->addChild(m_pName[k], 11);
    }
    for (int i = 0; i < kChoices; ++i) {
        const float x = static_cast<float>(150 * i);
        m_pOdds[i] = stage::TextLabel::create("0", "fonts/arialbd.ttf", 16);
        m_pOdds[i]->setColor({255, 162, 0});
        m_pOdds[i]->setPosition({135 + x, 493});
        m_pMainLayer->addChild(m_pOdds[i], 11);
        m_pField[i] = stage::TextInput::create("", {75, 26}, stage::HAlign::Right, "fonts/arialbd.ttf", 16);
        // Anchored at the right edge, so the number grows to the left and the cursor can stay at a
        // fixed x.
        m_pField[i]->setAnchorPoint({1, 0.5f});
        m_pField[i]->setPosition({180 + x, 411});
        m_pField[i]->setDelegate(this);
        m_pField[i]->setColor({0, 0, 0});
        m_pField[i]->setKeyboardKind(kKeyboardKind);
        m_pMainLayer->addChild(m_pField[i], 11);
        m_pPayout[i] = stage::TextLabel::create("0", "fonts/arialbd.ttf", 16);
        m_pPayout[i]->setAnchorPoint({1, 0.5f});
        m_pPayout[i]->setPosition({180 + x, 332});
        m_pMainLayer->addChild(m_pPayout[i], 11);
    }
    m_pCursor = stage::TextLabel::create("|", "fonts/arialbd.ttf", 16);
    m_pCursor->setColor({34, 199, 252});
    m_pCursor->setPosition({290, m_pField[0]->positionY() + 5});
    m_pCursor->setVisible(false);
    m_pMainLayer->addChild(m_pCursor, 11);
    m_pBalloonLabel = stage::TextLabel::create("0", "fonts/arialbd.ttf", 16);
    m_pBalloonLabel->setPosition({285, 668});
    m_pMainLayer->addChild(m_pBalloonLabel, 51);

    m_pNotice = CPopupTOTONotice::create();
    // The notice is taken off its parent between uses, and this reference keeps it alive
    // meanwhile. The destructor gives it back.
    m_pNotice->retain();
    // Shown and removed at once so that its scene is loaded before the first tap on an outcome.
    // The values passed here are overwritten on the next EnablePopup.
    m_pNotice->EnablePopup(this, 0, 12, "", 0, 0, &CPopupTOTOBatting::EventPopupTOTONoticeButtonUp, true, 100);
    m_pNotice->DisablePopUp(true);
}

void CPopupTOTOBatting::RunEffectLines() {
    const stage::Point from[2] = {{700, 774}, {-150, 74}};
    const stage::Point by[2] = {{-850, 0}, {850, 0}};
    for (int k = 0; k < 2; ++k) uikit::RunStreak(m_pELine[k], from[k], by[k]);
}

// Runs on every show and must undo whatever MarkChoice and CloseChoice did for the previous match
// before it applies the state of this one.
void CPopupTOTOBatting::ResetPopup(CTOTO* parent, Handler handler) {
    // At equal priority the later registration takes a touch first: the swallow registers anew on every show,
    // before the buttons and fields below, so they stay in front of it however often the popup was put back.
    m_pSwallow->setTouchEnabled(false);
    m_pSwallow->setTouchEnabled(true);
    for (stage::LevelSprite* sprite : {m_pClose, m_pOK}) {
        // Old observers go first, so that a reused popup does not keep the handler of an earlier
        // show beside the new one.
        sprite->stopTouchObservers();
        sprite->onTouchBegan(this, &CPopupTOTOBatting::EventButtonDown);
        sprite->onTouchEnded(parent, handler);
    }
    for (int i = 0; i < kChoices; ++i) {
        m_pButton[i]->stopTouchObservers();
        m_pButton[i]->onTouchBegan(this, &CPopupTOTOBatting::EventBattingButtonDown);
        m_pButton[i]->onTouchEnded(this, &CPopupTOTOBatting::EventBattingButtonUp);
        m_pButton[i]->setTouchDisabled(false);
        m_pInput[i]->stopTouchObservers();
        m_pInput[i]->onTouchBegan(this, &CPopupTOTOBatting::EventInputDown);
        m_pInput[i]->onTouchEnded(this, &CPopupTOTOBatting::EventInputUp);
        m_pInput[i]->setTouchDisabled(false);
    }
    // An unfinished opening animation is stopped first, or two would change the scale together.
    // The window then grows from 0.5 to 1.1 and settles at 1.0.
    m_pContainer->stopAllActions();
    m_pContainer->setScale(0.5f);
    m_pContainer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
    RunEffectLines();

    tagTOTOInfo* m = Match();
    // With no valid match the popup still opens, but labels and slots keep what they showed
    // before.
    if (!m) return;
    SetFlag(m_pFlag[0], m->team_1_emblem);
    SetFlag(m_pFlag[1], m->team_2_emblem);
    m_pName[0]->setString(m->team_1_name);
    m_pName[1]->setString(m->team_2_name);
    for (int i = 0; i < kChoices; ++i) {
        char odd[32];
        std::snprintf(odd, sizeof odd, "%.2f", static_cast<double>(toto::OddOfChoice(*m, i)));
        m_pOdds[i]->setString(odd);
        // Brings the slot back down from the 20 that CloseChoice gives it.
        if (stage::LevelBatch* slot = m_pLoader->batch(Format("TOTO_Slot%d", i))) slot->parent()->reorderChild(slot, 0);
        m_pLoader->sprite(Format("Slot%d", i))->setFrame(0);
        m_pButton[i]->setFrame(0);
        m_pButton[i]->setVisible(true);
        m_pCaption[i]->setFrame(0);
        m_pCaption[i]->setVisible(true);
        m_pField[i]->setText("0");
        m_pPayout[i]->setString("0");
        m_nAmount[i] = 0;
    }
    m_pLoader->sprite("Balloon")->setVisible(false);
    m_pBalloonLabel->setVisible(false);
    const int c = toto::ChoiceOfTeamKind(m->batting_team_kind);
    // A choice of 0 or more means a bet is already placed: its outcome is marked and the other two
    // are closed. A negative value leaves all three open.
    if (c >= 0) {
        m_pPayout[c]->setString(toto::Comma(PayoutOf(c, m->batting_ticket_count)));
        for (int j = 0; j < kChoices; ++j) {
            if (j == c)
                MarkChoice(j, m->batting_ticket_count);
            else
                CloseChoice(j);
        }
    }
    m_pBalance->setString(toto::Comma(Balance()));
}

// Takes the total number of tickets on the outcome, so callers add those already bet to the new
// ones first. Without a match the payout is 0.
int64_t CPopupTOTOBatting::PayoutOf(int choice, int64_t tickets) const {
    const tagTOTOInfo* m = Match();
    return m ? toto::Payout(tickets, toto::OddOfChoice(*m, choice)) : 0;
}

// Shows the outcome that holds the bet and moves the single balloon, with the ticket total, over
// its slot. Only one outcome can be marked at a time.
void CPopupTOTOBatting::MarkChoice(int j, int32_t ticketsBet) {
    if (stage::LevelBatch* slot = m_pLoader->batch(Format("TOTO_Slot%d", j))) slot->parent()->reorderChild(slot, 0);
    stage::LevelSprite* slotSprite = m_pLoader->sprite(Format("Slot%d", j));
    slotSprite->setFrame(1);
    stage::LevelSprite* balloon = m_pLoader->sprite("Balloon");
    balloon->setPositionX(slotSprite->positionX());
    balloon->setVisible(true);
    m_pBalloonLabel->setString(toto::Comma(ticketsBet));
    m_pBalloonLabel->setPositionX(slotSprite->positionX());
    m_pBalloonLabel->setVisible(true);
    m_pButton[j]->setFrame(2);
    m_pCaption[j]->setFrame(2);
}

// Takes an outcome out of play: the slot's batch goes to order 20, above the 11 used for the
// labels, and button and input stop taking touches. Only ResetPopup opens it again.
void CPopupTOTOBatting::CloseChoice(int j) {
    if (stage::LevelBatch* slot = m_pLoader->batch(Format("TOTO_Slot%d", j))) slot->parent()->reorderChild(slot, 20);
    m_pLoader->sprite(Format("Slot%d", j))->setFrame(2);
    m_pButton[j]->setTouchDisabled(true);
    m_pButton[j]->setVisible(false);
    m_pCaption[j]->setVisible(false);
    m_pInput[j]->setTouchDisabled(true);
}

// ---- locks and messages ----------------------------------------------------------------------------------------

bool CPopupTOTOBatting::Blocked() const {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return true;
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

// The stricter test for the popup's own controls, which must also rest while the notice is open or
// a bet is under way.
bool CPopupTOTOBatting::OwnBlocked() const {
    return Blocked() || m_bBusy || (m_pNotice && m_pNotice->IsShown());
}

void CPopupTOTOBatting::Toast(int textId, const std::string& number) {
    std::string text = GetStringData(textId);
    if (!number.empty()) {
        // Only the first "#[]" is replaced, and 3 is its length: "max #[]" with number "50"
        // becomes "max 50". A text without the mark is shown unchanged.
        const std::size_t at = text.find("#[]");
        if (at != std::string::npos) text.replace(at, 3, number);
    }
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CPopupTOTOBatting>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

// ---- the amount fields -----------------------------------------------------------------------------------------

void CPopupTOTOBatting::EventButtonDown(stage::TouchRecord* record) {
    if (OwnBlocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    if (sprite == m_pOK) m_pOKTxt->setFrame(1);
}

void CPopupTOTOBatting::EventInputDown(stage::TouchRecord*) {}

void CPopupTOTOBatting::EventInputUp(stage::TouchRecord* record) {
    if (OwnBlocked()) return;
    if (!IsTouchInside(record)) return;
    int i = -1;
    for (int k = 0; k < kChoices; ++k)
        if (record->sprite == m_pInput[k]) i = k;
    if (i < 0) return;
    // The field left behind is detached first, so its amount is committed before another one
    // becomes active.
    if (m_nActive >= 0 && m_nActive != i) m_pField[m_nActive]->detach();
    m_nActive = i;
    if (!m_bAttached) {
        m_pField[i]->attach();
    } else {
        // The field is already attached here, so the attach step is run by hand to set the cursor,
        // frame and text again.
        onTextInputAttach(m_pField[i]);
        m_pField[i]->attach();
    }
}

// Finds the column by comparing pointers, and ignores a field that is not one of the three.
bool CPopupTOTOBatting::onTextInputAttach(stage::TextInput* input) {
    int i = -1;
    for (int k = 0; k < kChoices; ++k)
        if (input == m_pField[k]) i = k;
    if (i < 0) return false;
    m_nActive = i;
    m_pCursor->stopAllActions();
    m_pCursor->setPosition({kCursorX[i], input->positionY() + 5});
    m_pCursor->setVisible(true);
    m_pCursor->runAction(stage::act::repeatForever(stage::act::blink(1, 1)));
    m_pInput[i]->setFrame(1);
    input->setText(toto::FocusText(input->text()));
    m_bAttached = true;
    return false;
}

bool CPopupTOTOBatting::onTextInputInsert(stage::TextInput*, const char* text, int length) {
    // The result is inverted: true stands for text that AcceptInsertion turns down.
    return !toto::AcceptInsertion(text, length);
}

bool CPopupTOTOBatting::onTextInputDelete(stage::TextInput*, const char*, int) {
    return false;
}

// The one place where typed text becomes an amount. CommitAmount checks it against the balance and
// returns the amount to keep, the text to show and, if its id is not 0, a message for the user.
bool CPopupTOTOBatting::onTextInputDetach(stage::TextInput* input) {
    int i = -1;
    for (int k = 0; k < kChoices; ++k)
        if (input == m_pField[k]) i = k;
    if (i < 0) return false;
    m_pCursor->stopAllActions();
    m_pCursor->setVisible(false);
    m_bAttached = false;
    m_pInput[i]->setFrame(0);
    const toto::tagAmountCommit c = toto::CommitAmount(input->text(), Balance());
    if (c.toastId != 0) Toast(c.toastId, c.toastNumber);
    m_nAmount[i] = c.amount;
    input->setText(c.shown);
    const tagTOTOInfo* m = Match();
    // The preview counts tickets already bet on the match: with 5 placed and 3 typed, it shows the
    // payout for 8. The sum is made in 64 bits.
    const int64_t counted = static_cast<int64_t>(m ? m->batting_ticket_count : 0) + c.amount;
    m_pPayout[i]->setString(toto::Comma(PayoutOf(i, counted)));
    m_nActive = -1;
    return false;
}

void CPopupTOTOBatting::CloseKeyboard() {
    if (m_nActive >= 0) m_pField[m_nActive]->detach();
}

// ---- choosing an outcome ---------------------------------------------------------------------------------------

void CPopupTOTOBatting::EventBattingButtonDown(stage::TouchRecord* record) {
    if (OwnBlocked()) return;
    const tagTOTOInfo* m = Match();
    for (int i = 0; i < kChoices; ++i) {
        if (record->sprite != m_pButton[i]) continue;
        // Once a bet exists its button rests at frame 2 and is pressed at 3; without a bet the
        // pair is 0 and 1. EventBattingButtonUp restores the resting frame.
        const int frame = (m && m->batting_team_kind != 0) ? 3 : 1;
        m_pButton[i]->setFrame(frame);
        m_pCaption[i]->setFrame(frame);
    }
}

void CPopupTOTOBatting::EventBattingButtonUp(stage::TouchRecord* record) {
    if (OwnBlocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    int i = -1;
    // The column comes from the sprite's name: "Batting1" gives 1. A name that does not match or a
    // number outside 0 to 2 is ignored.
    if (std::sscanf(sprite->uniqueName().c_str(), "Batting%d", &i) != 1 || i < 0 || i >= kChoices) return;
    m_nChosen = i;
    tagTOTOInfo* m = Match();
    if (!m) return;
    const int frame = m->batting_team_kind != 0 ? 2 : 0;
    m_pButton[i]->setFrame(frame);
    m_pCaption[i]->setFrame(frame);
    if (!IsTouchInside(record)) return;
    // Must come before the amount is read: a field still being edited commits its text to
    // m_nAmount only when it detaches.
    CloseKeyboard();
    if (m_nAmount[i] == 0) {
        Toast(kNoAmount);
        return;
    }
    // Checked before the notice opens. Betting can still end after this point, and the server's
    // answer then brings the same message through CheckState.
    if (m->status == 1 || m->left_batting_time == 0) {
        Toast(kClosed);
        return;
    }
    std::string name;
    // Stays 0 for a draw, where the notice shows its draw mark and does not use the emblem.
    int32_t emblem = 0;
    if (i == 0) {
        name = m->team_1_name;
        emblem = m->team_1_emblem;
    } else if (i == 1) {
        name = GetStringData(kDrawName);
    } else {
        name = m->team_2_name;
        emblem = m->team_2_emblem;
    }
    // The notice gets the new tickets as its amount but the payout for the whole bet: 5 placed and
    // 3 new show "x3" and the payout for 8.
    const int64_t payout = PayoutOf(i, static_cast<int64_t>(m->batting_ticket_count) + m_nAmount[i]);
    m_bBusy = true;
    m_pNotice->EnablePopup(this, i, emblem, name, m_nAmount[i], payout,
                           &CPopupTOTOBatting::EventPopupTOTONoticeButtonUp, true, 100);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the notice and the bet ------------------------------------------------------------------------------------

void CPopupTOTOBatting::EventPopupTOTONoticeButtonUp(stage::TouchRecord* record) {
    // OwnBlocked would refuse every tap here, because the notice is open and m_bBusy is set.
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    // The frame is restored before the test for a touch inside, so a finger that slides off the
    // button does not leave it pressed.
    sprite->setFrame(0);
    const std::string& name = sprite->uniqueName();
    if (name == "OK") m_pNotice->GetLoader()->sprite("OKText")->setFrame(0);
    if (!IsTouchInside(record)) return;
    // After a failed bet no outcome is chosen: "OK" then only closes the notice.
    const bool send = name == "OK" && m_nChosen >= 0 && m_nChosen < kChoices && Match();
    if (name == "Close" || (name == "OK" && !send)) {
        m_pNotice->DisablePopUp(true);
        m_bBusy = false;
    } else if (send) {
        CYvNet* net = CYvNet::getInstance();
        net->play_seq = Match()->play_seq;
        net->team_kind = toto::TeamKindOfChoice(m_nChosen);
        net->ticket_count = m_nAmount[m_nChosen];
        // Set before Send, so that an answer cannot be overwritten by the waiting state.
        m_nState = TOTO_BATTING_WAIT;
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
        net->recv_target = this;
        schedule(&CPopupTOTOBatting::CheckState, 0);
        net->Send(API_JQ_CS_PROGRESS_BATTING, false);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CPopupTOTOBatting::OnNetReceive(int replyId) {
    // The reply's id is the request's id plus one; other replies leave the state alone.
    if (replyId == API_JQ_CS_PROGRESS_BATTING + 1) m_nState = TOTO_BATTING_PLACED;
}

// Dropping the chosen outcome makes the notice's "OK" close it instead of sending again, so
// another try starts with a new tap on an outcome.
void CPopupTOTOBatting::OnNetError(int cmd, int code) {
    (void)cmd;
    m_nState = TOTO_BATTING_ERROR;
    m_nErrorCode = code;
    m_nChosen = -1;
}

// Does nothing while the answer is pending, and unschedules itself on either outcome.
void CPopupTOTOBatting::CheckState(float) {
    if (m_nState == TOTO_BATTING_ERROR) {
        CConnectLoadingUI::GetInstance()->DisableConnectLayer();
        unschedule(&CPopupTOTOBatting::CheckState);
        m_nState = TOTO_BATTING_IDLE;
        // The notice stays open and m_bBusy stays set after an error; closing the notice frees the
        // popup.
        Toast(m_nErrorCode == kClosedResult ? kClosed : kErrorText);
        return;
    }
    if (m_nState != TOTO_BATTING_PLACED) return;
    unschedule(&CPopupTOTOBatting::CheckState);
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    m_nState = TOTO_BATTING_IDLE;
    m_pBalance->setString(toto::Comma(Balance()));
    m_pNotice->DisablePopUp(true);
    m_bBusy = false;
    tagTOTOInfo* m = Match();
    if (m && m_nChosen >= 0) {
        for (int j = 0; j < kChoices; ++j) {
            if (j == m_nChosen) {
                // The order matters: the new tickets join the total first, because the balloon and
                // payout below read it, and m_nAmount is cleared last. With 5 placed and 3 new,
                // both show values for 8.
                m->batting_ticket_count += m_nAmount[j];
                MarkChoice(j, m->batting_ticket_count);
                // The chosen field stays open so that more tickets can be added to the same
                // outcome.
                m_pInput[j]->setTouchDisabled(false);
                m_pPayout[j]->setString(toto::Comma(PayoutOf(j, m->batting_ticket_count)));
                m->batting_team_kind = static_cast<int8_t>(toto::TeamKindOfChoice(j));
            } else {
                m_pPayout[j]->setString("0");
                CloseChoice(j);
            }
            m_nAmount[j] = 0;
            m_pField[j]->setText("0");
        }
    }
    m_nChosen = -1;
}
