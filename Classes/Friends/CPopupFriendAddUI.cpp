/*
 * Lays out a hidden page once through MakePopup, which then has InitFriendList build the scroll
 * list, the text field and its cursor. RefreshPopup can run afterwards as often as needed: it
 * copies the counts and recommended clubs from CYvNet into the rows, reusing those it has and
 * adding more when they run out. The attach and detach callbacks switch m_bCursorOn, and Update
 * moves the cursor only while that flag is set. Presses are handled here, while the search button,
 * text box and rows take the owner's handler for what follows.
 */
#include "CPopupFriendAddUI.h"

#include <cstdio>
#include <utility>

#include "CConnectLoadingUI.h"
#include "CFriendAddNode.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "Rand.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_Friend_Add.plhs";
constexpr const char* kLabelFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kFieldFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr float kLabelSize = 15;
constexpr float kFieldSize = 20;
// StringID of the row HeaderCaption looks up; the placeholder id below goes through GetStringData
// instead.
constexpr int kTextHeader = 1210001;
constexpr int kTextPlaceholder = 1210012;
constexpr float kFieldY = 635;
// Distance that takes something out of view sideways: the measuring label stands at this x, and
// Update adds it to the cursor's x while the field is empty.
constexpr float kOffX = 2000;

// The header caption as the string table holds it (escapes kept); empty when there is no row.
std::string HeaderCaption() {
    // The id is bound as a parameter, and if several rows share it the one with the lowest rowid
    // is used.
    stage::Array* rows =
        ZKSQLiteHelper::excute("SELECT String FROM StringData WHERE StringID = ? ORDER BY rowid LIMIT 1",
                               {std::to_string(kTextHeader)}, "GameData.sqlite");
    if (!rows || rows->count() == 0) return "";
    auto* first = rows->at<stage::Dict>(0);
    if (!first || !first->has("String")) return "";
    return first->getString("String");
}

}  // namespace

CPopupFriendAddUI* CPopupFriendAddUI::create() {
    auto* page = new CPopupFriendAddUI();
    page->autorelease();
    return page;
}

CPopupFriendAddUI::~CPopupFriendAddUI() {
    // The field is detached while this page is still its delegate; only then is the delegate
    // cleared, so that a field outliving the page keeps no pointer to it.
    if (m_pTextField && m_pTextField->isAttached()) m_pTextField->detach();
    if (m_pTextField) m_pTextField->setDelegate(nullptr);
    // The rows are plain pointers created in AddRow, so they are deleted by hand, before the
    // loader is released.
    for (CFriendAddNode* row : m_vecRows) delete row;
    m_vecRows.clear();
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CPopupFriendAddUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

bool CPopupFriendAddUI::MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    // A loader already present means the page is built; returning here keeps a second call from
    // adding the level objects and labels twice.
    if (m_pLoader || !owner) return false;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(owner, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->setZOrder(-10);
    // Press and release go to different targets: this page changes the frame on the press, the
    // owner's handler gets the release.
    for (const char* name : {"SearchButton", "TXTBox"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->onTouchBegan(this, &CPopupFriendAddUI::EventButtonDown);
        button->onTouchEnded(owner, handler);
    }
    m_pHeader = stage::TextLabel::create("", kLabelFont, kLabelSize);
    m_pHeader->setName("AddHeader");
    m_pHeader->setAnchorPoint(stage::Point(0, 0.5f));
    m_pHeader->setPosition(70, 686);
    m_pHeader->setColor(stage::Color3{61, 173, 215});
    m_pMainLayer->addChild(m_pHeader);
    m_pFriendCount =
        stage::TextLabel::create(std::to_string(CYvNet::getInstance()->friend_list.size()), kLabelFont, kLabelSize);
    m_pFriendCount->setName("AddFriendCount");
    m_pFriendCount->setPosition(120, 686);
    m_pMainLayer->addChild(m_pFriendCount);
    // InitFriendList adds its nodes to the main layer, so that layer must exist by now; it is
    // already hidden while the rows are made.
    SetVisible(false, false);
    // The handler may be moved only at this point, because the loop above still copies it for each
    // button.
    InitFriendList(owner, world, std::move(handler));
    return true;
}

// Places row p at p row heights, so p must equal the row's index in m_vecRows: RefreshPopup finds
// rows by that index. Callers therefore add rows in ascending p without gaps.
void CPopupFriendAddUI::AddRow(int p, int level, int emblem, const std::string& name, void* world, stage::Node* owner,
                               const stage::TouchObserverFn& handler) {
    auto* row = new CFriendAddNode();
    row->MakeFriendNode(m_pContainer, world, p, CFriendAddNode::kRowHeight * static_cast<float>(p), level, emblem, name,
                        owner, handler);
    row->GetLHSprite("AddButton")->onTouchBegan(this, &CPopupFriendAddUI::EventListDown);
    m_vecRows.push_back(row);
}

void CPopupFriendAddUI::InitFriendList(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    m_pContainer = stage::Layer::create();
    m_pContainer->setName("FriendAddList");
    m_pContainer->setAnchorPoint(stage::Point(0, 0));
    m_pContainer->setPosition(0, 0);
    // 590 is the height of the ten placeholder rows at 59 each. The offset of -197 set further
    // down is 393 - 590, the same formula RefreshPopup applies to the real number of clubs.
    m_pContainer->setContentSize(stage::Size(kListWidth, 590));
    // The placeholders get random levels and emblems and no name; RefreshPopup later overwrites or
    // hides each of them.
    for (int i = 0; i < kPlaceholderRows; ++i) {
        // Two separate statements fix the order of the two random draws; as arguments of one call
        // their order would be unspecified.
        const int level = Rand(10);
        const int emblem = Rand(10);
        AddRow(i, level, emblem, "", world, owner, handler);
    }

    m_pScroll = stage::ScrollPane::create(stage::Size(kListWidth, kViewHeight), m_pContainer);
    m_pScroll->setName("FriendAddScroll");
    m_pScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pScroll->setContentSize(m_pContainer->contentSize());
    m_pScroll->setPosition(59, 80);
    m_pScroll->setAnchorPoint(stage::Point(0, 1));
    m_pScroll->setDelegate(this);
    m_pScroll->setContentOffset(stage::Point(0, -197), false);
    m_pMainLayer->addChild(m_pScroll, -50);

    m_pTextField = stage::TextInput::create(GetStringData(kTextPlaceholder), stage::Size(400, 26),
                                            stage::HAlign::Center, kFieldFont, kFieldSize);
    m_pTextField->setName("ClubNameField");
    m_pTextField->setDelegate(this);
    m_pTextField->setPosition(285, kFieldY);
    m_pTextField->setColor(stage::Color3{0, 0, 0});
    m_pTextField->setAutoScroll(true, m_pMainLayer, kFieldFont, kFieldSize);
    m_pMainLayer->addChild(m_pTextField);

    // Never shown: Update puts the typed text in this label to learn its width, so font and size
    // must stay the same as the field's.
    m_pMeasure = stage::TextLabel::create("", kFieldFont, kFieldSize);
    m_pMeasure->setName("ClubNameMeasure");
    m_pMeasure->setPositionX(kOffX);
    m_pMeasure->setVisible(false);
    m_pMainLayer->addChild(m_pMeasure, 100);
    m_pCursor = stage::TextLabel::create("|", kFieldFont, kFieldSize);
    m_pCursor->setName("ClubNameCursor");
    m_pCursor->setPosition(kCursorX, kFieldY + 2);
    m_pCursor->setColor(stage::Color3{0, 162, 255});
    m_pCursor->setVisible(false);
    m_pMainLayer->addChild(m_pCursor, 100);
}

// Rows show the list back to front, the last recommended club on top. With 10 rows and 3 clubs,
// rows 0 to 2 show clubs 2, 1 and 0, and rows 3 to 9 are hidden. With 12 clubs, rows 10 and 11 are
// added for clubs 1 and 0. Rows are never removed, only hidden.
void CPopupFriendAddUI::RefreshPopup(stage::Node* owner, stage::TouchObserverFn handler) {
    if (!m_pLoader) return;
    CYvNet& net = *CYvNet::getInstance();
    char header[128];
    // The gap before the slash leaves room for the separate friend count label at x 120. The
    // maximum has at least two digits, so 5 reads "05", and a caption too long for the buffer is
    // cut off.
    std::snprintf(header, sizeof header, "%s:   /%.2d", HeaderCaption().c_str(),
                  static_cast<int>(net.max_friend_count));
    m_pHeader->setString(header);
    m_pFriendCount->setString(std::to_string(net.friend_list.size()));

    const int n = static_cast<int>(net.recommend_list.size());
    m_nRecommendCount = n;
    const int rows = static_cast<int>(m_vecRows.size());
    // The larger of the two counts, so that one loop both hides surplus rows and creates the ones
    // still needed.
    const int m = rows > n ? rows : n;
    for (int p = 0; p < m; ++p) {
        // Here p is below n, since m exceeds rows only when it equals n; the index n - 1 - p
        // therefore cannot go negative.
        if (p >= rows) {
            const tagFriendRecommendListInfo& club = net.recommend_list[static_cast<std::size_t>(n - 1 - p)];
            AddRow(p, club.friend_level, club.friend_emblem, club.friend_team_name, nullptr, owner, handler);
            continue;
        }
        CFriendAddNode* row = m_vecRows[static_cast<std::size_t>(p)];
        if (p < n) {
            const tagFriendRecommendListInfo& club = net.recommend_list[static_cast<std::size_t>(n - 1 - p)];
            row->GetLayer()->setVisible(true);
            row->RefreshFriendNode(club.friend_level, club.friend_emblem, club.friend_team_name);
        } else {
            row->GetLayer()->setVisible(false);
        }
    }
    m_pContainer->setContentSize(stage::Size(kListWidth, CFriendAddNode::kRowHeight * static_cast<float>(n)));
    m_pScroll->setContentSize(m_pContainer->contentSize());
    // Three clubs give 393 - 177 = 216, ten give -197. The offset is set on each refresh, so an
    // earlier scroll position is not kept.
    m_pScroll->setContentOffset(stage::Point(0, kOffsetBase - CFriendAddNode::kRowHeight * static_cast<float>(n)),
                                false);
    // Six rows take 354 points and fit the 400-point view; the seventh makes 413 and needs
    // scrolling.
    m_pScroll->setTouchEnabled(n > kRowsWithoutScroll);
}

// Hiding also moves the layer to x 20000, and showing brings it back to 0. Does nothing before
// MakePopup.
void CPopupFriendAddUI::SetVisible(bool visible, bool) {
    if (!m_pMainLayer) return;
    m_pMainLayer->setPositionX(visible ? 0 : kHiddenX);
    m_pMainLayer->setVisible(visible);
}

// ---- text entry and the cursor ---------------------------------------------------------------------------------

bool CPopupFriendAddUI::onTextInputAttach(stage::TextInput* input) {
    m_pCursor->setPositionY(input->position().y + 2);
    m_pCursor->setVisible(true);
    // Stops a blink left from an earlier attach, so that repeated attaches do not run several at
    // once.
    m_pCursor->stopAllActions();
    m_pCursor->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
    m_bCursorOn = true;
    return false;
}

bool CPopupFriendAddUI::onTextInputDetach(stage::TextInput*) {
    // The blink ends before the cursor is hidden; left running, it could make the cursor visible
    // again.
    m_pCursor->stopAllActions();
    m_pCursor->setVisible(false);
    m_bCursorOn = false;
    return false;
}

bool CPopupFriendAddUI::onTextInputInsert(stage::TextInput* input, const char* text, int length) {
    // The return key closes the keyboard; the name itself is checked when the search button is released.
    if (length > 0 && text[0] == '\n') input->detach();
    return false;
}

bool CPopupFriendAddUI::onTextInputDelete(stage::TextInput*, const char*, int) {
    return false;
}

void CPopupFriendAddUI::keyboardWillShow(const stage::KeyboardRect&) {
    if (m_pTextField) m_pTextField->clearAndRefresh();
}

void CPopupFriendAddUI::keyboardWillHide(const stage::KeyboardRect&) {}

void CPopupFriendAddUI::Update(float) {
    if (!m_bCursorOn || !m_pTextField) return;
    const std::string& text = m_pTextField->text();
    m_pMeasure->setString(text);
    // The field is centred, so its text grows equally to both sides and its right end lies half
    // the width from the middle. A text 80 wide puts the cursor at 290 + 40 = 330.
    float x = kCursorX + m_pMeasure->contentSize().width / 2;
    // With nothing typed the cursor goes to x 2290, leaving the placeholder text without a cursor
    // in its middle.
    if (text.empty()) x += kOffX;
    m_pCursor->setPositionX(x);
}

void CPopupFriendAddUI::EnableInputText() {
    if (m_pTextField) m_pTextField->attach();
}

void CPopupFriendAddUI::SelectSearch() {
    if (!m_pTextField) return;
    m_pTextField->setText("");
    m_pTextField->detach();
}

void CPopupFriendAddUI::callbackRemoveNodeWhenDidAction(stage::Node* node) {
    if (node) removeChild(node, true);
}

// ---- touch-began of the page's buttons -------------------------------------------------------------------------

void CPopupFriendAddUI::EventButtonDown(stage::TouchRecord* record) {
    // Presses are ignored while the loading display is up, so the button does not change frame.
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // The close button's caption is a sprite of its own and has to change frame together with the
    // button.
    if (sprite->uniqueName() == "CloseButton")
        if (stage::LevelSprite* text = m_pLoader->sprite("CloseTXT")) text->setFrame(1);
}

// Drops presses outside the band, both limits included in it, so that row buttons scrolled out of
// the visible list do not react. A dropped press also leaves m_ptTouchBegan at its previous value.
void CPopupFriendAddUI::EventListDown(stage::TouchRecord* record) {
    const stage::Point at = record->touch->locationInView();
    if (at.y < kBandLow || at.y > kBandHigh) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
    m_ptTouchBegan = at;
}
