// The own-players page: building, the rows and their content, reloading and adding rows, showing and hiding,
// entry and exit, the replies and the purchase-arrived notice.
#include "CPlayerManagement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerNode.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CPopupRelease.h"
#include "CPurchaseArrivedNotice.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "SquadPageTables.h"
#include "UIKitHelpers.h"
#include "XBPushAndPurchaseManager.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {
constexpr const char* kLevelFile = "Levels/PlayerManagement.plhs";
// One row layout serves the scrolling rows and the two pinned block rows, so a sprite renamed in
// it affects AddRow, InitPlayerList and FillRow together.
constexpr const char* kRowFile = "Levels/PlayerMNGNode.plhs";
constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
// Put on the file search path just while a flag picture loads and taken off right after, so other
// image names are not looked up there.
constexpr const char* kFlagFolder = "Images/Flag";
// The name label's left edge in list and block rows alike; FillRow also measures from it to place
// the marks behind the name, so both must share it.
constexpr float kNameX = 140;
constexpr float kMarkGap = 16;
// Extra shift that keeps the captain mark clear of the duplicate mark when both follow the name.
constexpr float kCaptainAfterMark = 25;
constexpr int kNewIconFrame = 3;
}  // namespace

// The six hub sprites are null here, so SetHubSprite and SetShowLayer test the pointers before
// using them.
CPlayerManagement* CPlayerManagement::create() {
    auto* layer = new CPlayerManagement(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    layer->autorelease();
    return layer;
}

// The sprites keep a fixed order, each button at an even index and its text at the next odd one,
// and the destructor does not release them. The player count must be read before InitGUI, because
// the records, rows and scroll size built there depend on it.
CPlayerManagement::CPlayerManagement(stage::LevelSprite* release, stage::LevelSprite* releaseText,
                                     stage::LevelSprite* cancel, stage::LevelSprite* cancelText,
                                     stage::LevelSprite* pop, stage::LevelSprite* popText)
    : m_pSprites{release, releaseText, cancel, cancelText, pop, popText} {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    m_pTeamInfo = ChooseTeam();
    m_nPlayerCount = static_cast<int>(m_pTeamInfo->squad.size());
    m_nPlayerMax = club->player_capacity;
    InitGUI();
}

// The records are plain heap objects owned by the page and are deleted; the loaders are reference
// counted and are released instead.
CPlayerManagement::~CPlayerManagement() {
    for (CPlayerNode* node : m_vecPlayerNode) delete node;
    for (stage::LevelLoader* row : m_vecRowLoader) row->release();
    if (m_pTopBlockLoader) m_pTopBlockLoader->release();
    if (m_pBottomBlockLoader) m_pBottomBlockLoader->release();
    if (m_pTopBlock) m_pTopBlock->removeFromParent(true);
    if (m_pBackCover) m_pBackCover->removeFromParent(true);
    if (m_pLoader) m_pLoader->release();
}

// Returns a pointer into shared data, not a copy, so squad changes made elsewhere are seen at the
// next reload. The page must not delete it.
tagTeamInfo* CPlayerManagement::ChooseTeam() {
    if (CManagement::IsEliteMode()) return &CGameData::sharedGameData()->elite_cup_team;
    return &CClubInfoManager::sharedClubInfoManager()->my_team;
}

// Falls back to the page itself while it has no parent, so callers get a usable node; the cast is
// needed because the method is const.
stage::Node* CPlayerManagement::Hub() const {
    return parent() ? parent() : const_cast<CPlayerManagement*>(this);
}

// Two independent locks: the global one held around requests, and the page's own, set when the
// release reply arrives and cleared by ReloadDate.
bool CPlayerManagement::Blocked() const {
    return CGameData::sharedGameData()->touch_lock || m_bAnimating;
}

// Squad order decides the type for the match places: entries 0 to 10 start, and those below
// kMatchSquad are substitutes. Later entries are reserves, refined by their part in the other
// presets.
int CPlayerManagement::NodeTypeOf(const tagTeamInfo& team, int s) {
    if (s <= 10) return PNODE_STARTER;
    if (s < kMatchSquad) return PNODE_SUBSTITUTE;
    int type = PNODE_RESERVE;
    const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(s)];
    // The loop does not stop at a match, so the last other preset wins. With preset_index 0, a
    // card with group 0 in slot 1 and group 1 in slot 2 ends as PNODE_RESERVE_SUBSTITUTE.
    for (int slot = 0; slot < 3; ++slot) {
        if (slot == team.preset_index) continue;
        if (card.preset_group[slot] == 0) type = PNODE_RESERVE_STARTER;
        if (card.preset_group[slot] == 1) type = PNODE_RESERVE_SUBSTITUTE;
    }
    return type;
}

// Takes the first band whose limit is not below the level, so the table must be sorted by rising
// upTo. A level above the last limit gets the last band's frame.
int CPlayerManagement::StrengthPanelFrame(int level) {
    for (const squad::tagLevelBand& band : squad::kStrengthPanelBands)
        if (level <= band.upTo) return band.frame;
    return squad::kStrengthPanelBands[squad::kStrengthPanelBandCount - 1].frame;
}

// The index s is a squad index, not a row index, and must be below the squad size because it is
// used unchecked. Power and level become text here, so the record has to be remade when the card
// changes.
void CPlayerManagement::MakeRecord(CPlayerNode& node, int s) const {
    const tagTeamInfo& team = *m_pTeamInfo;
    const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(s)];
    node.MakePlayerNode(NodeTypeOf(team, s), card.player_position, team.GetPlayerEntryPos(s), card.player_condition,
                        card.player_potenial, card.Tran_CN, uikit::Decimal(team.GetPlayerPower(s, 3, -1)),
                        "+" + uikit::Decimal(card.player_re_level), card.player_card_class, card.Country,
                        card.CardCategory, card.UniformNum, card.League_String, card.Club_String, card.player_id);
    node.m_bNew = XBPushAndPurchaseManager::getInstance()->IsAlarmPlayerSeq(static_cast<int>(card.player_seq)) ? 1 : 0;
    // Without the non-zero test, a team whose captain_player_seq is 0 would match a card whose own
    // sequence number is 0.
    node.m_bCaptain = card.player_seq != 0 && card.player_seq == team.captain_player_seq ? 1 : 0;
}

// Building ---------------------------------------------------------------------------------------------------------

void CPlayerManagement::InitGUI() {
    // Build order matters: InitPlayerList comes last because FillRow reads the records and
    // m_pMeasureLabel made before it.
    m_pLoader = stage::LevelLoader::createFromCache(kLevelFile);
    m_pLoader->addObjects(this);
    stage::Layer* main = m_pLoader->layer("MAIN_LAYER");

    m_pTopBlock = m_pLoader->newSprite("TopBlock", "PM_Image0", "PlayerManagement.pshs", this);
    m_pBackCover = m_pLoader->newSprite("pm_background_cover", "PM_Image0", "PlayerManagement.pshs", this);
    for (stage::Sprite* s : {m_pTopBlock, m_pBackCover}) {
        m_pLoader->takeOut(static_cast<stage::LevelSprite*>(s));
        s->setAnchorPoint({0, 0});
        reorderChild(s, 1);
    }
    m_pTopBlock->setPosition({0, 580});
    m_pBackCover->setPosition({0, 80});
    m_pTopBlock->setVisible(false);
    m_pBackCover->setVisible(true);

    m_pTeamInfo = ChooseTeam();
    for (int s = 0; s < m_nPlayerCount; ++s) {
        auto* node = new CPlayerNode();
        MakeRecord(*node, s);
        m_vecPlayerNode.push_back(node);
    }
    // Row 0 lies at the bottom, as y grows upwards, so the squad is reversed: with 18 players row
    // 0 shows entry 17, and row 17 at the top shows entry 0.
    std::reverse(m_vecPlayerNode.begin(), m_vecPlayerNode.end());

    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_nPlayerCount, m_nPlayerMax);
    m_pCountLabel = stage::TextLabel::create(text, kBoldFont, 20);
    m_pCountLabel->setAnchorPoint({0, 0.5f});
    m_pCountLabel->setPosition({165, 671});
    addChild(m_pCountLabel, 6);

    m_pReleaseInfo = m_pLoader->sprite("ReleaseInfo");
    m_pReleaseCountLabel = stage::TextLabel::create("0/0", kBoldFont, 18);
    m_pReleaseCountLabel->setPosition({480, 653.5f});
    m_pReleaseCountLabel->setVisible(false);
    main->addChild(m_pReleaseCountLabel, 14);
    // Parked far outside the view. FillRow puts a name in it to read the text width, which the
    // list's fixed-size name label does not tell; font and size must therefore match the name
    // labels.
    m_pMeasureLabel = stage::TextLabel::create("", kTextFont, 14);
    m_pMeasureLabel->setPosition({2000, 2000});
    main->addChild(m_pMeasureLabel, 14);

    // Only the frames when built; the touches follow the page's showing.
    const int frame = IsReleaseAvailable() ? 0 : 2;
    for (int i = 0; i < 2; ++i) uikit::SetFrameIfValid(m_pSprites[i], frame);

    m_pAutoButton = stage::LevelSprite::create("tm_autopoisition_btn", {80, 40});
    m_pAutoButton->prepareAnimation("AutoBtn", "TeamManager.pshs");
    m_pAutoButton->setPosition({470, 675});
    main->addChild(m_pAutoButton, 12);
    m_pAutoButtonText = stage::LevelSprite::create("tm_autopoisition_txt", {80, 40});
    m_pAutoButtonText->prepareAnimation("AutoBtnTxt", "TeamManager.pshs");
    m_pAutoButtonText->setPosition({470, 676});
    main->addChild(m_pAutoButtonText, 12);

    InitGUI_FormationReset();
    InitPlayerList();
}

// Builds a blank row in m_pContainer, which must exist already. The caller stores the returned
// loader at the same index as the row's record and owns it. FillRow later finds the labels by
// their tags.
stage::LevelLoader* CPlayerManagement::AddRow(int listIndex) {
    stage::LevelLoader* row = stage::LevelLoader::createFromCache(kRowFile);
    row->addObjects(m_pContainer);
    stage::Layer* layer = row->layer("MAIN_LAYER");
    layer->setContentSize({kRowWidth, kRowLayerHeight});
    // The layout's own y stays as the base and the index adds whole row heights, so index 3 sits
    // three heights above index 0. The tag repeats the index and must be rewritten when rows move.
    layer->setPositionY(layer->positionY() + kRowHeight * static_cast<float>(listIndex));
    layer->setTag(listIndex);

    auto label = [layer](int tag, const char* font, float size, stage::Point at, bool left) {
        // The name is the one label here that takes the left branch, with its fixed 126 by 18 box;
        // number and league are made separately below because they start at the left without a
        // box.
        stage::TextLabel* l = left ? stage::TextLabel::create("", font, size, {126, 18}, stage::HAlign::Left)
                                   : stage::TextLabel::create("", font, size);
        if (left) l->setAnchorPoint({0, 0.5f});
        l->setPosition(at);
        l->setTag(tag);
        layer->addChild(l, 5);
        return l;
    };
    label(squad::kTagLevel, kBoldFont, 10, {92, 38}, false)->setColor({0, 0, 0});
    label(squad::kTagName, kTextFont, 14, {kNameX, 36}, true);
    label(squad::kTagPower, kTextFont, 24, {370, 33}, false);
    stage::TextLabel* number = stage::TextLabel::create("", kTextFont, 14);
    number->setAnchorPoint({0, 0.5f});
    number->setPosition({113, 38});
    number->setTag(squad::kTagNumber);
    layer->addChild(number, 5);
    stage::TextLabel* league = stage::TextLabel::create("", kTextFont, 14);
    league->setAnchorPoint({0, 0.5f});
    league->setPosition({113, 16});
    league->setTag(squad::kTagLeague);
    layer->addChild(league, 5);
    if (stage::LevelSprite* year = row->sprite("Year")) year->setTag(squad::kTagYear);
    return row;
}

void CPlayerManagement::InitPlayerList() {
    m_pContainer = stage::Node::create();
    m_pContainer->setPosition({0, 0});
    m_pContainer->setContentSize({kListWidth, kRowHeight * static_cast<float>(m_nPlayerCount)});
    for (int i = 0; i < m_nPlayerCount; ++i) m_vecRowLoader.push_back(AddRow(i));
    m_pScrollView = stage::ScrollPane::create({kListWidth, kViewHeight}, m_pContainer);
    m_pScrollView->setDirection(stage::ScrollDirection::Vertical);
    m_pScrollView->setPosition({47, 80});
    m_pScrollView->setAnchorPoint({0, 1});
    m_pScrollView->setDelegate(this);
    // Scrolls to the top of the list, where the starters are. The offset goes one row height lower
    // with each row, while offset 0 shows the bottom end.
    m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * static_cast<float>(m_nPlayerCount)});
    addChild(m_pScrollView, -1);
    m_pScrollView->setTouchEnabled(m_nPlayerCount > kScrollRows);
    // The rows are blank until this pass, which needs a loader and a record for each index.
    for (int i = 0; i < m_nPlayerCount; ++i) RefreshPlayerList(i);

    // The block rows: copies of a row pinned at the top and the bottom of the list's window.
    for (bool top : {true, false}) {
        stage::LevelLoader* block = stage::LevelLoader::createFromCache(kRowFile);
        block->addObjects(this);
        stage::Layer* layer = block->layer("MAIN_LAYER");
        layer->setContentSize({kRowWidth, kRowLayerHeight});
        layer->setPosition(top ? stage::Point{47, 579} : stage::Point{47, 80});
        reorderChild(layer, 10);
        (top ? m_pTopBlockLoader : m_pBottomBlockLoader) = block;
        // Bar and button start with touches off; InitReset attaches their handlers but does not
        // switch the touches on.
        if (stage::LevelSprite* bar = block->sprite("Bar")) {
            bar->setFrame(2);
            bar->setTouchDisabled(true);
        }
        if (stage::LevelSprite* button = block->sprite("ListButton")) {
            button->setVisible(true);
            button->setTouchDisabled(true);
        }
        if (stage::LevelSprite* box = block->sprite("CheckBox")) box->setVisible(false);
        auto make = [layer](int tag, const char* font, float size, stage::Point at, bool left, const char* text) {
            stage::TextLabel* l = stage::TextLabel::create(text, font, size);
            if (left) l->setAnchorPoint({0, 0.5f});
            l->setPosition(at);
            l->setTag(tag);
            layer->addChild(l, 5);
            return l;
        };
        // The front record is the bottom row, the last squad entry. Its level and power are just
        // starting texts that FillRow overwrites, and an empty squad falls back to the fixed ones.
        const CPlayerNode* last = m_vecPlayerNode.empty() ? nullptr : m_vecPlayerNode.front();
        make(squad::kTagLevel, kBoldFont, 10, {92, 38}, false, last ? last->m_strStrengthen.c_str() : "+0")
            ->setColor({0, 0, 0});
        make(squad::kTagName, kTextFont, 14, {kNameX, 36}, true, "No Name");
        make(squad::kTagPower, kTextFont, 24, {370, 33}, false, last ? last->m_strPower.c_str() : "0");
        make(squad::kTagNumber, kTextFont, 14, {113, 38}, true, "0");
        make(squad::kTagLeague, kTextFont, 14, {113, 16}, true, "No Data");
        stage::FileUtils::shared().addSearchPath(kFlagFolder);
        if (stage::Sprite* flag = stage::Sprite::create("flag012.png")) {
            flag->setPosition({92, 16});
            flag->setScale(0.5f);
            flag->setTag(squad::kTagFlag);
            layer->addChild(flag, 5);
        }
        stage::FileUtils::shared().removeSearchPath(kFlagFolder);
        layer->setVisible(false);
    }
}

// Row content ------------------------------------------------------------------------------------------------------

stage::LevelLoader* CPlayerManagement::RowLoader(int i) const {
    // An index out of range, such as a negative one for no selection, gives null instead of
    // reading outside the vector.
    return i >= 0 && i < static_cast<int>(m_vecRowLoader.size()) ? m_vecRowLoader[static_cast<std::size_t>(i)]
                                                                 : nullptr;
}

stage::Node* CPlayerManagement::RowLayer(int i) const {
    stage::LevelLoader* row = RowLoader(i);
    return row ? row->layer("MAIN_LAYER") : nullptr;
}

const CPlayerNode* CPlayerManagement::RowRecord(int i) const {
    return i >= 0 && i < static_cast<int>(m_vecPlayerNode.size()) ? m_vecPlayerNode[static_cast<std::size_t>(i)]
                                                                  : nullptr;
}

// World height of the row's origin, so the current scroll is included. A missing row also gives 0,
// so the result alone does not tell whether the row exists.
float CPlayerManagement::RowY(int i) const {
    stage::Node* layer = RowLayer(i);
    return layer ? layer->convertToWorldSpace({0, 0}).y : 0;
}

// Writes a record over whatever the row showed before, so parts such as stars, grade and year are
// set for the hidden case too. The block flag marks a pinned row, which differs in the captain
// mark, the league colour and the wrong-position mark.
void CPlayerManagement::FillRow(stage::LevelLoader* row, const CPlayerNode& node, bool block) {
    stage::Layer* layer = row->layer("MAIN_LAYER");
    const squad::tagNodeLook& look = squad::NodeLook(node.m_nNodeType);
    uikit::SetFrameClamped(row->sprite("Position"), node.m_nEntryPos);
    // The text is a sign followed by the level, so the first character is skipped and "+7" gives
    // 7. The text must hold at least the sign.
    uikit::SetFrameClamped(row->sprite("StrengthPanel"),
                           StrengthPanelFrame(std::atoi(node.m_strStrengthen.c_str() + 1)));
    if (auto* level = layer->childByTag<stage::TextLabel>(squad::kTagLevel)) level->setString(node.m_strStrengthen);

    stage::LevelSprite* icon = row->sprite("EntryIcon");
    // The previous card may have left the pulse running with the icon at an odd size. Stopping it
    // before the scale reset keeps the reset from being overwritten and pulses from piling up.
    icon->stopAllActions();
    icon->setScale(1);
    icon->setVisible(true);
    if (node.m_bNew) {
        icon->setFrame(kNewIconFrame);
        // The new badge takes the place of the type icon. It pulses for 0.4 seconds, ends at
        // normal size and rests for 2 seconds before repeating.
        icon->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::scaleTo(0.1, 1.2f), stage::act::scaleTo(0.1, 0.9f), stage::act::scaleTo(0.1, 1.1f),
             stage::act::scaleTo(0.1, 1.0f), stage::act::delay(2.0)})));
    } else {
        uikit::SetFrameClamped(icon, look.entryIconFrame);
    }

    auto* name = layer->childByTag<stage::TextLabel>(squad::kTagName);
    if (name) {
        name->setString(node.m_strName);
        name->setColor(look.text);
    }
    m_pMeasureLabel->setString(node.m_strName);
    // For a name 56 wide the marks start at 140 + 56 + 16 = 212. The captain mark stands there, or
    // at 212 + 25 = 237 when the duplicate mark takes the first place.
    const float nameEnd = kNameX + m_pMeasureLabel->contentSize().width + kMarkGap;
    const auto& counts = CYvNet::getInstance()->player_id_count;
    const auto count = counts.find(node.m_nPlayerID);
    // An id that is not in the map, or counted once, is no duplicate. Using find avoids adding an
    // entry to the shared map just by looking.
    const bool duplicate = count != counts.end() && count->second >= 2;
    stage::LevelSprite* mark = row->sprite("Potential");
    mark->setVisible(duplicate);
    mark->setPositionX(nameEnd);
    stage::LevelSprite* captain = row->sprite("Captain");
    captain->setPositionX(nameEnd + (duplicate ? kCaptainAfterMark : 0));
    if (node.m_bCaptain) captain->setVisible(true);
    // A list row is not cleared here, since ReloadDate hides its mark before refilling it. A
    // pinned row clears the mark itself when its card is not the captain.
    if (block && !node.m_bCaptain) captain->setVisible(false);

    uikit::SetFrameClamped(row->sprite("Condition"), node.m_nCondition);
    if (auto* power = layer->childByTag<stage::TextLabel>(squad::kTagPower)) {
        power->setString(node.m_strPower);
        power->setColor(look.text);
    }
    char star[16];
    for (int k = 0; k < 5; ++k) {
        std::snprintf(star, sizeof(star), "Star%d", k);
        // A potential of 3 shows Star0 to Star2; 0 shows none, and 5 or more shows all five.
        row->sprite(star)->setVisible(k < node.m_nPotential);
    }
    stage::LevelSprite* grade = row->sprite("Grade");
    // Grades count from 1 and frames from 0, so grade 1 uses frame 0, while grade 0 means there is
    // nothing to show.
    grade->setVisible(node.m_nGrade != 0);
    if (node.m_nGrade != 0) uikit::SetFrameClamped(grade, node.m_nGrade - 1);

    // Each fill makes a new flag sprite, so the old one goes first or flags would stack up.
    // Country 7 asks for flag007.png; if no sprite can be made, the row has no flag.
    layer->removeChildByTag(squad::kTagFlag, true);
    char flagName[32];
    std::snprintf(flagName, sizeof(flagName), "flag%.3d.png", node.m_nCountry);
    stage::FileUtils::shared().addSearchPath(kFlagFolder);
    if (stage::Sprite* flag = stage::Sprite::create(flagName)) {
        flag->setPosition({92, 16});
        flag->setScale(0.5f);
        flag->setTag(squad::kTagFlag);
        layer->addChild(flag, 5);
    }
    stage::FileUtils::shared().removeSearchPath(kFlagFolder);

    stage::LevelSprite* year = row->sprite("Year");
    const int yearFrame = squad::YearFrame(node.m_nCardCategory);
    // A negative frame means the card category has no year mark, so it must not reach the frame
    // call.
    year->setVisible(yearFrame >= 0);
    if (yearFrame >= 0) uikit::SetFrameClamped(year, yearFrame);

    if (auto* number = layer->childByTag<stage::TextLabel>(squad::kTagNumber)) {
        number->setString(uikit::Decimal(node.m_nUniformNum));
        number->setColor(look.text);
    }
    if (auto* league = layer->childByTag<stage::TextLabel>(squad::kTagLeague)) {
        league->setString(node.m_strLeagueClub);
        league->setColor(block ? squad::kBlockLeagueColour : look.league);
    }
    if (block) row->sprite("Wrong")->setVisible(node.m_nEntryPos != node.m_nCardPos);
}

// Styles the bar and button for the current selection, then refills the row. Without both a loader
// and a record at the index, nothing happens.
void CPlayerManagement::RefreshPlayerList(int i) {
    stage::LevelLoader* row = RowLoader(i);
    const CPlayerNode* node = RowRecord(i);
    if (!row || !node) return;
    // Relies on the enum order: types from PNODE_RESERVE upwards get bar frame 3, lower ones frame
    // 0.
    const bool reserveBar = node->m_nNodeType >= PNODE_RESERVE;
    stage::LevelSprite* bar = row->sprite("Bar");
    stage::LevelSprite* button = row->sprite("ListButton");
    if (m_nSelectIndex == i) {
        bar->setFrame(1);
        button->setFrame(0);
    } else {
        bar->setFrame(reserveBar ? 3 : 0);
        // The other rows' buttons change as well once something is selected, so gaining or losing
        // a selection calls for RefreshAll, not for one row.
        button->setFrame(m_nSelectIndex >= 0 ? 2 : 0);
    }
    // This can show the button but does not hide it again, so ending a selection needs a separate
    // step for that.
    if (m_nSelectIndex >= 0 && !m_bReleaseMode) {
        button->setVisible(true);
        button->setTouchDisabled(false);
    }
    FillRow(row, *node, false);
}

void CPlayerManagement::RefreshAll() {
    for (int i = 0; i < m_nPlayerCount; ++i) RefreshPlayerList(i);
}

// Container and pane must get the same height, computed from m_nPlayerCount, so the count has to
// be updated first. The scroll offset is left to the caller.
void CPlayerManagement::SetContentForRows() {
    const float h = kRowHeight * static_cast<float>(m_nPlayerCount);
    m_pContainer->setContentSize({kListWidth, h});
    m_pScrollView->setContentSize({kListWidth, h});
}

// The wish is stored apart from the pane's state, so it can be on while the pane is off because
// the rows fit.
void CPlayerManagement::SetListTouchEnabled(bool on) {
    m_bListTouch = on;
    // A list that fits its window never scrolls.
    if (m_pScrollView) m_pScrollView->setTouchEnabled(on && m_nPlayerCount > kScrollRows);
}

// Reports what the pane really does; the stored wish counts just while there is no pane yet.
bool CPlayerManagement::IsListTouchEnabled() const {
    return m_pScrollView ? m_pScrollView->isTouchEnabled() : m_bListTouch;
}

// Reloading and adding -----------------------------------------------------------------------------------------------

void CPlayerManagement::ReloadDate() {
    // Brings rows and records back in step with the squad. The selection and pinned rows are
    // cleared first, because row indexes shift when rows are added or removed below.
    HideFormationPreset();
    // Presets lie two frames apart, so preset index 2 gives frame 4.
    uikit::SetFrameIfValid(m_pPresetText1, 2 * m_pTeamInfo->preset_index);
    ClearSelection();
    HideBlockRows();
    m_bAnimating = false;

    const int m = static_cast<int>(m_pTeamInfo->squad.size());
    if (m < m_nPlayerCount) {
        // The bottom rows go: their squad entries left the squad elsewhere.
        const int surplus = m_nPlayerCount - m;
        // Going from 20 to 18 players drops rows 0 and 1 at the bottom. Whose cards they held does
        // not matter, as the remaining records are all remade below. Loader and record go together
        // to keep both vectors aligned.
        for (int k = 0; k < surplus; ++k) {
            m_vecRowLoader.front()->release();
            m_vecRowLoader.erase(m_vecRowLoader.begin());
            delete m_vecPlayerNode.front();
            m_vecPlayerNode.erase(m_vecPlayerNode.begin());
        }
        // The vectors are already shorter, so i is the new index: old row 2 is now row 0, comes
        // down two row heights and gets tag 0.
        for (int i = 0; i < m; ++i) {
            stage::Node* layer = RowLayer(i);
            layer->setPositionY(layer->positionY() - kRowHeight * static_cast<float>(surplus));
            layer->setTag(i);
        }
        m_nPlayerCount = m;
        SetContentForRows();
        m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * static_cast<float>(m)});
    } else if (m > m_nPlayerCount) {
        // Cards appended by another road than the card opening: the missing rows come as AddPlayerNode makes them.
        while (m_nPlayerCount < m) {
            // A new row enters at the bottom, so the existing rows first move up one height and
            // take the tags they need after the insertion. RowLayer still works with the old
            // indexes here.
            for (int i = 0; i < m_nPlayerCount; ++i) {
                stage::Node* layer = RowLayer(i);
                layer->setPositionY(layer->positionY() + kRowHeight);
                layer->setTag(i + 1);
            }
            // An empty record holds the place and keeps the vectors equally long; the loop at the
            // end fills it.
            m_vecPlayerNode.insert(m_vecPlayerNode.begin(), new CPlayerNode());
            ++m_nPlayerCount;
            m_vecRowLoader.insert(m_vecRowLoader.begin(), AddRow(0));
        }
        SetContentForRows();
        m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * static_cast<float>(m)});
    }
    // Comes after the count change, because the count decides whether the list may scroll. It also
    // ends the scroll stop set by a release reply.
    SetListTouchEnabled(true);
    ApplyReleaseLook();
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_nPlayerCount, m_nPlayerMax);
    m_pCountLabel->setString(text);

    for (int i = 0; i < m_nPlayerCount; ++i) {
        // The branches above left the count equal to the squad size, so this index stays in range.
        // Records are rewritten in place, not replaced.
        MakeRecord(*m_vecPlayerNode[static_cast<std::size_t>(i)], m_nPlayerCount - 1 - i);
        stage::LevelLoader* row = RowLoader(i);
        row->sprite("Captain")->setVisible(false);
        row->sprite("EntryIcon")->stopAllActions();
        const CPlayerNode* node = RowRecord(i);
        // List rows get this mark here, because FillRow sets it for pinned rows only; a plain
        // RefreshPlayerList leaves it unchanged.
        row->sprite("Wrong")->setVisible(node->m_nEntryPos != node->m_nCardPos);
        RefreshPlayerList(i);
    }
}

void CPlayerManagement::AddPlayerNode() {
    // Expects the new card to be at the end of the squad already. The old rows move up to free
    // index 0, and the insertions below must follow so that tags and vector indexes agree again.
    for (int i = 0; i < m_nPlayerCount; ++i) {
        stage::Node* layer = RowLayer(i);
        layer->setPositionY(layer->positionY() + kRowHeight);
        layer->setTag(i + 1);
    }
    ++m_nPlayerCount;
    const int s = static_cast<int>(m_pTeamInfo->squad.size()) - 1;
    auto* node = new CPlayerNode();
    // The card is entered as a reserve at "+0" without going through MakeRecord; the next
    // ReloadDate works out its full type and level. With an empty squad the record stays as
    // constructed.
    if (s >= 0) {
        const tagPlayerInfo& card = m_pTeamInfo->squad[static_cast<std::size_t>(s)];
        node->MakePlayerNode(PNODE_RESERVE, card.player_position, m_pTeamInfo->GetPlayerEntryPos(s),
                             card.player_condition, card.player_potenial, card.Tran_CN,
                             uikit::Decimal(m_pTeamInfo->GetPlayerPower(s, 3, -1)), "+0", card.player_card_class,
                             card.Country, card.CardCategory, card.UniformNum, card.League_String, card.Club_String,
                             card.player_id);
    }
    m_vecPlayerNode.insert(m_vecPlayerNode.begin(), node);
    m_vecRowLoader.insert(m_vecRowLoader.begin(), AddRow(0));
    SetContentForRows();
    // Offset 0 shows the bottom end, where the new row has just been placed.
    m_pScrollView->setContentOffset({0, 0});
    RefreshAll();
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_nPlayerCount, m_nPlayerMax);
    m_pCountLabel->setString(text);
}

// Showing, entry and exit ------------------------------------------------------------------------------------------

void CPlayerManagement::SetShowLayer(bool show) {
    if (show) {
        // Hiding also moves the page to x 2000, so showing has to restore both the visibility and
        // the position.
        setVisible(true);
        setPositionX(0);
        const bool usable = IsReleaseAvailable();
        if (m_pSprites[0]) m_pSprites[0]->setTouchDisabled(!usable);
        for (int i = 0; i < 2; ++i) uikit::SetFrameIfValid(m_pSprites[i], usable ? 0 : 2);
        if (usable && m_pPresetButton) uikit::SetFrameIfValid(m_pPresetButton, 2);
        return;
    }
    if (CPopupPlayerInfo::m_Inst) CPopupPlayerInfo::m_Inst->DisablePopup();
    if (CPopupRelease::m_Inst) CPopupRelease::m_Inst->DisablePopUp(false);
    setVisible(false);
    setPositionX(2000);
    if (m_pSprites[0]) m_pSprites[0]->setTouchDisabled(true);
    // Entries 2 to 5 are the cancel and pop buttons with their texts, which must not stay on the
    // hub once the page is hidden.
    for (int i = 2; i < 6; ++i) SetHubSprite(i, false, false);
    HideFormationPreset();
    if (m_bReleaseMode) {
        ShowReleaseCheckBox(false);
        // InitReset points this at the release_list of CYvNet, so the shared list itself is
        // emptied and an abandoned choice does not linger in it.
        m_pReleaseMap->clear();
    }
}

void CPlayerManagement::SetHubSprite(int which, bool shown, bool touch) {
    stage::LevelSprite* s = m_pSprites[which];
    if (!s) return;
    s->setVisible(shown);
    // Odd indexes are texts, so the touch argument has no effect for them.
    if (which % 2 == 0) s->setTouchDisabled(!touch);
}

void CPlayerManagement::onEnter() {
    stage::Layer::onEnter();
    // Elite mode may have changed since the page was built, so the team is chosen again before
    // anything reads it.
    m_pTeamInfo = ChooseTeam();
    InitReset();
    HideFormationPreset();
    // The network object has one recv_target, so the page claims it on entry and gives it up in
    // onExit.
    CYvNet::getInstance()->recv_target = this;
    schedule(&CPlayerManagement::Update);
}

void CPlayerManagement::onExit() {
    unschedule(&CPlayerManagement::Update);
    // The selection must go before RefreshAll, since RefreshPlayerList styles each row by
    // m_nSelectIndex.
    ClearSelection();
    if (m_pScrollView)
        m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * static_cast<float>(m_nPlayerCount)});
    HideBlockRows();
    SetListTouchEnabled(true);
    RefreshAll();
    if (m_pSprites[0]) m_pSprites[0]->setTouchDisabled(true);
    const int frame = IsReleaseAvailable() ? 0 : 2;
    for (int i = 0; i < 2; ++i) uikit::SetFrameIfValid(m_pSprites[i], frame);
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

void CPlayerManagement::InitReset() {
    m_nPlayerMax = CClubInfoManager::sharedClubInfoManager()->player_capacity;
    m_pReleaseMap = &CYvNet::getInstance()->release_list;
    m_bReleaseMode = false;
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_nPlayerCount, m_nPlayerMax);
    m_pCountLabel->setString(text);
    for (stage::LevelLoader* row : m_vecRowLoader) {
        for (const char* name : {"Bar", "ListButton", "CheckBox"}) {
            stage::LevelSprite* s = row->sprite(name);
            // This runs on each entry, so the old observers are dropped before the handlers are
            // attached; otherwise they could add up.
            s->stopTouchObservers();
            s->onTouchBegan(this, &CPlayerManagement::EventListButtonDown);
            s->onTouchEnded(this, &CPlayerManagement::EventListButtonUp);
        }
        row->sprite("CheckBox")->setTouchDisabled(true);
    }
    for (stage::LevelLoader* block : {m_pTopBlockLoader, m_pBottomBlockLoader}) {
        for (const char* name : {"Bar", "ListButton"}) {
            stage::LevelSprite* s = block->sprite(name);
            s->stopTouchObservers();
            s->onTouchBegan(this, &CPlayerManagement::EventBlockButtonDown);
            s->onTouchEnded(this, &CPlayerManagement::EventBlockButtonUp);
        }
    }
    m_pAutoButton->stopTouchObservers();
    m_pAutoButton->onTouchBegan(this, &CPlayerManagement::EventBottomAutoButtonDown);
    m_pAutoButton->onTouchEnded(this, &CPlayerManagement::EventBottomAutoButtonUp);
    InitReset_FormationReset();
}

void CPlayerManagement::draw() {
    stage::Layer::draw();
    // A postponed request to hide the preset list, carried out once after the base draw; the flag
    // is lowered first so the next draw does not repeat it.
    if (m_bHidePreset) {
        m_bHidePreset = false;
        HideFormationPreset();
    }
}

// Replies ----------------------------------------------------------------------------------------------------------

void CPlayerManagement::OnNetReceive(int replyId) {
    CGameData* data = CGameData::sharedGameData();
    // Each reply first lifts the lock; the position and formation replies take it back because
    // another request follows.
    data->SetTouchLock(false);
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_SC_UPDATE_POSITION_PLAYER:
        case API_JQ_SC_UPDATE_PORMATION:
            data->SetTouchLock(true);
            // The release goes on from here. With mission_flg set, mission data is fetched first
            // and its reply calls SendRelease; otherwise SendRelease follows at once.
            if (net->mission_flg) {
                net->recv_target = this;
                net->Send(API_JQ_CS_INFO_MISSION, false);
                return;
            }
            SendRelease();
            return;
        case API_JQ_SC_INFO_MISSION:
            SendRelease();
            return;
        case API_JQ_SC_OUT_PLAYER:
            // The reply sets state but removes no rows. Blocked now reports true and the list
            // stops scrolling, until ReloadDate undoes both.
            m_bAnimating = true;
            SetListTouchEnabled(false);
            m_bReleaseResult = true;
            return;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // A delay of 0 hands the notice to the scheduler, so it is not opened inside this
            // reply call. An empty pay_info_list opens nothing.
            if (!net->pay_info_list.empty()) scheduleOnce(&CPlayerManagement::EventOpenOKPopup, 0);
            return;
        default:
            return;
    }
}

// The error details are ignored. The lock must be lifted here too, or Blocked would keep reporting
// true after a failed request.
void CPlayerManagement::OnNetError(int, int) {
    CGameData::sharedGameData()->SetTouchLock(false);
    m_bReleaseResult = false;
}

// The float is there to fit the scheduler's callback and is not used.
void CPlayerManagement::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CPlayerManagement::EventExistPuchaseNoticePopup);
}

void CPlayerManagement::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record, CPurchaseArrivedNotice::Sound::None);
}
