/*
 * Builds the mailbox popup from the post vector held by CYvNet and keeps rows and posts aligned by
 * index: a row's tag is its post's index, counted from the bottom. The first ShowPopup loads the
 * level and builds the list, later openings reuse it, and WireButtons must follow each build
 * because new buttons have no touch handlers. A press goes through EventButtonDown, the caller's
 * own handler can pass the release to RowButtonReleased, and the chosen index is stored with
 * SetSelectIndex. DeleteMail then acts on that index, and for a gift ResetMailList finishes the
 * removal after the fade.
 */
#include "CPopupMailUI.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "UIKitHelpers.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqStaticInstance.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

CPopupMailUI* CPopupMailUI::m_Inst = nullptr;
bool CPopupMailUI::m_bReloadMail = false;

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kLevel = "Levels/Popup_Mail.plhs";
constexpr const char* kMailSheet = "Mail.pshs";
constexpr const char* kMailImage = "Mail_Image0";
constexpr const char* kManagerPath = "Images/Manager";
constexpr const char* kTitleFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kBodyFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kTextDays = 1110000;
constexpr int kCardItem = 4;      // item_seq of a player card given by card id
// Package slots and posts number a card differently: ResetMailList turns slot type 1 into
// kCardItem (4) when it announces a card, while other slot types are passed on unchanged.
constexpr int kCardSlotType = 1;  // a package slot that holds a player card
constexpr int kPackageSlots = 5;
constexpr int kNotice = 0;
constexpr int kGift = 1;
constexpr int kRead = 1;  // status of a notice once read

// The effect lines: where each starts and how far it moves.
struct EffectLine {
    stage::Point start;
    stage::Point distance;
};
// The two lines cross in opposite directions over the same span: the first goes from x 700 to 700
// - 850 = -150, the second from -150 to 700.
constexpr EffectLine kEffectLines[2] = {{{700, 730}, {-850, 0}}, {{-150, 110}, {850, 0}}};

// How a template text is filled by the post's mail id.
enum class Fill { Name, SenderAndAmount, Sender, None };
struct MailFill {
    int mailId;
    Fill fill;
};
// A mail id not listed here falls to Fill::None, so its template is shown with any "#[]" left in
// it. A new template with marks needs an entry.
constexpr MailFill kMailFills[] = {{10, Fill::Name},   {20, Fill::SenderAndAmount}, {30, Fill::SenderAndAmount},
                                   {50, Fill::Sender}, {60, Fill::Sender},          {90, Fill::Sender}};

Fill FillOf(int mailId) {
    for (const MailFill& f : kMailFills)
        if (f.mailId == mailId) return f.fill;
    return Fill::None;
}

// Replaces the first "#[]" at or after `from` and moves `from` past the inserted value. A team
// name that itself contains "#[]" is therefore not taken for the next mark. Without a mark, text
// and `from` stay as they were and the result is false.
bool ReplaceNext(std::string& text, std::size_t& from, const std::string& value) {
    const std::size_t at = text.find("#[]", from);
    if (at == std::string::npos) return false;
    text.replace(at, 3, value);
    from = at + value.size();
    return true;
}

stage::Dict* FirstRow(const char* table, const char* key, int value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, std::to_string(value));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, table, where);
    return rows ? rows->at<stage::Dict>(0) : nullptr;
}

// A null row and a missing column both give 0, so callers can pass a failed lookup straight in.
int IntOf(const stage::Dict* row, const std::string& column) {
    return row && row->has(column) ? row->getInt(column) : 0;
}

// The text of a string id as stored (escapes and marks kept).
std::string StoredText(int stringId) {
    const stage::Dict* row = FirstRow("StringData", "StringID", stringId);
    return row && row->has("String") ? row->getString("String") : std::string();
}

std::vector<tabMailListInfo>& Posts() {
    return CYvNet::getInstance()->mail_list;
}

// The pointer goes into the live post vector, so it must not be kept across an insert or erase. An
// index out of range, -1 included, gives null.
const tabMailListInfo* PostAt(int index) {
    std::vector<tabMailListInfo>& posts = Posts();
    return index >= 0 && index < static_cast<int>(posts.size()) ? &posts[static_cast<std::size_t>(index)] : nullptr;
}

// The length is bounded by the field's size, so a text that fills its char array with no
// terminator is still read within the array.
std::string Fixed(const char* text, std::size_t size) {
    return std::string(text, strnlen(text, size));
}

// Turns the touch's y, counted from the bottom, into one counted from the top, the direction in
// which kBandTop and kBandBottom are given. With a window 800 high, a touch at y 500 gives 300.
float ViewY(const stage::TouchRecord* record) {
    return stage::Engine::shared().windowSize().height - record->touch->location().y;
}

}  // namespace

CPopupMailUI* CPopupMailUI::GetInstance() {
    return JqStaticInstance(m_Inst, [] { m_bReloadMail = false; });
}

CPopupMailUI::CPopupMailUI() = default;

CPopupMailUI::~CPopupMailUI() {
    // The card widgets are owned through the map, not by the rows they are drawn in, so they need
    // their own Destroy here.
    DestroyCards();
    if (m_pLoader) m_pLoader->release();
}

void CPopupMailUI::onExit() {
    // The streaks are started again by RunEffectLines at each opening, so nothing is lost by
    // stopping them here. The pointers are null until InitPopUp has run.
    for (stage::LevelSprite* line : m_pEffectLine)
        if (line) line->stopAllActions();
    stage::Layer::onExit();
}

void CPopupMailUI::draw() {
    stage::Layer::draw();
}

void CPopupMailUI::scrollViewDidScroll(stage::ScrollPane*) {}

void CPopupMailUI::scrollViewDidZoom(stage::ScrollPane*) {}

bool CPopupMailUI::IsShow() const {
    return parent() != nullptr;
}

stage::LevelSprite* CPopupMailUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// Finds a row by tag rather than by child position. This holds only while tags match post indexes,
// which is why ResetMailList renumbers the rows above a removed one.
stage::Node* CPopupMailUI::RowAt(int index) const {
    return m_pContainer ? m_pContainer->childByTag(index) : nullptr;
}

bool CPopupMailUI::IsCloseButton(const stage::Node* sprite) const {
    // The null test matters before the popup is built: m_pCloseButton is null then, and a null
    // sprite would otherwise count as Close.
    return sprite && sprite == m_pCloseButton;
}

void CPopupMailUI::DestroyCards() {
    // The map is keyed by row pointers, so it has to be emptied whenever the rows are dropped;
    // ReloadMailList calls this before it removes them.
    for (auto& entry : m_mapPlayerCard) entry.second->Destroy();
    m_mapPlayerCard.clear();
}

// ---- opening ----------------------------------------------------------------------------------------------------

void CPopupMailUI::ShowPopup(stage::Node* host, const CPopupHandler& handler, bool lock, int z) {
    CGameData::sharedGameData()->SetTouchLock(lock);
    const bool builtBefore = m_pMainLayer != nullptr;
    if (builtBefore) {
        DisablePopUp(false);
        if (host) host->addChild(this, z);
    } else {
        // InitPopUp goes first because it creates the main layer that takes the list and sets the
        // mail count InitMailList builds from.
        InitPopUp(host, z);
        InitMailList();
    }
    m_bBusy = false;
    m_nSelectIndex = -1;
    // The handler has to be stored before WireButtons, which copies its target and function into
    // the buttons.
    m_handler = handler;
    using namespace stage::act;
    // Ends an opening animation that may still be running, so two scale sequences do not work on
    // the layer together. The popup then grows from half size to 1.05 and settles at 1.0 within
    // 0.2 seconds.
    m_pRootLayer->stopAllActions();
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
    // A reused list may have been left scrolled, so it goes back to the top row. A new list
    // already got this offset in InitMailList.
    if (builtBefore && m_pScrollView) m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * m_nMailCount});
    WireButtons();
    RunEffectLines();
}

void CPopupMailUI::ShowPopupNoAni(stage::Node* host, const CPopupHandler& handler, bool lock, int z) {
    if (!m_pMainLayer) return;
    CGameData::sharedGameData()->SetTouchLock(lock);
    DisablePopUp(false);
    if (host) host->addChild(this, z);
    m_bBusy = false;
    m_nSelectIndex = -1;
    m_handler = handler;
    WireButtons();
    RunEffectLines();
    // The offset comes from the last ReloadMailList, which had to rebuild the list at the top.
    // Lists of two rows or fewer do not scroll and keep the offset they were built with.
    if (m_nMailCount > kFixedRows && m_pScrollView) m_pScrollView->setContentOffset(m_ptSavedOffset);
}

void CPopupMailUI::InitPopUp(stage::Node* host, int z) {
    m_strDays = GetStringData(kTextDays);
    if (host) host->addChild(this, z);
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pCloseButton = m_pLoader->sprite("Close");
    m_pEffectLine[0] = m_pLoader->sprite("ELine0");
    m_pEffectLine[1] = m_pLoader->sprite("ELine1");
    // The count is a snapshot of the post list. Row building, wiring and scroll offsets all use
    // it, so it changes only together with the rows, here, in ReloadMailList and in ResetMailList.
    m_nMailCount = static_cast<int>(Posts().size());
}

// Runs at every opening, because the caller may pass another handler and ReloadMailList leaves new
// buttons without one. The press is handled here and the release by the caller.
void CPopupMailUI::WireButtons() {
    auto wire = [this](stage::LevelSprite* button) {
        if (!button) return;
        button->onTouchBegan(this, &CPopupMailUI::EventButtonDown);
        if (m_handler.callable()) button->onTouchEnded(m_handler.target, m_handler.fn);
    };
    wire(m_pCloseButton);
    for (int i = 0; i < m_nMailCount; ++i) {
        stage::Node* row = RowAt(i);
        if (!row) continue;
        wire(dynamic_cast<stage::LevelSprite*>(row->childByTag(kButtonTag)));
        const tabMailListInfo* post = PostAt(i);
        // Rows are built with the unread look, so notices already read are switched over here.
        if (post && post->post_kind == kNotice && post->status == kRead) ShowNoticeRead(row);
    }
}

void CPopupMailUI::RunEffectLines() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        uikit::RunStreak(m_pEffectLine[i], kEffectLines[i].start, kEffectLines[i].distance);
    }
}

// Hides the button and also disables its touches, then hides the caption and turns the picture to
// its read frame. Calling it again on the same row changes nothing more.
void CPopupMailUI::ShowNoticeRead(stage::Node* row) {
    if (auto* button = dynamic_cast<stage::LevelSprite*>(row->childByTag(kButtonTag))) {
        button->setVisible(false);
        button->setTouchDisabled(true);
    }
    if (stage::Node* text = row->childByTag(kButtonTextTag)) text->setVisible(false);
    if (auto* picture = dynamic_cast<stage::LevelSprite*>(row->childByTag(kPictureTag))) picture->setFrame(1);
}

void CPopupMailUI::DisablePopUp(bool lock) {
    if (!parent()) return;
    removeFromParent(true);
    CGameData::sharedGameData()->SetTouchLock(lock);
}

// Subtracts the read notices from the row count: 5 rows with 2 read notices give 3. The count
// belongs to the last build while the posts are live, so the two can differ until a reload; the
// lower bound keeps the result from going negative, as before the first build, when the count is
// 0.
int CPopupMailUI::GetNewMailCount() const {
    int read = 0;
    for (const tabMailListInfo& post : Posts()) read += post.post_kind == kNotice && post.status == kRead ? 1 : 0;
    return std::max(0, m_nMailCount - read);
}

// ---- the list ---------------------------------------------------------------------------------------------------

void CPopupMailUI::InitMailList() {
    const int n = m_nMailCount;
    m_pContainer = stage::Layer::create();
    m_pContainer->setContentSize({kListWidth, kRowHeight * n});
    stage::FileUtils& files = stage::FileUtils::shared();
    // AddManagerPicture gives a path relative to this folder, so the search path must be in place
    // while the rows are built. It is removed afterwards to keep it out of later lookups.
    files.addSearchPath(kManagerPath);
    for (int i = 0; i < n; ++i) {
        stage::Layer* row = stage::Layer::create();
        // Index 0 lies at the bottom and the last post on top: with 3 rows they stand at y 0, 210
        // and 420.
        row->setPosition(148, kRowHeight * i);
        m_pContainer->addChild(row, 0, i);
        BuildRow(row, i);
    }
    files.removeSearchPath(kManagerPath);

    m_pScrollView = stage::ScrollPane::create({kListWidth, kViewHeight}, m_pContainer);
    m_pScrollView->setDirection(stage::ScrollDirection::Vertical);
    m_pScrollView->setContentSize(m_pContainer->contentSize());
    m_pScrollView->setPosition(52, 150);
    m_pScrollView->setDelegate(this);
    // Brings the top row to the top of the view. With 5 rows the offset is 510 - 1050 = -540; with
    // 1 row it is 300, which lifts the single row up from the bottom.
    m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * n});
    m_pScrollView->setTouchEnabled(n > kFixedRows);
    m_pMainLayer->addChild(m_pScrollView, 1);
}

// A row in drawing order: the common frame (title bar, kind icon, title, days, text box, button), what its kind
// shows, then the separator every row ends with (a post of another kind gets only the common elements).
void CPopupMailUI::BuildRow(stage::Node* row, int index) {
    const tabMailListInfo* post = PostAt(index);
    // The row node stays in the container, empty, so the indexes of the others are not disturbed.
    if (!post) return;
    const RowLabels labels = AddRowFrame(row, *post);
    if (post->post_kind == kNotice)
        FillNoticeRow(row, index, *post, labels.title);
    else if (post->post_kind == kGift)
        FillGiftRow(row, index, *post, labels);
    AddRowSprite(row, "rank_popupline", "pc0", "Popup_Common.pshs", 84, 2);
}

stage::LevelSprite* CPopupMailUI::AddRowSprite(stage::Node* row, const char* name, const char* image, const char* sheet,
                                               float x, float y) {
    stage::LevelSprite* s = m_pLoader->newSprite(name, image, sheet, nullptr);
    s->setPosition(x, y);
    row->addChild(s);
    return s;
}

// Both labels are made empty and handed back for the kind to fill; a notice fills only the title,
// so its days stay blank. The button gets a tag because WireButtons and ShowNoticeRead look it up
// by it.
CPopupMailUI::RowLabels CPopupMailUI::AddRowFrame(stage::Node* row, const tabMailListInfo& post) {
    AddRowSprite(row, "mail_titile_bar", kMailImage, kMailSheet, 85, 180);
    stage::LevelSprite* icon = AddRowSprite(row, "mail_titile_noti", kMailImage, kMailSheet, -113, 180);
    icon->prepareAnimation("MAIL_Icon", kMailSheet);
    icon->setFrame(post.kind);

    RowLabels labels;
    labels.title = stage::TextLabel::create("", kTitleFont, 18, {330, 20}, stage::HAlign::Left, stage::VAlign::Center);
    labels.title->setAnchorPoint({0, 0.5f});
    labels.title->setPosition(-90, 180);
    row->addChild(labels.title);
    labels.days = stage::TextLabel::create("", kTitleFont, 15);
    labels.days->setPosition(283, 180);
    row->addChild(labels.days);
    AddRowSprite(row, "mail_txtbox", kMailImage, kMailSheet, -1, 80);
    stage::LevelSprite* button = m_pLoader->newSprite("iv_btn", "IV_Image0", "ItemEquip.pshs", nullptr);
    button->prepareAnimation("IV_Button0", "ItemEquip.pshs");
    button->setPosition(220, 35);
    row->addChild(button, 0, kButtonTag);
    return labels;
}

// The caption on the row's button: frame 0 "read", 2 "receive".
void CPopupMailUI::AddButtonText(stage::Node* row, int frame) {
    // Captions come in pairs, normal and pressed: EventButtonDown adds 1 to the frame and
    // RowButtonReleased takes it off, so 0 becomes 1 and 2 becomes 3.
    stage::LevelSprite* text = m_pLoader->newSprite("mail_btn_txt02", kMailImage, kMailSheet, nullptr);
    text->prepareAnimation("MAIL_BtnText", kMailSheet);
    text->setPosition(220, 35);
    text->setFrame(frame);
    row->addChild(text, 0, kButtonTextTag);
}

void CPopupMailUI::FillNoticeRow(stage::Node* row, int index, const tabMailListInfo& post, stage::TextLabel* title) {
    title->setString(Fixed(post.title, sizeof post.title));
    AddButtonText(row, 0);
    stage::LevelSprite* picture = m_pLoader->newSprite("mail_txtbox", kMailImage, kMailSheet, nullptr);
    picture->prepareAnimation("MAIL_Notice", kMailSheet);
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(220, 60);
    picture->setFrame(0);
    row->addChild(picture, 0, kPictureTag);
    EditContentText(row, index);
}

// A gift: the days it stays, its title and text from the mail table, and what it gives: a manager's message (kind
// 0), a card, or an item of the shop.
void CPopupMailUI::FillGiftRow(stage::Node* row, int index, const tabMailListInfo& post, const RowLabels& labels) {
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", post.leftday, m_strDays.c_str());
    labels.days->setString(text);
    // White while at least one day is left, red at 0 or below.
    labels.days->setColor(post.leftday > 0 ? stage::Color3{255, 255, 255} : stage::Color3{255, 0, 0});
    const stage::Dict* mail = FirstRow("DataSet_Mail", "MailID", post.mail_id);
    // If the mail table has no such row, IntOf gives string id 0 for title and text, and the row
    // is still built.
    labels.title->setString(StoredText(IntOf(mail, "StringID_Title")));
    const int textId = IntOf(mail, "StringID_Text");
    // A manager's message carries no item, so it takes the "read" caption and an empty name, and
    // skips the card and gift box.
    if (post.kind == 0) {
        AddManagerPicture(row);
        AddButtonText(row, 0);
        EditContentText(row, index, textId, "");
        return;
    }
    const std::string name = post.item_seq == kCardItem ? AddGiftCard(row, post) : AddGiftBox(row, post);
    AddButtonText(row, 2);
    EditContentText(row, index, textId, name);
}

void CPopupMailUI::AddManagerPicture(stage::Node* row) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    char path[64];
    std::snprintf(path, sizeof path, "Manager%d/Manager%d_MSPop.png", club->main_manage_seq, club->main_manage_seq);
    stage::Sprite* picture = stage::Sprite::create(path);
    // When the picture for this manager cannot be loaded, an empty sprite takes its place, so the
    // calls below have an object to work on. For manager 3 the path is
    // "Manager3/Manager3_MSPop.png".
    if (!picture) picture = stage::Sprite::create();
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(220, 60);
    picture->setScale(0.9f);
    row->addChild(picture);
}

// The gift card's widget where a row's picture stands; the card's name fills the text.
std::string CPopupMailUI::AddGiftCard(stage::Node* row, const tabMailListInfo& post) {
    // For a card post item_id is a card id, not a shop item id, so the name comes from the player
    // info rather than from ShopItem.
    const tagPlayerInfo card =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(post.item_id).c_str(), 0);
    auto* widget = new CPlayerCard();
    widget->MakePlayerCard(row, card.player_position, card.player_card_class, card.player_condition,
                           card.player_potenial, card.Tran_CN, std::to_string(card.GetPowerCmp(false)),
                           card.player_re_level, {0, 0}, card.CardCategory, card.face_image, 0, 1.0f);
    if (stage::LevelSprite* shadow = widget->GetLHSprite("Shadow")) shadow->setVisible(false);
    if (stage::Layer* node = widget->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): the place (220, -565) at 0.85
        // is written for that corner and puts the card where a row's picture stands, between the text box and the
        // title bar.
        node->setAnchorPoint(stage::Point(0, 0));
        node->setPosition(220, -565);
        node->setScale(0.85f);
        node->setZOrder(100);
    }
    // Registers the widget for Destroy, which ResetMailList calls for a single row and
    // DestroyCards for all of them.
    m_mapPlayerCard[row] = widget;
    return card.Tran_CN;
}

// An item's gift box; the item's shop name fills the text.
std::string CPopupMailUI::AddGiftBox(stage::Node* row, const tabMailListInfo& post) {
    stage::LevelSprite* picture = m_pLoader->newSprite("mail_giftbox", kMailImage, kMailSheet, nullptr);
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(220, 60);
    row->addChild(picture);
    return GetStringData(IntOf(FirstRow("ShopItem", "ItemID", post.item_id), "NameStringID"));
}

// Works on its own copy of the text and fills marks from left to right. For mail id 20, "#[] sent
// #[]" takes the sender's team name first and the amount second; for 50 only the first mark is
// filled.
std::string CPopupMailUI::FillMailText(std::string text, const tabMailListInfo& post, const std::string& name) {
    std::size_t from = 0;
    switch (FillOf(post.mail_id)) {
        case Fill::Name:
            ReplaceNext(text, from, name);
            break;
        case Fill::SenderAndAmount: {
            char amount[32];
            NumToCommaString(post.item_amount, amount, sizeof amount);
            // The amount is tried only when the sender found a mark, so a template with a single
            // mark shows the sender.
            if (ReplaceNext(text, from, Fixed(post.friend_team_name, sizeof post.friend_team_name)))
                ReplaceNext(text, from, amount);
            break;
        }
        case Fill::Sender:
            ReplaceNext(text, from, Fixed(post.friend_team_name, sizeof post.friend_team_name));
            break;
        case Fill::None:
            break;
    }
    return text;
}

namespace {

void AddBody(stage::Node* row, const std::string& text) {
    stage::TextLabel* label =
        stage::TextLabel::create(text, kBodyFont, 18, {220, 120}, stage::HAlign::Left, stage::VAlign::Center);
    label->setPosition(1, 85);
    label->setColor({96, 162, 237});
    row->addChild(label);
}

}  // namespace

void CPopupMailUI::EditContentText(stage::Node* row, int index, int textId, const std::string& name) {
    const tabMailListInfo* post = PostAt(index);
    if (!post) return;
    std::string text = StoredText(textId);
    // Runs on the template before the fill, so it does not touch the inserted names.
    SetRemakeEnterLine(text);
    AddBody(row, FillMailText(text, *post, name));
}

void CPopupMailUI::EditContentText(stage::Node* row, int index) {
    const tabMailListInfo* post = PostAt(index);
    if (!post) return;
    AddBody(row, Fixed(post->contents, sizeof post->contents));
}

// ---- touches ----------------------------------------------------------------------------------------------------

void CPopupMailUI::EventButtonDown(stage::TouchRecord* record) {
    // While a request or removal is under way the press is ignored and the button stays on frame
    // 0, which makes RowButtonReleased reject the release as well.
    if (m_bBusy || !record) return;
    stage::LevelSprite* button = record->levelSprite();
    if (!button) return;
    if (button == m_pCloseButton) {
        button->setFrame(1);
        return;
    }
    const float y = ViewY(record);
    // Rows scrolled out of the visible part of the list can still lie under the finger, so presses
    // outside the band are dropped before any look changes.
    if (y < kBandTop || y > kBandBottom) return;
    if (stage::Node* row = button->parent())
        if (auto* text = dynamic_cast<stage::LevelSprite*>(row->childByTag(kButtonTextTag)))
            text->setFrame(text->frame() + 1);
    // Stored in the same top-down y that RowButtonReleased measures the drag with.
    m_ptTouchStart = {record->touch->location().x, y};
    button->setFrame(1);
}

bool CPopupMailUI::RowButtonReleased(stage::TouchRecord* record, int& index) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    // Frame 1 serves as the mark that EventButtonDown accepted the press. Without this test the
    // caption's frame would be lowered although it had not been raised.
    if (!button || button->frame() == 0) return false;
    // The look is restored before the tap tests, so a drag or a release outside the band does not
    // leave the button pressed. `index` is written only when all tests pass.
    button->setFrame(0);
    stage::Node* row = button->parent();
    if (row)
        if (auto* text = dynamic_cast<stage::LevelSprite*>(row->childByTag(kButtonTextTag)))
            text->setFrame(text->frame() - 1);
    const float y = ViewY(record);
    if (y < kBandTop || y > kBandBottom) return false;
    // Only vertical movement counts, since the list scrolls that way. The cast drops the fraction:
    // a drag of 9.8 points becomes 9 and still counts as a tap, one of 10 does not.
    if (static_cast<int>(y - m_ptTouchStart.y) > kTapLimit || static_cast<int>(m_ptTouchStart.y - y) > kTapLimit)
        return false;
    if (!IsTouchInside(record) || !row) return false;
    index = row->tag();
    return true;
}

// ---- the read reply ---------------------------------------------------------------------------------------------

void CPopupMailUI::DeleteMail() {
    if (m_nSelectIndex == -1) return;
    const tabMailListInfo* post = PostAt(m_nSelectIndex);
    stage::Node* row = RowAt(m_nSelectIndex);
    // The post or row may be gone when the reply comes; the selection and busy flag are cleared so
    // the popup takes touches again.
    if (!post || !row) {
        m_nSelectIndex = -1;
        m_bBusy = false;
        return;
    }
    if (post->post_kind == kNotice) {
        ShowNoticeRead(row);
        m_nSelectIndex = -1;
        m_bBusy = false;
        return;
    }
    // The row's sprites and labels fade; a card widget in it does not.
    for (stage::Node* child : row->children())
        if (dynamic_cast<stage::Sprite*>(child) || dynamic_cast<stage::TextLabel*>(child))
            child->runAction(stage::act::fadeOut(kFadeSeconds));
    // Selection and busy flag stay set during the fade: ResetMailList needs the index, and no
    // other row can be pressed before the indexes have moved.
    scheduleOnce(&CPopupMailUI::ResetMailList, kFadeSeconds);
}

void CPopupMailUI::ResetMailList(float) {
    if (m_nSelectIndex == -1) return;
    const int index = m_nSelectIndex;
    const tabMailListInfo* found = PostAt(index);
    if (!found) {
        m_nSelectIndex = -1;
        m_bBusy = false;
        return;
    }
    // A copy, because PostAt points into the post vector and a change to that vector could leave
    // the pointer dangling.
    const tabMailListInfo post = *found;
    CYvNet* net = CYvNet::getInstance();
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    // A post with a negative item_seq announces nothing, but its row and post are removed all the
    // same.
    if (post.item_seq >= 0) {
        stage::Dict* where = stage::Dict::create();
        where->setString("PackageID", std::to_string(post.item_id));
        // The package table is asked first: when item_id names a package, the contents of its
        // slots are announced instead of the post's own item.
        stage::Array* package = ZKSQLiteHelper::selectQuery(kGameDb, "PackageData", where);
        stage::Dict* slots = package && !package->empty() ? package->at<stage::Dict>(0) : nullptr;
        if (slots && !slots->has("query_result")) {
            // The slot columns are numbered from 1, ItemID1 to ItemID5, each with its Count and
            // Type. Slots without an item or with no positive count are skipped.
            for (int n = 1; n <= kPackageSlots; ++n) {
                const int item = IntOf(slots, "ItemID" + std::to_string(n));
                const int count = IntOf(slots, "Count" + std::to_string(n));
                const int type = IntOf(slots, "Type" + std::to_string(n));
                if (item == 0 || count <= 0) continue;
                if (type == kCardSlotType) {
                    // Cards are handled one by one, so a slot of 3 cards makes three
                    // GetCardOpenPlayer calls and three messages, while other items take one
                    // message per slot.
                    for (int k = 0; k < count; ++k) {
                        net->GetCardOpenPlayer();
                        announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, kCardItem, item, count);
                    }
                } else {
                    announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, type, item, count);
                }
            }
        } else if (post.item_seq == kCardItem) {
            for (int k = 0; k < post.item_amount; ++k) {
                net->GetCardOpenPlayer();
                announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, kCardItem, post.item_id, post.item_amount);
            }
        } else {
            announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, post.item_seq, post.item_id, post.item_amount);
        }
    }

    // The rows above close the gap.
    stage::Node* removed = RowAt(index);
    // Going upwards frees each tag before the next row takes it. Removing index 1 of 4 moves rows
    // 2 and 3 from y 420 and 630 to 210 and 420, with tags 1 and 2.
    for (int i = index + 1; i < m_nMailCount; ++i)
        if (stage::Node* row = RowAt(i)) {
            row->setPosition(row->position().x, row->position().y - kRowHeight);
            row->setTag(i - 1);
        }
    if (removed) {
        // The widget is destroyed while its row still exists, and the entry is erased so that no
        // key points to a removed node.
        auto card = m_mapPlayerCard.find(removed);
        if (card != m_mapPlayerCard.end()) {
            card->second->Destroy();
            m_mapPlayerCard.erase(card);
        }
        removed->removeFromParent(true);
    }
    // The count is lowered first because the container's size and PlaceList's offset are both
    // worked out from it.
    m_nMailCount = std::max(0, m_nMailCount - 1);
    m_pContainer->setContentSize({kListWidth, kRowHeight * m_nMailCount});
    m_pScrollView->setContentSize(m_pContainer->contentSize());
    PlaceList(true, index == 0);

    std::vector<tabMailListInfo>& posts = Posts();
    // Erasing the same index closes the gap in the posts as well, so each remaining row's tag
    // names its own post again.
    if (index < static_cast<int>(posts.size())) posts.erase(posts.begin() + index);
    m_nSelectIndex = -1;
    // Touches are accepted again only now that rows, tags and posts agree.
    m_bBusy = false;
}

// Sets the scroll position after a removal. With 4 rows left the top offset is 510 - 840 = -330,
// while offset 0 shows the bottom, where the list stays if the bottom row was taken. With 2 rows
// left the offset is 90, set without animation, and scrolling is turned off.
void CPopupMailUI::PlaceList(bool animated, bool removedBottom) {
    const stage::Point top{0, kTopOffset - kRowHeight * m_nMailCount};
    if (m_nMailCount <= kFixedRows) {
        m_pScrollView->setContentOffset(top);
        m_pScrollView->setTouchEnabled(false);
        return;
    }
    m_pScrollView->setContentOffset(removedBottom ? stage::Point{0, 0} : top, animated);
    m_pScrollView->setTouchEnabled(true);
}

void CPopupMailUI::ReloadMailList() {
    // The pane hangs on the main layer, so a popup that is built but not on screen can still be
    // rebuilt. If the list was not built, m_bReloadMail keeps its value.
    if (!m_pScrollView || !m_pScrollView->parent()) return;
    // Saved before the pane goes, since InitMailList starts the new one at the top; ShowPopupNoAni
    // puts the offset back.
    m_ptSavedOffset = m_pScrollView->contentOffset();
    DestroyCards();
    m_pContainer->removeAllChildren(true);
    m_pScrollView->removeAllChildren(true);
    m_pScrollView->removeFromParent(true);
    m_pScrollView = nullptr;
    m_pContainer = nullptr;
    // InitMailList builds from the count, not from the vector, so the count has to be refreshed
    // before the call.
    m_nMailCount = static_cast<int>(Posts().size());
    InitMailList();
    m_bReloadMail = false;
}
