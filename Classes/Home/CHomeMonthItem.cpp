// The home screen's month-item tab of the attendance board: the offer, today's diamonds, the cancel of a started
// purchase, and the confirmed payment with its VIP grade-up effect.

#include <cstdio>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CHomeMonthItemTable.h"
#include "CHomeStateTable.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"
#include "stage/Touch.h"

using namespace home;
using namespace home::monthitem;

namespace {

constexpr const char* kMonthLevel = "Levels/Popup_MonthItem.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kVipPath = "ccb/VIPEmblem";
constexpr const char* kVipEffect = "vipgrade_effect.ccbi";
constexpr const char* kTimeline = "Default Timeline";
constexpr stage::Point kTitleAt(285, 292);
constexpr stage::Point kDetailAt(285, 252);
constexpr stage::Point kManagerAt(285.5f, 464);
constexpr stage::Color3 kDetailColour{91, 155, 221};
constexpr int kConnectZ = 500;
constexpr int kCancelBoxZ = 1000;
constexpr int kConfirmBoxZ = 190;
constexpr int kVipEffectZ = 50;
constexpr float kBadgeWait = 5;

bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void Click() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Gives an empty name when the touch has no level sprite, which matches no button. The record
// itself must not be null; both callers test it first.
std::string ButtonName(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    return sprite ? sprite->uniqueName() : std::string();
}

// A message box button released: the button (and OK's caption) shows unpressed again, and the box closes when the
// touch ended on the button, leaving the touch lock as the screen under it needs it (`lockAfter`: set while the
// other-club popup stays open under the box). False when it did not.
bool CloseMessageBox(stage::TouchRecord* record, const std::string& name, bool lockAfter) {
    // The frames are reset before the inside test, so a release off the button leaves the box open
    // with its button unpressed.
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(0);
    CPopupNoticeUI* box = CPopupNoticeUI::GetInstance();
    if (name == "OK") SetFrameIfValid(box->GetLHSprite("OKText"), 0);
    if (!IsTouchInside(record)) return false;
    box->DisablePopUp(lockAfter);
    return true;
}

// Each value replaces the first "#[]" still in the text, so order matters: "#[] and #[]" with
// {100, 20} becomes "100 and 20". Surplus values are dropped, and surplus marks stay in the text.
std::string FillMarks(std::string text, std::initializer_list<int> values) {
    for (int v : values) {
        const std::size_t at = text.find("#[]");
        if (at == std::string::npos) break;
        text.replace(at, 3, std::to_string(v));
    }
    return text;
}

}  // namespace

// Looks the view up by its number, not by its place in the table. Null means no row, and
// RefreshMonthInfo then leaves the tab as it is.
const tagMonthTabRow* home::monthitem::MonthTabRow(int view) {
    for (const tagMonthTabRow& row : kMonthTabRows)
        if (row.view == view) return &row;
    return nullptr;
}

// Same lookup for the popup rows; the result can be null and must be tested.
const tagMonthPopupRow* home::monthitem::MonthPopupRow(int view) {
    for (const tagMonthPopupRow& row : kMonthPopupRows)
        if (row.view == view) return &row;
    return nullptr;
}

// ---- building and laying out the tab ---------------------------------------------------------------------------

void CHome::InitMonthItem() {
    // Builds the tab once from its level file: labels, the manager's picture and the two buttons.
    // The last step, RefreshMonthInfo, needs the loader, both labels and the view in place, so it
    // must stay last.
    m_pMonthItemLoader = stage::LevelLoader::create(kMonthLevel);  // released by onExit
    m_pMonthItemLoader->addObjects(m_pPopupParentLayer);
    stage::Layer* main = m_pMonthItemLoader->layer("MAIN_LAYER");
    // The layer starts 2000 points to the side, out of view.
    main->setPositionX(kOffX);

    // Label 0 is the title and label 1 the detail line; both are created empty and get their text
    // and height from RefreshMonthInfo.
    m_pMonthItemLabel[0] = stage::TextLabel::create("", kFont, 22);
    m_pMonthItemLabel[0]->setPosition(kTitleAt);
    main->addChild(m_pMonthItemLabel[0], 2);
    m_pMonthItemLabel[1] = stage::TextLabel::create("", kFont, 17);
    m_pMonthItemLabel[1]->setPosition(kDetailAt);
    m_pMonthItemLabel[1]->setColor(kDetailColour);
    main->addChild(m_pMonthItemLabel[1], 2);

    CYvNet& net = *CYvNet::getInstance();
    m_nMonthItemView = ViewOf(net.month_item_check, net.month_item_ev_check);

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "Images/Manager/Manager%d", club->main_manage_seq);
    // A copy is needed because the buffer is reused for the file name, while the same path must be
    // passed again to removeSearchPath. For manager 3 the path is "Images/Manager/Manager3" and
    // the file "Manager3_MonthItem.png".
    const std::string path = buffer;
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(path);
    std::snprintf(buffer, sizeof buffer, "Manager%d_MonthItem.png", club->main_manage_seq);
    // A manager without such a picture just leaves the space empty.
    if (stage::Sprite* manager = stage::Sprite::create(buffer)) {
        manager->setPosition(kManagerAt);
        main->addChild(manager, 1);
    }
    files.removeSearchPath(path);

    for (const char* name : {"MonthButton", "CancelButton"}) {
        stage::LevelSprite* button = m_pMonthItemLoader->sprite(name);
        button->onTouchBegan(this, &CHome::EventAttendaceDown);
        button->onTouchEnded(this, &CHome::EventAttendaceUp);
    }
    // The cancel button takes no touches until a view whose row has cancel == 1 turns it on in
    // RefreshMonthInfo.
    m_pMonthItemLoader->sprite("CancelButton")->setTouchDisabled(true);
    RefreshMonthInfo();
}

// Lays the tab out from the row of m_nMonthItemView, so callers set the view first. Fields marked
// kUnchanged keep what the earlier view left, which makes the result depend on the view before it.
void CHome::RefreshMonthInfo() {
    if (!m_pMonthItemLoader) return;
    const tagMonthTabRow* row = MonthTabRow(m_nMonthItemView);
    if (!row) return;
    CYvNet& net = *CYvNet::getInstance();
    stage::LevelSprite* button = m_pMonthItemLoader->findSprite("MonthButton");
    stage::LevelSprite* caption = m_pMonthItemLoader->findSprite("MonthButtonTxt");
    stage::LevelSprite* cancel = m_pMonthItemLoader->findSprite("CancelButton");
    stage::LevelSprite* cancelCaption = m_pMonthItemLoader->findSprite("CancelButtonTxt");

    m_pMonthItemLabel[0]->setString(GetStringData(kTextTitle));
    // A value of 1 shows the button, enables it and resets its frame; any other value except
    // kUnchanged hides it and turns its touches off, so a hidden button cannot be pressed.
    if (row->monthButton != kUnchanged && button) {
        button->setVisible(row->monthButton == 1);
        button->setTouchDisabled(row->monthButton != 1);
        if (row->monthButton == 1) button->setFrame(0);
    }
    if (caption) {
        if (row->monthCaption == kHiddenCaption) {
            caption->setVisible(false);
            caption->setFrame(0);
        } else if (row->monthCaption != kUnchanged) {
            // The caption is made visible only together with its button; otherwise just its frame
            // changes and its visibility stays.
            if (row->monthButton == 1) caption->setVisible(true);
            SetFrameIfValid(caption, row->monthCaption);
        }
    }
    // The button and its caption are shown or hidden together, and touches follow the button's
    // visibility.
    if (row->cancel != kUnchanged) {
        const bool shown = row->cancel == 1;
        for (stage::LevelSprite* s : {cancel, cancelCaption}) {
            if (!s) continue;
            s->setVisible(shown);
            if (shown) s->setFrame(0);
        }
        if (cancel) cancel->setTouchDisabled(!shown);
    }
    m_pMonthItemLabel[0]->setPositionY(row->titleY);
    std::string detail = GetStringData(row->detailText);
    // Only two texts have marks to fill: 1310001 takes the two diamond amounts in that order, and
    // 1310003 the days left. Any other text is shown as it stands.
    if (row->detailText == 1310001)
        detail = FillMarks(detail, {net.month_item_dia, net.month_ev_item_dia});
    else if (row->detailText == 1310003)
        detail = FillMarks(detail, {static_cast<int>(net.month_limit_day)});
    m_pMonthItemLabel[1]->setString(detail);
    m_pMonthItemLabel[1]->setPositionY(row->detailY);
    m_pMonthItemLabel[1]->setVisible(true);

    stage::LevelSprite* badge = AttendanceSprite("MonthNew");
    // 1 starts the pulse on the badge and its label, 0 hides both, and any other value leaves them
    // alone. Running actions are stopped first, so repeated refreshes do not stack one pulse on
    // another.
    if (row->badge == 1) {
        for (stage::Node* node : {static_cast<stage::Node*>(badge), static_cast<stage::Node*>(m_pAttendanceLabel)}) {
            if (!node) continue;
            node->setVisible(true);
            node->stopAllActions();
            RunBadgePulse(node, kBadgeWait);
        }
    } else if (row->badge == 0) {
        for (stage::Node* node : {static_cast<stage::Node*>(badge), static_cast<stage::Node*>(m_pAttendanceLabel)}) {
            if (!node) continue;
            node->setVisible(false);
            node->stopAllActions();
        }
    }
}

// ---- the tab's buttons (rows of the attendance board's handlers) ---------------------------------------------

void CHome::MonthItemButtonDown(stage::LevelSprite* sprite) {
    if (!m_pMonthItemLoader) return;
    const std::string name = sprite->uniqueName();
    if (name == "MonthButton") {
        // No pressed look while the tab is not the open one (m_nMonthTab is 0) or for views past
        // MONTH_VIEW_TAKEN. The release handler uses the same view limit before it resets the
        // caption.
        if (m_nMonthTab == 0 || m_nMonthItemView > MONTH_VIEW_TAKEN) return;
        sprite->setFrame(1);
        SetFrameIfValid(m_pMonthItemLoader->findSprite("MonthButtonTxt"), CaptionFrame(m_nMonthItemView, true));
    } else if (name == "CancelButton") {
        sprite->setFrame(1);
        SetFrameIfValid(m_pMonthItemLoader->findSprite("CancelButtonTxt"), 1);
    }
}

// Resets the pressed look, then acts only on a release inside the button while the tab is open.
void CHome::MonthItemButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!m_pMonthItemLoader || !sprite) return;
    const std::string name = sprite->uniqueName();
    CYvNet& net = *CYvNet::getInstance();
    sprite->setFrame(0);
    if (name == "MonthButton") {
        if (m_nMonthTab == 0) return;
        if (m_nMonthItemView <= MONTH_VIEW_TAKEN)
            SetFrameIfValid(m_pMonthItemLoader->findSprite("MonthButtonTxt"), CaptionFrame(m_nMonthItemView, false));
        if (!IsTouchInside(record)) return;
        Click();
        // The action follows the server's two values, not the view. month_item_check 0 leads to
        // the shop; 1 with month_item_ev_check 0 asks for today's diamonds; 1 with any other value
        // closes the board. With month_item_check 2 this button only clicks.
        if (net.month_item_check == 0) {
            CGameData::sharedGameData()->scene_arg = 4;
            JQScene::GoThroughLoading(this, JQSCENE_SHOP);
        } else if (net.month_item_check == 1 && net.month_item_ev_check == 0) {
            SendWaiting(HOME_STATE_WAIT_MONTH_DIAMONDS, API_JQ_CS_GET_MONTH_ITEM, true, false);
        } else if (net.month_item_check == 1) {
            // Today's diamonds are taken: the button closes the board.
            m_strOpenPopup.clear();
            // Closing clears the popup state, the fade and the tab number, so later touches on
            // this tab are ignored, and then releases the touch lock.
            m_bPopupOpen = 0;
            SetShown(m_pFadeScreen, false);
            m_nMonthTab = 0;
            if (m_pPopupParentLayer) RunPanelClose(m_pPopupParentLayer, true);
            CGameData::sharedGameData()->SetTouchLock(false);
            SetShown(m_pAttendanceEffectNode, false);
        }
    } else if (name == "CancelButton") {
        SetFrameIfValid(m_pMonthItemLoader->findSprite("CancelButtonTxt"), 0);
        if (m_nMonthTab == 0 || !IsTouchInside(record)) return;
        Click();
        // A cancel is offered only at month_item_check 2. Nothing is sent yet; the request goes
        // out from EventCanelMonthItemPopup after "OK".
        if (net.month_item_check == 2)
            CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextCancelQuestion, this,
                                                       &CHome::EventCanelMonthItemPopup, true, MessageBoxZ(kCancelBoxZ),
                                                       true);
    }
}

// ---- the message boxes -----------------------------------------------------------------------------------------

void CHome::EventCanelMonthItemPopup(stage::TouchRecord* record) {
    if (OverlayShown() || !record) return;
    const std::string name = ButtonName(record);
    // False means the finger was lifted off the button: the box is still open, so nothing may be
    // sent. Any button other than "OK" just closes the box.
    if (!CloseMessageBox(record, name, TeamInfoShown())) return;
    if (name == "OK") {
        CYvNet& net = *CYvNet::getInstance();
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, kConnectZ);
        // The state is set before CheckState is scheduled and the request is sent, so the reply is
        // handled as a month cancel.
        m_nReplyState = HOME_STATE_WAIT_MONTH_CANCEL;
        // The cancel of the monthly item goes out with the record's number exactly. Without one the request
        // falls back to the pending monthly number, never to the last ordinary purchase (it may be a paid
        // purchase still waiting for its delivery).
        net.cancel_exact_seq = net.month_item_seq != -1;
        // With month_item_seq 57, the exact flag is true and Buy_seq becomes 57; with -1 the flag
        // is false and Buy_seq keeps its value.
        if (net.month_item_seq != -1) net.Buy_seq = net.month_item_seq;
        // CheckState may already be running for another request, and is not scheduled twice.
        if (!isScheduled(&CHome::CheckState)) schedule(&CHome::CheckState, 0);
        net.Send(API_JQ_CS_BUY_ITEM_CANCEL);
    }
    Click();
}

// m_bMessageBox is cleared only once the box has really closed; a release off the button leaves it
// set.
void CHome::EventMonthItemCompletePopup(stage::TouchRecord* record) {
    if (OverlayShown() || !record) return;
    const std::string name = ButtonName(record);
    if (!CloseMessageBox(record, name, TeamInfoShown())) return;
    m_bMessageBox = 0;
    Click();
}

// ---- the confirmed payment -------------------------------------------------------------------------------------

void CHome::CompleteBuyMonthItem() {
    // Shows the confirmation and the received diamonds, brings the tab and the top bar up to date,
    // and then plays the VIP effect if the grade went up.
    CYvNet& net = *CYvNet::getInstance();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextPaymentConfirmed, this, &CHome::EventMonthItemCompletePopup,
                                               true, MessageBoxZ(kConfirmBoxZ), true);
    CPopupGetItemUI::GetInstance()->AddMessage(0, 0, kItemDiamonds, net.month_item_dia);
    CTopUI::GetInstance()->SetDiamond(club->Dia, true);
    // The view is set directly rather than worked out with ViewOf, and must be set before
    // RefreshMonthInfo reads it.
    m_nMonthItemView = MONTH_VIEW_OPEN;
    RefreshMonthInfo();
    RefreshInfo(0);
    club->MonthSeq = 0;

    // The flag is used up here, so the effect plays once per grade-up and a later payment does not
    // repeat it.
    if (!net.vip_status) return;
    net.vip_status = false;
    stage::FileUtils& files = stage::FileUtils::shared();
    // The path must stay until the end of the method, since both the effect file and the icon are
    // opened by bare name. Nothing returns between here and removeSearchPath; a new early return
    // would leave the path behind.
    files.addSearchPath(kVipPath);
    // The reader is made on the first grade-up, retained because the member outlives this call,
    // and reused later. Its node joins the running scene only that first time.
    if (!m_pVIPEffectReader) {
        m_pVIPEffectReader = stage::TimelineReader::create();
        m_pVIPEffectReader->retain();
        m_pVIPEffectNode = m_pVIPEffectReader->read(kVipEffect);
        if (m_pVIPEffectNode) {
            m_pVIPEffectNode->setVisible(true);
            if (stage::Scene* scene = stage::Engine::shared().runningScene())
                scene->addChild(m_pVIPEffectNode, kVipEffectZ);
        }
    }
    // The delegate is set before run(), so this screen is already in place when the timeline
    // starts.
    if (m_pVIPEffectReader->animationManager()) m_pVIPEffectReader->animationManager()->setDelegate(this);
    const int vip = club->my_team.vip_grade;
    char file[48];
    // The grade is written as two digits: 7 gives "vipicon_07_big.png" and 12 gives
    // "vipicon_12_big.png".
    std::snprintf(file, sizeof file, "vipicon_%d%d_big.png", vip / 10, vip % 10);
    stage::Sprite* picture = stage::Sprite::create(file);
    stage::Texture* texture = picture ? picture->texture() : nullptr;
    if (m_pVIPEffectNode && texture) {
        // The emblem is the sprite with tag 0 inside the child with tag 0. If either is missing,
        // the effect plays with its own picture.
        stage::Node* outer = m_pVIPEffectNode->childByTag(0);
        if (auto* emblem = outer ? outer->childByTag<stage::Sprite>(0) : nullptr) emblem->setTexture(texture);
    }
    if (m_pVIPEffectReader->animationManager()) m_pVIPEffectReader->animationManager()->run(kTimeline);
    // Touches are locked as the effect starts.
    CGameData::sharedGameData()->SetTouchLock(true);
    // The home screen's small icon takes the same texture, so it shows the new grade without a
    // rebuild; when the picture did not load, the old one stays.
    if (m_pVIPIcon && texture) m_pVIPIcon->setTexture(texture);
    files.removeSearchPath(kVipPath);
}
