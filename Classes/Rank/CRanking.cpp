// The rank league screen: layout, labels, buttons, windows, hall-of-fame paging and the back key.
#include "CRanking.h"

#include <cstdio>
#include <cstring>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CNetProcessLayer.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupRankingGiftUI.h"
#include "CRankFriendTableView.h"
#include "CRankHonorTableView.h"
#include "CRankTopInfoPopup.h"
#include "CConnectLoadingUI.h"
#include "CRankingListNode.h"
#include "CTutorialManagerUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "RankRules.h"
#include "Rand.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kMainLevel = "Levels/RankingQZ.plhs";
constexpr const char* kHonorLevel = "Levels/Popup_Ranking_HOF.plhs";
constexpr const char* kWindowLevel = "Levels/Popup_Ranking_Window.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNumFont = "fonts/arialbd.ttf";
constexpr int kLightZ = 50;
constexpr int kMissionZ = 500;
constexpr int kTopInfoZ = 50;
constexpr int kTutorialZ = 510;
constexpr int kTeamworkText = 7010047;
constexpr int kSeasonTitleText = 2030023;
constexpr int kSeasonPeriodText = 2030001;
constexpr int kMatchCountText = 2030059;

std::string Num(long long v) {
    // The longest value, -9223372036854775808, takes 20 characters and the terminator, so 24 bytes
    // are enough.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return buf;
}

// The format must hold exactly one int conversion: "Button%d" with 2 gives "Button2".
std::string Indexed(const char* format, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, i);
    return buf;
}

stage::TextLabel* MakeLabel(stage::Node* parent, const char* font, float size, stage::Point anchor, stage::Point pos,
                            stage::Color3 color, const std::string& text = std::string()) {
    stage::TextLabel* label = stage::TextLabel::create(text, font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(pos);
    label->setColor(color);
    // The parent keeps the label alive; the members that store the result only borrow it.
    parent->addChild(label, CRanking::kLabelZ);
    return label;
}

// The club's grade read as a signed byte (255 is "no grade").
int ClubGrade() {
    return static_cast<int8_t>(CClubInfoManager::sharedClubInfoManager()->my_team.now_grade);
}

}  // namespace

bool& CRanking::RankReload() {
    // A function-local static belongs to no instance, so the flag survives when the screen is left
    // and created again. Callers change it through the reference.
    static bool reload = false;
    return reload;
}

tagRankTop3& CRanking::RankTop3() {
    // Filled with placeholder names on the first call only; whatever is written through the
    // reference later stays for the next screen.
    static tagRankTop3 top = [] {
        tagRankTop3 t;
        std::strcpy(t.top[0].teamname, "________");
        std::strcpy(t.top[1].teamname, "_________");
        std::strcpy(t.top[2].teamname, "__ __ __");
        return t;
    }();
    return top;
}

CRanking* CRanking::create() {
    auto* layer = new CRanking();
    layer->autorelease();
    return layer;
}

CRanking::~CRanking() {
    // Done before anything is released, so the network singleton no longer points at a screen that
    // is going away.
    CYvNet::ForgetRecvTarget(this);
    if (m_pLoader) m_pLoader->release();
    if (m_pHonorLoader) m_pHonorLoader->release();
    if (m_pWindowLoader) m_pWindowLoader->release();
    if (m_pGiftPopup) m_pGiftPopup->release();
}

void CRanking::Streak(stage::LevelSprite* line, float x, float y, float dx, float wait) {
    // The travel has no vertical part; a negative dx runs the line to the left.
    uikit::StartStreak(line, {x, y}, {dx, 0}, wait);
}

void CRanking::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    // Key input is switched on at every enter, but everything below is built once, with the loader
    // as the mark.
    if (m_pLoader) return;
    m_pLoader = stage::LevelLoader::create(kMainLevel);
    m_pLoader->addObjects(this);
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    m_pHonorLoader = stage::LevelLoader::create(kHonorLevel);
    m_pHonorLoader->addObjects(this);
    // Both windows are built up front and parked hidden; the buttons later only move and show
    // them.
    CloseWindow(m_pHonorLoader);
    m_pLines[0] = m_pHonorLoader->sprite("ELine0");
    m_pLines[1] = m_pHonorLoader->sprite("ELine1");
    Streak(m_pLines[0], 700, 632, -850, 2.5f);
    Streak(m_pLines[1], -150, 223, 850, 2.5f);

    m_pWindowLoader = stage::LevelLoader::create(kWindowLevel);
    m_pWindowLoader->addObjects(this);
    CloseWindow(m_pWindowLoader);
    m_pLines[2] = m_pWindowLoader->sprite("ELine0");
    m_pLines[3] = m_pWindowLoader->sprite("ELine1");
    Streak(m_pLines[2], 700, 811, -850, 2.5f);
    Streak(m_pLines[3], -150, 74, 850, 2.5f);

    m_pHonorTable = new CRankHonorTableView(1, {50, 252}, {569, 270});
    // As a child of the window's main layer, the table moves and hides together with the window.
    m_pHonorLoader->layer("MAIN_LAYER")->addChild(m_pHonorTable, 1);
    // This count is only the size at build time; RefillFriendTable takes the current one before
    // the window opens.
    m_pFriendTable = new CRankFriendTableView(static_cast<int>(CYvNet::getInstance()->m_vRankLeagueFriend.size()),
                                              {50, 119}, {569, 612});
    m_pWindowLoader->layer("MAIN_LAYER")->addChild(m_pFriendTable, 1);

    stage::FileUtils& files = stage::FileUtils::shared();
    // The folder is on the search path only while the effect is read, so later lookups are not
    // affected by it.
    files.addSearchPath("ccb/RankEffect");
    m_pLightReader = stage::TimelineReader::create();
    // Keeps the reader alive while its animation runs; onExit releases it.
    m_pLightReader->retain();
    m_pLightEffect = m_pLightReader->read("rm_lightef.ccbi", this);
    // The delegate call is sequenceCompleted; onExit clears it again.
    if (stage::TimelineManager* manager = m_pLightReader->animationManager()) manager->setDelegate(this);
    files.removeSearchPath("ccb/RankEffect");
    // The effect is optional: if the read gives nothing, the screen goes on without it.
    if (m_pLightEffect) {
        m_pLightEffect->setVisible(true);
        m_pLoader->layer("MAIN_LAYER")->addChild(m_pLightEffect, kLightZ);
        m_pLightEffect->setPositionY(m_pLightEffect->positionY() + 10);
    }

    // InitGUI attaches handlers to sprites of both windows, so it must follow the creation of
    // their loaders.
    InitGUI();
    InitLabel();
    m_pTopInfo = CRankTopInfoPopup::create();
    addChild(m_pTopInfo, kTopInfoZ);
    // Moves the popup off screen right away; it stays a child and is brought back by
    // ShowTopRankInfo.
    m_pTopInfo->DisablePopup();
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
    CYvNet::getInstance()->recv_target = this;
    CGameData* data = CGameData::sharedGameData();
    if (!data->tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
    const int teamwork = CClubInfoManager::sharedClubInfoManager()->my_team.team_work;
    // The teamwork notice appears only when the player arrives from the result scene, and only for
    // values that TeamworkNotice accepts.
    if (data->prev_scene == JQSCENE_RESULT && rankrules::TeamworkNotice(teamwork)) {
        const stage::Text* t = stage::Text::create(Num(teamwork));
        CPopupNoticeTopUI::GetInstance()->ShowPopup<CRanking>(this, ZKSQLiteHelper::GetStringData(kTeamworkText, t), 0,
                                                              nullptr, UI_Z_TOAST, kToastSeconds);
    }
}

void CRanking::InitGUI() {
    m_pGiftPopup = new CPopupRankingGiftUI();
    m_pGiftPopup->retain();
    m_pGiftPopup->MakePopup(this, nullptr, [this](stage::TouchRecord* r) { EventGiftPopupButtonUp(r); });
    for (const char* name : {"Back", "Gift", "Match"}) {
        stage::LevelSprite* b = m_pLoader->sprite(name);
        // The three buttons share one pair of handlers, which tell them apart by sprite name.
        b->onTouchBegan(this, &CRanking::EventBottomButtonDown);
        b->onTouchEnded(this, &CRanking::EventBottomButtonUp);
    }
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* b = m_pLoader->sprite(Indexed("Button%d", i));
        b->onTouchBegan(this, &CRanking::EventRankDown);
        b->onTouchEnded(this, &CRanking::EventRankUp);
    }
    m_pUnderShadow = m_pLoader->sprite("UnderShadow");
    // Moves the sprite from the loader's layer to this one. The retain keeps it alive after its
    // parent lets go, takeOut removes it from the loader's hold, and once addChild has taken a
    // reference the extra one is released.
    m_pUnderShadow->retain();
    m_pUnderShadow->removeFromParent(true);
    m_pLoader->takeOut(m_pUnderShadow);
    addChild(m_pUnderShadow, 1);
    m_pUnderShadow->release();

    const int grade = ClubGrade();
    const bool graded = rankrules::HasGrade(grade);
    m_pRankBar = m_pLoader->sprite("Rm_RankBar");
    m_pRankArrow = m_pLoader->sprite("Rm_RankArrow");
    if (graded) m_pRankBar->setFrame(grade);
    // Grades are 78 points apart: grade 3 gives 90 + 234 = 324. Without a grade the position of
    // grade 0 is used, but the bar and arrow are hidden.
    m_pRankBar->setPositionX(90 + 78.0f * (graded ? grade : 0));
    m_pRankArrow->setPositionX(m_pRankBar->positionX());
    m_pRankBar->setVisible(graded);
    m_pRankArrow->setVisible(graded);
    m_pLoader->sprite("rm_empty")->setVisible(false);

    // Both close buttons share a handler, which works out the window from the sprite itself.
    for (stage::LevelLoader* window : {m_pHonorLoader, m_pWindowLoader}) {
        stage::LevelSprite* close = window->sprite("CloseButton");
        close->onTouchBegan(this, &CRanking::EventPopupButtonDown);
        close->onTouchEnded(this, &CRanking::EventPopupButtonUp);
    }
    stage::LevelSprite* older = m_pHonorLoader->sprite("ge_teaminfoarrow");
    stage::LevelSprite* newer = m_pHonorLoader->sprite("ge_teaminfoarrow_1");
    // The arrows also share their handlers; the tag tells the release handler which way to page.
    older->setTag(kOlderArrowTag);
    newer->setTag(kNewerArrowTag);
    for (stage::LevelSprite* arrow : {older, newer}) {
        arrow->onTouchBegan(this, &CRanking::EventPopupArrowDown);
        arrow->onTouchEnded(this, &CRanking::EventPopupArrowUp);
    }
    // Paging starts at page 0, and nothing newer can be shown from there.
    newer->setVisible(false);
    const auto& pages = CYvNet::getInstance()->m_vRankLeagueLegend;
    // The first page must exist, have a first record and hold a non-zero seq there. The tests run
    // in this order so that nothing is indexed in an empty list.
    older->setVisible(!pages.empty() && !pages[0].empty() && pages[0][0].seq != 0);
    m_pMyNode = m_pDownNode = m_pUpNode = nullptr;
}

// Creates the labels mostly empty and at their final places; UpdateLabel writes the texts and
// decides what is visible.
void CRanking::InitLabel() {
    stage::Layer* main = m_pLoader->layer("MAIN_LAYER");
    const stage::Color3 white{255, 255, 255};
    m_pSeasonTitle = MakeLabel(main, kFont, 32, {1, 0.5f}, {505, 614}, {255, 150, 0});
    m_pSeasonPeriod = MakeLabel(main, kFont, 18, {1, 0.5f}, {505, 587}, {140, 157, 206});
    const tagRankTop3& top = RankTop3();
    for (int i = 0; i < 3; ++i) {
        // The three columns are centred at x 126, 286 and 446.
        const float x = 126 + 160.0f * i;
        m_pTopName[i] = MakeLabel(main, kFont, 14, {0.5f, 0.5f}, {x, 404}, white, top.top[i].teamname);
        m_pTopName[i]->setVisible(false);
        m_pTopPoint[i] = MakeLabel(main, kNumFont, 16, {0.5f, 0.5f}, {x, 384}, white);
        m_pTopPoint[i]->setVisible(false);
    }
    const float recordX[3] = {363, 419, 475};
    for (int i = 0; i < 3; ++i) m_pRecord[i] = MakeLabel(main, kNumFont, 16, {1, 0}, {recordX[i], 544}, white);
    m_pMatchCount = MakeLabel(main, kFont, 26, {1, 0}, {505, 512}, {133, 192, 203});
    // The emblems stay hidden until UpdateLabel finds a place with points.
    for (int i = 0; i < 3; ++i) m_pLoader->sprite(Indexed("rm_emblem%d", i))->setVisible(false);
}

void CRanking::RemoveRows() {
    // Looping over the addresses of the members lets one loop both remove a row and null the
    // pointer that named it.
    for (CRankingListNode** row : {&m_pDownNode, &m_pUpNode, &m_pMyNode}) {
        if (*row) (*row)->removeFromParent(true);  // its timers and actions go with it
        *row = nullptr;
    }
}

void CRanking::UpdateLabel() {
    // Before the first enter there are no labels to write. After that the method may be called
    // again and again, as it rewrites every text and rebuilds the rows.
    if (!m_pLoader) return;
    CYvNet* net = CYvNet::getInstance();
    // A reference into the singleton, so the values are those held at the time of this call.
    const tagRankMain& m = net->rank_main;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const int grade = ClubGrade();
    const bool graded = rankrules::HasGrade(grade);

    m_pSeasonTitle->setString(ZKSQLiteHelper::GetStringData(kSeasonTitleText, stage::Text::create(Num(m.season_year)),
                                                            stage::Text::create(Num(m.season_count))));
    // Works out the remaining days and hours that go in as the last two arguments of the period
    // text.
    const rankrules::SeasonLeft left = rankrules::SeasonPeriod(m.leftranktime, m.season_end_day_limit);
    m_pSeasonPeriod->setString(ZKSQLiteHelper::GetStringData(
        kSeasonPeriodText, stage::Text::create(Num(m.season_start_month)), stage::Text::create(Num(m.season_start_day)),
        stage::Text::create(Num(m.season_end_month)), stage::Text::create(Num(m.season_end_day)),
        stage::Text::create(Num(left.days)), stage::Text::create(Num(left.hours))));

    const tagRankTop3& top = RankTop3();
    int32_t points[3];
    int frames[3];
    // All points are gathered before the main loop, because PlaceFrame is given the whole array
    // and not just the current place.
    for (int i = 0; i < 3; ++i) points[i] = top.top[i].point;
    for (int i = 0; i < 3; ++i) {
        // At step i only the frames below i are set, so the loop has to run upwards.
        frames[i] = rankrules::PlaceFrame(i, points, frames);
        m_pLoader->sprite(Indexed("rm_rank_txt%d", i))->setFrame(frames[i]);
        stage::LevelSprite* emblem = m_pLoader->sprite(Indexed("rm_emblem%d", i));
        emblem->setFrame(top.top[i].emblem);
        m_pTopName[i]->setString(top.top[i].teamname);
        char buf[50];
        NumToCommaString(top.top[i].point, buf, sizeof buf);
        m_pTopPoint[i]->setString(buf);
        // Zero points mark an unfilled place: its emblem, name and points are hidden and the
        // "empty" sprite is shown instead.
        const bool shown = top.top[i].point != 0;
        emblem->setVisible(shown);
        m_pTopName[i]->setVisible(shown);
        m_pTopPoint[i]->setVisible(shown);
        m_pLoader->sprite(Indexed("rm_topempty%d", i))->setVisible(!shown);
    }
    const int record[3] = {top.win, top.draw, top.lose};
    // A club without a grade gets dashes in place of wins, draws and losses.
    for (int i = 0; i < 3; ++i) m_pRecord[i]->setString(graded ? Num(record[i]) : "--");
    m_pMatchCount->setString(ZKSQLiteHelper::GetStringData(
        kMatchCountText, stage::Text::create(Num(club->rank_league_count)), stage::Text::create(Num(kDailyLimit))));

    stage::LevelSprite* empty = m_pLoader->sprite("rm_empty");
    // Ends the bobbing started by an earlier call; otherwise each update would add another endless
    // action to the sprite.
    empty->stopAllActions();
    empty->setVisible(!graded);
    if (!graded) {
        using namespace stage::act;
        // Up 8 points and down 8 points in one second, so a full cycle ends where it began.
        empty->runAction(
            repeatForever(sequence({easeInOut(moveBy(0.5, {0, 8}), 2.0), easeInOut(moveBy(0.5, {0, -8}), 2.0)})));
    }
    if (m_pHonorTable) m_pHonorTable->SetTableOffset(0);

    // One set of rows: the rows of an earlier call (and their counting timers) go first.
    RemoveRows();
    if (graded) {
        stage::Layer* main = m_pLoader->layer("MAIN_LAYER");
        // Builds the row for the club just below or above. prev is the neighbour from before, and
        // comparing the two picks the entry animation.
        auto neighbour = [&](const tagRankNeighbour& r, const tagRankNeighbour& prev, int8_t kind, float y) {
            // A seq of -1 means there is no neighbour, for instance nobody ranked above; the row
            // is then made with empty values and shows only its panel.
            const bool none = r.seq == -1;
            CRankingListNode* row = none ? CRankingListNode::create(0, 0, 0, "", Rand(55), kind, false)
                                         : CRankingListNode::create(r.rank, r.point, r.grade, r.teamname, r.emblem,
                                                                    kind, m.now_grade != r.grade);
            // The row is placed and added before an animation is started on it.
            row->setPosition(0, y);
            main->addChild(row, kRowZ);
            // The same club in the same grade just fades in. A new neighbour, or one whose grade
            // changed, slides in, with the direction depending on whether it stands below or
            // above.
            if (none)
                row->ShowOnlyPanel();
            else if (r.seq == prev.seq && r.grade == prev.grade)
                row->animationFadeIn();
            else if (kind == CRankingListNode::KIND_BELOW)
                row->animationMoveRight();
            else
                row->animationMoveLeft();
            return row;
        };
        // The rows sit at y 97, 169 and 241, 72 points apart, with the player's own club between
        // its two neighbours.
        m_pDownNode = neighbour(m.under_ranker, net->prev_under_ranker, CRankingListNode::KIND_BELOW, 97);
        m_pUpNode = neighbour(m.above_ranker, net->prev_above_ranker, CRankingListNode::KIND_ABOVE, 241);
        const tagTeamInfo& own = club->my_team;
        // Rank, points and grade come from the rank packet, name and emblem from the local club
        // data.
        m_pMyNode = CRankingListNode::create(m.now_grade_rank, m.now_point, m.now_grade, own.team_name, own.team_emblem,
                                             CRankingListNode::KIND_OWN, false);
        m_pMyNode->setPosition(0, 169);
        main->addChild(m_pMyNode, kRowZ);
        m_pMyNode->animationRanking();
    }
    // The music is left running if it is already this track, so a repeated update does not restart
    // it.
    if (m_nNowBGMSoundIdx != kMusic) JqPlaySound(kMusic, true, SOUND_TYPE_BGM);
}

// Windows ---------------------------------------------------------------------------------------------------------

bool CRanking::WindowOpen(stage::LevelLoader* loader) const {
    // Visibility and position must both match, since CloseWindow changes both.
    stage::Layer* main = loader->layer("MAIN_LAYER");
    return main->isVisible() && main->positionX() == 0;
}

void CRanking::OpenWindow(stage::LevelLoader* loader) {
    stage::Layer* main = loader->layer("MAIN_LAYER");
    main->setVisible(true);
    main->setPositionX(0);
}

void CRanking::CloseWindow(stage::LevelLoader* loader) {
    stage::Layer* main = loader->layer("MAIN_LAYER");
    main->setVisible(false);
    // Parked to the side as well as hidden; OpenWindow undoes both steps.
    main->setPositionX(kWindowHiddenX);
}

bool CRanking::Busy() const {
    // The lock is shared by the whole game, the flag belongs to this screen; either one makes the
    // main buttons ignore touches.
    return CGameData::sharedGameData()->touch_lock != 0 || m_bPopupOpen;
}

void CRanking::ClosePopupUI(float) {
    // Runs from a timer 0.2 seconds after a window closes. m_bPopupOpen is already false by then,
    // so the lock alone keeps Busy() true in between.
    CGameData::sharedGameData()->SetTouchLock(false);
}

void CRanking::GoScene(int scene) {
    JQScene::GoThroughLoading(this, scene);
}

void CRanking::ShowToast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CRanking>(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

// Buttons ---------------------------------------------------------------------------------------------------------

void CRanking::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* b = record->levelSprite();
    b->setFrame(1);
    // Every bottom button has a partner sprite for its caption, named after it: "Back" goes with
    // "BackText".
    m_pLoader->sprite(b->name() + "Text")->setFrame(1);
}

void CRanking::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* b = record->levelSprite();
    b->setFrame(0);
    m_pLoader->sprite(b->name() + "Text")->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    CGameData* data = CGameData::sharedGameData();
    if (b->name() == "Back") {
        GoScene(JQSCENE_HOME);
    } else if (b->name() == "Match") {
        // Locked before sending, so a second tap finds Busy() true and cannot send the check
        // twice.
        data->SetTouchLock(true);
        CYvNet* net = CYvNet::getInstance();
        // The answer must come to this screen, and a popup may have made itself the receiver since
        // onEnter.
        net->recv_target = this;
        net->Send(API_JQ_CS_RANK_LEAGUE_DAILY_CHECK, false);
    } else if (b->name() == "Gift") {
        m_pGiftPopup->SetVisible(true);
        m_bPopupOpen = true;
        data->SetTouchLock(true);
    }
}

void CRanking::RefillFriendTable() {
    // Filling the table settles any pending refill, whichever caller asked for it.
    m_bFriendRowsDue = false;
    if (m_pFriendTable) m_pFriendTable->Refill(static_cast<int>(CYvNet::getInstance()->m_vRankLeagueFriend.size()));
}

void CRanking::EventRankDown(stage::TouchRecord* record) {
    if (Busy()) return;
    record->levelSprite()->setFrame(1);
}

void CRanking::EventRankUp(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* b = record->levelSprite();
    b->setFrame(0);
    if (!IsTouchInside(record)) return;
    CGameData* data = CGameData::sharedGameData();
    if (b->name() == "Button0") {
        OpenWindow(m_pHonorLoader);
        // Only one of the two tables may be in place, so each opening moves one to x 0 and parks
        // the other.
        m_pHonorTable->setPositionX(0);
        m_pHonorTable->setVisible(true);
        m_pFriendTable->setPositionX(kWindowHiddenX);
        m_pFriendTable->setVisible(false);
        m_pHonorLoader->sprite("RankFriendTitle")->setVisible(false);
        m_bPopupOpen = true;
        data->SetTouchLock(true);
    } else if (b->name() == "Button1") {
        // Done before the window opens, so the list matches the friend records held now.
        RefillFriendTable();
        OpenWindow(m_pWindowLoader);
        m_pFriendTable->setPositionX(0);
        m_pFriendTable->setVisible(true);
        m_pHonorTable->setPositionX(kWindowHiddenX);
        m_pHonorTable->setVisible(false);
        m_pHonorLoader->sprite("RankFriendTitle")->setVisible(true);
        m_pWindowLoader->sprite("BotShadow")->setPositionY(124);
        // Flag and lock are set together on opening; closing clears the flag at once and the lock
        // after a delay.
        m_bPopupOpen = true;
        data->SetTouchLock(true);
    } else if (b->name() == "Button2" && !CYvNet::getInstance()->m_vRankLeagueTopClub.empty()) {
        ShowTopRankInfo();
        data->SetTouchLock(true);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRanking::ShowTopRankInfo() {
    // Any loading overlay is taken away before the list popup appears.
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    m_pTopInfo->EnablePopup(0);
}

void CRanking::EventPopupButtonDown(stage::TouchRecord* record) {
    // There is no Busy() test here: the lock is held while a window is open, so such a test would
    // block its own buttons.
    record->levelSprite()->setFrame(1);
}

void CRanking::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* b = record->levelSprite();
    b->setFrame(0);
    if (!IsTouchInside(record)) return;
    // The sprite tells which window is meant; anything but the friend window's close button closes
    // the hall of fame.
    CloseWindow(b == m_pWindowLoader->findSprite("CloseButton") ? m_pWindowLoader : m_pHonorLoader);
    m_bPopupOpen = false;
    scheduleOnce(&CRanking::ClosePopupUI, 0.2);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRanking::EventGiftPopupButtonUp(stage::TouchRecord* record) {
    // The gift popup's record may carry no sprite, hence the null checks.
    stage::LevelSprite* b = record->levelSprite();
    if (b) b->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (b && b->name() == "CloseButton") {
        m_pGiftPopup->SetVisible(false);
        m_bPopupOpen = false;
        scheduleOnce(&CRanking::ClosePopupUI, 0.2);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRanking::EventPopupArrowDown(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(1);
}

void CRanking::EventPopupArrowUp(stage::TouchRecord* record) {
    stage::LevelSprite* arrow = record->levelSprite();
    arrow->setFrame(0);
    // A hidden arrow must not page, even if a touch reaches it.
    if (!arrow->isVisible() || !IsTouchInside(record)) return;
    stage::LevelSprite* older = m_pHonorLoader->sprite("ge_teaminfoarrow");
    stage::LevelSprite* newer = m_pHonorLoader->sprite("ge_teaminfoarrow_1");
    const int pages = static_cast<int>(CYvNet::getInstance()->m_vRankLeagueLegend.size());
    if (arrow->tag() == kOlderArrowTag) {
        // True while a further page is already in memory. With 3 pages, page 1 can step to 2 (2 >
        // 1), but from page 2 the next one has to be requested.
        if (pages - 1 > m_nLegendPage) {
            // -1 means the last page is not known yet; once it is known, paging stops there.
            if (m_nLegendLastPage == -1 || m_nLegendPage < m_nLegendLastPage) {
                ++m_nLegendPage;
                if (m_nLegendPage != 0) newer->setVisible(true);
                m_pHonorTable->SetTitle(m_nLegendPage);
                if (m_nLegendLastPage != -1 && m_nLegendPage >= m_nLegendLastPage) older->setVisible(false);
            }
        } else {
            // Sets the wanted page before the packet goes out. The page number itself changes only
            // in finishRankLegend, so the shown page stays as it is until then.
            SetLegendRequest(m_nLegendPage + 1);
            CNetProcessLayer::GetInstance()->SendNetPacket(this, API_JQ_CS_INFO_RANK_LEAGUE_LEGEND, false, false);
        }
    } else {
        // Stops at page 0, the newest one.
        if (m_nLegendPage > 0) --m_nLegendPage;
        if (m_nLegendPage == 0) {
            newer->setVisible(false);
            // Back at page 0, the older arrow returns only if a later page is known to exist; with
            // -1 or 0 it is left as it was.
            if (m_nLegendLastPage > 0) older->setVisible(true);
        } else {
            older->setVisible(true);
        }
        // Called even if the page did not change, which simply refreshes the row.
        m_pHonorTable->SetTitle(m_nLegendPage);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRanking::finishFirstRankLegend() {
    const auto& pages = CYvNet::getInstance()->m_vRankLeagueLegend;
    // The same test as in InitGUI, repeated because the records may have arrived after the screen
    // was built.
    m_pHonorLoader->sprite("ge_teaminfoarrow")->setVisible(!pages.empty() && !pages[0].empty() && pages[0][0].seq != 0);
    m_pHonorTable->SetTitle(0);
}

void CRanking::finishRankLegend() {
    // Completes the step to an older page that EventPopupArrowUp left open when it had to send a
    // request.
    ++m_nLegendPage;
    // Having moved past page 0, there is now a newer page to go back to.
    if (m_nLegendPage != 0) m_pHonorLoader->sprite("ge_teaminfoarrow_1")->setVisible(true);
    m_pHonorTable->SetTitle(m_nLegendPage);
}

// Back key and exit -----------------------------------------------------------------------------------------------

void CRanking::backPressed() {
    // The key counts only while the game's own scene is the running one, so it is ignored during a
    // change to another scene.
    if (!g_pJqScene || stage::Engine::shared().runningScene() != g_pJqScene) return;
    CGameData* data = CGameData::sharedGameData();
    // A held touch lock blocks the key as well as the buttons.
    if (data->touch_lock) return;
    // No leaving while the network layer is running.
    if (CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->isRunning()) return;
    if (!m_bPopupOpen) {
        GoScene(JQSCENE_HOME);
        return;
    }
    m_bPopupOpen = false;
    data->SetTouchLock(false);
    // One press closes at most one window, tried in this order: friends, hall of fame, gift popup,
    // then a notice attached to this screen.
    if (WindowOpen(m_pWindowLoader)) {
        CloseWindow(m_pWindowLoader);
    } else if (WindowOpen(m_pHonorLoader)) {
        CloseWindow(m_pHonorLoader);
    } else if (m_pGiftPopup->GetLoader()->layer("MAIN_LAYER")->isVisible()) {
        m_pGiftPopup->SetVisible(false);
    } else {
        for (stage::Node* child : children())
            if (CPopupNoticeUI::m_Inst && child == CPopupNoticeUI::m_Inst) CPopupNoticeUI::m_Inst->DisablePopUp(false);
    }
}

void CRanking::sequenceCompleted(const std::string& name) {
    // Any finished sequence except "TrophyStart" updates the rank emblem in the top bar, provided
    // the bar exists.
    if (name != "TrophyStart" && CTopUI::m_Inst) CTopUI::m_Inst->SetRankEmblem(0.2f);
}

void CRanking::onExit() {
    for (stage::TimelineReader** reader : {&m_pGradeReader, &m_pLightReader}) {
        if (!*reader) continue;
        // The delegate is cleared before the reader is released, so no finished timeline can call
        // back into a screen that has left.
        if (stage::TimelineManager* manager = (*reader)->animationManager()) manager->clearDelegate();
        (*reader)->release();
        *reader = nullptr;
    }
    if (m_pGradeEffect) m_pGradeEffect->removeFromParent(true);
    m_pGradeEffect = nullptr;
    // The lines belong to the window loaders, which live on until the destructor, so their endless
    // streaks are stopped here.
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
    if (m_pUnderShadow) m_pUnderShadow->removeFromParent(true);
    // The layer held the only reference this screen kept to the shadow, so the pointer must not be
    // used after the removal.
    m_pUnderShadow = nullptr;
    RemoveRows();
    // From here on a late reply no longer reaches this screen; a new onEnter does not set the
    // receiver again once the layout is built.
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}
