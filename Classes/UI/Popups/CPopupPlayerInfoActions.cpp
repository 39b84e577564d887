// The card actions of the player information popup inside club management: skill level-up, skill restore and
// change through the skill popup, set captain, the condition item and going to strengthening; the four requests
// with their replies and failures.

#include "UiConventions.h"
#include "CPopupPlayerInfo.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CManagementScreenRole.h"
#include "CConnectingRole.h"
#include "CScreenNavigationRole.h"
#include "CSkillPopupRole.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"

namespace {

constexpr int kLevelUpCard = 310000;

// Requests and their replies.
constexpr unsigned short kSelectCaptain = 1064;
// Each reply id in the tables below is its request id plus one, so 1066 is answered by 1067 and
// 1840 by 1841. A new request needs a row in both tables.
constexpr unsigned short kSkillLevelUp = 1066;
constexpr unsigned short kSkillRestore = 1840;
constexpr unsigned short kChangeSkill = 1842;

// Texts of the notices.
constexpr int kTextConfirmLevelUp = 1170082;
constexpr int kTextLevelUpDone = 1170089;
constexpr int kTextLackGP = 1170084;
constexpr int kTextLackCards = 1170085;
constexpr int kTextLackItem = 1170087;
constexpr int kTextLackDiamonds = 1170088;
constexpr int kTextFailed = 4050006;

constexpr int kConnectZ = 500;
constexpr double kAfter = 0.1;  // seconds from a reply or a refusal to its step

using Step = void (CPopupPlayerInfo::*)();

struct ReplyRoute {
    int replyId;
    Step step;
};
// A reply id without a row here only takes down the connect layer in OnNetReceive; no step runs
// for it.
constexpr ReplyRoute kReplies[] = {
    {1067, &CPopupPlayerInfo::SuccessLevelUp},
    {1065, &CPopupPlayerInfo::SuccessSetCaptain},
    {1843, &CPopupPlayerInfo::SuccessChangeSkill},
    {1841, &CPopupPlayerInfo::SuccessSkillRepair},
};

constexpr int kAnyCode = 0;
struct ErrorRoute {
    int replyId;
    int code;  // kAnyCode: every other code
    Step step;
};
// OnNetError takes the first row that fits, so the kAnyCode row of a reply must stay behind its
// specific codes. Code -21 on 1843 reaches the diamond text, while -99 on 1843 falls through to
// FailSkillPacket.
constexpr ErrorRoute kErrors[] = {
    {1067, -77, &CPopupPlayerInfo::FailSkillLvPacketByItem},
    {1067, -20, &CPopupPlayerInfo::FailSkillLvPacketByGP},
    {1067, kAnyCode, &CPopupPlayerInfo::FailSkillPacket},
    {1065, kAnyCode, &CPopupPlayerInfo::FailSkillPacket},
    {1841, kAnyCode, &CPopupPlayerInfo::FailSkillPacket},
    {1843, -20, &CPopupPlayerInfo::FailChangeSkillPacketByGp},
    {1843, -21, &CPopupPlayerInfo::FailChangeSkillPacketByDia},
    {1843, -4, &CPopupPlayerInfo::FailChangeSkillPacketByItem},
    {1843, kAnyCode, &CPopupPlayerInfo::FailSkillPacket},
};

// The skill popup's pay buttons: which use kind each sends and what a refusal says.
struct PayButton {
    const char* name;
    // Serves both as the index asked of SkillIsAbleButton and as the use kind sent with the change
    // request.
    int button;
    Step refused;
};
constexpr PayButton kPayButtons[] = {
    {"Skill0", 0, &CPopupPlayerInfo::FailChangeSkillPacketByGp},
    {"Skill1", 1, &CPopupPlayerInfo::FailChangeSkillPacketByItem},
    {"Skill2", 2, &CPopupPlayerInfo::FailChangeSkillPacketByDia},
};

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

// The card a request is about, on the packet singleton: the serial the request names and the squad card its
// skill replies write into.
void HandOverCard(CYvNet& net, uint32_t targetSeq, tagPlayerInfo* card) {
    // The serial and the card are passed separately because a loose record has a serial but no
    // squad entry. In that case level_up_player is null and skill_player_seq is 0.
    net.player_seq = static_cast<int32_t>(targetSeq);
    net.level_up_player = card;
    net.skill_player_seq = card ? card->player_seq : 0;
}

}  // namespace

// The callers pass the result of an index search straight in, so a negative index ends as null
// here. The pointer refers into the vector itself and is good only while that list is not resized.
tagInvenItem* CPopupPlayerInfo::OtherItemAt(int index) {
    std::vector<tagInvenItem>& items = Club()->inventory[INVEN_TAB_OTHER];
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

// The step runs as an action of this popup 0.1 seconds later, which lets the current touch or
// network callback finish first.
void CPopupPlayerInfo::RunAfterTenth(Step fn) {
    uikit::RunAfter(this, kAfter, [this, fn] { (this->*fn)(); });
}

void CPopupPlayerInfo::MakeLvUpData() {
    if (!m_pPlayer) return;
    const int id = m_pPlayer->player_id;
    for (int kind = 0; kind < 3; ++kind) {
        m_nLvUpGP[kind] = 0;
        m_nLvUpCard[kind] = 0;
    }
    // These two ids leave after the loop above has wiped the previous card's costs, so all three
    // kinds stay at 0.
    if (id == 31370 || id == 31380) return;
    struct Skill {
        int kind, skill, level, maxLevel;
        bool captain;
    };
    // The top level differs by kind: 5 for the captain skill and 10 for the two ordinary skills.
    const Skill skills[] = {
        {LVUP_CAPTAIN, m_pPlayer->player_captain_skill, m_pPlayer->player_captain_skill_lv, 5, true},
        {LVUP_FIRST, m_pPlayer->player_first_skill, m_pPlayer->player_first_skill_lv, 10, false},
        {LVUP_SECOND, m_pPlayer->player_second_skill, m_pPlayer->player_second_skill_lv, 10, false},
    };
    for (const Skill& s : skills) {
        // A negative skill id means there is no skill to raise. Both that and a skill at its top
        // level keep the 0 costs set above.
        if (s.skill < 0 || s.level == s.maxLevel) continue;
        // A level the table has no row for costs nothing (the costs stay 0).
        const CYvNet& net = *CYvNet::getInstance();
        const std::vector<tagSkillUpData>& table = s.captain ? net.captain_skill_up_data : net.skill_up_data;
        if (s.level < 0 || s.level >= static_cast<int>(table.size())) continue;
        // The row index is the current level, so a first skill at level 3 reads skill_up_data[3]
        // for the step to level 4.
        const tagSkillUpData& cost = table[static_cast<std::size_t>(s.level)];
        m_nLvUpGP[s.kind] = cost.gp;
        m_nLvUpCard[s.kind] = cost.lv_up_card;
    }
}

// Fills the shared packet singleton from the popup's state and sends. m_pUseItem and, for a
// level-up, m_nLvUpKind must be set before the call. Each field is written on each send, so
// nothing of an earlier request is carried along.
void CPopupPlayerInfo::SendRequest(unsigned short id, int useKind) {
    CYvNet& net = *CYvNet::getInstance();
    HandOverCard(net, m_pPlayer ? m_pPlayer->player_seq : 0, m_pPlayer);
    net.level_up_kind = static_cast<uint8_t>(m_nLvUpKind);
    net.is_first_skill = CSkillPopupRole::SkillSlotFlag() == 1;
    net.use_item_kind = static_cast<int8_t>(useKind);
    net.level_up_card_item = m_pUseItem;
    // -1 stands for a request that uses no inventory record.
    net.use_inven_db_seq = m_pUseItem ? m_pUseItem->db_seq : -1;
    net.recv_target = this;
    net.Send(id, false);
}

// Only asks for confirmation; the request goes out from EventLevelUpButtonUp. The captain tab has
// one kind, so firstButton counts only on the skills tab. The kind is kept in m_nLvUpKind because
// the answer comes in a later touch event.
void CPopupPlayerInfo::ActLevelUp(bool firstButton) {
    m_nLvUpKind = SelectedTab() == 0 ? (firstButton ? LVUP_FIRST : LVUP_SECOND) : LVUP_CAPTAIN;
    const stage::Text gp(uikit::Decimal(m_nLvUpGP[m_nLvUpKind]));
    const stage::Text cards(uikit::Decimal(m_nLvUpCard[m_nLvUpKind]));
    const std::string text = ZKSQLiteHelper::GetStringData(kTextConfirmLevelUp, &gp, &cards);
    CPopupNoticeUI::GetInstance()->ShowOKPopup(parent(), text, this, &CPopupPlayerInfo::EventLevelUpButtonUp, true,
                                               kNoticeZ, true);
}

void CPopupPlayerInfo::EventLevelUpButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    // The frame is reset before the inside test, so a button does not stay pressed when the finger
    // is lifted elsewhere. Such a release leaves the notice open.
    sprite->setFrame(0);
    const bool ok = sprite->name() == "OK";
    if (ok && notice->m_pOKText) notice->m_pOKText->setFrame(0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    if (ok) {
        const int kind = m_nLvUpKind;
        // Exactly enough GP passes: 500 held against a cost of 500 leaves 0, which is not below
        // zero.
        if (Club()->game_point - m_nLvUpGP[kind] < 0) {
            // The refusal opens the same notice instance that was closed just above, so it waits
            // for the delay.
            RunAfterTenth(&CPopupPlayerInfo::FailSkillLvPacketByGP);
        } else if (!(Club()->GetInvenItemCnt(INVEN_TAB_OTHER, kLevelUpCard) > m_nLvUpCard[kind])) {
            // Enough means more cards than the cost, not as many.
            RunAfterTenth(&CPopupPlayerInfo::FailSkillLvPacketByItem);
        } else if (tagInvenItem* cards = OtherItemAt(Club()->GetInvenItemIndex(INVEN_TAB_OTHER, kLevelUpCard))) {
            // Must be set before SendRequest, which reads both the record and its db_seq from
            // m_pUseItem.
            m_pUseItem = cards;
            SendRequest(kSkillLevelUp, 0);
        }
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The button's frame tells its mode: frames 0 and 1 restore the skill, 2 and above change it. The
// item record is looked up now and kept for the request; it is null when the index search finds
// none.
void CPopupPlayerInfo::ActUseSkillItem(stage::LevelSprite* button, bool firstSlot) {
    const bool restore = button->frame() < 2;
    m_pUseItem =
        OtherItemAt(restore ? Club()->GetSkillRestoreItemIndex(firstSlot) : Club()->GetChangeSkillItemIndex(firstSlot));
    const stage::TouchObserverFn handler = [this](stage::TouchRecord* r) { EventUsePopupUp(r); };
    if (restore)
        CSkillPopupRole::ShowSkillRepairPopup(parent(), firstSlot, handler, true, kNoticeZ);
    else
        CSkillPopupRole::ShowChangeskillPopup(parent(), m_pPlayer, firstSlot, handler, true, kNoticeZ);
}

void CPopupPlayerInfo::EventUsePopupUp(stage::TouchRecord* record) {
    // The skill popup sees the release first, even one that the checks below then ignore.
    CSkillPopupRole::SkillEventButtonUp(record);
    if (!record || !record->sprite || !IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    const std::string& name = record->sprite->name();
    const bool change = CSkillPopupRole::SkillChangeMode();
    for (const PayButton& pay : kPayButtons) {
        if (name != pay.name) continue;
        // The first pay button has two meanings. In restore mode it sends 1840 at once, while in
        // change mode it goes through the same ability test as the other two. Skill1 in change
        // mode, for example, sends 1842 with use kind 1.
        if (pay.button == 0 && !change) {
            SendRequest(kSkillRestore, 0);
        } else if (CSkillPopupRole::SkillIsAbleButton(pay.button)) {
            SendRequest(kChangeSkill, pay.button);
        } else {
            // The skill popup is closed before the refusal notice comes up on the same parent.
            CSkillPopupRole::SkillDisablePopUp(false);
            RunAfterTenth(pay.refused);
        }
        // After a request was sent the skill popup stays open, because the success steps go on to
        // drive it.
        return;
    }
    CSkillPopupRole::SkillDisablePopUp(false);
}

// The packet is handed to the hub as a callback of RunUpdatePlayer and is not sent from here.
// Without a management hub above the parent nothing happens.
void CPopupPlayerInfo::ActSetCaptain() {
    if (CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent()))
        hub->RunUpdatePlayer([this] { SendCaptainPacket(); });
}

void CPopupPlayerInfo::SendCaptainPacket() {
    if (!m_pPlayer) return;
    // Raised before sending; OnNetReceive and OnNetError both take it down again, whatever the
    // reply.
    CConnectingRole::EnableConnectLayer(this, true, kConnectZ);
    SendRequest(kSelectCaptain, 0);
}

// Sends nothing itself. It leaves the target card, the selected item and a reset request state in
// the singletons for the scene that follows, so all of that must be written before the scene
// change.
void CPopupPlayerInfo::ActConditionItem() {
    CGameData* data = CGameData::sharedGameData();
    data->card_open_class = 100;
    data->card_open_target = m_nPlayerIdx;
    Club()->SetSelectedInvenItem(INVEN_TAB_OTHER, Club()->GetConditionItemIndex());
    CYvNet& net = *CYvNet::getInstance();
    // The serial comes from the shown card, which may be the loose record, while the card pointer
    // is the squad entry or null.
    HandOverCard(net, ShownPlayer()->player_seq, m_pPlayer);
    net.level_up_kind = 0;
    net.is_first_skill = false;
    net.use_item_kind = 0;
    net.level_up_card_item = nullptr;
    net.use_inven_db_seq = -1;
    if (data->next_scene == JQSCENE_MANAGEMENT) {
        if (CManagementScreenRole* hub = CManagementScreenRole::FindFromOrScreen(parent())) hub->GoNextScene(2);
    } else {
        GoThroughLoading(JQSCENE_CARDOPEN);
    }
}

void CPopupPlayerInfo::ActStrengthen() {
    CGameData* data = CGameData::sharedGameData();
    if (data->next_scene == JQSCENE_MANAGEMENT) {
        // Packs the old argument and the squad index into one number: index 7 gives 100007 from
        // argument 0 and 200007 from argument 1. Other values are left alone, so an argument that
        // is already packed is not packed twice.
        if (data->scene_arg == 0 || data->scene_arg == 1)
            data->scene_arg = data->scene_arg * 100000 + m_nPlayerIdx + 100000;
        if (CManagementScreenRole* hub = CManagementScreenRole::FindFromOrScreen(parent())) hub->GoNextScene(3);
    } else {
        data->scene_arg = m_nPlayerIdx + 100000;
        GoThroughLoading(JQSCENE_STRENGTHEN);
    }
}

void CPopupPlayerInfo::OnNetReceive(int replyId) {
    CConnectingRole::DisableConnectLayer();
    for (const ReplyRoute& route : kReplies) {
        if (route.replyId == replyId) {
            RunAfterTenth(route.step);
            return;
        }
    }
}

// cmd is compared with reply ids, not request ids, so a refused 1066 is looked up as 1067.
void CPopupPlayerInfo::OnNetError(int cmd, int code) {
    CConnectingRole::DisableConnectLayer();
    for (const ErrorRoute& route : kErrors) {
        if (route.replyId == cmd && (route.code == kAnyCode || route.code == code)) {
            RunAfterTenth(route.step);
            return;
        }
    }
}

// Reads the squad entry again by index, so values written by a reply become visible. A loose
// record has no club and only gets its tab selected. The callers' SelectedTab() argument is
// evaluated before the refill can touch the tab.
void CPopupPlayerInfo::Refill(int tab) {
    if (m_pTeam) SetPopupInfo(m_nPlayerIdx, m_pTeam);
    SetCategory(tab);
}

void CPopupPlayerInfo::ShowResultNotice(int textId) {
    CPopupNoticeUI::GetInstance()->ShowOKPopup(parent(), textId, this, &CPopupPlayerInfo::EventPopupButtonUp, true,
                                               kNoticeZ, true);
}

void CPopupPlayerInfo::ShowFailure(int textId) {
    CSkillPopupRole::SkillDisablePopUp(false);
    // The pending record is dropped on failure too, so a later request cannot send it by accident.
    m_pUseItem = nullptr;
    ShowResultNotice(textId);
}

void CPopupPlayerInfo::SuccessLevelUp() {
    CSkillPopupRole::SkillDisablePopUp(false);
    m_pUseItem = nullptr;
    Refill(SelectedTab());
    if (CTopUI::m_Inst) CTopUI::m_Inst->SetGP(Club()->game_point, false);
    ShowResultNotice(kTextLevelUpDone);
    CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent());
    // The item list needs a refresh only while it is attached, since the level-up has used up
    // cards.
    if (hub && hub->IsItemsAttached()) {
        uikit::RunAfter(this, kAfter, [hub] {
            CScreenNavigationRole::TeamManagerReloadData();
            hub->ReloadOwnPlayers();
            hub->RefreshItem();
        });
    }
}

void CPopupPlayerInfo::SuccessSetCaptain() {
    // Runs before the refill, so the popup is filled from a club whose captain has already been
    // checked.
    Club()->my_team.CheckCaptain();
    CSkillPopupRole::SkillDisablePopUp(false);
    m_pUseItem = nullptr;
    Refill(SelectedTab());
    if (CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent())) {
        uikit::RunAfter(this, kAfter, [hub] {
            CScreenNavigationRole::TeamManagerReloadData();
            hub->ReloadOwnPlayers();
        });
    }
}

void CPopupPlayerInfo::SuccessChangeSkill() {
    if (m_pPlayer) {
        // Hands the skill popup the skill now in the chosen slot. The popup is left open here,
        // unlike after a level-up.
        CSkillPopupRole::SkillStartChange(CSkillPopupRole::SkillSlotFlag() ? m_pPlayer->player_first_skill
                                                                           : m_pPlayer->player_second_skill);
    }
    m_pUseItem = nullptr;
    // Skill change and restore belong to the skills tab, so tab 0 is chosen whatever was selected.
    Refill(0);
    if (CTopUI::m_Inst) {
        // A change can be paid with GP or diamonds, so both amounts in the top bar are refreshed.
        CTopUI::m_Inst->SetGP(Club()->game_point, false);
        CTopUI::m_Inst->SetDiamond(Club()->Dia, false);
    }
    CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent());
    if (hub && hub->IsItemsAttached()) uikit::RunAfter(this, kAfter, [hub] { hub->RefreshItem(); });
}

void CPopupPlayerInfo::SuccessSkillRepair() {
    CSkillPopupRole::SkillStartSkillRepair();
    m_pUseItem = nullptr;
    Refill(0);
}

// Reached in two ways: from the check before sending and from reply code -20, so both show the
// same notice.
void CPopupPlayerInfo::FailSkillLvPacketByGP() {
    ShowFailure(kTextLackGP);
}

void CPopupPlayerInfo::FailSkillLvPacketByItem() {
    ShowFailure(kTextLackCards);
}

void CPopupPlayerInfo::FailChangeSkillPacketByGp() {
    ShowFailure(kTextLackGP);
}

void CPopupPlayerInfo::FailChangeSkillPacketByItem() {
    ShowFailure(kTextLackItem);
}

void CPopupPlayerInfo::FailChangeSkillPacketByDia() {
    ShowFailure(kTextLackDiamonds);
}

void CPopupPlayerInfo::FailSkillPacket() {
    ShowFailure(kTextFailed);
}

// Only closes the result notice; by then the action is finished, so OK has no further effect.
void CPopupPlayerInfo::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    sprite->setFrame(0);
    if (sprite->name() == "OK" && notice->m_pOKText) notice->m_pOKText->setFrame(0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
