/*
 * Runs the screen of one challenge stage: its name, trophies, emblem and a scrolling list of clubs
 * to play. Entering clamps the stage number, reads the stage's clubs from the database and builds
 * the list; the arrows change the number and refill the same widgets. The index of a club in
 * m_vClubIds links the parts: it is the tag of its row, the place of its match record and the
 * match handed to the next scene. A reward claim runs through m_nState, which the network
 * callbacks set and CheckState polls until it can close the loading layer.
 */
#include "CChallengeLeague.h"

#include <cmath>
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CLeagueNode.h"
#include "CPopupChallengeRewardUI.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CPopupOpenChallenge.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "ChallengeStageRules.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

// Outlives the layer: onExit stores the list's offset and InitLeagueList puts it back after
// JQSCENE_ENTERANCE or JQSCENE_RESULT.
float CChallengeLeague::m_sScrollPosY = 0;

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kLevel = "Levels/ChallengeLeague.plhs";
constexpr const char* kPanelImage = "Images/cl_episode_panel.png";
constexpr const char* kTrophyFont = "fonts/arialbd.ttf";
constexpr const char* kNumberFont = "fonts/ChallengeNumber.fnt";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kMusic = 1000;
constexpr int kStageNameBase = 2010000;
constexpr int kTextSquadFull = 1090005;
constexpr int kTextClaimFailed = 993004;
constexpr int kTextTeamwork = 7010047;

// Teamwork values that earn the warning after a match: 0-49, 57-59, 67-69, 77-79.
bool TeamworkWarns(int w) {
    if (w < 0) return false;
    if (w <= 49) return true;
    return (w >= 57 && w <= 59) || (w >= 67 && w <= 69) || (w >= 77 && w <= 79);
}

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

std::string ReplaceFirst(std::string text, const std::string& mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

CChallengeLeague* CChallengeLeague::create() {
    auto* layer = new CChallengeLeague();
    layer->autorelease();
    return layer;
}

// Covers a layer destroyed without onExit; onExit empties the list and nulls both pointers, so
// nothing is freed twice.
CChallengeLeague::~CChallengeLeague() {
    for (CLeagueNode* row : m_vClubRows) delete row;
    if (m_pLoader) m_pLoader->release();
    if (m_pRewardPopup) m_pRewardPopup->release();
}

void CChallengeLeague::draw() {
    stage::Layer::draw();
}

void CChallengeLeague::scrollViewDidScroll(stage::ScrollPane*) {}

void CChallengeLeague::scrollViewDidZoom(stage::ScrollPane*) {}

// The handlers of the arrows, rows and bottom buttons ask this first: their input stops while a
// scene change is under way or the global touch lock is held.
bool CChallengeLeague::Blocked() const {
    return m_bLeaving || CGameData::sharedGameData()->touch_lock;
}

void CChallengeLeague::GoThroughLoading(int sceneId) {
    JQScene::GoThroughLoading(this, sceneId);
}

// The corrected number is written back to the club data as well, so the shared episode_level and
// the stage on screen do not drift apart.
void CChallengeLeague::ClampStage() {
    m_nStage = challenge::ClampStage(m_nStage, m_nOpenCount);
    Club().episode_level = m_nStage;
}

// Padded to three digits: stage 7 gives "cl_epipanel_emblem007.png". Stages past kLastEmblem share
// the last picture.
std::string CChallengeLeague::EmblemPath() const {
    char path[64];
    std::snprintf(path, sizeof path, "ChallengeIcon/cl_epipanel_emblem%.3d.png",
                  m_nStage > kLastEmblem ? kLastEmblem : m_nStage);
    return path;
}

// Fills m_vClubIds for the current stage and copies table values into the stage's record. Each
// early return leaves an empty list and a count of 0, never the clubs of the stage before.
void CChallengeLeague::ReadStageClubs() {
    m_vClubIds.clear();
    m_nClubCount = 0;
    stage::Array* stages = ZKSQLiteHelper::selectQuery(kGameDb, "StageData", nullptr, "rowid", true);
    if (!stages) return;
    // Stages count from 1 and rows from 0, so stage 1 is the first row by rowid; the table's order
    // is what ties a row to its number.
    auto* row = stages->at<stage::Dict>(static_cast<std::size_t>(m_nStage - 1));
    if (!row || row->has("query_result")) return;
    tagCEpisodeInfo* record = challenge::StageRecord(m_nStage);
    if (record) record->trophy_need = row->has("NextTrophy1") ? row->getInt("NextTrophy1") : 0;

    stage::Dict* where = stage::Dict::create();
    where->setString("StageID", row->has("StageID") ? row->getString("StageID") : std::string());
    stage::Array* clubs = ZKSQLiteHelper::selectQuery(kGameDb, "StageClub", where, "rowid", true);
    if (!clubs) return;
    // Counts only the rows that are taken, so match record k and m_vClubIds[k] stay the same club
    // even when a row is skipped.
    int k = 0;
    for (stage::Object* o : *clubs) {
        auto* club = dynamic_cast<stage::Dict*>(o);
        if (!club || club->has("query_result")) continue;
        m_vClubIds.push_back(club->has("ClubID") ? club->getString("ClubID") : std::string());
        if (tagChallengeInfo* match = challenge::MatchRecord(record, k))
            match->club_seq = club->has("ClubSeq") ? club->getInt("ClubSeq") : 0;
        ++k;
    }
    m_nClubCount = static_cast<int>(m_vClubIds.size());
}

void CChallengeLeague::onEnter() {
    stage::Layer::onEnter();
    stage::FileUtils::shared().addSearchPath("ChallengeIcon");
    stage::Sprite* background = stage::Sprite::create("common_background.png");
    // The empty sprite stands in for a picture that did not load, so the pointer can be used
    // without checks; panel and emblem do the same.
    if (!background) background = stage::Sprite::create();
    const stage::Size window = stage::Engine::shared().windowSize();
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, -100);

    CClubInfoManager& club = Club();
    club.match_mode = MATCH_CHALLENGE_LEAGUE;
    // Both numbers have to be read before ClampStage, and the clamp has to come before
    // ReadStageClubs, which uses the stage as a row index.
    m_nStage = club.episode_level;
    m_nOpenCount = club.episode_clear_count;
    m_pRewardPopup = nullptr;
    m_nState = CLAIM_IDLE;
    m_bLeaving = false;
    ClampStage();
    ReadStageClubs();

    m_pPanel = stage::Sprite::create(kPanelImage);
    if (!m_pPanel) m_pPanel = stage::Sprite::create();
    m_pPanel->setPosition(285, 680);
    addChild(m_pPanel, -10);
    m_pEmblem = stage::Sprite::create(EmblemPath());
    if (!m_pEmblem) m_pEmblem = stage::Sprite::create();
    m_pEmblem->setPosition(430, 680);
    addChild(m_pEmblem, -9);

    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);

    m_pContractIcon = m_pLoader->newSprite("challenge_contract_icon", "CL_Image0", "ChallengeLeague.pshs", m_pPanel);
    m_pContractIcon->setPosition(35, 122);
    tagCEpisodeInfo* record = challenge::StageRecord(m_nStage);
    m_pContractIcon->setVisible(record && record->contract_check != 0);

    // Has to be set before InitGUI, whose last step leads to CheckRewardItem and animates this
    // sprite. The anchor at the bottom centre makes it grow upwards.
    m_pBalloon = m_pLoader->sprite("Balloon");
    m_pBalloon->setAnchorPoint({0.5f, 0});
    m_pBalloon->setVisible(false);

    CTopUI::GetInstance()->InitTopUI(this, 50);
    CYvNet::getInstance()->recv_target = this;

    InitGUI();
    InitLeagueList();

    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, 500);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, 200);

    if (m_nNowBGMSoundIdx != kMusic) JqPlaySound(kMusic, true, SOUND_TYPE_BGM);

    if (club.episode_cleared) CPopupOpenChallenge::GetInstance()->ShowPopup(this, 1.0f, 500);

    CGameData* data = CGameData::sharedGameData();
    if (!data->tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, 510);

    // Only on the way back from a match: a teamwork of 58, for example, brings the toast with 58
    // in place of the mark, while 60 brings none.
    if (data->prev_scene == JQSCENE_RESULT) {
        const int w = club.my_team.team_work;
        if (TeamworkWarns(w))
            CPopupNoticeTopUI::GetInstance()->ShowPopup<CChallengeLeague>(
                this, ReplaceFirst(GetStringData(kTextTeamwork), "#[]", std::to_string(w)), 0, nullptr, UI_Z_TOAST,
                kToastSeconds);
    }
    setKeypadEnabled(true);
}

void CChallengeLeague::onExit() {
    if (m_pScrollView) m_sScrollPosY = m_pScrollView->contentOffset().y;
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown)
        CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CChallengeLeague::CheckState);
    CYvNet::ForgetRecvTarget(this);
    if (m_pRewardPopup) {
        m_pRewardPopup->removeFromParent(true);
        m_pRewardPopup->release();
        m_pRewardPopup = nullptr;
    }
    for (CLeagueNode* row : m_vClubRows) delete row;
    m_vClubRows.clear();
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    m_vClubIds.clear();
    stage::FileUtils::shared().removeSearchPath("ChallengeIcon");
    stage::Layer::onExit();
}

void CChallengeLeague::InitGUI() {
    for (const char* name : {"Back", "Gift"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->onTouchBegan(this, &CChallengeLeague::EventBottomButtonDown);
        button->onTouchEnded(this, &CChallengeLeague::EventBottomButtonUp);
    }
    m_pPrevArrow = m_pLoader->sprite("Arrow0");
    m_pNextArrow = m_pLoader->sprite("Arrow1");
    for (stage::LevelSprite* arrow : {m_pPrevArrow, m_pNextArrow}) {
        arrow->onTouchBegan(this, &CChallengeLeague::EventArrowDown);
        arrow->onTouchEnded(this, &CChallengeLeague::EventArrowUp);
    }
    if (m_nStage <= 1) {
        m_pPrevArrow->setVisible(false);
        m_pPrevArrow->setTouchDisabled(true);
    }

    m_pTrophyLabel = stage::TextLabel::create("", kTrophyFont, 16);
    m_pTrophyLabel->setPosition(200, 638);
    addChild(m_pTrophyLabel);
    m_pNumberLabel = stage::GlyphLabel::create("", kNumberFont);
    m_pNumberLabel->setAnchorPoint({0, 0.5f});
    m_pNumberLabel->setPosition(212, 708);
    m_pNumberLabel->setScale(0.6f);
    addChild(m_pNumberLabel);
    m_pNameLabel = stage::TextLabel::create("", kNameFont, 14, {250, 50}, stage::HAlign::Left, stage::VAlign::Top);
    m_pNameLabel->setColor({36, 36, 36});
    m_pNameLabel->setPosition(293, 670);
    addChild(m_pNameLabel);
    ResetEpisodeInfo();
}

void CChallengeLeague::ResetEpisodeInfo() {
    // The clamp of the stage comes first, so a stage without a record is never shown or written.
    ClampStage();
    const bool prev = m_nStage > 1;
    m_pPrevArrow->setVisible(prev);
    m_pPrevArrow->setTouchDisabled(!prev);
    // With 3 stages open, stage 3 shows only the previous arrow and stage 1 only the next one;
    // with a single stage open both are hidden.
    const bool next = m_nStage < m_nOpenCount;
    m_pNextArrow->setVisible(next);
    m_pNextArrow->setTouchDisabled(!next);

    m_pNumberLabel->setString(std::to_string(m_nStage));
    m_pNameLabel->setString(GetStringData(kStageNameBase + m_nStage));
    const tagCEpisodeInfo* record = challenge::StageRecord(m_nStage);
    char trophies[32];
    std::snprintf(trophies, sizeof trophies, "%d / %d", record ? record->trophy_sum : 0,
                  record ? record->trophy_max : 0);
    m_pTrophyLabel->setString(trophies);
    CheckRewardItem();
    if (m_pContractIcon) m_pContractIcon->setVisible(record && record->contract_check != 0);
}

void CChallengeLeague::CheckRewardItem() {
    using namespace stage::act;
    // ReadStageRow counts from 0 and StageRecord from 1, hence the two forms of the same stage.
    const challenge::StageRow row = challenge::ReadStageRow(m_nStage - 1);
    // Without this each call would start another endless animation on top of the old one.
    m_pBalloon->stopAllActions();
    if (challenge::FirstClaimableTier(row, challenge::StageRecord(m_nStage)) < 0) {
        m_pBalloon->setVisible(false);
        return;
    }
    m_pBalloon->setVisible(true);
    m_pBalloon->setScale(0);
    // One round takes 4.4 seconds: 1.0 of waiting, four scalings of 0.1 and 3.0 of rest. The first
    // second is empty because the scale starts at 0; in later rounds the balloon stays at full
    // size through the wait and then pops up anew.
    m_pBalloon->runAction(repeatForever(sequence({delay(1.0), scaleTo(0, 0), scaleTo(0.1, 1.2f), scaleTo(0.1, 0.9f),
                                                  scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), delay(3.0)})));
}

// Without a match record the row gets no trophies and -1 for both scores. The cast only satisfies
// MatchRecord's parameter; the record is read here, not changed.
void CChallengeLeague::FillRow(CLeagueNode* row, int club, const tagCEpisodeInfo* record) {
    const tagChallengeInfo* match = challenge::MatchRecord(const_cast<tagCEpisodeInfo*>(record), club);
    if (match)
        row->SetResult(match->episode_trophy_num, match->episode_my_score, match->episode_ai_score);
    else
        row->SetResult(0, -1, -1);
    stage::LevelSprite* node = row->GetSprite("Node");
    // EventListButtonUp finds the club through this tag, so it must be the club's index and not
    // the row's place in the list.
    node->setTag(club);
    if (stage::LevelSprite* contract = row->GetSprite("Contract"))
        contract->setVisible(match && match->contract_check_flg == 1);
}

namespace {

struct ClubRow {
    std::string name;
    int ability = 0;
    int emblem = 0;
    // Tells a club missing from the table from one whose columns are empty; the other fields keep
    // their defaults then.
    bool found = false;
};

ClubRow ReadClub(const std::string& clubId) {
    ClubRow out;
    stage::Dict* where = stage::Dict::create();
    where->setString("ClubID", clubId);
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "ClubData", where);
    stage::Dict* row = rows ? rows->at<stage::Dict>(0) : nullptr;
    if (!row || row->has("query_result")) return out;
    out.found = true;
    out.name = row->has("ClubName") ? row->getString("ClubName") : std::string();
    out.ability = row->has("PlayAbility") ? row->getInt("PlayAbility") : 0;
    out.emblem = row->has("EmblemID") ? row->getInt("EmblemID") : 0;
    return out;
}

}  // namespace

void CChallengeLeague::InitLeagueList() {
    const int n = m_nClubCount;
    m_pContainer = stage::Layer::create();
    m_pContainer->setAnchorPoint({0.5f, 0.5f});
    m_pContainer->setPosition(0, 0);
    m_pContainer->setContentSize({kListWidth, kRowHeight * static_cast<float>(n)});
    const tagCEpisodeInfo* record = challenge::StageRecord(m_nStage);
    for (int k = 0; k < n; ++k) {
        // Rows are placed from the bottom up, so the clubs are taken in reverse: with 5 clubs, row
        // 0 at height 0 shows club 4 and row 4 at the top shows club 0.
        const int c = n - 1 - k;
        const ClubRow club = ReadClub(m_vClubIds[static_cast<std::size_t>(c)]);
        auto* row = new CLeagueNode();
        row->MakeNode(m_pContainer, nullptr, kRowHeight * static_cast<float>(k), club.name, club.ability);
        m_vClubRows.push_back(row);
        stage::LevelSprite* node = row->GetSprite("Node");
        node->onTouchBegan(this, &CChallengeLeague::EventListButtonDown);
        node->onTouchEnded(this, &CChallengeLeague::EventListButtonUp);
        FillRow(row, c, record);
        if (stage::LevelSprite* emblem = row->GetSprite("Emblem")) emblem->setFrame(club.emblem);
    }

    m_pScrollView = stage::ScrollPane::create({kListWidth, kListHeight}, m_pContainer);
    m_pScrollView->setDirection(stage::ScrollDirection::Vertical);
    m_pScrollView->setContentSize(m_pContainer->contentSize());
    m_pScrollView->setPosition(50, 80);
    m_pScrollView->setDelegate(this);
    addChild(m_pScrollView, -100);
    m_pScrollView->setTouchEnabled(n > kFixedRows);

    // Coming back from a match restores the stored offset. Any other way in starts at the top: the
    // offset is the view's height minus the rows' height, so rows of 900 in a view of 600 would be
    // moved by -300, which brings the uppermost row to the view's upper edge.
    const int prev = CGameData::sharedGameData()->prev_scene;
    if (prev == JQSCENE_ENTERANCE || prev == JQSCENE_RESULT)
        m_pScrollView->setContentOffset({0, m_sScrollPosY});
    else
        m_pScrollView->setContentOffset({0, kListHeight - kRowHeight * static_cast<float>(n)});
}

void CChallengeLeague::ResetLeagueList() {
    ReadStageClubs();
    // All rows are hidden first and the needed ones are set again below. Going from 5 clubs to 3
    // leaves rows 3 and 4 hidden but kept; going on to 7 reuses rows 0 to 4 and creates 5 and 6.
    for (CLeagueNode* row : m_vClubRows) row->SetInvisible();
    const int n = m_nClubCount;
    m_pContainer->setContentSize({kListWidth, kRowHeight * static_cast<float>(n)});
    const tagCEpisodeInfo* record = challenge::StageRecord(m_nStage);
    for (int k = 0; k < n; ++k) {
        const int c = n - 1 - k;
        const ClubRow club = ReadClub(m_vClubIds[static_cast<std::size_t>(c)]);
        // A missing club is logged and still gets its row, with an empty name and zeros, so the
        // places of the others do not shift.
        if (!club.found) stage::log("error pData is null");
        CLeagueNode* row = nullptr;
        if (static_cast<std::size_t>(k) < m_vClubRows.size()) {
            row = m_vClubRows[static_cast<std::size_t>(k)];
            row->RefreshNode(m_pContainer, kRowHeight * static_cast<float>(k), club.name, club.ability);
        } else {
            row = new CLeagueNode();
            row->MakeNode(m_pContainer, nullptr, kRowHeight * static_cast<float>(k), club.name, club.ability);
            m_vClubRows.push_back(row);
            stage::LevelSprite* node = row->GetSprite("Node");
            node->onTouchBegan(this, &CChallengeLeague::EventListButtonDown);
            node->onTouchEnded(this, &CChallengeLeague::EventListButtonUp);
        }
        FillRow(row, c, record);
        if (stage::LevelSprite* emblem = row->GetSprite("Emblem")) emblem->setFrame(club.emblem);
    }
    m_pScrollView->setContentSize(m_pContainer->contentSize());
    m_pScrollView->setContentOffset({0, kListHeight - kRowHeight * static_cast<float>(n)});
    m_pScrollView->setTouchEnabled(n > kFixedRows);
}

// Undoes the Gift button's hold on the list once the reward popup is closed; a short list stays
// fixed.
void CChallengeLeague::RefreshScrolling() {
    if (m_pScrollView) m_pScrollView->setTouchEnabled(m_nClubCount > kFixedRows);
}

void CChallengeLeague::EventArrowDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    record->levelSprite()->setFrame(1);
}

void CChallengeLeague::EventArrowUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* arrow = record->levelSprite();
    arrow->setFrame(0);
    if (!IsTouchInside(record)) return;
    m_nStage += arrow == m_pPrevArrow ? -1 : 1;
    // A step past either end of the open stages is pulled back here, before the emblem, texts and
    // list are read for the number.
    ClampStage();
    if (stage::Texture* texture = stage::TextureStore::shared().add(EmblemPath())) m_pEmblem->setTexture(texture);
    ResetEpisodeInfo();
    ResetLeagueList();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CChallengeLeague::EventListButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    // Kept for EventListButtonUp, which judges both the band and the drag distance from where the
    // touch began.
    m_ptTouchDown = record->touch->locationInView();
    if (m_ptTouchDown.y >= kBandTop && m_ptTouchDown.y <= kBandBottom) record->levelSprite()->setFrame(1);
}

void CChallengeLeague::EventListButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* node = record->levelSprite();
    node->setFrame(0);
    if (m_ptTouchDown.y < kBandTop || m_ptTouchDown.y > kBandBottom) return;
    if (!IsTouchInside(record)) return;
    const float moved = std::fabs(m_ptTouchDown.y - record->touch->locationInView().y);
    // A longer move was a scroll and not a tap. The fraction is cut off before comparing, so a
    // move less than one unit over the limit still counts as a tap.
    if (static_cast<int>(moved) > kDragLimit) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    const int c = node->tag();
    if (c < 0 || static_cast<std::size_t>(c) >= m_vClubIds.size()) return;
    CClubInfoManager& club = Club();
    club.MakeOppClubInfo(m_vClubIds[static_cast<std::size_t>(c)].c_str(), false);
    // The next scene gets the stage counted from 0 and the match by the club's index: the second
    // club of stage 4 is handed over as 3 and 1.
    CGameData::sharedGameData()->scene_arg = m_nStage - 1;
    club.episode_match_index = c;
    GoThroughLoading(JQSCENE_ENTERANCE);
    // From now on Blocked returns true, so a second tap cannot start another scene change.
    m_bLeaving = true;
}

// Makes the same hand-over as a tap on the first club, but with the stage argument fixed at 0;
// without clubs it does nothing.
void CChallengeLeague::TutorialFunc0() {
    if (m_vClubIds.empty()) return;
    CClubInfoManager& club = Club();
    club.MakeOppClubInfo(m_vClubIds[0].c_str(), false);
    CGameData::sharedGameData()->scene_arg = 0;
    club.episode_match_index = 0;
    GoThroughLoading(JQSCENE_ENTERANCE);
}

void CChallengeLeague::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* button = record->levelSprite();
    button->setFrame(1);
    if (stage::LevelSprite* text = m_pLoader->findSprite(button->uniqueName() + "Text")) text->setFrame(1);
}

void CChallengeLeague::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* button = record->levelSprite();
    button->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->findSprite(button->uniqueName() + "Text")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (button->uniqueName() == "Back") {
        GoThroughLoading(CGameData::sharedGameData()->prev_scene == JQSCENE_HOME ? JQSCENE_HOME : JQSCENE_EPISODE);
    } else if (button->uniqueName() == "Gift") {
        // An older popup goes first, since its pointer is about to be overwritten and with it this
        // layer's way to release it.
        CloseRewardPopup();
        m_pRewardPopup = CPopupChallengeRewardUI::create();
        m_pRewardPopup->retain();
        m_pRewardPopup->ShowPopup(this, m_nStage - 1, &CChallengeLeague::EventRewardPopupButtonUp, true, 100);
        if (m_pScrollView) m_pScrollView->setTouchEnabled(false);
    }
}

// Does nothing when no popup is open. Otherwise it gives back the reference taken at opening and
// frees the global touch lock that Blocked checks; scrolling is left to the caller.
void CChallengeLeague::CloseRewardPopup() {
    if (!m_pRewardPopup) return;
    m_pRewardPopup->removeFromParent(true);
    m_pRewardPopup->release();
    m_pRewardPopup = nullptr;
    CGameData::sharedGameData()->SetTouchLock(false);
}

void CChallengeLeague::EventRewardPopupButtonUp(stage::TouchRecord* record) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    if (!m_pRewardPopup) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    const bool get = sprite->uniqueName() == "GetButton";
    if (get) m_pRewardPopup->SetRewardButtonText(sprite->tag(), 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (sprite->uniqueName() == "Close") {
        CloseRewardPopup();
        RefreshScrolling();
        return;
    }
    const int tier = sprite->tag();
    CClubInfoManager& club = Club();
    // The club must have room before anything is sent: with a capacity of 50 and 48 in the squad,
    // two cards pass and three are refused.
    const int cards = m_pRewardPopup->GetAddPlayerCount(tier);
    if (cards > 0 && static_cast<int>(club.my_team.squad.size()) + cards > club.player_capacity) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup<CChallengeLeague>(this, kTextSquadFull, nullptr, UI_Z_TOAST,
                                                                      kToastSeconds);
        return;
    }
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, 500);
    CYvNet* net = CYvNet::getInstance();
    net->stage_seq = m_nStage - 1;
    net->stage_item_slot_seq = tier;
    // State and polling are set up before Send, so an answer finds the claim waiting.
    m_nState = CLAIM_WAITING;
    m_pRewardPopup->SetBusy(true);
    schedule(&CChallengeLeague::CheckState);
    net->recv_target = this;
    net->Send(API_JQ_CS_INFO_CHALLENGE_INDEMN);
}

void CChallengeLeague::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_SC_INFO_CHALLENGE_INDEMN:
            // With mission_flg set the claim is not finished yet: the missions are requested
            // first, and the reply to that ends the wait.
            if (net->mission_flg)
                net->Send(API_JQ_CS_INFO_MISSION);
            else
                m_nState = CLAIM_DONE;
            break;
        case API_JQ_SC_INFO_MISSION:
            if (m_nState == CLAIM_WAITING) m_nState = CLAIM_DONE;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            if (!net->pay_info_list.empty()) scheduleOnce(&CChallengeLeague::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CChallengeLeague::OnNetError(int cmd, int) {
    // While a claim waits, only the errors of its own replies end it: a purchase poll that failed in between
    // must not leave the claim's answer unhandled.
    if (m_nState == CLAIM_WAITING && cmd != API_JQ_SC_INFO_CHALLENGE_INDEMN && cmd != API_JQ_SC_INFO_MISSION &&
        cmd != API_JQ_CS_INFO_CHALLENGE_INDEMN && cmd != API_JQ_CS_INFO_MISSION)
        return;
    // Only recorded here; CheckState shows the message, and it runs only while a claim is open.
    m_nMessageId = kTextClaimFailed;
    m_nState = CLAIM_ERROR;
}

// Polls from the start of a claim until it ends. Both branches first close the loading layer and
// stop the polling, so an ending is handled once. While the claim is still waiting nothing is
// changed.
void CChallengeLeague::CheckState(float) {
    if (m_nState == CLAIM_ERROR) {
        if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
        unschedule(&CChallengeLeague::CheckState);
        CPopupNoticeUI::GetInstance()->ShowPopup(this, m_nMessageId, &CChallengeLeague::EventNoticeCloseUp, true, 100);
    } else if (m_nState == CLAIM_DONE) {
        if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
        unschedule(&CChallengeLeague::CheckState);
        CClubInfoManager& club = Club();
        CTopUI* top = CTopUI::GetInstance();
        top->SetGP(club.game_point, false);
        top->SetDiamond(club.Dia, false);
        top->SetBall(club.ball_all, false);
        if (m_pRewardPopup) m_pRewardPopup->CompeleteReward();
        CheckRewardItem();
    }
}

void CChallengeLeague::EventNoticeCloseUp(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CChallengeLeague::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CChallengeLeague::EventExistPuchaseNoticePopup);
}

void CChallengeLeague::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}

// The back key closes one thing at a time: the reward popup, then a notice, and only with neither
// open does it leave the screen. While the scene is not settled, the loading layer is up or the
// tutorial is unfinished, it does nothing.
void CChallengeLeague::keyBackClicked() {
    if (!JQScene::IsSettled()) return;
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    if (!CGameData::sharedGameData()->tutorial_finished) return;
    if (m_pRewardPopup) {
        CloseRewardPopup();
        RefreshScrolling();
        return;
    }
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    // The notice popup is a single shared object, so it counts only when attached to this layer.
    if (notice && notice->parent() == this) {
        notice->DisablePopUp(false);
        return;
    }
    if (m_bLeaving) return;
    GoThroughLoading(CGameData::sharedGameData()->prev_scene == JQSCENE_HOME ? JQSCENE_HOME : JQSCENE_EPISODE);
}
