// The elite world cup's page switch: what each cup status takes down and puts up (the squad view, the title
// image, the round text and the places of the countdown row), the title animation and the first-match notice.
// Statuses 3 to 8 put up the brackets (the 32 drawn clubs, the bracket of 16, the final four with the third-place
// mark; CEliteWorldcupBrackets.cpp), statuses 9 and 10 the results page of a cup day (CEliteWorldcupResults.cpp).
#include "CEliteWorldcup.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "tagEliteRecords.h"

namespace {

constexpr const char* kTitlePath = "ccb/EliteCupTitle";
constexpr const char* kTitleFile = "ellite_title_effect.ccbi";
constexpr const char* kTitleTimeline = "Default Timeline";
constexpr const char* kNoticeFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kTitleZ = 60;
constexpr int kRoundMarkText = 2120003;
constexpr int kFirstMatchText = 2120020;
constexpr float kKeep = -1;

void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Status, title index, round text (0 unchanged), its mark (0 none), x of round label, countdown label, "Timer".
const CEliteWorldcup::tagPageLook CEliteWorldcup::kPageLooks[kPages] = {
    {-1, 1, 2120002, 0, kKeep, kKeep, kKeep},
    {0, 0, 2120001, 0, 320, 350, 337},
    {1, 1, 2120002, 0, 320, 350, 337},
    {2, 1, kRoundMarkText, 2120010, 325, 355, 342},
    {3, 1, kRoundMarkText, 2120011, 320, 350, 337},
    {4, 3, kRoundMarkText, 2120012, 320, 350, 337},
    {5, 4, kRoundMarkText, 2120013, 310, 340, 327},
    {6, 5, kRoundMarkText, 2120014, 310, 340, 327},
    {7, 6, kRoundMarkText, 2120016, 342, 370, 357},
    {8, 6, kRoundMarkText, 2120015, 322, 350, 337},
    {9, 7, 0, 0, kKeep, kKeep, kKeep},
    {10, 7, 0, 0, kKeep, kKeep, kKeep},
};

const CEliteWorldcup::tagPageLook* CEliteWorldcup::FindPageLook(int status) {
    for (const tagPageLook& look : kPageLooks)
        if (look.status == status) return &look;
    return nullptr;
}

int CEliteWorldcup::OwnClubPower() {
    const tagTeamInfo& own = CClubInfoManager::sharedClubInfoManager()->my_team;
    int sum = 0;
    for (int i = 0; i < kPlayers && i < static_cast<int>(own.squad.size()); ++i) sum += own.GetPlayerPower(i, 3, -1);
    return sum / kPlayers * (100 - (100 - own.team_work) / 2) / 100;
}

void CEliteWorldcup::ShowTimerRow(bool shown) {
    Shown(m_pLoader ? m_pLoader->sprite("Timer") : nullptr, shown);
    Shown(m_pRoundLabel, shown);
    Shown(m_pTimerLabel, shown);
}

void CEliteWorldcup::SetPageRound(const tagPageLook& look) {
    if (look.roundText != 0 && m_pRoundLabel) {
        std::string text = GetStringData(look.roundText);
        if (look.roundMark != 0) {
            const std::size_t mark = text.find("#[]");
            if (mark != std::string::npos) text.replace(mark, 3, GetStringData(look.roundMark));
        }
        m_pRoundLabel->setString(text);
    }
    if (look.roundX >= 0) {
        if (m_pRoundLabel) m_pRoundLabel->setPositionX(look.roundX);
        if (m_pTimerLabel) m_pTimerLabel->setPositionX(look.timerLabelX);
        if (stage::LevelSprite* timer = m_pLoader->sprite("Timer")) timer->setPositionX(look.timerX);
    }
}

void CEliteWorldcup::ResetEliteWorldcup(int status) {
    if (status == m_nCurrentPage) return;
    const bool joined = m_pCupData && m_pCupData->Joinded == 1;

    // Take down the page shown, so that nothing of it stays on top of the next one.
    TakeDownPage(m_nCurrentPage, joined);

    // The new status's title, round text and countdown row places come from its row of the page looks.
    m_nCurrentPage = status;
    const tagPageLook* look = FindPageLook(status);
    if (!look) return;  // a status the screen does not know puts up nothing
    m_nTitleIndex = look->title;
    SetPageRound(*look);

    // Put up the page of the status.
    PutUpPage(status, joined);
}

// What each page hides when the cup moves on; a registration page taken down leaves its buttons greyed.
void CEliteWorldcup::TakeDownPage(int page, bool joined) {
    switch (page) {
        case PAGE_REGISTRATION:
            m_pJoin->setTouchDisabled(true);
            m_pJoin->setFrame(2);
            m_pJoinTxt->setFrame(joined ? 3 : 2);
            m_pTeamSetting->setTouchDisabled(true);
            m_pTeamSetting->setVisible(false);
            m_pTeamSettingTxt->setVisible(false);
            Shown(m_pSquadLayer, false);
            break;
        case PAGE_ENTRIES_CLOSED:
            FadeOutSquad();
            break;
        case PAGE_QUALIFIERS:
            m_pJoin->setTouchDisabled(true);
            m_pJoin->setVisible(false);
            m_pJoinTxt->setVisible(false);
            Shown(m_pSquadLayer, false);
            break;
        case PAGE_GROUPS:
            Shown(m_pGroupLayer, false);
            break;
        case PAGE_ROUND_OF_16:
        case PAGE_AFTER_QUARTER_FINALS:
        case PAGE_FINAL_FOUR:
            Shown(m_pTableBatch, false);
            Shown(m_pBracketLayer, false);
            break;
        case PAGE_AFTER_ROUND_OF_16:
            Shown(m_pTableBatch, false);
            Shown(m_pBracketLayer, false);
            if (m_pTableBatch) {
                for (stage::LevelSprite* sprite : m_pTableBatch->sprites()) {
                    if (sprite->tag() == 1) sprite->setFrame(0);
                    if (sprite->tag() == 2) sprite->setVisible(false);
                }
            }
            break;
        case PAGE_AFTER_THIRD_PLACE:
            Shown(m_pFinalLayer, false);
            break;
        case PAGE_RESULTS_NOTICE:
            Shown(m_pResultNoticeLayer, false);
            Shown(m_pResultLabel, false);
            break;
        case PAGE_RESULTS:
            Shown(m_pResultLabel, false);
            break;
        case PAGE_NOTICE:
            Shown(m_pFirstMatchLayer, false);
            Shown(m_pResultLabel, false);
            ShowTimerRow(true);
            break;
        default:
            break;
    }
}

// What each status puts up: the first-match notice, the registration and squad pages, the groups, the bracket
// of 16, the final rounds, or the results.
void CEliteWorldcup::PutUpPage(int status, bool joined) {
    switch (status) {
        case PAGE_NOTICE:
            ShowTimerRow(false);
            Shown(m_pResultLabel, true);
            PlayTitleCCB();
            InitFisrtMatch();
            Shown(m_pFirstMatchLayer, true);
            break;
        case PAGE_REGISTRATION:
            PutUpRegistration(joined);
            break;
        case PAGE_ENTRIES_CLOSED:
        case PAGE_QUALIFIERS:
            m_pJoin->setVisible(true);
            m_pJoin->setFrame(2);
            m_pJoinTxt->setVisible(true);
            m_pJoinTxt->setFrame(joined ? 3 : 2);
            InitSquad();
            break;
        case PAGE_GROUPS:
            Init32Match();
            break;
        case PAGE_ROUND_OF_16:
            Init16Match();
            break;
        case PAGE_AFTER_ROUND_OF_16:
        case PAGE_AFTER_QUARTER_FINALS:
            Init16Match();
            RefreshMatch();
            break;
        case PAGE_FINAL_FOUR:
            Init2Match();
            break;
        case PAGE_AFTER_THIRD_PLACE:
            Init2Match();
            PutThirdPlaceMark();
            break;
        case PAGE_RESULTS:
        case PAGE_RESULTS_NOTICE:
            PutUpResults(status);
            break;
        default:
            break;
    }
}

// The registration page: Join and the team setting are open until the club has joined, greyed after; a results
// page shown before it gives up its layer and arrows.
void CEliteWorldcup::PutUpRegistration(bool joined) {
    if (joined) {
        m_pJoin->setTouchDisabled(true);
        m_pJoin->setFrame(2);
        m_pJoinTxt->setFrame(3);
        m_pTeamSetting->setTouchDisabled(true);
        m_pTeamSetting->setVisible(false);
        m_pTeamSettingTxt->setVisible(false);
    } else {
        m_pJoin->setTouchDisabled(false);
        m_pJoin->setFrame(0);
        m_pJoinTxt->setFrame(0);
        m_pTeamSetting->setTouchDisabled(false);
        m_pTeamSetting->setVisible(true);
        m_pTeamSettingTxt->setVisible(true);
    }
    m_pJoin->setVisible(true);
    m_pJoinTxt->setVisible(true);
    Shown(m_pRoundLabel, true);
    Shown(m_pTimerLabel, true);
    if (m_bResultsBuilt) {
        Shown(m_pResultLayer, false);
        SetArrowsTouchable(false);
    }
    CTopUI::GetInstance()->SetPower999(OwnClubPower(), false);
    InitSquad();
}

// The results pages: the day's results with the countdown row hidden, then the podium (status 9) or the result
// notice over the bracket of 16 (status 10).
void CEliteWorldcup::PutUpResults(int status) {
    // A results page taken down by a registration page gets its layer and arrows back.
    if (m_bResultsBuilt) {
        Shown(m_pResultLayer, true);
        ShowArrowsOfDay();
    }
    InitResult(true);
    RefreshResult(m_nHistoryDay, false);
    ShowTimerRow(false);
    Shown(m_pResultLabel, true);
    if (status == 9) {
        Shown(m_pPodiumLayer, true);
        Shown(m_pResultNoticeLayer, false);
    } else {
        Init16Match();
        Shown(m_pSquadLayer, false);
        Shown(m_pPodiumLayer, false);
        Shown(m_pResultNoticeLayer, true);
    }
}

void CEliteWorldcup::PlayTitleCCB() {
    if (!m_pTitleReader) {
        stage::FileUtils::shared().addSearchPath(kTitlePath);
        m_pTitleReader = stage::TimelineReader::create();
        m_pTitleReader->retain();
        m_pTitleNode = m_pTitleReader->read(kTitleFile, this);
        if (m_pTitleNode) m_pMainLayer->addChild(m_pTitleNode, kTitleZ);
    }
    if (m_pTitleNode && m_nTitleIndex >= 0 && m_nTitleIndex < static_cast<int>(m_vTitleList.size())) {
        auto* image = dynamic_cast<stage::Sprite*>(m_pTitleNode->childByTag(0));
        stage::Texture* texture =
            stage::TextureStore::shared().add(m_vTitleList[static_cast<std::size_t>(m_nTitleIndex)]);
        if (image && texture) image->setTexture(texture);
    }
    if (m_bSkipTitle) {
        m_bSkipTitle = false;
        return;
    }
    if (m_pTitleReader->animationManager()) m_pTitleReader->animationManager()->run(kTitleTimeline);
}

void CEliteWorldcup::InitFisrtMatch() {
    if (m_bFirstMatchBuilt) return;
    m_pFirstMatchLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pFirstMatchLayer);
    stage::LevelSprite* left = m_pLoader->createSprite("sg_noticebox", m_pFirstMatchLayer);
    left->setVisible(true);
    left->setPosition({96, 311});
    stage::LevelSprite* right = m_pLoader->createSprite("sg_noticebox", m_pFirstMatchLayer);
    right->setVisible(true);
    right->setPosition({476, 311});
    right->setFlipX(true);
    stage::LevelSprite* icon = m_pLoader->createSprite("sg_noticeicon", m_pFirstMatchLayer);
    icon->setVisible(true);
    icon->setPosition({285, 346});
    icon->runAction(stage::act::repeatForever(stage::act::sequence(
        {stage::act::moveTo(1.0, stage::Point{285, 351}), stage::act::moveTo(1.0, stage::Point{285, 355})})));
    stage::TextLabel* text = stage::TextLabel::create(GetStringData(kFirstMatchText), kNoticeFont, 20);
    text->setPosition(285, 260);
    m_pFirstMatchLayer->addChild(text);
    m_bFirstMatchBuilt = true;
}
