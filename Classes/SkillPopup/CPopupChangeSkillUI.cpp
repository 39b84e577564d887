#include "CPopupChangeSkillUI.h"

#include <algorithm>
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CManagementScreenRole.h"
#include "CPopupNoticeUI.h"
#include "CPopupSkillUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "SkillRules.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_CardUpgrade.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kListZ = 10;
constexpr int kNoticeZ = 100;
constexpr double kAfter = 0.1;
constexpr stage::Point kLineStart[2] = {{700, 743}, {-150, 94}};
constexpr stage::Point kLineMove[2] = {{-850, 0}, {850, 0}};

struct tagModeTexts {
    bool change;
    bool first;
    int modeText;
    int emptyText;
};
constexpr tagModeTexts kModeTexts[] = {
    {false, true, 1170075, 1170066},
    {false, false, 1170076, 1170067},
    {true, true, 1170077, 1170069},
    {true, false, 1170078, 1170070},
};

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

bool BusyNow() {
    return CGameData::sharedGameData()->touch_lock != 0;
}

}  // namespace

int CPopupChangeSkillUI::ModeText(bool firstSkill, bool change) {
    for (const tagModeTexts& row : kModeTexts)
        if (row.change == change && row.first == firstSkill) return row.modeText;
    return 0;
}

int CPopupChangeSkillUI::EmptyText(bool firstSkill, bool change) {
    for (const tagModeTexts& row : kModeTexts)
        if (row.change == change && row.first == firstSkill) return row.emptyText;
    return 0;
}

CPopupChangeSkillUI::~CPopupChangeSkillUI() {
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    m_Grid.Destroy();
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CPopupChangeSkillUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

bool CPopupChangeSkillUI::IsShown() const {
    return m_pMainLayer && m_pMainLayer->isVisible() && positionX() < kHiddenX;
}

void CPopupChangeSkillUI::MakePopup(stage::Node* parentNode, stage::Node*, stage::TouchObserverFn, bool firstSkill,
                                    bool change) {
    m_bFirstSkill = firstSkill;
    m_bChangeMode = change;
    if (!parent()) parentNode->addChild(this, kZOrder);
    if (m_pLoader) {
        stage::LevelSprite* close = m_pLoader->sprite("Close");
        close->onTouchBegan(this, &CPopupChangeSkillUI::EventButtonDown);
        close->onTouchEnded(this, &CPopupChangeSkillUI::EventButtonUp);
        m_pInfoLabel->setString(GetStringData(ModeText(m_bFirstSkill, m_bChangeMode)));
        return;
    }
    Build();
    SetVisible(false, firstSkill, change);
    m_nCardCount = GetCardList();
    m_Grid.Build(m_pMainLayer, kListZ, m_pLoader, this, [this](stage::TouchRecord* r) { EventListUp(r); });
    m_Grid.SetEntries(m_vecCardList);
}

void CPopupChangeSkillUI::Build() {
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CPopupChangeSkillUI::EventButtonDown);
    close->onTouchEnded(this, &CPopupChangeSkillUI::EventButtonUp);
    m_pLoader->sprite("Select");
    for (int i = 0; i < 4; ++i) {
        stage::LevelSprite* tab = m_pLoader->sprite("Sort" + std::to_string(i));
        tab->onTouchBegan(this, &CPopupChangeSkillUI::EventTabDown);
        tab->onTouchEnded(this, &CPopupChangeSkillUI::EventTabUp);
    }
    uikit::SetFrameIfValid(m_pLoader->sprite("Sort0"), 1);
    for (const char* name :
         {"pop_cardcount", "InfoText", "at_attendance_txt_click", "q_evenpopup_check", "tr_toggle_btn", "OKButton"})
        m_pLoader->sprite(name)->setVisible(false);
    stage::LevelSprite* ok = m_pLoader->sprite("OKButton");
    m_pInfoLabel = stage::TextLabel::create("teamname", kFont, 14);
    m_pInfoLabel->setAnchorPoint(stage::Point(0, 0.5f));
    m_pInfoLabel->setPosition(ok->positionX() - ok->contentSize().width / 2, ok->positionY());
    m_pInfoLabel->setString(GetStringData(ModeText(m_bFirstSkill, m_bChangeMode)));
    m_pMainLayer->addChild(m_pInfoLabel, 5);
    for (int i = 0; i < 2; ++i)
        uikit::StartStreak(m_pLoader->sprite("ELine" + std::to_string(i)), kLineStart[i], kLineMove[i]);
}

int CPopupChangeSkillUI::GetCardList() {
    m_vecCardList.clear();
    const std::vector<tagPlayerInfo>& squad = Club().my_team.squad;
    for (std::size_t i = 0; i < squad.size(); ++i)
        if (skillrules::IsSkillItemCard(squad[i], m_bFirstSkill, m_bChangeMode))
            m_vecCardList.push_back(static_cast<int>(i));
    return static_cast<int>(m_vecCardList.size());
}

void CPopupChangeSkillUI::SortCardList() {
    m_nCardCount = GetCardList();
    const tagTeamInfo& team = Club().my_team;
    if (m_nSortTab == SORT_LEVEL) {
        std::stable_sort(m_vecCardList.begin(), m_vecCardList.end(), [&team](int a, int b) {
            return team.squad[static_cast<std::size_t>(a)].player_re_level >
                   team.squad[static_cast<std::size_t>(b)].player_re_level;
        });
    } else if (m_nSortTab == SORT_POWER) {
        std::stable_sort(m_vecCardList.begin(), m_vecCardList.end(), [&team](int a, int b) {
            return team.GetPlayerPower(a, 2, -1) > team.GetPlayerPower(b, 2, -1);
        });
    } else if (m_nSortTab == SORT_NAME) {
        skillrules::SortByName(m_vecCardList, team);
    }
}

void CPopupChangeSkillUI::Refill() {
    if (m_Grid.IsBuilt()) m_Grid.SetEntries(m_vecCardList);
}

void CPopupChangeSkillUI::SetTableOffset(float y) {
    (void)y;
    m_Grid.ScrollToTop();
}

void CPopupChangeSkillUI::SetVisible(bool show, bool firstSkill, bool change) {
    m_bFirstSkill = firstSkill;
    m_bChangeMode = change;
    CGameData* data = CGameData::sharedGameData();
    if (!show) {
        setPositionX(kHiddenX);
        if (m_pMainLayer) m_pMainLayer->setVisible(false);
        data->touch_lock = 0;
        return;
    }
    setPositionX(0);
    m_pMainLayer->setVisible(true);
    data->touch_lock = 1;
    m_nSortTab = SORT_SQUAD;
    m_nCardCount = GetCardList();
    Refill();
    stage::LevelSprite* first = m_pLoader->sprite("Sort0");
    first->setPosition(135, 659);
    for (int i = 0; i < 4; ++i) {
        stage::LevelSprite* tab = m_pLoader->sprite("Sort" + std::to_string(i));
        uikit::SetFrameIfValid(tab, i == 0 ? 1 : 0);
        tab->setVisible(true);
        tab->setTouchDisabled(false);
    }
    m_pLoader->sprite("Select")->setPositionX(first->positionX());
    m_pInfoLabel->setString(GetStringData(ModeText(firstSkill, change)));
    if (m_vecCardList.empty())
        CPopupNoticeUI::GetInstance()->ShowOKPopup(parent(), EmptyText(firstSkill, change), this,
                                                   &CPopupChangeSkillUI::EventPopupButtonUp, true, kNoticeZ, true);
}

// Handlers -----------------------------------------------------------------------------------------------------------

void CPopupChangeSkillUI::EventTabDown(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(record ? record->levelSprite() : nullptr, 1);
}

void CPopupChangeSkillUI::EventTabUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    int n = -1;
    if (std::sscanf(s->uniqueName().c_str(), "Sort%d", &n) != 1 || n < 0 || n > 3) return;
    if (!IsTouchInside(record)) {
        if (n != m_nSortTab) uikit::SetFrameIfValid(s, 0);
        return;
    }
    if (n != m_nSortTab) {
        uikit::SetFrameIfValid(m_pLoader->sprite("Sort" + std::to_string(m_nSortTab)), 0);
        m_nSortTab = n;
        SortCardList();
        Refill();
    }
    uikit::SetFrameIfValid(s, 1);
    m_pLoader->sprite("Select")->setPositionX(s->positionX());
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CPopupChangeSkillUI::EventButtonDown(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(record ? record->levelSprite() : nullptr, 1);
}

void CPopupChangeSkillUI::EventButtonUp(stage::TouchRecord* record) {
    if (!record || CPopupSkillUI::GetInstance()->m_nEffectKind != CPopupSkillUI::EFFECT_NONE) return;
    if (!IsTouchInside(record)) return;
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    SetVisible(false, false, false);
}

void CPopupChangeSkillUI::EventListUp(stage::TouchRecord* record) {
    if (!record || !record->sprite || record->sprite->name() != "CardBody" || !m_Grid.IsCardTap(record)) return;
    const int n = m_Grid.PositionOf(record->sprite);
    if (n < 0 || n >= static_cast<int>(m_vecCardList.size())) return;
    std::vector<tagPlayerInfo>& squad = Club().my_team.squad;
    m_pSelectPlayer = &squad[static_cast<std::size_t>(m_vecCardList[static_cast<std::size_t>(n)])];
    m_nUseItemIndex =
        m_bChangeMode ? Club().GetChangeSkillItemIndex(m_bFirstSkill) : Club().GetSkillRestoreItemIndex(m_bFirstSkill);
    CPopupSkillUI* popup = CPopupSkillUI::GetInstance();
    const stage::TouchObserverFn handler = [this](stage::TouchRecord* r) { EventUsePopupUp(r); };
    if (m_bChangeMode)
        popup->ShowChangeskillPopup(parent(), m_pSelectPlayer, m_bFirstSkill, handler, BusyNow(), UI_Z_POPUP);
    else
        popup->ShowSkillRepairPopup(parent(), m_bFirstSkill, handler, BusyNow(), UI_Z_POPUP);
}

tagInvenItem* CPopupChangeSkillUI::UseItem() const {
    std::vector<tagInvenItem>& list = Club().inventory[INVEN_TAB_OTHER];
    if (m_nUseItemIndex < 0 || static_cast<std::size_t>(m_nUseItemIndex) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(m_nUseItemIndex)];
}

void CPopupChangeSkillUI::Send(int id, int useKind) {
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->skill_player_seq = m_pSelectPlayer ? m_pSelectPlayer->player_seq : 0;
    net->is_first_skill = CPopupSkillUI::GetInstance()->m_bFirstSkill;
    net->use_item_kind = static_cast<int8_t>(useKind);
    const tagInvenItem* item = UseItem();
    net->use_inven_db_seq = item ? item->db_seq : -1;
    net->Send(static_cast<uint16_t>(id), false);
}

void CPopupChangeSkillUI::EventUsePopupUp(stage::TouchRecord* record) {
    CPopupSkillUI* popup = CPopupSkillUI::GetInstance();
    if (!record || popup->m_nEffectKind != CPopupSkillUI::EFFECT_NONE) return;
    popup->EventButtonUp(record);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    stage::LevelSprite* s = record->levelSprite();
    const std::string name = s ? s->uniqueName() : std::string();
    void (CPopupChangeSkillUI::*refusal)() = nullptr;
    if (name == "Skill0") {
        if (!popup->IsChangeMode())
            Send(API_JQ_CS_SKILL_RESTORE_ITEM, 0);
        else if (popup->IsAbleButton(0))
            Send(API_JQ_CS_CHANGE_SKILL_ITEM, 0);
        else
            refusal = &CPopupChangeSkillUI::FailSkillPacketByGp;
    } else if (name == "Skill1") {
        if (popup->IsAbleButton(1))
            Send(API_JQ_CS_CHANGE_SKILL_ITEM, 1);
        else
            refusal = &CPopupChangeSkillUI::FailSkillPacketByItem;
    } else if (name == "Skill2") {
        if (popup->IsAbleButton(2))
            Send(API_JQ_CS_CHANGE_SKILL_ITEM, 2);
        else
            refusal = &CPopupChangeSkillUI::FailSkillPacketByDia;
    } else {
        popup->DisablePopUp(BusyNow());
        return;
    }
    if (refusal) {
        popup->DisablePopUp(BusyNow());
        uikit::RunAfter(this, kAfter, [this, refusal] { (this->*refusal)(); });
    }
}

void CPopupChangeSkillUI::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    uikit::SetFrameIfValid(s, 0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (s->uniqueName() == "Button") uikit::SetFrameIfValid(notice->m_pButtonText, 0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(BusyNow());
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Replies ------------------------------------------------------------------------------------------------------------

void CPopupChangeSkillUI::OnNetReceive(int replyId) {
    CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent());
    if (replyId == API_JQ_CS_CHANGE_SKILL_ITEM + 1) {
        uikit::RunAfter(this, kAfter, [this, hub] {
            SuccessChangeSkill();
            if (hub) hub->RefreshItem();
        });
    } else if (replyId == API_JQ_CS_SKILL_RESTORE_ITEM + 1) {
        uikit::RunAfter(this, kAfter, [this, hub] {
            SuccessSkillRepair();
            if (hub) hub->RefreshItem();
        });
    }
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
}

void CPopupChangeSkillUI::OnNetError(int cmd, int code) {
    void (CPopupChangeSkillUI::*step)() = nullptr;
    if (cmd == API_JQ_CS_CHANGE_SKILL_ITEM + 1) {
        step = code == kCodeShortGp    ? &CPopupChangeSkillUI::FailSkillPacketByGp
               : code == kCodeShortDia ? &CPopupChangeSkillUI::FailSkillPacketByDia
               : code == kCodeNoItem   ? &CPopupChangeSkillUI::FailSkillPacketByItem
                                       : &CPopupChangeSkillUI::FailSkillPacket;
    } else if (cmd == API_JQ_CS_SKILL_RESTORE_ITEM + 1) {
        step = &CPopupChangeSkillUI::FailSkillPacket;
    }
    if (step) uikit::RunAfter(this, kAfter, [this, step] { (this->*step)(); });
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
}

void CPopupChangeSkillUI::Fail(int textId) {
    CPopupSkillUI::GetInstance()->DisablePopUp(false);
    m_nUseItemIndex = -1;
    CPopupNoticeUI::GetInstance()->ShowOKPopup(parent(), textId, this, &CPopupChangeSkillUI::EventPopupButtonUp, true,
                                               kNoticeZ, true);
}

void CPopupChangeSkillUI::FailSkillPacketByItem() {
    Fail(kTextNoItem);
}

void CPopupChangeSkillUI::FailSkillPacketByDia() {
    Fail(kTextShortDia);
}

void CPopupChangeSkillUI::FailSkillPacketByGp() {
    Fail(kTextShortGp);
}

void CPopupChangeSkillUI::FailSkillPacket() {
    Fail(kTextFailed);
}

void CPopupChangeSkillUI::SuccessChangeSkill() {
    const CClubInfoManager& club = Club();
    if (CTopUI::m_Inst) {
        CTopUI::m_Inst->SetDiamond(club.Dia, false);
        CTopUI::m_Inst->SetGP(club.game_point, false);
    }
    if (tagInvenItem* item = UseItem()) item->item_count = CYvNet::getInstance()->item;
    if (m_pSelectPlayer)
        CPopupSkillUI::GetInstance()->StartChangeSkill(m_bFirstSkill ? m_pSelectPlayer->player_first_skill
                                                                     : m_pSelectPlayer->player_second_skill);
    m_nUseItemIndex = -1;
    SortCardList();
    Refill();
}

void CPopupChangeSkillUI::SuccessSkillRepair() {
    CPopupSkillUI::GetInstance()->StartSkillRepair();
    m_nUseItemIndex = -1;
    SortCardList();
    Refill();
}

void CPopupChangeSkillUI::onExit() {
    if (m_pLoader)
        for (const char* name : {"ELine0", "ELine1"})
            if (stage::LevelSprite* line = m_pLoader->findSprite(name)) line->stopAllActions();
    m_Grid.Destroy();
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    m_pMainLayer = nullptr;
    m_pInfoLabel = nullptr;
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
}
