// The home screen's navigation: the main buttons, the four button panels, the side menu list, the fade screen that
// closes what is open, the back key with its exit question, the other-club popup's buttons and the OK of the
// purchase-arrived notice. Every scene change goes through the loading scene.

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CChatRole.h"
#include "CConnectLoadingUI.h"
#include "CEventUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CHomeNavigationTable.h"
#include "CPopupBuyItem.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "CTesselSDK.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "PacketsMission.h"
#include "PlatformBridge.h"
#include "R2X.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"
#include "stage/Settings.h"
#include "stage/Touch.h"

using namespace home;

namespace {

// Reads m_Inst directly, so asking does not create the overlay; an overlay that was never created
// counts as not shown.
bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// Needs both a chat layer and an installed chat role that reports its window visible. With no role
// installed the chat counts as closed, so touches go through.
bool ChatShown() {
    return R2X::m_Inst.GetChattingLayer() && (CChatRole::Installed() && CChatRole::Installed()->ChatWindowVisible());
}

void Click() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// A missing record or sprite gives an empty name, so callers can compare names without a null test
// of their own.
std::string NameOf(stage::TouchRecord* record) {
    return record && record->sprite ? record->sprite->name() : std::string();
}

}  // namespace

// ---- table lookups ------------------------------------------------------------------------------------------

const tagHomeTarget* home::MainButtonTarget(const std::string& name) {
    // The first row with a matching name wins, and the result points into the constant table, so
    // nobody owns or frees it. Null tells EventButtonUp that the button is no plain scene change
    // and that its own named branches should be tried.
    for (const tagHomeTarget& row : kMainButtonTargets)
        if (name == row.name) return &row;
    return nullptr;
}

// Null here means the button leads nowhere by table; EventPanelButtonUp then only plays the click.
const tagHomeTarget* home::PanelButtonTarget(const std::string& name) {
    for (const tagHomeTarget& row : kPanelButtonTargets)
        if (name == row.name) return &row;
    return nullptr;
}

// EventMenuListUp dereferences the result for "Market" and "GiftBox" without a null test, so both
// names must keep a row in kMenuListTargets. For the remaining names it checks for null.
const tagHomeTarget* home::MenuListTarget(const std::string& name) {
    for (const tagHomeTarget& row : kMenuListTargets)
        if (name == row.name) return &row;
    return nullptr;
}

// Sorts the league into closed, open, or opening later with a countdown. It takes the time as an
// argument and touches no shared state; EventPanelButtonUp turns the result into a scene change or
// a toast.
tagLegendCheck home::LegendLeagueCheck(int status, int64_t checkTime, int64_t now) {
    tagLegendCheck result;
    if (status == kLegendClosed) {
        result.open = false;
        result.textId = kTextLegendClosed;
        return result;
    }
    // A status other than timed, a check time of -1 and a time already past all count as open. A
    // check time equal to now still counts as waiting.
    if (status != kLegendTimed || checkTime == -1 || checkTime < now) {
        result.open = true;
        return result;
    }
    // Adding 59 seconds rounds the wait up to a whole minute, so a remaining second still shows as
    // a minute. With 90061 seconds left, secs is 90120: 1 day, 25 - 24 = 1 hour, and 1502 - 1500 =
    // 2 minutes.
    const int64_t secs = static_cast<int64_t>(static_cast<uint32_t>(checkTime & 0xffffffff)) - now + 59;
    result.open = false;
    result.textId = kTextLegendOpensIn;
    result.days = secs / 86400;
    result.hours = secs / 3600 - 24 * (secs / 3600 / 24);
    result.minutes = secs / 60 - 60 * (secs / 60 / 60);
    return result;
}

// ---- scene changes ------------------------------------------------------------------------------------------

void CHome::GoTo(const tagHomeTarget& target) {
    // A negative field in the row means "leave this value alone", so a row changes only what its
    // scene needs. The values are written before the change to the loading scene is started.
    CGameData* data = CGameData::sharedGameData();
    if (target.subTab >= 0) data->scene_arg = target.subTab;
    if (target.helpTopic >= 0) data->help_topic = target.helpTopic;
    if (target.matchMode >= 0) CClubInfoManager::sharedClubInfoManager()->match_mode = target.matchMode;
    JQScene::GoThroughLoading(this, target.scene);
}

// ---- opening and closing panels ----------------------------------------------------------------------------

void CHome::RunPanelOpen(stage::Node* layer, float rise) {
    using namespace stage::act;
    // The moves below are relative, so a running animation is stopped and the position reset
    // first; otherwise a quick reopen would add to a half-finished offset. The reset also brings
    // back a layer that RunPanelClose parked at kOffX.
    layer->stopAllActions();
    layer->setPosition(0, 0);
    // The drop of 50 happens while the layer may still be hidden, then it rises past its place and
    // settles 10 lower. A rise of 60 goes -50, 10, 0; a rise of 70 goes -50, 20, 10, so the mode
    // panel rests 10 higher than the entry menus.
    layer->runAction(sequence({moveBy(0, stage::Point(0, -50)), spawn({show(), moveBy(0.1, stage::Point(0, rise))}),
                               moveBy(0.1, stage::Point(0, -10))}));
}

void CHome::RunPanelClose(stage::Node* layer, bool jumpAway) {
    using namespace stage::act;
    // Starts from a known place for the same reason as RunPanelOpen. The layer is left at y -50,
    // and with jumpAway also shifted sideways by kOffX after it is hidden; the next RunPanelOpen
    // resets both.
    layer->stopAllActions();
    layer->setPosition(0, 0);
    if (jumpAway)
        layer->runAction(sequence({moveBy(0.05, stage::Point(0, -50)), hide(), moveBy(0, stage::Point(kOffX, 0))}));
    else
        layer->runAction(sequence({moveBy(0.05, stage::Point(0, -50)), hide()}));
}

void CHome::OpenModePanel() {
    reorderChild(m_pModeButton, kRaisedZ);
    m_pModeButton->setScale(1.1f);
    m_pFadeScreen->setVisible(true);
    m_pPanelArrow->setPositionX(466);
    // The name and the flag must be set together: the touch handlers let only the button with this
    // name react while the flag is set, and ClosePanelOrPopup picks its branch by the exact text.
    m_strOpenPopup = "Mode";
    m_bPopupOpen = 1;
    CGameData::sharedGameData()->SetTouchLock(true);
    // The shared panel and the mode menu are separate layers, so they need the same rise to move
    // as one.
    RunPanelOpen(m_pPanelLayer, 70);
    RunPanelOpen(m_pModeMenuLayer, 70);
    // The info button takes touches only while the panel is open; both ways of closing the panel
    // disable it again.
    m_pModeInfo->setTouchDisabled(false);
}

// Undoes OpenModePanel except for the button's scale, which EventButtonUp has already put back to
// 1.0 before it calls this.
void CHome::CloseModePanel() {
    m_pModeInfo->setTouchDisabled(true);
    reorderChild(m_pModeButton, kModeZ);
    m_pFadeScreen->setVisible(false);
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    CGameData::sharedGameData()->SetTouchLock(false);
    RunPanelClose(m_pPanelLayer, false);
    RunPanelClose(m_pModeMenuLayer, true);
}

// Only these three entries have a menu layer. OpenMenuPanel and CloseMenuPanel hand the result
// straight to the panel animations, which dereference it, so they must not be called for an entry
// that gives null here.
stage::Layer* CHome::MenuLayerOf(const std::string& entry) const {
    if (entry == "Team") return m_pManageMenuLayer;
    if (entry == "Friend") return m_pFriendMenuLayer;
    if (entry == "Shop") return m_pShopMenuLayer;
    return nullptr;
}

void CHome::OpenMenuPanel(stage::LevelSprite* entry) {
    const std::string name = entry->name();
    reorderChild(entry, kRaisedZ);
    m_pFadeScreen->setVisible(true);
    // The alarm count is a node of its own, not part of the Team sprite, so it has to be raised
    // and enlarged together with it.
    if (name == "Team" && m_pAlarmCountHolder) {
        reorderChild(m_pAlarmCountHolder, kMenuZ);
        m_pAlarmCountHolder->setScale(1.1f);
    }
    m_strOpenPopup = name;
    m_bPopupOpen = 1;
    // EventMenuListUp has just set the scale to 1.0; enlarging it again keeps the entry marked
    // while its panel is open.
    entry->setScale(1.1f);
    CGameData::sharedGameData()->SetTouchLock(true);
    // The entry's corner in world space plus its anchor offset gives roughly the x of its anchor,
    // so the arrow points at whichever entry opened the panel. The mode panel uses a fixed x
    // instead.
    m_pPanelArrow->setPositionX(entry->convertToWorldSpace(stage::Point(0, 0)).x + entry->anchorPointInPoints().x);
    RunPanelOpen(m_pPanelLayer, 60);
    RunPanelOpen(MenuLayerOf(name), 60);
}

// Leaves the scales alone, because EventMenuListUp resets the entry and its companions before
// calling this.
void CHome::CloseMenuPanel(stage::LevelSprite* entry) {
    const std::string name = entry->name();
    if (name == "Team" && m_pAlarmCountHolder) reorderChild(m_pAlarmCountHolder, 11);
    reorderChild(entry, kModeZ);
    m_pFadeScreen->setVisible(false);
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    CGameData::sharedGameData()->SetTouchLock(false);
    RunPanelClose(m_pPanelLayer, false);
    RunPanelClose(MenuLayerOf(name), true);
}

// ---- main buttons -------------------------------------------------------------------------------------------

bool CHome::MainButtonsInert(const std::string& name) const {
    // While a popup is open, only the button whose name equals m_strOpenPopup stays live. Press
    // and release both ask this, so a popup that opens between the two also stops the release.
    if (OverlayShown() || ChatShown() || CGameData::sharedGameData()->touch_lock) return true;
    return m_bPopupOpen && name != m_strOpenPopup;
}

void CHome::EventButtonDown(stage::TouchRecord* record) {
    const std::string name = NameOf(record);
    if (MainButtonsInert(name)) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(1);
    if (name == "VIP_Menu") {
        // The VIP icon hangs on the main layer rather than on the button, so it is scaled by hand,
        // between its own rest and pressed sizes.
        if (stage::Node* icon = m_pMainLayer->childByTag(kVipIconTag)) icon->setScale(kVipPressedScale);
    } else if (IsScaledOnPress(name)) {
        record->sprite->setScale(1.1f);
    }
    // Tells EventFadeScreenUp that a button took a press, so it drops one release instead of
    // closing what is open.
    m_bButtonDown = 1;
}

void CHome::EventButtonUp(stage::TouchRecord* record) {
    const std::string name = NameOf(record);
    if (MainButtonsInert(name)) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // Has to be read before the scale is reset two lines down. 1.05 lies between the rest scale
    // 1.0 and the pressed scale 1.1, so it tells whether this button really was pressed.
    const bool pressed = record->sprite->scale() > 1.05f;
    if (sprite) sprite->setFrame(0);
    record->sprite->setScale(1.0f);
    if (name == "VIP_Menu")
        if (stage::Node* icon = m_pMainLayer->childByTag(kVipIconTag)) icon->setScale(kVipScale);
    // Tested only after the looks are restored, so a finger that slides off the button cancels the
    // action without leaving it drawn as pressed.
    if (!IsTouchInside(record)) return;

    // Plain scene changes come from the table first; a button named in the branches below must
    // therefore have no row there, or its branch would not be reached.
    if (const tagHomeTarget* target = MainButtonTarget(name)) {
        GoTo(*target);
        Click();
        return;
    }
    if (name == "Mode") {
        if (!m_bPopupOpen)
            OpenModePanel();
        else if (m_strOpenPopup == "Mode")
            CloseModePanel();
        Click();
    } else if (name == "home_event_icon") {
        if (!pressed) return;
        // An empty notice list gives a toast instead of an empty panel. Otherwise the event panel
        // is added only when it has no parent, so a second press does not attach it twice.
        if (CYvNet::getInstance()->notice_list.empty()) {
            Toast(kTextNoNotice, kErrorToastZ);
        } else if (m_pEventUI && !m_pEventUI->parent()) {
            addChild(m_pEventUI, kEventZ);
        }
        Click();
    } else if (name == "chat_minichat") {
        // An existing chat layer is shown again and the preview label emptied; without one, the
        // layer is enabled first and the label stays as it is.
        if (R2X::m_Inst.GetChattingLayer()) {
            R2X::m_Inst.ShowChatting();
            SetChatLabel("");
        } else {
            R2X::m_Inst.EnableChattingLayer(this, kChatZ, false);
        }
        Click();
    } else if (name == "RPlus") {
        PlatformBridge::openDashboard(1);
        Click();
    } else if (name == "home_evaluation") {
        OpenReviewPopup();
        Click();
    } else {
        Click();
    }
}

// Does nothing if the layer was not built. Setting x to 0 brings it back from -kOffX, where
// ClosePanelOrPopup parks it. While it is visible, EventFadeScreenUp ignores taps, so of the two
// callers of ClosePanelOrPopup only the back key closes it.
void CHome::OpenReviewPopup() {
    if (!m_pReviewPopupLayer) return;
    m_pFadeScreen->setVisible(true);
    m_bPopupOpen = 1;
    m_strOpenPopup = "Review";
    m_pReviewPopupLayer->setVisible(true);
    m_pReviewPopupLayer->setPositionX(0);
}

// ---- panel buttons ------------------------------------------------------------------------------------------

void CHome::EventPanelButtonDown(stage::TouchRecord* record) {
    // Only the connect overlay blocks these buttons. They sit on a panel that is itself the open
    // popup, so the test used for the main buttons would make them dead.
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
    m_bButtonDown = 1;
}

void CHome::EventPanelButtonUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    const std::string name = NameOf(record);
    // This button is handled ahead of the table because its target depends on the league state the
    // server sent.
    if (name == "League2") {
        CYvNet* net = CYvNet::getInstance();
        const tagLegendCheck check = LegendLeagueCheck(static_cast<uint8_t>(net->slm_league_status),
                                                       net->first_slm_league_chk_time, stage::Clock::nowSeconds());
        if (check.open) {
            GoTo(kLegendLeagueTarget);
        } else if (check.textId == kTextLegendClosed) {
            Toast(kTextLegendClosed, kErrorToastZ);
        } else {
            std::string text = GetStringData(kTextLegendOpensIn);
            // Each pass replaces the first mark still left, so days, hours and minutes fill the
            // text from left to right. "#[]d #[]h #[]m" with 1, 1 and 2 becomes "1d 1h 2m". Values
            // without a mark are dropped, so a translation must keep this order.
            for (int64_t value : {check.days, check.hours, check.minutes}) {
                const std::size_t at = text.find("#[]");
                if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
            }
            ToastText(text, kErrorToastZ);
        }
    } else if (const tagHomeTarget* target = PanelButtonTarget(name)) {
        GoTo(*target);
    }
    // The click also sounds after a toast or when the name has no row.
    Click();
}

void CHome::EventModeHelpDown(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
    m_bButtonDown = 1;
}

void CHome::EventModeHelpUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    GoTo(kModeHelpTarget);
    Click();
}

// ---- the side menu list -------------------------------------------------------------------------------------

void CHome::InitMenuList() {
    stage::LevelLoader* loader = m_pHomeLoader;
    auto detach = [this, loader](const char* name, int tag) {
        stage::LevelSprite* s = loader->sprite(name);
        loader->takeOut(s);
        // The extra reference keeps the sprite alive between leaving its old parent and joining
        // this one; the release after addChild balances it. Removing it without the retain could
        // free it.
        s->retain();
        s->removeFromParent(false);
        s->onTouchBegan(this, &CHome::EventMenuListDown);
        s->onTouchEnded(this, &CHome::EventMenuListUp);
        // ClosePanelOrPopup finds entries by these tags, 100 for Team, 102 for Friend and 103 for
        // Shop, so the numbers must match there.
        s->setTag(tag);
        addChild(s, kMenuEntryZ);
        s->release();
        return s;
    };
    stage::LevelSprite* team = detach("Team", 100);
    m_pAlarmBadge = loader->newSprite("home_mail_nb", kHomeImage, kHomeSheet, team);
    m_pAlarmBadge->setPosition(team->contentSize().width / 2 + 20, 81);
    RunBadgePulse(m_pAlarmBadge, 6.0f);
    detach("Enhance", 101);
    detach("Friend", 102);
    detach("Shop", 103);
    detach("home_guild_btn", 104);

    // Moved to the main layer with the same retain and release pair, but not taken out of the
    // loader: EventMenuListUp still fetches it there by name.
    stage::LevelSprite* notYet = loader->sprite("home_guild_notyet");
    notYet->retain();
    notYet->removeFromParent(false);
    m_pMainLayer->addChild(notYet, 2);
    notYet->release();

    // For entries that stay under their present parent and need only the two handlers.
    auto wire = [this, loader](const char* name) {
        stage::LevelSprite* s = loader->sprite(name);
        s->onTouchBegan(this, &CHome::EventMenuListDown);
        s->onTouchEnded(this, &CHome::EventMenuListUp);
        return s;
    };
    auto markPulse = [](stage::Node* node) {
        using namespace stage::act;
        // Scale 0 keeps the mark out of sight during the first one-second delay.
        node->setScale(0.0f);
        node->runAction(repeatForever(sequence({delay(1.0), BadgePulse(4.0f)})));
    };
    wire("Mission");
    m_pMissionNew = loader->sprite("MissionNew");
    m_pMissionNew->setAnchorPoint(stage::Point(0.5f, 0));
    markPulse(m_pMissionNew);
    m_pMissionNew->setVisible(true);
    // Must come after m_pMissionNew is set, since it returns at once while that is null.
    RefreshMissionMark();

    wire("Mail");
    m_pMailNew = loader->sprite("MailNew");
    RunBadgePulse(m_pMailNew, 5.0f);

    // A second sprite made from the same "MissionNew" entry, fixed at frame 2. It copies the
    // mission mark's height, so it has to be built after that one.
    m_pFreeTimerNew = loader->createSprite("MissionNew", m_pMainLayer);
    m_pFreeTimerNew->setAnchorPoint(stage::Point(0.5f, 0));
    markPulse(m_pFreeTimerNew);
    m_pFreeTimerNew->setFrame(2);
    m_pFreeTimerNew->setPosition(270, m_pMissionNew->positionY());

    m_pAttendanceNew = loader->sprite("AttendanceNew");
    RunBadgePulse(m_pAttendanceNew, 5.0f);
    wire("GiftBox");
    m_pGiftBoxNew = loader->sprite("GiftBoxNew");
    RunBadgePulse(m_pGiftBoxNew, 5.5f);
    wire("Attendance");
    stage::LevelSprite* scout = loader->sprite("Scout");
    // The rename must come before the wire call that looks up "FreeTimer"; the menu handlers and
    // CompanionsOf know this entry by that name only.
    scout->setUniqueName("FreeTimer");
    wire("FreeTimer");
    // The market entry acts through the same two handlers (its locked frame and its toast are theirs); nothing
    // else on the hub opens the transfer market.
    wire("Market");
}

// Frame 2 wins over everything: a marker above 2 or a daily byte of 1 gives it. Otherwise a marker
// of 0 or 1 gives frame 0, and frame 1 is left for empty lists or markers of 2 alone. So {2, 0}
// gives 0, {2, 2} gives 1, {0, 3} gives 2, and {0} with a daily {1} gives 2.
int home::MissionMarkFrame(const std::vector<int>& markers, const std::vector<int>& dailyFirstBytes) {
    int frame = 1;
    for (int marker : markers) {
        if (marker > 2) {
            frame = 2;
            break;
        }
        if (marker == 0 || marker == 1) frame = 0;
    }
    if (frame != 2)
        for (int b : dailyFirstBytes)
            if (b == 1) return 2;
    return frame;
}

void CHome::RefreshMissionMark() {
    if (!m_pMissionNew) return;
    CYvNet* net = CYvNet::getInstance();
    stage::Settings& settings = stage::Settings::shared();
    std::vector<int> markers;
    // Markers live in the local settings. A mission with no stored marker reads as 0, which is
    // enough to turn the mark to frame 0 unless something asks for frame 2.
    for (const tabMissionInfo& m : net->mission_list)
        markers.push_back(settings.getInt(CPacketsMission::MarkerKey(m.mission_id), 0));
    std::vector<int> daily;
    for (const tabMissionInfo& m : net->daily_mission_list) daily.push_back(m.mission_clear_status);
    m_pMissionNew->setFrame(MissionMarkFrame(markers, daily));
}

// The badges and count labels that must grow and shrink with an entry because they are separate
// nodes. Some may not have been created, so callers test each pointer.
std::vector<stage::Node*> CHome::CompanionsOf(const std::string& entry) const {
    if (entry == "Mail") return {m_pMailNew, m_pNewMailCountLabel};
    if (entry == "Mission") return {m_pMissionNew};
    if (entry == "Team") return {m_pAlarmCountHolder};
    if (entry == "GiftBox") return {m_pGiftBoxNew, m_pGiftBallCountLabel};
    if (entry == "Attendance") return {m_pAttendanceNew, m_pAttendanceCountLabel};
    if (entry == "FreeTimer") return {m_pFreeTimerNew};
    return {};
}

// The limit is inclusive: a club exactly at kMarketLockedLevel is still locked, and one level
// higher opens the market.
bool CHome::MarketLocked() const {
    return CClubInfoManager::sharedClubInfoManager()->Level <= kMarketLockedLevel;
}

void CHome::EventMenuListDown(stage::TouchRecord* record) {
    const std::string name = NameOf(record);
    if (OverlayShown() || ChatShown()) return;
    if (m_bPopupOpen && name != m_strOpenPopup) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // A locked market keeps its locked frame 2 while held and shows the press by scale alone.
    if (sprite) sprite->setFrame(name == "Market" && MarketLocked() ? 2 : 1);
    record->sprite->setScale(1.1f);
    m_bButtonDown = 1;
    for (stage::Node* n : CompanionsOf(name))
        if (n) n->setScale(1.1f);
}

void CHome::EventMenuListUp(stage::TouchRecord* record) {
    const std::string name = NameOf(record);
    if (OverlayShown() || ChatShown()) return;
    if (m_bPopupOpen && name != m_strOpenPopup) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const bool locked = name == "Market" && MarketLocked();
    // An entry still at its rest frame and rest scale was not pressed, so this release belongs to
    // no press and is dropped. A locked market that was pressed also shows frame 2, but its scale
    // of 1.1 lets it through.
    if (sprite->frame() == (locked ? 2 : 0) && sprite->scale() < 1.05f) return;
    sprite->setScale(1.0f);
    sprite->setFrame(locked ? 2 : 0);
    for (stage::Node* n : CompanionsOf(name))
        if (n) n->setScale(1.0f);
    if (!IsTouchInside(record)) return;

    // The panel layer is shared by several menus, so its top piece and stretched piece are set to
    // these fixed sizes before one of them opens.
    if (stage::Node* top = m_pPanelLayer->childByTag(0)) {
        top->setPositionY(253);
        top->setScaleY(1.0f);
    }
    if (stage::Node* stretch = m_pPanelLayer->childByTag(1)) stretch->setScaleY(15.0f);

    if (name == "Team" || name == "Friend") {
        // A second tap on the same entry closes its panel. Another entry's panel cannot be open
        // here, since the name test at the top has already returned.
        if (m_strOpenPopup == name)
            CloseMenuPanel(sprite);
        else
            OpenMenuPanel(sprite);
        Click();
    } else if (name == "Market") {
        if (locked) {
            Toast(kTextMarketLocked, kErrorToastZ);
            return;
        }
        GoTo(*MenuListTarget(name));
        Click();
    } else if (name == "GiftBox") {
        if (m_bPopupOpen) return;
        GoTo(*MenuListTarget(name));
        Click();
    } else if (name == "Mission" || name == "Mail") {
        // If a popup is open at this point it is this entry's own, so a repeated tap must not show
        // it again.
        if (m_bPopupOpen) return;
        m_pFadeScreen->setVisible(true);
        m_strOpenPopup = name;
        m_bPopupOpen = 1;
        if (name == "Mission") {
            CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
            mission->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMissionPopupButtonUp), true, UI_Z_POPUP);
            for (stage::LevelSprite* body : {mission->GetLHSprite("Body"), mission->GetSubLHSprite("Body")}) {
                if (!body) continue;
                body->onTouchBegan(this, &CHome::EventAttendaceDown);
                body->onTouchEnded(this, &CHome::EventAttendaceUp);
            }
        } else {
            CPopupMailUI* mail = CPopupMailUI::GetInstance();
            mail->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMailPopupButtonUp), true, UI_Z_POPUP);
            if (stage::LevelSprite* body = mail->GetLHSprite("Body")) {
                body->onTouchBegan(this, &CHome::EventAttendaceDown);
                body->onTouchEnded(this, &CHome::EventAttendaceUp);
            }
        }
        Click();
    } else if (name == "FreeTimer") {
        if (m_bPopupOpen) return;
        m_pFadeScreen->setVisible(true);
        m_bPopupOpen = 1;
        m_bButtonDown = 1;
        m_strOpenPopup = "FreeTimer";
        if (m_pFreeTimerPopupLayer) {
            using namespace stage::act;
            m_pFreeTimerPopupLayer->setVisible(true);
            m_pFreeTimerPopupLayer->setPositionX(0);
            m_pFreeTimerPopupLayer->stopAllActions();
            // The three moves add up to zero (-50 + 60 - 10), so the layer bounces and ends at the
            // height it started from.
            m_pFreeTimerPopupLayer->runAction(
                sequence({moveBy(0, stage::Point(0, -50)), moveBy(0.1, stage::Point(0, 60)),
                          moveBy(0.1, stage::Point(0, -10))}));
        }
        Click();
    } else if (name == "Attendance") {
        if (m_bPopupOpen) return;
        OpenAttendanceBoard();
        Click();
    } else if (name == "home_guild_btn") {
        using namespace stage::act;
        // This entry opens nothing and only flashes a sign. The last run left the sign faded out,
        // so opacity and scale are reset and old actions stopped; a quick second tap restarts the
        // flash cleanly.
        stage::LevelSprite* sign = m_pHomeLoader->sprite("home_guild_notyet");
        sign->setVisible(true);
        sign->setScale(0.0f);
        sign->setOpacity(255);
        sign->stopAllActions();
        sign->runAction(sequence({scaleTo(0.07, 1.1f), scaleTo(0.07, 1.0f), delay(0.8), fadeOut(0.1)}));
        Click();
    } else if (const tagHomeTarget* target = MenuListTarget(name)) {
        GoTo(*target);
        Click();
    }
}

void CHome::OpenAttendanceBoard() {
    // The board is built on first use and kept for later openings.
    if (!m_pAttendanceLoader) InitAttendance();
    m_pFadeScreen->setVisible(true);
    m_strOpenPopup = "Attendance";
    m_bPopupOpen = 1;
    CGameData::sharedGameData()->SetTouchLock(true);
    // The board opens on its first tab whatever was shown last, so the tab number, both tab frames
    // and the parked month layer must agree.
    m_nMonthTab = 0;
    SetFrameIfValid(AttendanceSprite("Tab0"), 1);
    SetFrameIfValid(AttendanceSprite("Tab1"), 0);
    if (m_pMonthItemLoader) m_pMonthItemLoader->layer("MAIN_LAYER")->setPositionX(kOffX);
    if (m_pPopupParentLayer) {
        // Hidden first, so that the drop of 50 in RunPanelOpen is not seen; its show step makes
        // the layer visible again.
        m_pPopupParentLayer->setVisible(false);
        RunPanelOpen(m_pPopupParentLayer, 60);
    }
    // Enables the button that fits today's state: OK when attendance is already taken, Attendance
    // when it is not.
    const bool checked = CYvNet::getInstance()->today_attend_status != 0;
    if (stage::LevelSprite* s = AttendanceSprite(checked ? "OKButton" : "Attendance")) s->setTouchDisabled(false);
}

// ---- the fade screen and the back key -----------------------------------------------------------------------

void CHome::EventFadeScreenDown(stage::TouchRecord*) {}

// Shared by the fade screen and the back key. It picks the cleanup by m_strOpenPopup, then clears
// the common state at the end, so a new kind of popup needs a branch here as well as its open
// code.
void CHome::ClosePanelOrPopup(bool byBackKey) {
    RunPanelClose(m_pPanelLayer, false);
    const std::string open = m_strOpenPopup;
    if (open == "Mode") {
        m_pModeInfo->setTouchDisabled(true);
        RunPanelClose(m_pModeMenuLayer, true);
        m_pModeButton->setScale(1.0f);
        reorderChild(m_pModeButton, kModeZ);
    } else if (open == "Team") {
        RunPanelClose(m_pManageMenuLayer, true);
        if (stage::Node* team = childByTag(100)) reorderChild(team, kModeZ);
        if (m_pAlarmCountHolder) reorderChild(m_pAlarmCountHolder, 11);
    } else if (open == "Friend") {
        RunPanelClose(m_pFriendMenuLayer, true);
        if (stage::Node* entry = childByTag(102)) {
            if (!byBackKey) entry->setScale(1.0f);
            reorderChild(entry, kModeZ);
        }
    } else if (open == "Shop") {
        RunPanelClose(m_pShopMenuLayer, true);
        if (stage::Node* entry = childByTag(103)) reorderChild(entry, kModeZ);
    } else if (open == "Attendance") {
        // This popup does not use the shared panel, so the closing animation started on it above
        // is stopped again; the Mail, Mission, FreeTimer and Review branches do the same.
        m_pPanelLayer->stopAllActions();
        if (m_pPopupParentLayer) RunPanelClose(m_pPopupParentLayer, true);
        m_nMonthTab = 0;
        if (!byBackKey && m_pEventUI) m_pEventUI->CheckEventPopup(this);
    } else if (open == "Mail") {
        m_pPanelLayer->stopAllActions();
        CPopupMailUI::GetInstance()->DisablePopUp(false);
    } else if (open == "Mission") {
        m_pPanelLayer->stopAllActions();
        CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
        // A fade tap closes only the sub-popup and returns early, so the name, flag, fade screen
        // and touch lock stay set for the mission popup still below. The back key closes the
        // mission popup directly.
        if (!byBackKey && mission->m_bShowSubPopup) {
            mission->DisableSubPopup();
            return;
        }
        mission->DisablePopUp(false);
        if (m_pMissionNew) {
            m_pMissionNew->setVisible(true);
            m_pMissionNew->setFrame(1);
        }
        RefreshMissionMark();
    } else if (open == "FreeTimer") {
        m_pPanelLayer->stopAllActions();
        if (m_pFreeTimerPopupLayer) {
            m_pFreeTimerPopupLayer->setVisible(false);
            m_pFreeTimerPopupLayer->setPositionX(-kOffX);
        }
    } else if (open == "Review" && byBackKey) {
        m_pPanelLayer->stopAllActions();
        if (m_pReviewPopupLayer) {
            m_pReviewPopupLayer->setVisible(false);
            m_pReviewPopupLayer->setPositionX(-kOffX);
        }
    }
    // Resets what the open paths set. If the flag stayed set, the other buttons would go on
    // ignoring touches.
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    m_bButtonDown = 0;
    m_pFadeScreen->setVisible(false);
    CGameData::sharedGameData()->SetTouchLock(false);
}

void CHome::EventFadeScreenUp(stage::TouchRecord*) {
    if (!m_bPopupOpen) return;
    // A tap outside is ignored while something above the open popup, or work in progress, still
    // needs it. The popup singletons are read through m_Inst with a null test, so one never
    // created does not block closing.
    if (OverlayShown() || m_pAttendanceGiftPopup || ChatShown()) return;
    if (CPopupMailUI::m_Inst && CPopupMailUI::m_Inst->m_bBusy) return;
    if (CPopupMissionUI::m_Inst && CPopupMissionUI::m_Inst->m_bShowItemPopup) return;
    if (m_pReviewPopupLayer && m_pReviewPopupLayer->isVisible()) return;
    // The flag is used up by one release: this one only clears it, and the next one closes the
    // popup.
    if (m_bButtonDown) {
        m_bButtonDown = 0;
        return;
    }
    ClosePanelOrPopup(false);
}

// Closes one thing per press, the first that applies: notice, purchase popup, open panel or popup,
// then the platform's own exit dialog, and last the exit question. The order of the tests sets the
// priority.
void CHome::keyBackClicked() {
    stage::Engine& engine = stage::Engine::shared();
    if (engine.runningScene() != g_pJqScene || OverlayShown()) return;
    // The key does nothing until the tutorial is finished, or while the exit question is already
    // up.
    if (!CGameData::sharedGameData()->tutorial_finished || m_bMessageBox) return;

    // Walks a copy of the child list from its end and returns right after closing, so removing a
    // child cannot disturb the loop.
    const std::vector<stage::Node*> kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (dynamic_cast<CPopupNoticeUI*>(*it)) {
            CPopupNoticeUI::GetInstance()->DisablePopUp(TeamInfoShown());
            return;
        }
    }
    if (CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent()) {
        CPopupBuyItem::m_Inst->DisablePopUp(false);
        // Without this, EventFadeScreenUp would go on ignoring taps, because it treats the flag as
        // an item popup still open over the missions.
        if (CPopupMissionUI::m_Inst) CPopupMissionUI::m_Inst->m_bShowItemPopup = false;
        return;
    }
    if (m_bPopupOpen && !m_strOpenPopup.empty()) {
        ClosePanelOrPopup(true);
        return;
    }
    if (tesselsdk::CTesselSDK::hasExit()) {
        tesselsdk::CTesselSDK::doExit();
        return;
    }
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextExitQuestion, this, &CHome::EventEndNoticePopup, true,
                                               MessageBoxZ(kExitQuestionZ), true);
    // Keeps a second press of the back key from stacking another question on the first.
    m_bMessageBox = 1;
}

// ---- the other-club popup and the purchase-arrived notice ---------------------------------------------------

void CHome::EventTeamInfoPopupButtonUp(stage::TouchRecord* record) {
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(0);
    if (!record->sprite || !record->touch || !record->sprite->parent()) return;
    stage::Point at = record->touch->location();
    // The touch point is lowered by 30 before the test, so the area that reacts sits 30 higher
    // than the drawn button: in an unscaled parent, a box from y 100 to 150 accepts touches from
    // 130 to 180.
    at.y -= 30;
    if (!record->sprite->boundingBox().containsPoint(record->sprite->parent()->convertToNodeSpace(at))) return;
    Click();
    const std::string name = NameOf(record);
    const std::string club = CClubInfoManager::sharedClubInfoManager()->opp_team.team_name;
    if (name == "Close") {
        if (m_pTeamInfoPopup) m_pTeamInfoPopup->SetVisible(false, 0, false);
        CGameData::sharedGameData()->SetTouchLock(false);
    } else if (name == "pop_btn") {
        // The name has to be stored before Send, and the connect overlay goes up first so that the
        // home buttons ignore touches while it is shown. The popup itself stays open.
        CYvNet* net = CYvNet::getInstance();
        net->SetAddFriendName(club);
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
        net->Send(API_JQ_CS_INVITE_FRIEND, false);
    } else if (name == "pop_btn_1") {
        if (m_pTeamInfoPopup) m_pTeamInfoPopup->SetVisible(false, 0, false);
        CGameData::sharedGameData()->SetTouchLock(false);
        R2X::m_Inst.SecretChat(club, record->sprite->tag());
    }
}

void CHome::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(0);
    // The OK caption is a sprite of its own in the notice's loader, so it needs its frame reset
    // besides the button's. This comes before the inside test, so a cancelled tap also restores
    // it.
    if (NameOf(record) == "OK")
        if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_pLoader)
            SetFrameIfValid(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("OKText"), 0);
    if (!IsTouchInside(record)) return;
    // The notice is closed before the scene change is started.
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    GoTo(kPurchaseArrivedTarget);
    Click();
}
