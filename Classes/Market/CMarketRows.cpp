// CMarket: the table's data source, the rows of the five lists and the taps on their buttons.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CMarket.h"
#include "CMarketNet.h"
#include "CMarketTableViewCell.h"
#include "CPlayerCard.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

using Tag = CMarketTableViewCell::eRowTag;

// One local database file; in this file SkillImage reads it to turn a skill id into an icon frame.
constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kLabelFont = "fonts/DFYuanW7-GBK.ttf";
constexpr stage::Color3 kInfoColour{85, 193, 255};

// Sprites of a row: tag, sprite, sheet name, sheet file, animation, position, z.
struct tagRowSprite {
    // Key for later lookups: FillRow and the touch handlers find a sprite through its tag, so two
    // elements of one row must not share one.
    int tag;
    const char* sprite;
    const char* sheetName;
    const char* sheetFile;
    // An empty string means the sprite gets no animation; the sprites that FillRow calls setFrame
    // on must name one here.
    const char* anim;
    float x, y;
    // A dimmed panel is lifted to z 10, so the values above that stay in front of it: button and
    // sale tag at 11, caption and lock at 12.
    int z;
};
// Of the four titles only the first has an animation, because FillRow sets its frame to the
// player's position; the other three look the same for each card.
constexpr tagRowSprite kRowSprites[] = {
    {Tag::ROW_BUTTON, "tr_start_btn", "TR_Back", "Training.pshs", "TR_StartTrainingBtn", 396, 31, 11},
    {Tag::ROW_SHADOW, "ts_playerpanel_shadow", "M_Image0", "Market.pshs", "", 288, 84, 0},
    {Tag::ROW_GP_ICON, "common_gp", "TopUI_Back1", "TopUI.pshs", "", 139, 32, 0},
    {Tag::ROW_SKILL0, "pi_skillicon_lock", "IU_Image0", "UserInfo.pshs", "IU_Skill", 393, 84, 0},
    {Tag::ROW_SKILL0 + 1, "pi_skillicon_lock", "IU_Image0", "UserInfo.pshs", "IU_Skill", 436, 84, 0},
    {Tag::ROW_TITLE0, "pi_title_shoot", "IU_Image0", "UserInfo.pshs", "IU_Shoot", 156, 94, 0},
    {Tag::ROW_TITLE0 + 1, "pi_title_speed", "IU_Image0", "UserInfo.pshs", "", 208, 94, 0},
    {Tag::ROW_TITLE0 + 2, "pi_title_physical", "IU_Image0", "UserInfo.pshs", "", 260, 94, 0},
    {Tag::ROW_TITLE0 + 3, "pi_title_pass", "IU_Image0", "UserInfo.pshs", "", 313, 94, 0},
    {Tag::ROW_SALE_STATUS, "ts_playerpanel_flag01", "M_Image0", "Market.pshs", "Market_Tag", 32, 128, 11},
    {Tag::ROW_CAPTION, "ts_playerpanel_btntxt01", "M_Image0", "Market.pshs", "Market_PanelBtnText", 396, 31, 12},
    {Tag::ROW_LOCK, "ts_playerpanel_lock", "M_Image0", "Market.pshs", "", 238, 35, 12},
};
// Number k stands 19 below title k of kRowSprites and within 1 of its x, so a moved title needs
// its entry here moved too.
constexpr float kStatX[4] = {157, 209, 261, 313};
constexpr float kStatY = 75;
constexpr float kSkillScale = 0.45f;
constexpr stage::Point kCardPanelAt{70, 82};  // the row card's panel centre in the row

// The cast is unchecked: the caller must name the type that BuildRow created for this tag.
template <class T>
T* ElementAs(CMarketTableViewCell* cell, int tag) {
    return static_cast<T*>(cell->Element(tag));
}

// The image id of a skill ("DataSet_Skill", first row by rowid); -1 for no skill.
int SkillImage(int skillId) {
    // A negative id means the card has no skill, so the query is skipped.
    if (skillId < 0) return -1;
    stage::Dict* where = stage::Dict::create();
    where->setString("SkillID", std::to_string(skillId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "DataSet_Skill", where, "rowid", true);
    // An unknown skill gives -1 as well, which SkillFrames turns into the icon of an open slot
    // without a skill.
    if (!rows || rows->empty()) return -1;
    return rows->at<stage::Dict>(0)->getInt("ImageID");
}

// The number is padded to three digits: country 7 gives "flag007.png", country 123 gives
// "flag123.png". The buffer holds even the longest int.
std::string FlagFile(int country) {
    char name[32];
    std::snprintf(name, sizeof(name), "flag%.3d.png", country);
    return name;
}

}  // namespace

// A negative count must not reach the unsigned result, where -1 would become a list of about four
// billion rows.
unsigned CMarket::numberOfCellsInTableView(stage::ListView*) {
    return m_nRowCount > 0 ? static_cast<unsigned>(m_nRowCount) : 0u;
}

stage::Size CMarket::cellSizeForTable(stage::ListView*) {
    return stage::Size(CMarketRules::kRowWidth, CMarketRules::kRowHeight);
}

// Rows are recycled: a cell that scrolled out is refilled with the record of the new index, and a
// new one is built when the table has none to hand back.
stage::ListCell* CMarket::tableCellAtIndex(stage::ListView* table, unsigned idx) {
    if (auto* cell = static_cast<CMarketTableViewCell*>(table->dequeueCell())) {
        ReloadPanel(cell, idx);
        return cell;
    }
    return BuildRow(idx);
}

// Finds the record behind row n. For the catalogue it is made on the spot in the caller's scratch;
// for the other lists the pointer leads into the shared list or squad, so it holds only as long as
// that container is unchanged. A nullptr means there is nothing to show.
const tagPlayerInfo* CMarket::RowRecord(unsigned n, tagPlayerInfo& scratch) const {
    const eMarketList list = CurrentList();
    // The row count may have been set for another list: only the records the current list holds count.
    const int rows = ListSize(list);
    // With 12 rows still counted from one list and 5 records in the current one, each row gets
    // nullptr until the count is set again; otherwise row 0 would ask for record 11.
    if (m_nRowCount > rows) return nullptr;
    const int index = CMarketRules::RecordIndex(list, m_nRowCount, static_cast<int>(n));
    if (index < 0) return nullptr;
    switch (list) {
        case MARKET_LIST_RECOMMEND:
            return &CMarketNet::RecommendList()[static_cast<std::size_t>(index)];
        case MARKET_LIST_SEARCH:
            return &CMarketNet::SearchList()[static_cast<std::size_t>(index)];
        case MARKET_LIST_OWN_SALE:
            return &CMarketNet::OwnSales()[static_cast<std::size_t>(index)];
        case MARKET_LIST_CATALOGUE: {
            // The catalogue holds nothing but card ids, so a full record is put together here for
            // each fill of a row.
            const std::string id = std::to_string(m_vCardIds[static_cast<std::size_t>(index)]);
            scratch = CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(id.c_str(), 0);
            return &scratch;
        }
        case MARKET_LIST_RESERVE: {
            const auto& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
            // The index starts at 18, the first reserve, so it is checked against the whole squad
            // and not against the number of reserves.
            if (static_cast<std::size_t>(index) >= squad.size()) return nullptr;
            return &squad[static_cast<std::size_t>(index)];
        }
        default:
            return nullptr;
    }
}

// Creates all children of a row once, with empty texts, and leaves the content to FillRow. The
// flag is the exception: FillRow adds it when a country image first turns up.
CMarketTableViewCell* CMarket::BuildRow(unsigned idx) {
    CMarketTableViewCell* cell = CMarketTableViewCell::create();
    stage::Node* row = stage::Node::create();
    cell->addChild(row, 0, CMarketTableViewCell::kRowNodeTag);

    stage::LevelSprite* panel = m_pLoader->newSprite("ts_playerpanel", kSheetName, kSheet, nullptr);
    panel->prepareAnimation("Market_Panel", kSheet);
    panel->setAnchorPoint(stage::Point(0, 0));
    panel->setPosition(0, 0);
    row->addChild(panel, -1, Tag::ROW_PANEL);

    // Made with blank values just to set up the card's nodes under the row; RefreshCard puts the
    // real player in later.
    auto* card = new CPlayerCard();
    card->MakePlayerCard(row, 0, 0, 2, 0, "", "", 0, stage::Point(0, 0), 0, nullptr, 0, 1.0f);
    if (stage::Layer* cardLayer = card->GetMainLayer()) {
        cardLayer->setTag(Tag::ROW_CARD);
        // The card's level is laid out for the top left of a screen: bring its panel to the row's left part.
        if (stage::LevelSprite* cardPanel = card->GetLHSprite("CardPanel"))
            cardLayer->setPosition(kCardPanelAt.x - cardPanel->position().x, kCardPanelAt.y - cardPanel->position().y);
    }
    // The same pointer is kept in the cell, for refills, and in m_vRowCards, so deleting the card
    // through one leaves the other dangling.
    cell->card = card;
    m_vRowCards.push_back(card);

    for (const tagRowSprite& s : kRowSprites) {
        stage::LevelSprite* sprite = m_pLoader->newSprite(s.sprite, s.sheetName, s.sheetFile, nullptr);
        if (s.anim[0]) sprite->prepareAnimation(s.anim, s.sheetFile);
        sprite->setPosition(s.x, s.y);
        row->addChild(sprite, s.z, s.tag);
        if (s.tag == Tag::ROW_SKILL0 || s.tag == Tag::ROW_SKILL0 + 1) sprite->setScale(kSkillScale);
    }
    for (int k = 0; k < 4; ++k) {
        stage::TextLabel* stat = stage::TextLabel::create("", "fonts/arialbd.ttf", 20);
        stat->setPosition(kStatX[k], kStatY);
        row->addChild(stat, 0, Tag::ROW_STAT0 + k);
    }
    // Anchored at its left edge, so a longer price grows to the right, away from the icon at x
    // 139.
    stage::TextLabel* price = stage::TextLabel::create("", "fonts/arialbd.ttf", 26);
    price->setAnchorPoint(stage::Point(0, 0.5f));
    price->setPosition(156, 31);
    row->addChild(price, 0, Tag::ROW_PRICE);

    stage::TextLabel* uniform = stage::TextLabel::create("", kLabelFont, 14);
    uniform->setAnchorPoint(stage::Point(0, 0.5f));
    uniform->setPosition(177, 123);
    uniform->setColor(kInfoColour);
    row->addChild(uniform, 0, Tag::ROW_UNIFORM);

    // Anchored at its right edge: a long league and club text grows leftwards from 458 and stays
    // within the right side of the 490 wide row.
    stage::TextLabel* club = stage::TextLabel::create("", kLabelFont, 14);
    club->setAnchorPoint(stage::Point(1, 0.5f));
    club->setPosition(458, 123);
    club->setColor(kInfoColour);
    row->addChild(club, 0, Tag::ROW_LEAGUE_CLUB);

    stage::TextLabel* saleTitle = stage::TextLabel::create(GetStringData(1270001), kLabelFont, 14);
    saleTitle->setAnchorPoint(stage::Point(1, 0.5f));
    saleTitle->setPosition(90, 21);
    saleTitle->setColor(kInfoColour);
    row->addChild(saleTitle, 0, Tag::ROW_SALE_TITLE);

    // Starts at 92, just after the title that ends at 90, so title and number read as one line
    // whatever their lengths.
    stage::TextLabel* saleCount = stage::TextLabel::create("", kLabelFont, 14);
    saleCount->setAnchorPoint(stage::Point(0, 0.5f));
    saleCount->setPosition(92, 21);
    saleCount->setColor(kInfoColour);
    row->addChild(saleCount, 0, Tag::ROW_SALE_COUNT);

    // Called directly and not through ReloadPanel, whose early returns would leave a new row with
    // blank texts.
    FillRow(cell, idx, true);
    return cell;
}

// Refills a recycled cell. While m_nListTab and m_nTab differ, or the search tab shows its form,
// the cell keeps what it last showed.
void CMarket::ReloadPanel(CMarketTableViewCell* cell, unsigned idx) {
    if (m_nListTab != m_nTab) return;
    if (m_nTab == 1 && m_nSearchStep == 0) return;
    FillRow(cell, idx, false);
}

// Brings every changing part of a row in line with its record. Cells are reused, so each
// visibility and frame is set in both directions; a part set in one case only would carry over
// from the previous record.
void CMarket::FillRow(CMarketTableViewCell* cell, unsigned idx, bool) {
    stage::Node* row = cell->RowNode();
    tagPlayerInfo scratch{};
    const tagPlayerInfo* found = RowRecord(idx, scratch);
    if (!found) {
        // No record for this index in the current list: an empty row, and a button that cannot be tapped.
        row->setVisible(false);
        // Hiding the row is not relied on to stop touches; the button is disabled as well.
        if (auto* button = ElementAs<stage::LevelSprite>(cell, Tag::ROW_BUTTON)) button->setTouchDisabled(true);
        return;
    }
    row->setVisible(true);
    // Copied, so the rest of the fill does not depend on the shared list the pointer leads into.
    const tagPlayerInfo rec = *found;
    const eMarketList list = CurrentList();
    const bool offerLike = list == MARKET_LIST_RECOMMEND || list == MARKET_LIST_SEARCH || list == MARKET_LIST_OWN_SALE;

    // Offers and own sales carry their own power and stats in the CARD_ fields; catalogue cards
    // and reserves have theirs worked out from the player record.
    const int power = offerLike ? rec.CARD_LATENT : rec.GetPowerCmp(false);
    if (cell->card)
        cell->card->RefreshCard(rec.player_position, rec.player_card_class, rec.player_condition, rec.player_potenial,
                                rec.Tran_CN, std::to_string(power), rec.player_re_level, rec.CardCategory,
                                rec.face_image[0] ? rec.face_image : nullptr, 0, 1.0f);

    const tagMarketRowLook look = CMarketRules::RowLook(list, rec);
    // The row index travels in the button's unique name: EventListButtonUp reads it back from
    // "button12" as 12. It must be renewed on each fill, as a recycled button still has its old
    // number.
    char name[24];
    std::snprintf(name, sizeof(name), "button%u", idx);
    auto* button = ElementAs<stage::LevelSprite>(cell, Tag::ROW_BUTTON);
    button->setUniqueName(name);
    button->onTouchBegan(this, &CMarket::EventListButtonDown);
    button->onTouchEnded(this, &CMarket::EventListButtonUp);
    button->setFrame(look.button);
    button->setVisible(look.buttonShown);
    // A hidden button is disabled too, so a locked reserve cannot be tapped where its button would
    // be.
    button->setTouchDisabled(!look.buttonShown);
    auto* caption = ElementAs<stage::LevelSprite>(cell, Tag::ROW_CAPTION);
    caption->setFrame(look.caption);
    caption->setVisible(look.buttonShown);

    auto* panel = ElementAs<stage::LevelSprite>(cell, Tag::ROW_PANEL);
    panel->setFrame(look.panel);
    // At z 10 a dimmed panel covers the card, stats and labels, which are at 0; at -1 it lies
    // behind them.
    row->reorderChild(panel, look.panelZ);

    for (int k = 0; k < 4; ++k) {
        const int value = offerLike ? rec.CARD_PM[k] : rec.base_stat[k];
        ElementAs<stage::TextLabel>(cell, Tag::ROW_STAT0 + k)->setString(std::to_string(value));
    }
    cell->Element(Tag::ROW_GP_ICON)->setVisible(look.price);
    auto* price = ElementAs<stage::TextLabel>(cell, Tag::ROW_PRICE);
    price->setString(CMarketRules::Comma(rec.CARD_PRICE));
    price->setVisible(look.price);

    int first = 0, second = 0;
    const int level = rec.player_re_level;
    // A skill is looked up only when the level opens its slot, which spares the queries. At level
    // 7 the first skill is read and the second slot gets the closed icon.
    CMarketRules::SkillFrames(level, level >= 6 ? SkillImage(rec.player_first_skill) : -1,
                              level >= 9 ? SkillImage(rec.player_second_skill) : -1, first, second);
    ElementAs<stage::LevelSprite>(cell, Tag::ROW_SKILL0)->setFrame(first);
    ElementAs<stage::LevelSprite>(cell, Tag::ROW_SKILL0 + 1)->setFrame(second);

    // The flag: shown only when the country has an image.
    const std::string flag = FlagFile(rec.Country);
    // Null until this cell has first shown a country with an image.
    stage::Node* flagNode = cell->Element(Tag::ROW_FLAG);
    if (stage::FileUtils::shared().exists(flag)) {
        if (!flagNode) {
            stage::Sprite* sprite = stage::Sprite::create(flag);
            if (sprite) {
                sprite->setName("RowFlag");
                sprite->setPosition(148, 128);
                row->addChild(sprite, 0, Tag::ROW_FLAG);
            }
        } else {
            stage::Sprite* sprite = static_cast<stage::Sprite*>(flagNode);
            // Loaded only for its texture, which the existing flag sprite takes over, keeping its
            // place and tag.
            stage::Sprite* fresh = stage::Sprite::create(flag);
            if (fresh) sprite->setTexture(fresh->texture());
            // Needed after a country without an image hid the flag in this cell.
            sprite->setVisible(true);
        }
    } else if (flagNode) {
        flagNode->setVisible(false);
    }

    // snprintf cuts a longer league and club text at 199 characters instead of writing past the
    // buffer.
    char text[200];
    std::snprintf(text, sizeof(text), "%s %d.", GetStringData(1270003).c_str(), static_cast<int>(rec.UniformNum));
    ElementAs<stage::TextLabel>(cell, Tag::ROW_UNIFORM)->setString(text);
    std::snprintf(text, sizeof(text), "%s %s", rec.League_String, rec.Club_String);
    ElementAs<stage::TextLabel>(cell, Tag::ROW_LEAGUE_CLUB)->setString(text);
    ElementAs<stage::LevelSprite>(cell, Tag::ROW_TITLE0)->setFrame(rec.player_position);

    auto* status = ElementAs<stage::LevelSprite>(cell, Tag::ROW_SALE_STATUS);
    status->setVisible(look.saleStatus);
    // The status picks the frame of the sale tag, so it is used only for lists that show the tag.
    if (look.saleStatus) status->setFrame(rec.sale_status);
    cell->Element(Tag::ROW_LOCK)->setVisible(look.lock);
    cell->Element(Tag::ROW_SALE_TITLE)->setVisible(look.saleCount);
    auto* count = ElementAs<stage::TextLabel>(cell, Tag::ROW_SALE_COUNT);
    count->setString(std::to_string(static_cast<int>(rec.limit_sale_player_cnt)));
    count->setVisible(look.saleCount);
}

// ---- taps on the row buttons ------------------------------------------------------------------------------------

void CMarket::EventListButtonDown(stage::TouchRecord* record) {
    // Taps count only while no overlay is up and touches are not blocked.
    if (OverlayShown() || m_bTouchBlock) return;
    const stage::Point view = record->touch->locationInView();
    // A second finger neither presses nor moves the first one's press point.
    if (m_nPressTouch == -1)
        m_nPressTouch = record->touch->id();
    else if (m_nPressTouch != record->touch->id())
        return;
    m_pressView = view;
    // The finger and its press point are stored before this test, so that the release can
    // recognise the finger and repeat the same test.
    if (!CMarketRules::InBand(CurrentList(), view.y)) return;
    stage::LevelSprite* button = record->levelSprite();
    // The resting frames from RowLook are even, so the next one is the pressed look: button 2 goes
    // to 3, caption 4 to 5.
    button->nextFrame();
    if (auto* caption = static_cast<stage::LevelSprite*>(button->parent()->childByTag(Tag::ROW_CAPTION)))
        caption->nextFrame();
}

// Turns a release into a tap on row n, but only for the finger that pressed, inside the button and
// without a vertical drag.
void CMarket::EventListButtonUp(stage::TouchRecord* record) {
    if (OverlayShown() || m_bTouchBlock) return;
    if (m_nPressTouch != record->touch->id()) return;
    // Freed before the tests below, so a press that fails one of them does not shut out the next
    // finger.
    m_nPressTouch = -1;
    // Tests the press point, not the release point: a press outside the band never advanced the
    // frames, so prevFrame must not run for it.
    if (!CMarketRules::InBand(CurrentList(), m_pressView.y)) return;
    stage::LevelSprite* button = record->levelSprite();
    button->prevFrame();
    if (auto* caption = static_cast<stage::LevelSprite*>(button->parent()->childByTag(Tag::ROW_CAPTION)))
        caption->prevFrame();
    const stage::Point release = record->touch->locationInView();
    // boundingBox is in the coordinates of the button's parent, so the touch is converted to that
    // space first.
    const stage::Point local = button->parent()->convertToNodeSpace(record->touch->location());
    if (!button->boundingBox().containsPoint(local)) return;
    // A longer vertical move is a scroll of the list that began on a button, not a tap.
    if (std::abs(static_cast<int>(release.y - m_pressView.y)) > kTapSlop) return;

    // Skips the six letters of "button".
    const int n = std::atoi(button->uniqueName().c_str() + 6);  // "button%d"
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    switch (CurrentList()) {
        case MARKET_LIST_RECOMMEND:
        case MARKET_LIST_SEARCH:
            OnOfferTap(n);
            break;
        case MARKET_LIST_RESERVE:
            OnReserveTap(n);
            break;
        case MARKET_LIST_OWN_SALE:
            OnOwnSaleTap(n);
            break;
        case MARKET_LIST_CATALOGUE:
            OnCatalogueTap(n);
            break;
        default:
            break;
    }
}
