/*
 * Runs the chat window: a world view and a whisper view over one input field, plus a card link
 * chosen in a card picker. The window is built on its first entry and afterwards only reset, shown
 * and hidden. A tap on the bottom panel attaches the keyboard, a poll of its height raises the
 * bar, and giving the keyboard up sends the text and lowers the bar again. These steps share
 * m_bKeyPadMoving, which blocks the buttons and the detach while the bar moves. Whichever view is
 * visible decides where a text goes.
 */
#include "CChattingUI.h"

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupSelectCardUI.h"
#include "ChatBody.h"
#include "ChatCard.h"
#include "ChatRoles.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "PlatformBridge.h"
#include "r4x/R4XNet.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using r4x::client::ver_01::R4XNet;

namespace {

// The sprites that get touch handlers in InitChatting. "chat_send_btn" sends the typed text, while
// "chat_send_btn_1" opens the card picker.
constexpr const char* kButtons[] = {"chat_panel_bottom",   "chat_close_btn",        "chat_send_btn",
                                    "chat_category_world", "chat_category_whisper", "chat_send_btn_1"};
// These sprites move from the main layer into m_pHeader, so that one opposite move can hold them
// in place while the keyboard raises the layer.
constexpr const char* kHeaderSprites[] = {"chat_close_btn", "chat_panel_top", "chat_category_world",
                                          "chat_category_guild", "chat_category_whisper"};
constexpr double kBarMove = 0.15;

std::string ClubName() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return std::string();
    // The length is bounded by the array size, so a name that fills the whole array without a
    // closing zero is still read within it.
    return std::string(club->my_team.team_name, strnlen(club->my_team.team_name, sizeof club->my_team.team_name));
}

}  // namespace

CChattingUI::CChattingUI() {
    setTouchMode(stage::TouchMode::OneByOne);
}

CChattingUI::~CChattingUI() {
    // The picker comes from new, so this class holds a reference of its own besides the parent's,
    // and both have to go.
    if (m_pCardPicker) {
        m_pCardPicker->removeFromParent(true);
        m_pCardPicker->release();
        m_pCardPicker = nullptr;
    }
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    removeAllChildren(true);
}

stage::LevelSprite* CChattingUI::Sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

// ---- building ----

void CChattingUI::onEnter() {
    stage::Layer::onEnter();
    InitChatting();
}

void CChattingUI::onExit() {
    stage::Layer::onExit();
    if (m_pChatList) m_pChatList->removeAllChildren(true);
}

// Runs on every entry to the stage: the window is built once, but the handlers, flags, line counts
// and views are set afresh each time.
void CChattingUI::InitChatting() {
    if (!m_pMainLayer) BuildWindow();
    // With 0 as the last send time the elapsed time is huge, so the first card passes the cooldown
    // in AttachCard.
    m_nLastCardSendTime = 0;
    m_bKeyPadMoving = false;
    for (const char* name : kButtons) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->onTouchBegan(this, &CChattingUI::EventChattingInputDown);
        s->onTouchEnded(this, &CChattingUI::EventChattingInputUp);
    }
    SetTabs(true);
    m_bAttachIME = false;
    m_fChatListHeight = m_fSecretListHeight = 0;
    m_nChatLineCount = m_nSecretLineCount = 0;
    EmptyViews();

    // Every later raise, return and "is the bar down" test is measured from this point, so it has
    // to be taken while the layer is at rest.
    m_ptMainLayerRest = m_pMainLayer->position();
    // Hidden until ShowChat. (The slide of the first build has nothing to show while hidden, so it is not run:
    // moving by it would bring the hidden window's buttons back on screen.)
    stopAllActions();
    setPosition(kHiddenX, -400);
    setVisible(false);
}

// The window's first build: its level, the header that slides with the tabs, the input bar, the two views and
// the whisper marks.
void CChattingUI::BuildWindow() {
    m_SecretUser = User{"-1", "Guest"};
    m_pHeader = stage::Node::create();
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->addChild(m_pHeader);
    for (const char* name : kHeaderSprites) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        // Leaving the old parent drops its reference; the extra one keeps the sprite alive until
        // the header has taken it.
        s->retain();
        s->removeFromParent(false);
        m_pHeader->addChild(s);
        s->release();
    }
    // Kept because the keyboard moves shift and shrink the middle panel, and both ways back need
    // its original place.
    m_ptPanelMidRest = m_pLoader->sprite("chat_panel_mid")->position();
    BuildInputBar();
    BuildViews();
    BuildWhisperMarks();
}

// The input field: 40 characters at most, cut to the width a line leaves beside the club's name and " : ",
// scrolling within its shown width; an off-screen mirror of its text and the caret, both hidden.
void CChattingUI::BuildInputBar() {
    m_pInputField = stage::TextInput::create(GetStringData(kTextPlaceholder), stage::Size(370, 26), stage::HAlign::Left,
                                             kInputFont, 16);
    m_pInputField->setColor(stage::Color3{255, 255, 255});
    m_pInputField->setPosition(240, 130);
    m_pInputField->setDelegate(this);
    m_pMainLayer->addChild(m_pInputField, 100);
    m_pInputField->setInputLimit(40);
    // A label made just to measure the prefix: if "Club : " is 100 wide, the typed text is cut at
    // 320.
    stage::TextLabel* measure = stage::TextLabel::create(ClubName() + " : ", kInputFont, 16);
    m_pInputField->setCutWidth(420 - measure->contentSize().width);
    m_pInputField->setAutoScroll(true, this, kInputFont, 16);
    m_pInputField->setShownWidth(290);

    // The mirror draws nothing; it repeats the field's text in the same font and size so that its
    // width tells where the caret belongs.
    m_pInputMirror = stage::TextLabel::create("", kInputFont, 16);
    m_pInputMirror->setPosition(2000, m_pInputField->positionY());
    m_pInputMirror->setVisible(false);
    m_pMainLayer->addChild(m_pInputMirror, 100);
    m_pCaret = stage::TextLabel::create("|", kInputFont, 16);
    m_pCaret->setColor(stage::Color3{255, 255, 255});
    m_pCaret->setPosition(57, m_pInputField->positionY() + 4);
    m_pCaret->setVisible(false);
    m_pMainLayer->addChild(m_pCaret, 100);
}

// The world chat's view and the shorter whisper view, each scrolling its own list of lines.
void CChattingUI::BuildViews() {
    m_pChatList = stage::Node::create();
    m_pChatView = stage::ScrollPane::create(stage::Size(kViewWidth, kWorldHeight));
    m_pChatView->setDirection(stage::ScrollDirection::Vertical);
    m_pChatView->setPosition(55, 150);
    m_pChatView->setDelegate(this);
    m_pChatView->addChild(m_pChatList);
    m_pMainLayer->addChild(m_pChatView);
    m_pSecretList = stage::Node::create();
    m_pSecretView = stage::ScrollPane::create(stage::Size(kViewWidth, kWhisperHeight));
    m_pSecretView->setDirection(stage::ScrollDirection::Vertical);
    m_pSecretView->setPosition(55, 178);
    m_pSecretView->setDelegate(this);
    m_pSecretView->addChild(m_pSecretList);
    m_pMainLayer->addChild(m_pSecretView);
}

// The whisper target's name in red and the whisper view's separator line, both hidden.
void CChattingUI::BuildWhisperMarks() {
    m_pSecretTarget = stage::TextLabel::create("", kInputFont, 15);
    m_pSecretTarget->setColor(stage::Color3{255, 0, 0});
    m_pSecretTarget->setAnchorPoint(stage::Point(0, 1));
    m_pSecretTarget->setPosition(57, 172);
    m_pSecretTarget->setVisible(false);
    m_pMainLayer->addChild(m_pSecretTarget);

    // The search path is added for this one load and taken out again, so that other file lookups
    // don't go through "Images/".
    stage::FileUtils::shared().addSearchPath("Images/");
    m_pSeparator = stage::Sprite::create("line.png");
    stage::FileUtils::shared().removeSearchPath("Images/");
    // An empty sprite stands in when the picture can't be loaded, because the lines below and
    // ChangeChatView use m_pSeparator without a null check.
    if (!m_pSeparator) m_pSeparator = stage::Sprite::create();
    m_pSeparator->setScale(460, 2);
    m_pSeparator->setPosition(284.5f, 182);
    m_pSeparator->setColor(stage::Color3{0, 180, 255});
    m_pSeparator->setOpacity(150);
    m_pSeparator->setVisible(false);
    m_pMainLayer->addChild(m_pSeparator);
}

// Both views back to empty at their full size, not scrolling; the whisper view hidden off screen.
void CChattingUI::EmptyViews() {
    m_pChatList->setPosition(0, 0);
    m_pChatView->setTouchEnabled(false);
    m_pChatView->setContentOffset(stage::Point(0, 0), true);
    m_pChatView->setViewSize(stage::Size(kViewWidth, kWorldHeight));
    m_pChatView->setContentSize(stage::Size(kViewWidth, kWorldHeight));
    m_pSecretList->setPosition(0, 0);
    m_pSecretView->setTouchEnabled(false);
    m_pSecretView->setContentOffset(stage::Point(0, 0), true);
    m_pSecretView->setViewSize(stage::Size(kViewWidth, kWhisperHeight));
    m_pSecretView->setContentSize(stage::Size(kViewWidth, kWhisperHeight));
    m_pSecretView->setVisible(false);
    m_pSecretView->setPositionX(kHiddenX);
}

// Frame 1 is the lit tab. This changes the tabs' look only; the views switch in ChangeChatView.
void CChattingUI::SetTabs(bool world) {
    Sprite("chat_category_world")->setFrame(world ? 1 : 0);
    Sprite("chat_category_whisper")->setFrame(world ? 0 : 1);
}

// The position test relies on kHiddenX being negative: the shown window stands at x 0, which is
// above half of it.
bool CChattingUI::touchBegan(stage::Touch*) {
    // The shown window takes every touch its buttons and lines leave; hidden, it takes none.
    return isVisible() && positionX() > kHiddenX / 2;
}

// ---- showing and views ----

void CChattingUI::ShowChat() {
    setPositionX(0);
    setVisible(true);
    SetTabs(true);
    ChangeChatView(kChatWorld, "Guest");
    // The slide is made of relative moves, so one still running from an earlier call would add its
    // distance and leave the window off its place.
    stopAllActions();
    // From -400 the three moves lead to -50, then 20, then 0: a small overshoot that settles back.
    // The distances must add up to 400 if any of them is changed.
    setPosition(0, -400);
    runAction(stage::act::sequence({stage::act::moveBy(0.07, stage::Point(0, 350)),
                                    stage::act::moveBy(0.1, stage::Point(0, 70)),
                                    stage::act::moveBy(0.1, stage::Point(0, -20))}));
}

// Exactly one view is left visible and on screen; a kind other than the two handled changes
// nothing. The world branch leaves m_SecretUser alone, so the whisper tab can return to the last
// target.
void CChattingUI::ChangeChatView(int kind, const std::string& name, int /*value*/) {
    if (kind == kChatWorld) {
        m_pSecretView->setPositionX(kHiddenX);
        m_pSecretView->setVisible(false);
        m_pSecretView->setTouchEnabled(false);
        // Dragging is enabled only when the lines are taller than the view; a short list has
        // nothing to scroll.
        m_pChatView->setTouchEnabled(m_fChatListHeight > m_pChatView->viewSize().height);
        m_pChatView->setPositionX(55);
        m_pChatView->setVisible(true);
        m_pSecretTarget->setVisible(false);
        m_pSeparator->setVisible(false);
        // Cards can be linked in the world chat only. The whisper branch hides this button and
        // gives its room to the field, whose shown width goes from 290 to 370.
        Sprite("chat_send_btn_1")->setVisible(true);
        Sprite("chat_send_btn_1")->setTouchDisabled(false);
        m_pInputField->setShownWidth(290);
        SetTabs(true);
    } else if (kind == kChatWhisper) {
        m_pChatView->setPositionX(kHiddenX);
        m_pChatView->setVisible(false);
        m_pChatView->setTouchEnabled(false);
        m_pSecretView->setTouchEnabled(m_fSecretListHeight > m_pSecretView->viewSize().height);
        m_pSecretView->setPositionX(55);
        m_pSecretView->setVisible(true);
        m_pSecretTarget->setVisible(true);
        m_pSeparator->setVisible(true);
        // "Guest" is the mark for no target; the text set here is also what Send compares against
        // to refuse a whisper.
        if (name == "Guest") {
            m_pSecretTarget->setString(GetStringData(kTextNoTarget));
        } else {
            std::string line = GetStringData(kTextTargetLine);
            chatcard::ReplaceMark(line, name);
            m_pSecretTarget->setString(line);
        }
        // Only the name half is replaced. The first half of m_SecretUser, which Send passes along
        // with it, stays as it was.
        m_SecretUser.second = name;
        Sprite("chat_send_btn_1")->setVisible(false);
        Sprite("chat_send_btn_1")->setTouchDisabled(true);
        m_pInputField->setShownWidth(370);
        SetTabs(false);
    }
}

// ---- buttons ----

bool CChattingUI::Ignored() const {
    // Taps are dropped while the card picker is open, the input bar is moving, the game holds its
    // touch lock or the connecting overlay is shown.
    if (m_pCardPicker && m_pCardPicker->IsShown()) return true;
    if (m_bKeyPadMoving) return true;
    CGameData* data = CGameData::sharedGameData();
    if (data && data->touch_lock) return true;
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void CChattingUI::EventChattingInputDown(stage::TouchRecord* record) {
    if (!record || Ignored()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    // Opacity 254 looks the same as 255 but marks the sprite as pressed; EventChattingInputUp acts
    // only on a sprite carrying this mark.
    s->setOpacity(254);
    s->setFrame(1);
    // The tabs light up on the press already; a release outside the tab sets them back to the view
    // that is really shown.
    if (s->uniqueName() == "chat_category_world") SetTabs(true);
    if (s->uniqueName() == "chat_category_whisper") SetTabs(false);
    // The first pressed button keeps the name until its own release, so a second finger on another
    // button has its release ignored.
    if (m_strPressedButton.empty()) m_strPressedButton = s->uniqueName();
    m_bButtonPressed = true;
}

void CChattingUI::EventChattingInputUp(stage::TouchRecord* record) {
    // Cleared before the early returns, so that an ignored release doesn't leave the flag set.
    m_bButtonPressed = false;
    if (!record || Ignored()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s || s->uniqueName() != m_strPressedButton) return;
    m_strPressedButton.clear();
    if (s->opacity() == 255) return;
    s->setOpacity(255);
    s->setFrame(0);
    const std::string& name = s->uniqueName();
    stage::Point at = record->touch ? record->touch->location() : stage::Point();
    // The send buttons ride up with the main layer while their bounding boxes stay in layer
    // coordinates, so the raise is taken off the touch: raised by 200, a touch at y 250 is tested
    // at 50. The header buttons keep their place on screen and need no shift.
    if ((name == "chat_send_btn" || name == "chat_send_btn_1") && m_fKeyPadHeight > 0)
        at.y -= m_fKeyPadHeight - kKeyPadBase;
    if (!s->boundingBox().containsPoint(at)) {
        if (name == "chat_category_world" || name == "chat_category_whisper") SetTabs(m_pChatView->isVisible());
        return;
    }
    if (name == "chat_panel_bottom") {
        // The keyboard is opened only from the resting position; with the bar already raised, a
        // tap on the panel does nothing more than click.
        if (m_pMainLayer->positionY() == m_ptMainLayerRest.y) {
            // A send flag still set from an earlier tap uses up this one, which then doesn't open
            // the keyboard.
            if (m_bSendPressed) {
                m_bSendPressed = false;
            } else {
                m_pCaret->setPositionX(m_pInputMirror->contentSize().width + 55);
                m_pCaret->setVisible(true);
                m_pCaret->stopAllActions();
                m_pCaret->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
                m_pInputField->attach();
                // Buttons stay blocked from here until EndMove, or until CheckKeyPadHeight finds
                // that no height is reported. The height is polled because it is not known at the
                // moment of attaching.
                m_bKeyPadMoving = true;
                schedule(&CChattingUI::CheckKeyPadHeight, 0.1);
            }
        }
    } else if (name == "chat_close_btn") {
        HideWindow();
    } else if (name == "chat_send_btn") {
        // The text is not sent here: giving up the keyboard leads to onTextInputDetach, which
        // sends it. The keyboard's own line feed takes the same way, so there is one place that
        // sends.
        m_bSendPressed = true;
        m_pInputField->detach();
    } else if (name == "chat_category_world") {
        SetTabs(true);
        ChangeChatView(kChatWorld, "Guest");
    } else if (name == "chat_category_whisper") {
        SetTabs(false);
        // Opens the whisper view on the last target, or on "Guest" when none was chosen yet.
        ChangeChatView(kChatWhisper, m_SecretUser.second);
    } else if (name == "chat_send_btn_1") {
        AttachCard();
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- keyboard ----

void CChattingUI::CheckKeyPadHeight(float) {
    const int h = PlatformBridge::shared() ? PlatformBridge::shared()->getKeyPadHeight() : 0;
    if (h <= 0) {
        // No height (yet): the bar stays where it is, but a keyboard that never reports one must not leave the
        // window's buttons and the send waiting for a move that never comes.
        if (m_fKeyPadHeight == 0 && m_pMainLayer->numberOfRunningActions() == 0) m_bKeyPadMoving = false;
        return;
    }
    // The platform reports the height in thousandths of the window height: 450 in a window 800
    // high gives 360.
    const float k = static_cast<float>(h) / 1000.0f * stage::Engine::shared().windowSize().height;
    // The poll goes on while the keyboard is up; without this return it would restart the same
    // move every 0.1 s.
    if (k == m_fKeyPadHeight) return;
    m_bKeyPadMoving = true;
    m_fKeyPadHeight = k;
    const float d = k - kKeyPadBase;
    m_pMainLayer->stopAllActions();
    m_pMainLayer->runAction(
        stage::act::sequence({stage::act::moveTo(kBarMove, stage::Point(m_ptMainLayerRest.x, m_ptMainLayerRest.y + d)),
                              stage::act::callFunc(this, &CChattingUI::EndMove)}));
    stage::LevelSprite* mid = Sprite("chat_panel_mid");
    mid->stopAllActions();
    // The panel is 10 units high per unit of scale. For a raise of 200 it loses 20 of scale, so
    // 200 units, and moves down 100 inside a layer that goes up 200: its top edge stays put and
    // its bottom edge follows the bar.
    mid->runAction(stage::act::spawn({stage::act::scaleTo(kBarMove, 1, kPanelScale - (m_ptMainLayerRest.y + d) / 10),
                                      stage::act::moveTo(kBarMove, m_ptPanelMidRest - stage::Point(0, d / 2))}));
    m_pHeader->stopAllActions();
    // The opposite of the layer's move over the same time, so the header seems to stand still.
    m_pHeader->runAction(stage::act::moveTo(kBarMove, stage::Point(0, -d)));
    schedule(&CChattingUI::UpdateViewSize);
}

// Scheduled without an interval while the bar moves, so the views follow the panel's current
// scale. The scale is cut to a whole number: 25.7 gives heights of 250 and 230. EndMove then sets
// the exact sizes.
void CChattingUI::UpdateViewSize(float) {
    const int s = static_cast<int>(Sprite("chat_panel_mid")->scaleY());
    m_pChatView->setViewSize(stage::Size(kViewWidth, static_cast<float>(s * 10)));
    m_pSecretView->setViewSize(stage::Size(kViewWidth, static_cast<float>(s * 9.2)));
}

// Ends both the raise and the return: it frees the buttons, stops the per-frame resizing and sets
// the final heights. After a return m_fKeyPadHeight is already 0, so the raise is 0 and the views
// get their full size.
void CChattingUI::EndMove() {
    m_bKeyPadMoving = false;
    unschedule(&CChattingUI::UpdateViewSize);
    const float raise = m_fKeyPadHeight > 0 ? m_fKeyPadHeight - kKeyPadBase : 0;
    const float world = kWorldHeight - raise;
    m_pChatView->setViewSize(stage::Size(kViewWidth, world));
    // The content is never smaller than the view, so a short list fills it and the comparison
    // below leaves dragging off.
    m_pChatView->setContentSize(stage::Size(kViewWidth, std::max(world, m_fChatListHeight)));
    m_pChatView->setTouchEnabled(m_pChatView->isVisible() && world < m_pChatView->contentSize().height);
    const float whisper = kWhisperHeight - raise;
    m_pSecretView->setViewSize(stage::Size(kViewWidth, whisper));
    m_pSecretView->setContentSize(stage::Size(kViewWidth, std::max(whisper, m_fSecretListHeight)));
    m_pSecretView->setTouchEnabled(m_pSecretView->isVisible() && whisper < m_pSecretView->contentSize().height);
}

// Used as a per-frame hook: while the field has the keyboard, the caret is put behind the current
// text by the mirror's width.
void CChattingUI::draw() {
    if (!m_bAttachIME || !m_pInputField) return;
    m_pInputMirror->setString(m_pInputField->text());
    m_pCaret->setPositionX(m_pInputMirror->contentSize().width + 57);
}

// ---- the input field ----

bool CChattingUI::onTextInputAttach(stage::TextInput*) {
    // From here on draw moves the caret along with the text; RestoreInputBar and ResetInputBar end
    // that.
    m_bAttachIME = true;
    return false;
}

bool CChattingUI::onTextInputInsert(stage::TextInput*, const char*, int) {
    // A typed line feed is offered alone afterwards; the field then gives up the keyboard, which sends.
    return false;
}

bool CChattingUI::onTextInputDetach(stage::TextInput*) {
    if (m_bKeyPadMoving) return true;  // the bar is moving: the field keeps the keyboard
    // The order matters: RestoreInputBar clears the field, so sending after it would find no text.
    Send();
    RestoreInputBar();
    return false;
}

void CChattingUI::Send() {
    const std::string text = m_pInputField->text();
    // An empty field sends nothing. ResetInputBar depends on this when it clears the text before
    // detaching.
    if (text.empty()) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const int grade = club ? club->my_team.vip_grade : 0;
    if (m_pChatView->isVisible()) {
        R4XNet::send_msg_in_room(chatbody::WorldBody(grade, text));
        return;
    }
    // The missing target is recognised by the label's text, so the label must be set from the same
    // string in ChangeChatView.
    if (m_pSecretTarget->string() == GetStringData(kTextNoTarget)) {
        if (parent())
            CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(parent(), kTextNoTarget, nullptr, UI_Z_TOAST,
                                                                     2.0f);
        return;
    }
    R4XNet::send_friend_msg_in_room(m_SecretUser, chatbody::WhisperBody(text));
}

void CChattingUI::RestoreInputBar() {
    // The poll has to stop first; a keyboard still reporting its height would otherwise raise the
    // bar again during the return.
    unschedule(&CChattingUI::CheckKeyPadHeight);
    m_bSendPressed = false;
    m_pInputField->clearAndRefresh();
    m_pCaret->stopAllActions();
    m_pCaret->setVisible(false);
    m_bAttachIME = false;
    if (stage::Node* container = m_pChatView->container()) container->setPositionY(0);
    m_pChatView->setMoveOffset(stage::Point(m_pChatView->moveOffset().x, 0));
    // Set for the length of the return, so no button works and no new detach goes through until
    // EndMove has run.
    m_bKeyPadMoving = true;
    m_pMainLayer->stopAllActions();
    m_pMainLayer->runAction(stage::act::sequence(
        {stage::act::moveTo(kBarMove, m_ptMainLayerRest), stage::act::callFunc(this, &CChattingUI::EndMove)}));
    stage::LevelSprite* mid = Sprite("chat_panel_mid");
    mid->stopAllActions();
    mid->runAction(stage::act::spawn(
        {stage::act::scaleTo(kBarMove, 1, kPanelScale), stage::act::moveTo(kBarMove, m_ptPanelMidRest)}));
    m_pHeader->stopAllActions();
    m_pHeader->runAction(stage::act::moveTo(kBarMove, stage::Point(0, 0)));
    schedule(&CChattingUI::UpdateViewSize);
    // EndMove runs only after the move of kBarMove seconds, so it reads this 0 and not the old
    // height.
    m_fKeyPadHeight = 0;
}

// ---- closing ----

void CChattingUI::ResetInputBar() {
    m_bSendPressed = false;
    // Cleared before the detach below, so that the Send it sets off finds no text and a half-typed
    // line isn't sent on closing.
    m_pInputField->clearAndRefresh();
    m_pCaret->stopAllActions();
    m_pCaret->setVisible(false);
    m_bAttachIME = false;
    m_pMainLayer->stopAllActions();
    m_pMainLayer->setPosition(m_ptMainLayerRest);
    // Must be false before the detach: onTextInputDetach refuses while the bar moves, and the
    // field would keep the keyboard.
    m_bKeyPadMoving = false;
    m_pInputField->detach();
    stage::LevelSprite* mid = Sprite("chat_panel_mid");
    // The detach can start the animated return, so the panel's and header's moves are stopped here
    // and their resting values set at once. The main layer's move is left running, because its
    // EndMove clears m_bKeyPadMoving again.
    mid->stopAllActions();
    mid->setPosition(m_ptPanelMidRest);
    mid->setScale(1, kPanelScale);
    m_pHeader->stopAllActions();
    m_pHeader->setPosition(0, 0);
    m_fKeyPadHeight = 0;
}

// Hides the window without leaving the room or dropping its lines, so ShowChat can bring it back.
// A parent that is no CChatHostRole, or no parent, gets no label change.
void CChattingUI::HideWindow() {
    setPositionX(kHiddenX);
    setVisible(false);
    unschedule(&CChattingUI::CheckKeyPadHeight);
    ResetInputBar();
    m_pChatList->stopAllActions();
    if (CChatHostRole* host = dynamic_cast<CChatHostRole*>(parent())) host->SetChatLabel("");
}

// The full shutdown, unlike HideWindow: leaves the room, empties both lists, drops the picker and
// takes the layer off its parent. The built window itself is kept, so a later entry only resets
// it.
void CChattingUI::CloseChattingLayer() {
    R4XNet::exit_room();
    unschedule(&CChattingUI::CheckKeyPadHeight);
    // Without a main layer the window was never built, and the input bar and lists do not exist
    // yet.
    if (m_pMainLayer) {
        ResetInputBar();
        m_pChatList->stopAllActions();
        m_pSecretList->stopAllActions();
        for (stage::Node* line : m_pChatList->children()) line->removeAllChildren(true);
        m_pChatList->removeAllChildren(true);
        for (stage::Node* line : m_pSecretList->children()) line->removeAllChildren(true);
        m_pSecretList->removeAllChildren(true);
    }
    if (m_pCardPicker) {
        // An open picker holds the touch lock; it goes with the picker.
        if (m_pCardPicker->IsShown()) m_pCardPicker->SetVisible(false, false, 0);
        m_pCardPicker->removeFromParent(true);
        m_pCardPicker->release();
        m_pCardPicker = nullptr;
    }
    if (stage::Node* host = parent()) {
        // The host has to be told before the removal, since parent() no longer names it
        // afterwards.
        if (CChatHostRole* role = dynamic_cast<CChatHostRole*>(host)) role->ClearPressedButton();
        // The parent may hold the last reference. The extra one keeps this object alive for the
        // two calls at the end, and autorelease gives it back later.
        retain();
        removeFromParent(false);
        autorelease();
    }
    setPositionX(kHiddenX);
    setVisible(false);
}

// ---- the card link ----

void CChattingUI::AttachCard() {
    // Counts whole seconds since the last card. With a cooldown of 10, a try after 3 s is refused
    // and the toast says 7; after 10 s the picker opens.
    const int64_t e = stage::Clock::nowSeconds() - m_nLastCardSendTime;
    if (e <= kCardCooldown - 1) {
        std::string text = GetStringData(kTextCardCooldown);
        chatcard::ReplaceMark(text, std::to_string(kCardCooldown - e));
        if (parent())
            CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(parent(), text, 0, nullptr, UI_Z_TOAST, 2.0f);
        return;
    }
    if (!m_pCardPicker) {
        // A new picker builds its card views a row a frame behind the connecting overlay; it calls back with no
        // sender once they stand, and only then is it shown and filled (filled before, it would list no card).
        m_pCardPicker = new CPopupSelectCardUI();
        m_pCardPicker->MakePopup<CChattingUI>(this, &CChattingUI::EventPopupButtonUp, true);
        return;
    }
    ShowCardPicker();
}

void CChattingUI::ShowCardPicker() {
    m_pCardPicker->SetVisible(true, true, 0);
    m_pCardPicker->RefreshCardList<CChattingUI>(this, &CChattingUI::EventPopupButtonUp, false, true);
}

void CChattingUI::EventPopupButtonUp(stage::TouchRecord* record) {
    // The picker reports here both when its views are ready and when one of its sprites is
    // released; CloseChattingLayer may have dropped it in between.
    if (!m_pCardPicker) return;
    if (!record) {  // the picker's row builder stopped: its card views stand
        ShowCardPicker();
        return;
    }
    // A release that arrives after the picker has closed must not choose a card.
    if (!m_pCardPicker->IsShown()) return;
    stage::LevelSprite* s = record->levelSprite();
    const std::string name = s ? s->uniqueName() : std::string();
    if (name == "CardBody") {
        if (!m_pCardPicker->IsCardTap(record)) return;
        m_pCardPicker->SelectCard();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // Read only after SelectCard, and checked against the squad's size because it is used as
        // an index right below.
        const int index = m_pCardPicker->m_nTargetIndex;
        if (club && index >= 0 && index < static_cast<int>(club->my_team.squad.size())) {
            R4XNet::send_msg_in_room(
                chatbody::CardBody(club->my_team.vip_grade, ClubName(), club->my_team.squad[index]));
            // The cooldown starts only when a card was really sent; an index outside the squad
            // closes the picker without it.
            m_nLastCardSendTime = stage::Clock::nowSeconds();
        }
        m_pCardPicker->SetVisible(false, false, 0);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else if (name == "Close") {
        s->setFrame(0);
        // The bounding box is in the coordinates of the sprite's parent, so the touch is converted
        // into those first. A release outside the button leaves the picker open.
        if (record->touch &&
            s->boundingBox().containsPoint(s->parent()->convertToNodeSpace(record->touch->location()))) {
            m_pCardPicker->SelectCancel();
            m_pCardPicker->SetVisible(false, false, 0);
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        }
    } else {
        // A release on another sprite, or on none, closes the picker and sends nothing.
        m_pCardPicker->SetVisible(false, false, 0);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    }
}

void CChattingUI::scrollViewDidScroll(stage::ScrollPane* view) {
    stage::Node* container = view ? view->container() : nullptr;
    if (!container) return;
    // Snaps the lines to whole rows so that no row is cut at the edge: with rows of 20, an offset
    // of -47 is shown at -40. The view's own offset stays unrounded, so small drags still add up.
    container->setPositionY(static_cast<float>(static_cast<int>(view->moveOffset().y / kRow)) * kRow);
}
