// CMarket: the search tab: the filter form over the local card catalogue, the list of cards found, the offers of
// one card narrowed by upgrade band and skill, the step bar and the pickers.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CGameData.h"
#include "CMarket.h"
#include "CMarketNet.h"
#include "CMarketSelectPopup.h"
#include "CMarketTapdownPopup.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr stage::Color3 kPickColour{71, 104, 155};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr int kNothingFound = 1270005;
// The offsets of the catalogue are worked out from this height, so the table's view size must be
// set to the same value.
constexpr int kViewCatalogue = 532;
// 75 less than for the catalogue; this list is shown together with the result header and its two
// drop-downs.
constexpr int kViewSearch = 457;

// One sprite of the tab: node (0 step bar, 1 filter form, 2 result header), tag (-1 for the form's row captions,
// which nothing looks up), sprite, animation, unique name, position, shown at the start.
struct tagTabSprite {
    // Index into the nodes array of InitTab1, so it must stay within 0 to 2.
    int node;
    // Unique within one node only: 0 to 5 occur in both the step bar and the result header, so a
    // lookup must start from the right parent. The handlers also count on the spacing: a toggle's
    // text is its tag + 1, a box's caption and arrow are + 1 and + 2.
    int tag;
    const char* sprite;
    const char* sheetName;
    const char* sheetFile;
    const char* anim;
    // More than a label for the grade and position toggles: EventFilterButtonUp reads the digit at
    // the end as the array index.
    const char* name;
    float x, y;
    bool shown;
};
constexpr tagTabSprite kTabSprites[] = {
    {0, 0, "ts_cg_line", "M_Image0", "Market.pshs", "", "SearchLine0", 284, 630, true},
    {0, 1, "ts_cg_line", "M_Image0", "Market.pshs", "", "SearchLine1", 284, 550, false},
    {0, 2, "Market_Tab1_Step0", "M_Image0", "Market.pshs", "Market_Tab1_Step0", "Step0", 95, 666, true},
    {0, 3, "Market_Tab1_Step1", "M_Image0", "Market.pshs", "Market_Tab1_Step1", "Step1", 284, 666, false},
    {0, 4, "Market_Tab1_Step2", "M_Image0", "Market.pshs", "Market_Tab1_Step2", "Step2", 473, 666, false},
    {0, 5, "ts_currentposition_dis", "M_Image0", "Market.pshs", "", "SearchDot0", 95, 646, true},
    {0, 6, "ts_currentposition_dis", "M_Image0", "Market.pshs", "", "SearchDot1", 284, 646, false},
    {0, 7, "ts_currentposition_dis", "M_Image0", "Market.pshs", "", "SearchDot2", 473, 646, false},
    {0, 8, "ts_currentposition_line", "M_Image0", "Market.pshs", "", "SearchConnector0", 96, 646, false},
    {0, 9, "ts_currentposition_line", "M_Image0", "Market.pshs", "", "SearchConnector1", 285, 646, false},
    {0, 10, "ts_currentposition", "M_Image0", "Market.pshs", "", "SearchMarker", 95, 646, true},
    {1, 11, "log_txtbox", "L_Image0", "Login.pshs", "Login_Box", "NameBox", 284, 590, true},
    {1, 12, "ts_playername_txt", "M_Image0", "Market.pshs", "", "NameCaption", 284, 590, true},
    {1, -1, "ts_grade_txt", "M_Image0", "Market.pshs", "", "GradeTitle", 55, 520, true},
    {1, -1, "ts_position_txt", "M_Image0", "Market.pshs", "", "PositionTitle", 55, 450, true},
    {1, -1, "ts_league_txt", "M_Image0", "Market.pshs", "", "LeagueTitle", 55, 380, true},
    {1, -1, "ts_year_txt", "M_Image0", "Market.pshs", "", "YearTitle", 55, 310, true},
    {1, -1, "ts_nation_txt", "M_Image0", "Market.pshs", "", "NationTitle", 55, 240, true},
    {1, 19, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Grade0", 120, 520, true},
    {1, 20, "Market_G_Normal", "M_Image0", "Market.pshs", "Market_G_Normal", "GradeText0", 170, 520, true},
    {1, 21, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Grade1", 220, 520, true},
    {1, 22, "Market_G_Silver", "M_Image0", "Market.pshs", "Market_G_Silver", "GradeText1", 270, 520, true},
    {1, 23, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Grade2", 320, 520, true},
    {1, 24, "Market_G_Gold", "M_Image0", "Market.pshs", "Market_G_Gold", "GradeText2", 370, 520, true},
    {1, 25, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Grade3", 420, 520, true},
    {1, 26, "Market_G_Legend", "M_Image0", "Market.pshs", "Market_G_Legend", "GradeText3", 470, 520, true},
    {1, 29, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Position0", 120, 450, true},
    {1, 30, "Market_P_FW", "M_Image0", "Market.pshs", "Market_P_FW", "PositionText0", 160, 450, true},
    {1, 31, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Position1", 220, 450, true},
    {1, 32, "Market_P_MF", "M_Image0", "Market.pshs", "Market_P_MF", "PositionText1", 260, 450, true},
    {1, 33, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Position2", 320, 450, true},
    {1, 34, "Market_P_DF", "M_Image0", "Market.pshs", "Market_P_DF", "PositionText2", 360, 450, true},
    {1, 35, "ts_selectbtn", "M_Image0", "Market.pshs", "Market_FilterBtn", "Position3", 420, 450, true},
    {1, 36, "Market_P_GK", "M_Image0", "Market.pshs", "Market_P_GK", "PositionText3", 460, 450, true},
    {1, 37, "ts_selectbtn_big", "M_Image0", "Market.pshs", "Market_FilterBtnBig", "LeagueBox", 330, 380, true},
    {1, 38, "Market_League", "M_Image0", "Market.pshs", "Market_League", "LeagueCaption", 330, 380, true},
    {1, 39, "ts_selectbtn_txt_arrow", "M_Image0", "Market.pshs", "Market_Arrow", "LeagueArrow", 470, 380, true},
    {1, 41, "ts_selectbtn_big", "M_Image0", "Market.pshs", "Market_FilterBtnBig", "YearBox", 330, 310, true},
    {1, 42, "Market_Year", "M_Image0", "Market.pshs", "Market_Year", "YearCaption", 330, 310, true},
    {1, 43, "ts_selectbtn_txt_arrow", "M_Image0", "Market.pshs", "Market_Arrow", "YearArrow", 470, 310, true},
    {1, 45, "ts_selectbtn_big", "M_Image0", "Market.pshs", "Market_FilterBtnBig", "NationBox", 330, 240, true},
    {1, 46, "Market_Nation", "M_Image0", "Market.pshs", "Market_Nation", "NationCaption", 330, 240, true},
    {1, 47, "ts_selectbtn_txt_arrow", "M_Image0", "Market.pshs", "Market_Arrow", "NationArrow", 470, 240, true},
    {2, 0, "ts_menutxt_01", "M_Image0", "Market.pshs", "", "UpgradeTitle", 80, 575, true},
    {2, 1, "ts_menutxt_02", "M_Image0", "Market.pshs", "", "SkillTitle", 310, 575, true},
    {2, 2, "ts_tapdown_back", "M_Image0", "Market.pshs", "", "UpgradeDrop", 200, 575, true},
    {2, 3, "ts_tapdown_btn", "M_Image0", "Market.pshs", "Market_TapDown", "UpgradeDropArrow", 250, 575, true},
    {2, 4, "ts_tapdown_back", "M_Image0", "Market.pshs", "", "SkillDrop", 420, 575, true},
    {2, 5, "ts_tapdown_btn", "M_Image0", "Market.pshs", "Market_TapDown", "SkillDropArrow", 470, 575, true},
};

// The three list pickers' boxes, by picker kind.
constexpr int kBoxTags[3] = {37, 41, 45};

// Neither the type nor the presence of the child is checked, and the callers use the result at
// once, so the tag must exist in that node.
stage::LevelSprite* Sprite(stage::Node* node, int tag) {
    return static_cast<stage::LevelSprite*>(node->childByTag(tag));
}

// Reads the number behind a prefix of known length: "Position2" with 8 gives 2. Without digits the
// result is 0, and the prefix must not be longer than the name.
int IndexAfter(const std::string& name, std::size_t prefix) {
    return std::atoi(name.c_str() + prefix);
}

// "a,b,c" of the values.
std::string Joined(const std::vector<int>& values) {
    // The values 0 and 2 give "0,2"; an empty vector gives an empty string.
    std::string s;
    for (int v : values) {
        if (!s.empty()) s += ',';
        s += std::to_string(v);
    }
    return s;
}

}  // namespace

// Builds the tab's three nodes, fills them from kTabSprites and then attaches handlers and labels.
// The order matters, since handlers and label positions are taken from sprites found by tag. Nodes
// are put out of view by moving them to kOffX, so the whole tab starts out of sight and the result
// header is shifted a second time within it.
void CMarket::InitTab1() {
    m_pSearchRoot = stage::Node::create();
    m_pSearchRoot->setName("SearchRoot");
    m_pSearchRoot->setPositionX(kOffX);
    m_pMainLayer->addChild(m_pSearchRoot);
    m_pStepBar = stage::Node::create();
    m_pStepBar->setName("SearchStepBar");
    m_pFilterForm = stage::Node::create();
    m_pFilterForm->setName("FilterForm");
    m_pResultHeader = stage::Node::create();
    m_pResultHeader->setName("ResultHeader");
    m_pResultHeader->setPositionX(kOffX);
    m_pSearchRoot->addChild(m_pStepBar);
    m_pSearchRoot->addChild(m_pFilterForm);
    m_pSearchRoot->addChild(m_pResultHeader);
    stage::Node* nodes[3] = {m_pStepBar, m_pFilterForm, m_pResultHeader};

    for (const tagTabSprite& s : kTabSprites) {
        stage::LevelSprite* sprite = m_pLoader->newSprite(s.sprite, s.sheetName, s.sheetFile, nullptr);
        if (s.anim[0]) sprite->prepareAnimation(s.anim, s.sheetFile);
        sprite->setUniqueName(s.name);
        sprite->setPosition(s.x, s.y);
        sprite->setVisible(s.shown);
        nodes[s.node]->addChild(sprite, 0, s.tag);
        // The two connectors are anchored at their left end, so they start beside a dot (96 next
        // to 95, 285 next to 284) and run towards the next one.
        if (s.node == 0 && (s.tag == 8 || s.tag == 9)) sprite->setAnchorPoint(stage::Point(0, 0.5f));
    }
    for (int tag = 2; tag <= 4; ++tag) {
        stage::LevelSprite* step = Sprite(m_pStepBar, tag);
        step->onTouchBegan(this, &CMarket::EventStepButtonDown);
        step->onTouchEnded(this, &CMarket::EventStepButtonUp);
        // Only the first step can be tapped at the start; RunSearch opens the second and
        // OnCatalogueTap the third.
        step->setTouchDisabled(tag != 2);
    }
    // Frame 1 marks the current step, as in SetStepBarTo.
    Sprite(m_pStepBar, 2)->setFrame(1);
    // The toggles alone take touches; the text sprite beside each one, at tag + 1, merely follows
    // its frame.
    for (int tag : {19, 21, 23, 25, 29, 31, 33, 35}) {
        Sprite(m_pFilterForm, tag)->onTouchBegan(this, &CMarket::EventFilterButtonDown);
        Sprite(m_pFilterForm, tag)->onTouchEnded(this, &CMarket::EventFilterButtonUp);
    }
    for (int kind = 0; kind < 3; ++kind) {
        stage::LevelSprite* box = Sprite(m_pFilterForm, kBoxTags[kind]);
        box->onTouchBegan(this, &CMarket::EventSelBoxButtonDown);
        box->onTouchEnded(this, &CMarket::EventSelBoxButtonUp);
        m_pPickLabel[kind] = stage::TextLabel::create("", kFont, 22);
        m_pPickLabel[kind]->setColor(kPickColour);
        // The pick's text lies in the same place as the box's caption sprite; ShowPick makes sure
        // that only one of the two is seen.
        m_pPickLabel[kind]->setPosition(box->position());
        m_pFilterForm->addChild(m_pPickLabel[kind], 1);
    }
    for (int tag : {2, 4}) {
        Sprite(m_pResultHeader, tag)->onTouchBegan(this, &CMarket::EventSearchEndFilterDown);
        Sprite(m_pResultHeader, tag)->onTouchEnded(this, &CMarket::EventSearchEndFilterUp);
    }
    // "ALL" stands for filter value 0, the state ResetResultFilters returns to.
    m_pUpgradeLabel = stage::TextLabel::create("ALL", kFont, 16);
    m_pUpgradeLabel->setPosition(Sprite(m_pResultHeader, 2)->position());
    m_pResultHeader->addChild(m_pUpgradeLabel, 1);
    m_pSkillLabel = stage::TextLabel::create("ALL", kFont, 16);
    m_pSkillLabel->setPosition(Sprite(m_pResultHeader, 4)->position());
    m_pResultHeader->addChild(m_pSkillLabel, 1);

    stage::LevelSprite* nameBox = Sprite(m_pFilterForm, 11);
    nameBox->onTouchBegan(this, &CMarket::EventPNameInputDown);
    nameBox->onTouchEnded(this, &CMarket::EventPNameInputUp);
    m_pNameField = stage::TextInput::create("", stage::Size(400, 26), stage::HAlign::Center, kFont, 20);
    m_pNameField->setName("NameField");
    m_pNameField->setColor(stage::Color3{0, 0, 0});
    m_pNameField->setPosition(nameBox->position());
    m_pNameField->setDelegate(this);
    m_pNameField->setAutoScroll(true, m_pMainLayer, kFont, 20);
    // Above the box sprites at z 0 and the pick labels at 1; the cursor goes one higher.
    m_pFilterForm->addChild(m_pNameField, 2);
    m_pNameMeasure = stage::TextLabel::create("", kFont, 20);
    m_pNameMeasure->setVisible(false);
    m_pNameMeasure->setPositionX(kOffX);
    m_pFilterForm->addChild(m_pNameMeasure);
    m_pNameCursor = stage::TextLabel::create("|", kFont, 20);
    m_pNameCursor->setName("NameCursor");
    m_pNameCursor->setColor(stage::Color3{255, 90, 0});
    m_pNameCursor->setPosition(290, nameBox->position().y + 2);
    m_pNameCursor->setVisible(false);
    m_pFilterForm->addChild(m_pNameCursor, 3);

    m_nSearchStep = 0;
    m_vCardIds.clear();
}

// Creates the pickers up front and leaves them disabled. The array index is the enum value and
// carries meaning elsewhere: RunSearch reads 0 as club, 1 as season and 2 as country, and of the
// drop-downs 0 is the upgrade and 1 the skill. RunSearch and ResetResultFilters use these pointers
// unchecked, so this has to run before them.
void CMarket::InitSelectPopup() {
    for (int kind = 0; kind < 3; ++kind) {
        m_pSelectPopup[kind] = CMarketSelectPopup::create(static_cast<eMarketFilter>(kind));
        // An own reference besides the one from addChild: the pointer stays valid if the popup
        // leaves the layer, and it needs a release of its own.
        m_pSelectPopup[kind]->retain();
        addChild(m_pSelectPopup[kind], kPickerZ);
        m_pSelectPopup[kind]->DisablePopup(0.1f);
    }
    for (int kind = 0; kind < 2; ++kind) {
        m_pTapdownPopup[kind] = CMarketTapdownPopup::create(static_cast<eMarketResulFilter>(kind));
        m_pTapdownPopup[kind]->retain();
        addChild(m_pTapdownPopup[kind], kPickerZ);
        m_pTapdownPopup[kind]->DisablePopup(0.1f);
    }
}

// ---- the search ---------------------------------------------------------------------------------------------------

bool CMarket::RunSearch() {
    // Turns the form into conditions on the local card table, stores the ids found and moves the
    // tab to step 1. With no result it shows a toast, returns false and leaves the step as it was.
    stage::Dict* where = stage::Dict::create();
    std::vector<int> grades, positions;
    for (int k = 0; k < 4; ++k) {
        if (m_bGrade[k]) grades.push_back(k);
        // The buttons run FW, MF, DF, GK while the table counts the other way: FW (k 0) is stored
        // as 3 and GK (k 3) as 0. With both switched on the condition is "3,0".
        if (m_bPosition[k]) positions.push_back(3 - k);
    }
    // With no toggle on there is no condition, so all grades match, just as if all four were on
    // for these values.
    if (!grades.empty()) where->setString("Class", Joined(grades));
    if (!positions.empty()) where->setString("Position", Joined(positions));
    const int club = m_pSelectPopup[0]->SelectedId();
    if (club != -1) where->setString("Club", std::to_string(club));
    // Unlike the other pickers, this one sets a condition even without a choice: the search then
    // covers the categories 14 and 15.
    const int season = m_pSelectPopup[1]->SelectedId();
    where->setString("CardCategory", season != -1 ? std::to_string(season) : std::string("14,15"));
    const int country = m_pSelectPopup[2]->SelectedId();
    if (country != -1) where->setString("Country", std::to_string(country));

    // An empty name switches the name condition off through the flag passed with it.
    const std::string name = m_pNameField->text();
    stage::Array* rows = ZKSQLiteHelper::selectQueryMarket(kGameDb, "Player", where, !name.empty(), name);
    m_vCardIds.clear();
    m_nRowCount = rows ? static_cast<int>(rows->count()) : 0;
    if (rows) {
        for (std::size_t i = 0; i < rows->count(); ++i) {
            const int id = rows->at<stage::Dict>(i)->getInt("CardID");
            // An id of 0 voids the whole result, also when valid rows came before it.
            if (id == 0) {
                m_nRowCount = 0;
                break;
            }
            m_vCardIds.push_back(id);
        }
    }
    CloseNameField();
    // Both are tested, because a row with id 0 resets the count but leaves the ids read before it
    // in the vector.
    if (m_vCardIds.empty() || m_nRowCount == 0) {
        m_nRowCount = 0;
        Toast(kNothingFound);
        return false;
    }
    m_nRowCount = static_cast<int>(m_vCardIds.size());
    // The table waits out of view while its sizes change; its rows are reloaded by the scheduled
    // ListReload, after this function has returned.
    m_pTable->setPositionX(kOffX);
    m_pFilterForm->setPositionX(kOffX);
    m_pTable->setViewSize(stage::Size(CMarketRules::kRowWidth, kViewCatalogue));
    m_pTable->setContentSize(stage::Size(CMarketRules::kRowWidth, static_cast<float>(160 * m_nRowCount)));
    // Shows the first row at the top: 5 rows give 532 - 800 = -268. The 160 here must match
    // kRowHeight, or the content size and the offset no longer fit the rows.
    m_pTable->setContentOffset(stage::Point(0, static_cast<float>(kViewCatalogue - 160 * m_nRowCount)), false);
    SetSearchButton(false, 0);
    // Set before the reload, because step 1 is what makes the tab's list the catalogue.
    m_nSearchStep = 1;
    SetStepBarTo(1);
    stage::LevelSprite* step2 = Sprite(m_pStepBar, 4);
    // The third step belongs to a chosen card, so a new search hides it again with its dot and
    // connector until a card is tapped.
    step2->setVisible(false);
    step2->setTouchDisabled(true);
    Sprite(m_pStepBar, 3)->setVisible(true);
    Sprite(m_pStepBar, 3)->setTouchDisabled(false);
    m_pStepBar->childByTag(6)->setVisible(true);
    m_pStepBar->childByTag(8)->setVisible(true);
    m_pStepBar->childByTag(7)->setVisible(false);
    m_pStepBar->childByTag(9)->setVisible(false);
    ResetResultFilters();
    // Deferred by a moment, so the reload runs after the step, sizes and filters above are in
    // place.
    scheduleOnce(&CMarket::ListReload, 0.01);
    return true;
}

// Label, stored value and picker selection are three copies of one choice and have to change
// together; otherwise SendSearch would send a filter other than the one on display.
void CMarket::ResetResultFilters() {
    m_pUpgradeLabel->setString("ALL");
    m_pSkillLabel->setString("ALL");
    m_nUpgradeFilter = 0;
    m_nSkillFilter = 0;
    m_pTapdownPopup[0]->SetSelectedValue(0);
    m_pTapdownPopup[1]->SetSelectedValue(0);
}

void CMarket::SetStepBarTo(int step) {
    // Step s is the button with tag s + 2, so step 1 lights tag 3 and sets the other two back to
    // frame 0.
    for (int tag = 2; tag <= 4; ++tag) Sprite(m_pStepBar, tag)->setFrame(tag - 2 == step ? 1 : 0);
    // The marker takes the x of that button: 95, 284 or 473.
    m_pStepBar->childByTag(10)->setPositionX(m_pStepBar->childByTag(2 + step)->position().x);
}

// Asks the server for the offers of the card in row n. The catalogue is not reversed, so the row
// number is the index into m_vCardIds.
void CMarket::OnCatalogueTap(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= m_vCardIds.size()) return;
    m_nSearchStep = 2;
    SetStepBarTo(2);
    Sprite(m_pStepBar, 4)->setVisible(true);
    Sprite(m_pStepBar, 4)->setTouchDisabled(false);
    m_pStepBar->childByTag(7)->setVisible(true);
    m_pStepBar->childByTag(9)->setVisible(true);
    ResetResultFilters();
    // Keeps the place in the catalogue for RevealSearchStep, which returns to it when the user
    // steps back.
    SaveOffset(MARKET_OFFSET_SEARCH1);
    // A new card starts unfiltered: 0 for any upgrade and -1 for any skill, in line with the reset
    // above.
    CMarketNet::SetSearch(m_vCardIds[static_cast<std::size_t>(n)], 0, -1);
    SendRequest(MARKET_STATE_WAIT_SEARCH, API_JQ_CS_SEARCH_TRANSFER_LIST);
}

// Repeats the request for the same card. Both filters are sent each time, so changing one keeps
// the other.
void CMarket::SendSearch() {
    // The skill of the row the picker showed at that position (its rowid order).
    const int skill = m_nSkillFilter == 0 ? -1 : m_pTapdownPopup[1]->SkillIdOf(m_nSkillFilter);
    CMarketNet::SetSearch(CMarketNet::SearchCardId(), m_nUpgradeFilter, skill);
    SendRequest(MARKET_STATE_WAIT_SEARCH, API_JQ_CS_SEARCH_TRANSFER_LIST);
}

// Shows step n from data already held, without a new query or request. It first moves form and
// header out of view and hides the empty text, then brings back what the step needs: the form for
// 0, the catalogue for 1, the offers with their header for 2.
void CMarket::RevealSearchStep(int n) {
    m_nSearchStep = n;
    m_pStepBar->childByTag(1)->setVisible(false);
    m_pFilterForm->setPositionX(kOffX);
    m_pResultHeader->setPositionX(kOffX);
    CloseNameField();
    HideEmptyText();
    SetStepBarTo(n);
    if (n == 0) {
        m_pFilterForm->setPositionX(0);
        SetSearchButton(true, 0);
        m_pTable->setPositionX(kOffX);
        return;
    }
    SetSearchButton(false, 0);
    if (n == 1) {
        // Counted anew, because the table may last have shown the offers, and RowRecord returns
        // nothing while the count is above the current list's size.
        m_nRowCount = ListSize(MARKET_LIST_CATALOGUE);
        const int base = kViewCatalogue - 160 * m_nRowCount;
        const int saved = m_nSavedOffset[MARKET_OFFSET_SEARCH1];
        // A saved place beyond the first row falls back to the top: with 5 rows the base is -268,
        // so -300 becomes -268 and -100 is kept.
        PresentListAt(kViewCatalogue, (saved == -1 || saved < base) ? base : saved);
        return;
    }
    m_pStepBar->childByTag(1)->setVisible(true);
    m_pResultHeader->setPositionX(0);
    m_nRowCount = ListSize(MARKET_LIST_SEARCH);
    // No offers still counts as a result: the text is shown and the list is presented with no
    // rows.
    if (m_nRowCount == 0) ShowEmptyText(1);
    const int saved = m_nSavedOffset[MARKET_OFFSET_SEARCH2];
    // Without a saved place the list opens at the top: 4 offers give 457 - 640 = -183.
    PresentListAt(kViewSearch, saved == -1 ? kViewSearch - 160 * m_nRowCount : saved);
}

// ---- toggles, boxes and drop-downs ---------------------------------------------------------------------------------

void CMarket::EventFilterButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* toggle = record->levelSprite();
    // While the finger is down both sprites show the switched-on look, whatever the toggle's
    // state; the release puts the stored state back.
    toggle->setFrame(1);
    Sprite(m_pFilterForm, toggle->tag() + 1)->setFrame(1);
}

void CMarket::EventFilterButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* toggle = record->levelSprite();
    // Grade toggles have tags 19 to 25 and position toggles 29 to 35, so 28 separates them.
    const bool position = toggle->tag() > 28;
    const int k = IndexAfter(toggle->uniqueName(), position ? 8 : 5);  // "Position%d" / "Grade%d"
    // The index must be checked before it reaches the four-element arrays below.
    if (k < 0 || k > 3) return;
    // A reference into the array, so flipping it changes what RunSearch reads.
    bool& on = position ? m_bPosition[k] : m_bGrade[k];
    stage::LevelSprite* label = Sprite(m_pFilterForm, toggle->tag() + 1);
    // First back to the stored state, so a finger that slid off the toggle leaves it as it was.
    toggle->setFrame(on ? 1 : 0);
    label->setFrame(on ? 1 : 0);
    if (!IsTouchInside(record)) return;
    CloseNameField();
    on = !on;
    toggle->setFrame(on ? 1 : 0);
    label->setFrame(on ? 1 : 0);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CMarket::EventSelBoxButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* box = record->levelSprite();
    // The boxes have tags 37, 41 and 45, which give kinds 0, 1 and 2.
    const int kind = (box->tag() - 37) / 4;
    box->setFrame(1);
    m_pPickLabel[kind]->setColor(kWhite);
    Sprite(m_pFilterForm, box->tag() + 1)->setFrame(1);
    Sprite(m_pFilterForm, box->tag() + 2)->setFrame(1);
}

void CMarket::EventSelBoxButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* box = record->levelSprite();
    const int kind = (box->tag() - 37) / 4;
    if (kind < 0 || kind > 2) return;
    // The pressed look is removed before the inside test, so it also goes when the finger slid
    // off.
    box->setFrame(0);
    Sprite(m_pFilterForm, box->tag() + 1)->setFrame(0);
    Sprite(m_pFilterForm, box->tag() + 2)->setFrame(0);
    m_pPickLabel[kind]->setColor(kPickColour);
    if (!IsTouchInside(record)) return;
    // Touches are blocked before the picker opens; nothing in this handler lifts the block again.
    SetTouchBlock(true);
    CloseNameField();
    m_pSelectPopup[kind]->EnablePopup();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CMarket::EventSearchEndFilterDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    // The drop-downs have tags 2 and 4 and their arrows 3 and 5; only the arrow changes its look.
    Sprite(m_pResultHeader, record->levelSprite()->tag() + 1)->setFrame(1);
}

void CMarket::EventSearchEndFilterUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    const int tag = record->levelSprite()->tag();
    Sprite(m_pResultHeader, tag + 1)->setFrame(0);
    if (!IsTouchInside(record)) return;
    SetTouchBlock(true);
    // Tag 2 opens the upgrade picker and tag 4 the skill picker.
    m_pTapdownPopup[tag == 2 ? 0 : 1]->EnablePopup();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- what the pickers report ---------------------------------------------------------------------------------------

namespace {
void ShowPick(stage::Node* form, stage::TextLabel* label, int captionTag, int value, const char* text) {
    // Value 0 means no choice: the caption sprite comes back and the text is emptied. For other
    // values the text replaces the caption, and a null text counts as empty.
    static_cast<stage::LevelSprite*>(form->childByTag(captionTag))->setVisible(value == 0);
    label->setString(value == 0 ? std::string() : std::string(text ? text : ""));
}
}  // namespace

// Changes only the stored pick and the form's look. RunSearch takes its condition from the
// picker's SelectedId, so nothing is searched here.
void CMarket::SetSelectLeague(int value, const char* text) {
    m_nLeaguePick = value;
    ShowPick(m_pFilterForm, m_pPickLabel[0], 38, value, text);
}

void CMarket::SetSelectYear(int value, const char* text) {
    m_nYearPick = value;
    ShowPick(m_pFilterForm, m_pPickLabel[1], 42, value, text);
}

void CMarket::SetSelectCoutry(int value, const char* text) {
    m_nCountryPick = value;
    ShowPick(m_pFilterForm, m_pPickLabel[2], 46, value, text);
}

void CMarket::SetSelectUpgrade(int value, const char* text) {
    // Stored before SendSearch, which reads the member; unlike the form's pickers, this choice
    // sends a request at once.
    m_nUpgradeFilter = value;
    m_pUpgradeLabel->setString(text ? text : "");
    SendSearch();
}

void CMarket::SetSelectSkill(int value, const char* text) {
    // A position in the picker, not a skill id; SendSearch has the picker translate it.
    m_nSkillFilter = value;
    m_pSkillLabel->setString(text ? text : "");
    SendSearch();
}
