// The home screen's attendance board (the month's gifts and the day's check-in) and the popup of the day's gift.

#include <cstdio>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CEventUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeAttendanceTable.h"
#include "CHomeLayout.h"
#include "CPlayerCard.h"
#include "CPopupAttendanceGiftUI.h"
#include "CPopupGetItemUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ShopItemCard.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

using namespace home;
using namespace home::attendance;

namespace {

constexpr const char* kAttendanceLevel = "Levels/Popup_Attendance.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kEffectPath = "ccb/Attendance";
constexpr const char* kEffectFile = "at_effect.ccbi";
constexpr const char* kTimeline = "Default Timeline";

// This parent sits one step above the effect's 100 in the same home layer, so the board draws over
// the effect. The gift's 500 and the badge's 5 count inside the board's own layers and do not
// compete with these two.
constexpr int kPopupParentZ = 101;
constexpr int kEffectZ = 100;
constexpr int kGiftZ = 500;
constexpr int kMonthBadgeZ = 5;
// The two tags let FillSeventhDayCard find its labels again on a later fill, so they must differ
// from each other and from other tags on that card layer.
constexpr int kCountLabelTag = 101;
constexpr int kBonusLabelTag = 102;
// Equals the two 0.1 second scale steps run by EventNoticeCloseUp, so the popup is removed as its
// closing animation ends. Change both together.
constexpr double kGiftCloseDelay = 0.2;

constexpr int kTextSquadFull = 1090005;
constexpr int kTextGiftTitle = 1090004;
constexpr int kTextDayCaption = 1090007;
constexpr int kTextSeventhCaption = 1090008;
constexpr int kTextBoardNote = 1090009;

// Both the popup's position and the origin that EventNoticeCloseUp subtracts from the touch, so
// moving the popup through this constant keeps its hit test right.
constexpr stage::Point kGiftAt(285, 472);
constexpr stage::Point kMonthBadgeAt(425, 688);
constexpr stage::Point kSeventhNameAt(218, 254);
constexpr stage::Point kSeventhCaptionAt(218, 278);
constexpr stage::Point kBoardNoteAt(218, 228);

// The board's shine lines: start point and sweep of each.
constexpr stage::Point kLineStart[2] = {stage::Point(700, 775), stage::Point(-150, 75)};
// The two sweeps mirror each other: the first goes from x 700 to -150 at height 775, the second
// from -150 to 700 at height 75.
constexpr stage::Point kLineMove[2] = {stage::Point(-850, 0), stage::Point(850, 0)};

// The touch handlers and the gift popup's steps ask this first, so nothing on the board reacts
// while the connect overlay is up. No instance yet counts as not shown.
bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// A missing row reads as 0, not as the -1 that the card columns use for "no picture", so callers
// can chain lookups without testing the row.
int IntColumn(stage::Dict* row, const char* column) {
    return row ? row->getInt(column) : 0;
}

stage::Dict* ItemRow(int itemId) {
    return uikit::FirstRow(kGameDb, "ItemData", "ItemID", uikit::Decimal(itemId));
}

stage::Dict* ShopRow(int itemId) {
    return uikit::FirstRow(kGameDb, "ShopItem", "ItemID", uikit::Decimal(itemId));
}

// Names come from ShopItem, while the pictures of the first six days come from ItemData, so an
// item needs a row in both tables to show fully.
std::string ItemName(int itemId) {
    return GetStringData(IntColumn(ShopRow(itemId), "NameStringID"));
}

// The catalogue name of a card id: Player gives the footballer, PlayerList his name.
std::string CardName(int cardId) {
    // Two steps are needed because a card id leads to a PlayerID, and the name is stored under
    // that id. If either row is absent the result is an empty string.
    stage::Dict* player = uikit::FirstRow(kGameDb, "Player", "CardID", uikit::Decimal(cardId));
    if (!player) return "";
    stage::Dict* listed =
        uikit::FirstRow(kGameDb, "PlayerList", "PlayerID", uikit::Decimal(player->getInt("PlayerID")));
    return listed ? listed->getString("Tran_CN") : std::string();
}

// Puts the number in place of the first "#[]" and leaves later marks alone: "Day #[]" with 3 gives
// "Day 3". Text without the mark comes back unchanged.
std::string ReplaceMark(std::string text, int value) {
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

// The format must take a string first and an int second, since nothing checks it against the
// arguments. Results longer than 255 bytes are cut to fit the buffer.
std::string Format(const char* format, const std::string& text, int value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, text.c_str(), value);
    return buffer;
}

stage::TextLabel* Label(const std::string& text, float size, stage::Node* parent, int z, stage::Point at,
                        stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::create(text, kFont, size);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, z);
    return label;
}

// Starts at half size, overshoots to 1.1 and settles at 1.0 after 0.2 seconds. Ending at exactly
// 1.0 matters because EventNoticeCloseUp compares touches with unscaled boxes.
void RunPopupGrow(stage::Node* popup) {
    using namespace stage::act;
    popup->setScale(0.5f);
    popup->runAction(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
}

// The seventh day's item card, on the level of "Levels/ItemCard.plhs".
void FillSeventhDayCard(stage::LevelLoader* card, stage::Layer* main, const tagAttendItem& reward) {
    stage::Dict* row = ShopRow(reward.attendance_indemn_item_seq);
    const int mainImage = IntColumn(row, "MainImage");
    const int tag = IntColumn(row, "Tag");
    auto sprite = [card](const char* name) { return card->findSprite(name); };
    SetShown(sprite("Cost"), false);
    SetShown(sprite("CostBack"), false);
    SetFrameIfValid(sprite("Body"), IntColumn(row, "CardImage"));
    // A Tag of -1 means the card has no icon, so the sprite is hidden and its frame left alone.
    // Title below follows the same rule.
    if (stage::LevelSprite* icon = sprite("Icon")) {
        icon->setVisible(tag != -1);
        if (tag != -1) SetFrameIfValid(icon, tag);
    }
    SetFrameIfValid(sprite("Item"), mainImage);
    SetShown(sprite("BonusDia"), false);
    SetShown(sprite("Double"), false);

    // Pictures numbered above kLastBonusPicture carry no shop bonus, so the lookup is skipped and
    // 0 goes into the bonus sum further down.
    const int shopBonus = mainImage > kLastBonusPicture ? 0 : ShopBonusCount(reward.attendance_indemn_item_seq);
    const int title = IntColumn(row, "Title");
    if (stage::LevelSprite* t = sprite("Title")) {
        t->setVisible(title != -1);
        if (title != -1) SetFrameIfValid(t, title);
    }

    // Looked up by tag before it is created, so filling the same card again changes the text
    // instead of stacking a second label. The anchor at the right edge makes longer counts grow to
    // the left.
    stage::GlyphLabel* count = main->childByTag<stage::GlyphLabel>(kCountLabelTag);
    if (!count) {
        count = stage::GlyphLabel::create("", shopcard::kCountFont);
        count->setAnchorPoint(stage::Point(1, 0.5f));
        count->setPosition(112, 48);
        count->setScale(0.7f);
        main->addChild(count, 5, kCountLabelTag);
    }
    char text[32];
    const int cls = IntColumn(row, "Class");
    // Chooses between two looks: a card with a class and no count of its own shows grade and scout
    // marks with the plain reward number, while the others show a count with a possible bonus
    // beside it.
    if (IntColumn(row, "ShowCount") == 0 && cls != -1) {
        const shopcard::ClassMarks marks = SeventhDayClassMarks(cls);
        if (stage::LevelSprite* grade = sprite("Grade")) {
            grade->setVisible(marks.gradeShown);
            if (marks.gradeShown) SetFrameIfValid(grade, marks.gradeFrame);
        }
        if (stage::LevelSprite* scout = sprite("Scout")) {
            scout->setVisible(true);
            SetFrameIfValid(scout, marks.scoutFrame);
        }
        std::snprintf(text, sizeof text, "X%d", reward.attendance_indemn_item_num);
        count->setString(text);
    } else {
        SetShown(sprite("Grade"), false);
        SetShown(sprite("Scout"), false);
        const SeventhDayBonus bonus = SeventhDayBonusOf(reward.attendance_indemn_item_num, tag, shopBonus);
        // BonusDia was hidden near the top of the function, so it has to be switched on again here
        // when the bonus asks for it.
        if (bonus.bonusDia) SetShown(sprite("BonusDia"), true);
        stage::TextLabel* label = main->childByTag<stage::TextLabel>(kBonusLabelTag);
        // A total of 0 creates no label, but one left from an earlier fill must be hidden or it
        // would go on showing the old bonus.
        if (bonus.total != 0) {
            if (!label) {
                label = stage::TextLabel::create("", shopcard::kPriceFont, 11);
                label->setColor(kBonusColour);
                label->setAnchorPoint(stage::Point(0.5f, 0.5f));
                if (stage::LevelSprite* dia = sprite("BonusDia")) label->setPosition(dia->position());
                main->addChild(label, 10, kBonusLabelTag);
            }
            std::snprintf(text, sizeof text, "+%d", bonus.total);
            label->setString(text);
            label->setVisible(true);
        } else if (label) {
            label->setVisible(false);
        }
        std::snprintf(text, sizeof text, "X%d", bonus.shownCount);
        count->setString(text);
    }

    // SubImage1 decides for both sprites: at -1 Position and Add are hidden together, and
    // SubImage2 is not read at all.
    const int sub1 = IntColumn(row, "SubImage1");
    if (sub1 == -1) {
        SetShown(sprite("Position"), false);
        SetShown(sprite("Add"), false);
    } else {
        if (stage::LevelSprite* p = sprite("Position")) {
            SetFrameIfValid(p, sub1);
            p->setVisible(true);
        }
        if (stage::LevelSprite* a = sprite("Add")) {
            SetFrameIfValid(a, IntColumn(row, "SubImage2"));
            a->setVisible(true);
        }
    }
}

}  // namespace

// ---- building the board --------------------------------------------------------------------------------------

void CHome::InitAttendance() {
    // Builds the whole board once, hidden, from the attendance data already held by the network
    // object. ShowFirstAttendance later slides it in without rebuilding, so the data must have
    // arrived before this runs.
    CYvNet& net = *CYvNet::getInstance();
    const bool checked = net.today_attend_status != 0;
    m_nMonthTab = 0;

    m_pPopupParentLayer = stage::Layer::create();
    m_pAttendanceLoader = stage::LevelLoader::create(kAttendanceLevel);  // released by onExit
    m_pAttendanceLoader->addObjects(m_pPopupParentLayer);
    stage::Layer* main = m_pAttendanceLoader->layer("MAIN_LAYER");
    addChild(m_pPopupParentLayer, kPopupParentZ);
    // The board waits both invisible and shifted sideways by kOffX until ShowFirstAttendance opens
    // it.
    m_pPopupParentLayer->setVisible(false);
    m_pPopupParentLayer->setPositionX(kOffX);

    for (const char* tab : {"Tab0", "Tab1"}) {
        if (stage::LevelSprite* s = AttendanceSprite(tab)) {
            s->onTouchBegan(this, &CHome::EventAttendaceDown);
            s->onTouchEnded(this, &CHome::EventAttendaceUp);
        }
    }
    // Frame 1 is the pressed look, which marks the open tab. It has to agree with m_nMonthTab, set
    // to 0 above.
    SetFrameIfValid(AttendanceSprite("Tab0"), 1);

    SetShown(AttendanceSprite("MonthNew"), false);
    m_pAttendanceLabel = stage::TextLabel::create("1", kFontArial, 18);
    m_pAttendanceLabel->setPosition(kMonthBadgeAt);
    m_pAttendanceLabel->setVisible(false);
    main->addChild(m_pAttendanceLabel, kMonthBadgeZ);

    // Holds the days already taken, which is also the zero-based index of the next reward. With 3
    // days taken it reads entry 3, the fourth day's gift. After the check-in it becomes 4 and
    // serves as the one-based day in EventOpenNoticePopup.
    m_nAttendanceDay = net.month_attend_count;
    const int done = DaysDone(net.month_attend_count, checked);

    // One box per day: its state's frame and touch, the stamp of a day taken, the reward and the caption.
    for (int i = 0; i < kDays; ++i) AddAttendanceDay(main, i, checked);

    // The seventh day's caption takes the "today" colour when six days are done, the same test
    // that ShowFirstAttendance uses for the effect.
    Label(GetStringData(kTextSeventhCaption), 15, main, 1, kSeventhCaptionAt,
          done == kDays - 1 ? kSeventhCaptionToday : kSeventhCaptionOther);

    // The board's effect, hidden until the board opens on the seventh day.
    LoadAttendanceEffect();

    Label(GetStringData(kTextBoardNote), 15, main, 2, kBoardNoteAt, kBoardNoteColour);

    for (const char* button : {"Close", "Attendance", "OKButton", "Body0", "Body"}) {
        if (stage::LevelSprite* s = AttendanceSprite(button)) {
            s->onTouchBegan(this, &CHome::EventAttendaceDown);
            s->onTouchEnded(this, &CHome::EventAttendaceUp);
        }
    }
    // The OK button starts with its touches off. AttendanceTabUp turns them on when the player
    // returns to the attendance page on a day already checked in.
    if (stage::LevelSprite* ok = AttendanceSprite("OKButton")) ok->setTouchDisabled(true);

    uikit::StartStreak(AttendanceSprite("ELine0"), kLineStart[0], kLineMove[0]);
    uikit::StartStreak(AttendanceSprite("ELine1"), kLineStart[1], kLineMove[1]);

    InitMonthItem();
}

// A day's box of the board. The box's tag carries its index and state for the touch handlers; a future day keeps
// the level's own frame.
void CHome::AddAttendanceDay(stage::Layer* main, int i, bool checked) {
    // The index i counts from 0 while the level's sprite names count from 1, so i = 0 fills
    // at_box01_1, at_popup_stampmark_1 and Item_1.
    CYvNet& net = *CYvNet::getInstance();
    char name[48];
    const int d = i + 1;
    const tagAttendItem r = RewardAt(net.attend_item_list, i);
    const eDayState state = DayStateOf(i, net.month_attend_count, checked);
    // The state is used directly as an index into the colour table and, below, as the box's frame
    // number, so the order of eDayState, the table and the frames must stay in step.
    const stage::Color3 colour = kStateColours[state];

    std::snprintf(name, sizeof name, "at_box01_%d", d);
    if (stage::LevelSprite* box = AttendanceSprite(name)) {
        box->onTouchBegan(this, &CHome::EventAttendaceDown);
        box->onTouchEnded(this, &CHome::EventAttendaceUp);
        if (state != DAY_FUTURE) SetFrameIfValid(box, state);
        // EventAttendaceUp restores the frame from the tag's last decimal digit, so BoxTag must
        // keep the state there and the state must stay below 10.
        box->setTag(BoxTag(i, state));
    }
    std::snprintf(name, sizeof name, "at_popup_stampmark_%d", d);
    stage::LevelSprite* stamp = AttendanceSprite(name);
    SetShown(stamp, StampShown(state, checked));
    // The stamp's position anchors the reward even when the stamp itself is hidden. A level
    // without that stamp puts the reward at the origin.
    const stage::Point p = stamp ? stamp->position() : stage::Point(0, 0);

    std::snprintf(name, sizeof name, "Item_%d", d);
    stage::LevelSprite* item = AttendanceSprite(name);
    AddAttendanceReward(main, item, i, r, p, colour);
    Label(ReplaceMark(GetStringData(kTextDayCaption), d), 15, main, 1, CaptionAt(i), colour);
}

// The day's reward at its stamp's place: a player card, an item picture with its name and count (the seventh
// day an item card of its own, larger), or nothing for another kind.
void CHome::AddAttendanceReward(stage::Layer* main, stage::LevelSprite* item, int i, const tagAttendItem& r,
                                stage::Point p, stage::Color3 colour) {
    const int d = i + 1;
    const int seq = r.attendance_indemn_item_seq;
    if (r.attendance_indemn_item_type == REWARD_TYPE_CARD) {
        SetShown(item, false);
        const tagPlayerInfo player =
            CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(uikit::Decimal(seq).c_str(), 0);
        // The card draws itself into the main layer, while the object is kept in m_vecRewardCards
        // so that it can be reached after this method ends.
        CPlayerCard* card = new CPlayerCard();
        card->MakePlayerCard(main, player.player_position, player.player_card_class, player.player_condition,
                             player.player_potenial, player.Tran_CN, uikit::Decimal(player.GetPowerCmp(false)), 0,
                             stage::Point(0, 0), player.CardCategory, player.face_image, 0, 1.0f);
        SetShown(card->GetLHSprite("Shadow"), false);
        stage::Layer* root = card->GetMainLayer();
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): (P.x, P.y - 717) at 0.9 is
        // written for that corner and centres the card on its day's stamp.
        root->setAnchorPoint(stage::Point(0, 0));
        // For a stamp at (100, 800) the card's corner goes to (100, 83).
        root->setPosition(p.x, p.y - 717);
        root->setScale(0.9f);
        main->reorderChild(root, 1);
        m_vecRewardCards.push_back(card);
    } else if (r.attendance_indemn_item_type == REWARD_TYPE_ITEM) {
        stage::Point at = NameLabelAt(i);
        float size = 15;
        stage::Color3 nameColour = colour;
        // Days one to six reuse the picture sprite already placed in the level. The seventh hides
        // it and builds a full item card instead.
        if (d < kDays) {
            if (item) {
                item->setVisible(true);
                // Game money picks its picture by the amount given, other items take MainImage
                // from their ItemData row.
                SetFrameIfValid(item, seq == kGameMoneyItem ? GameMoneyFrame(r.attendance_indemn_item_num)
                                                            : IntColumn(ItemRow(seq), "MainImage"));
            }
        } else {
            SetShown(item, false);
            // The loader is made once. A later call finds it, moves the same layer and refills it,
            // which is why FillSeventhDayCard reuses its labels.
            if (!m_pItemCardLoader) {
                m_pItemCardLoader = stage::LevelLoader::create(shopcard::kCardLevel);  // released by onExit
                m_pItemCardLoader->addObjects(main);
            }
            stage::Layer* cardLayer = m_pItemCardLoader->layer("MAIN_LAYER");
            cardLayer->setPosition(p.x - 61, p.y - 89);
            cardLayer->setVisible(true);
            main->reorderChild(cardLayer, 1);
            FillSeventhDayCard(m_pItemCardLoader, cardLayer, r);
            at = kSeventhNameAt;
            size = 24;
            nameColour = kSeventhNameColour;
        }
        Label(Format("%s X%d", ItemName(seq), r.attendance_indemn_item_num), size, main, 1, at, nameColour);
    } else {
        SetShown(item, false);
    }
}

// The board's effect is read from its own folder, which leaves the search path again once it is read.
void CHome::LoadAttendanceEffect() {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kEffectPath);
    m_pAttendanceEffectReader = stage::TimelineReader::create();
    // The reader stays in a member because ShowFirstAttendance runs its timeline again when the
    // board opens, so it needs a reference that outlasts this call.
    m_pAttendanceEffectReader->retain();
    m_pAttendanceEffectNode = m_pAttendanceEffectReader->read(kEffectFile);
    if (m_pAttendanceEffectReader->animationManager()) m_pAttendanceEffectReader->animationManager()->run(kTimeline);
    if (m_pAttendanceEffectNode) {
        m_pAttendanceEffectNode->setPositionX(0);
        addChild(m_pAttendanceEffectNode, kEffectZ);
        m_pAttendanceEffectNode->setVisible(false);
    }
    // Stands outside the test for the node, so the folder leaves the search path even when reading
    // gave no node.
    files.removeSearchPath(kEffectPath);
}

// Opens the board and sets the open popup's name, its flag and the touch lock.
// CloseAttendanceBoard undoes these three, so a new way of closing should go through it.
void CHome::ShowFirstAttendance(float) {
    m_strOpenPopup = "Attendance";
    m_bPopupOpen = 1;
    if (m_pPopupParentLayer) RunPanelOpen(m_pPopupParentLayer, 60);
    CYvNet& net = *CYvNet::getInstance();
    // The effect belongs to the day when six are done and the seventh is next. Its timeline is run
    // again here because the first run took place while the node was hidden.
    if (DaysDone(net.month_attend_count, net.today_attend_status != 0) == kDays - 1 && m_pAttendanceEffectNode) {
        if (m_pAttendanceEffectReader && m_pAttendanceEffectReader->animationManager())
            m_pAttendanceEffectReader->animationManager()->run(kTimeline);
        m_pAttendanceEffectNode->setVisible(true);
    }
    CGameData::sharedGameData()->SetTouchLock(true);
    m_sIsFirst = true;
}

// ---- the board's touches -------------------------------------------------------------------------------------

void CHome::EventAttendaceDown(stage::TouchRecord* record) {
    // While a gift popup is open the board beneath must not react, so a non-null
    // m_pAttendanceGiftPopup acts as a lock until EventCloseNoticePopup clears it.
    if (OverlayShown() || m_pAttendanceGiftPopup) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    const bool monthTab = m_nMonthTab != 0;
    if (name == "MonthButton" || name == "CancelButton") {
        MonthItemButtonDown(sprite);
        return;
    }
    if (name == "Close" || name == "Tab0" || name == "Tab1") {
        SetFrameIfValid(sprite, 1);
    } else if (name == "Attendance" || name == "OKButton") {
        // The attendance page stays in place under the month page, so its buttons and day boxes
        // are ignored while the month tab is open.
        if (monthTab) return;
        SetFrameIfValid(sprite, 1);
        SetFrameIfValid(AttendanceSprite(name == "Attendance" ? "AttendanceText" : "OKText"), 1);
    } else if (name.compare(0, 8, "at_box01") == 0) {
        if (!monthTab) SetFrameIfValid(sprite, kPressedBoxFrame);
    }
}

void CHome::EventAttendaceUp(stage::TouchRecord* record) {
    if (OverlayShown() || m_pAttendanceGiftPopup) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    const bool monthTab = m_nMonthTab != 0;
    CYvNet& net = *CYvNet::getInstance();
    auto click = [] { JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT); };
    if (name == "MonthButton" || name == "CancelButton") {
        MonthItemButtonUp(record);
    } else if (name == "Body0" || name == "Body") {
        m_bButtonDown = 1;
    } else if (name == "Close") {
        // The frame is reset before the inside test, so a finger that slides off the button
        // cancels the press without leaving it looking pressed.
        sprite->setFrame(0);
        if (!IsTouchInside(record)) return;
        CloseAttendanceBoard();
        // AttendanceTabUp may have disabled this button while the month page was open. The board
        // goes back to the attendance tab on closing, so its touches are given back as well.
        if (stage::LevelSprite* s = AttendanceSprite("Attendance")) s->setTouchDisabled(false);
        if (m_pEventUI) m_pEventUI->CheckEventPopup(this);
    } else if (name == "Attendance") {
        if (monthTab || net.today_attend_status == 1) return;
        AttendanceCheckInUp(sprite, record);
    } else if (name == "OKButton") {
        if (monthTab) return;
        sprite->setFrame(0);
        SetFrameIfValid(AttendanceSprite("OKText"), 0);
        if (!IsTouchInside(record)) return;
        CloseAttendanceBoard();
        if (m_pEventUI) m_pEventUI->CheckEventPopup(this);
    } else if (name.compare(0, 8, "at_box01") == 0) {
        if (monthTab) return;
        // The last digit of the tag is the day's state and so its frame: a tag ending in 2 brings
        // back frame 2 after the pressed look.
        SetFrameIfValid(sprite, sprite->tag() % 10);
        if (!IsTouchInside(record)) return;
        click();
        // Reads the day from the last character of the name: "at_box01_3" gives index 2. This
        // holds for one-digit days, so a board of ten or more would need another way.
        OpenNoticePopup(name.back() - '0' - 1);
    } else if (name == "Tab0" || name == "Tab1") {
        AttendanceTabUp(sprite, record, name == "Tab1" ? 1 : 0);
    }
}

// Closing the board hands the touches back and leaves it on the attendance tab.
void CHome::CloseAttendanceBoard() {
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    SetShown(m_pFadeScreen, false);
    m_nMonthTab = 0;
    if (m_pPopupParentLayer) RunPanelClose(m_pPopupParentLayer, true);
    CGameData::sharedGameData()->SetTouchLock(false);
    SetShown(m_pAttendanceEffectNode, false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Today's check-in: sent unless the day's card finds the squad full; past the seventh day only the count moves.
void CHome::AttendanceCheckInUp(stage::LevelSprite* sprite, stage::TouchRecord* record) {
    CYvNet& net = *CYvNet::getInstance();
    sprite->setFrame(0);
    SetFrameIfValid(AttendanceSprite("AttendanceText"), 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // One card arrives today: it needs a free place in the squad (the seventh day's card is not checked).
    const tagAttendItem today = RewardAt(net.attend_item_list, m_nAttendanceDay);
    // Values 0 to 5 are days one to six. With 30 places, a squad of 30 gives 31 > 30 and is
    // refused, while 29 passes. The refusal returns before the day moves on or anything is sent,
    // so the player can make room and try again.
    if (m_nAttendanceDay <= 5 && today.attendance_indemn_item_type == REWARD_TYPE_CARD) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        if (static_cast<int>(club->my_team.squad.size()) + 1 > club->player_capacity) {
            Toast(kTextSquadFull, kErrorToastZ);
            return;
        }
    }
    // The day moves on before the request goes out, because EventOpenNoticePopup reads it to find
    // the gift. From 6 it becomes 7 and the request is sent. From 7 it is set back to 7 and
    // nothing is sent.
    const int old = m_nAttendanceDay;
    m_nAttendanceDay = old + 1;
    if (old <= kDays - 1) {
        SendWaiting(HOME_STATE_WAIT_CHECK_IN, API_JQ_CS_ATTEND_CHECK_V2, true, true);
    } else {
        m_nAttendanceDay = kDays;
    }
}

// A tab touched: the tab shown stays pressed; the other one swaps the attendance page and the month item page,
// and the page's check-in or OK button takes touches only on the attendance page.
void CHome::AttendanceTabUp(stage::LevelSprite* sprite, stage::TouchRecord* record, int tab) {
    const bool monthTab = m_nMonthTab != 0;
    // True when the touched tab is already open. Its frame is set back to pressed wherever the
    // finger was lifted, and no page changes.
    if (monthTab == (tab == 1)) {
        sprite->setFrame(1);
        return;
    }
    if (!IsTouchInside(record)) {
        sprite->setFrame(0);
        return;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    CYvNet& net = *CYvNet::getInstance();
    // One of two buttons serves the page: OKButton once today is checked in, Attendance before
    // that. Its touches go off under the month page and come back with the attendance page.
    if (stage::LevelSprite* s = AttendanceSprite(net.today_attend_status != 0 ? "OKButton" : "Attendance"))
        s->setTouchDisabled(tab == 1);
    SetFrameIfValid(AttendanceSprite(tab == 1 ? "Tab0" : "Tab1"), 0);
    SetFrameIfValid(sprite, 1);
    m_nMonthTab = tab;
    // The month page is slid in and out by its x position rather than shown and hidden. Without a
    // loader the pointer is null and the move is skipped.
    if (stage::Layer* month = m_pMonthItemLoader ? m_pMonthItemLoader->layer("MAIN_LAYER") : nullptr)
        month->setPositionX(tab == 1 ? 0 : kOffX);
}

// ---- the gift popup ------------------------------------------------------------------------------------------

namespace {

// Icon and grade frames both come from ItemLookOf, which needs the item's MainImage along with its
// id and number.
void ShowItemOf(CPopupAttendanceGiftUI* popup, const tagAttendItem& reward, bool seventhDay) {
    const int seq = reward.attendance_indemn_item_seq;
    const CPopupAttendanceGiftUI::ItemLook look = CPopupAttendanceGiftUI::ItemLookOf(
        seq, reward.attendance_indemn_item_num, IntColumn(ItemRow(seq), "MainImage"));
    popup->SetShowItemIcon(look.iconFrame, look.gradeFrame, seventhDay);
}

// The number goes in front of the localized text, and the day counts from 1, so callers holding an
// index add 1 first.
std::string GiftTitle(int day) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%d%s", day, GetStringData(kTextGiftTitle).c_str());
    return buffer;
}

}  // namespace

// Shows what a day's box holds when the player taps it, without any check-in. A card's name
// therefore comes from the catalogue and not from the squad. Days without a reward open nothing,
// and an open popup blocks a second one.
void CHome::OpenNoticePopup(int dayIndex) {
    if (!m_pPopupParentLayer || m_pAttendanceGiftPopup) return;
    const tagAttendItem r = RewardAt(CYvNet::getInstance()->attend_item_list, dayIndex);
    if (r.attendance_indemn_item_type == REWARD_TYPE_NONE) return;
    const int seq = r.attendance_indemn_item_seq;
    const std::string line =
        Format("%s x%d", r.attendance_indemn_item_type == REWARD_TYPE_CARD ? CardName(seq) : ItemName(seq),
               r.attendance_indemn_item_num);

    CPopupAttendanceGiftUI* popup = new CPopupAttendanceGiftUI();  // the member's reference
    m_pAttendanceGiftPopup = popup;
    m_pPopupParentLayer->addChild(popup, kGiftZ);
    popup->MakeAttedancePopup(
        this, GiftTitle(dayIndex + 1), line, [this](stage::TouchRecord* record) { EventNoticeCloseUp(record); }, 1);
    popup->setPosition(kGiftAt);
    if (r.attendance_indemn_item_type == REWARD_TYPE_CARD)
        popup->AddPlayerCard(seq);
    else
        ShowItemOf(popup, r, dayIndex == kDays - 1);
    RunPopupGrow(popup);
    // The ribbon is hidden for this preview. EventOpenNoticePopup, which shows a gift really
    // received, leaves it as the popup made it.
    SetShown(popup->GetLHSprite("Ribbon"), false);
}

// Shows the gift after a check-in, for the day now in m_nAttendanceDay. It must run after
// AttendanceCheckInUp has moved that day on, since it reads the entry at d - 1.
void CHome::EventOpenNoticePopup(float) {
    // The check-in's road (with the missions' re-read when the server asks for it) ends before the gift shows.
    if (OverlayShown()) {
        // Tries again with no delay for as long as the overlay is up, so the gift is put off and
        // not lost.
        uikit::RunAfter(this, 0, [this] { EventOpenNoticePopup(0); });
        return;
    }
    CYvNet& net = *CYvNet::getInstance();
    const int d = m_nAttendanceDay;
    const tagAttendItem r = RewardAt(net.attend_item_list, d - 1);
    if (!m_pPopupParentLayer || m_pAttendanceGiftPopup || r.attendance_indemn_item_type == REWARD_TYPE_NONE) {
        // With no gift to show, the flow goes straight to the step that would follow its closing,
        // so the get-item popup still gets its turn.
        CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
        return;
    }
    std::string line;
    if (r.attendance_indemn_item_type == REWARD_TYPE_CARD) {
        net.GetCardOpenPlayer();
        const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
        // The name is that of the last squad entry, so the card just received must stand at the
        // back of the list. Sorting the squad before this point would show another player's name.
        // An empty squad gives an empty name.
        line = Format("%s x%d", team.squad.empty() ? std::string() : std::string(team.squad.back().Tran_CN), 1);
    } else {
        line = Format("%s x%d", ItemName(r.attendance_indemn_item_seq), r.attendance_indemn_item_num);
    }
    CPopupAttendanceGiftUI* popup = new CPopupAttendanceGiftUI();
    // The member keeps the reference from new and the parent layer holds the popup as its child.
    // EventCloseNoticePopup therefore has to both remove and release it.
    m_pAttendanceGiftPopup = popup;
    m_pPopupParentLayer->addChild(popup, kGiftZ);
    popup->MakeAttedancePopup(
        this, GiftTitle(d), line, [this](stage::TouchRecord* record) { EventNoticeCloseUp(record); }, 1);
    popup->setPosition(kGiftAt);
    if (r.attendance_indemn_item_type == REWARD_TYPE_CARD)
        popup->AddGetlayerCard();
    else
        ShowItemOf(popup, r, false);
    RunPopupGrow(popup);
}

void CHome::EventNoticeCloseUp(stage::TouchRecord* record) {
    if (OverlayShown() || !m_pAttendanceGiftPopup) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite || !record->touch) return;
    sprite->setFrame(0);
    auto* popup = static_cast<CPopupAttendanceGiftUI*>(m_pAttendanceGiftPopup);
    // Turns the touch into the popup's own coordinates, in which its sprites' boxes are given: a
    // touch at (300, 500) becomes (15, 28).
    const stage::Point at = record->touch->location() - kGiftAt;
    // A touch lifted over the popup's body keeps it open. To close it, the touch must end inside
    // the touched sprite's box but outside Body.
    if (stage::LevelSprite* body = popup->GetLHSprite("Body"))
        if (body->boundingBox().containsPoint(at)) return;
    if (!sprite->boundingBox().containsPoint(at)) return;
    using namespace stage::act;
    popup->runAction(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 0.8f)}));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // The removal is scheduled on the home screen so that the shrink can finish first. Until then
    // the member stays set and the board goes on ignoring touches.
    scheduleOnce(&CHome::EventCloseNoticePopup, kGiftCloseDelay);
}

void CHome::EventCloseNoticePopup(float) {
    if (OverlayShown() || !m_pAttendanceGiftPopup) return;
    // The popup leaves its parent before the member's own reference is released, so the pointer is
    // still valid for the first call. Setting it to null afterwards opens the board to touches
    // again and lets the next gift popup appear.
    m_pAttendanceGiftPopup->removeFromParent(true);
    m_pAttendanceGiftPopup->release();
    m_pAttendanceGiftPopup = nullptr;
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
}
