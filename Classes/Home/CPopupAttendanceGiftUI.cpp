// The attendance gift popup: its level, labels and shine lines, the item icon and the two ways of showing a card.

#include "CPopupAttendanceGiftUI.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHomeAttendanceTable.h"
#include "CPlayerCard.h"
#include "GameStrings.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// Builds the popup once, then fills it with either an item icon or a single player card.
// MakeAttedancePopup has to run first, since it loads the level and sets the main layer on which
// the labels and cards are placed. ItemLookOf turns an item into a picture and grade frame, in the
// form SetShowItemIcon takes. Both card methods share one card pointer, so the first card added
// stays until the destructor destroys it. Presses are handled here, while releases go to the
// caller's callback.
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kFontSize = 20;
constexpr stage::Color3 kSeventhDayColour{0, 210, 255};
constexpr stage::Point kTitleAt(0, 130);
constexpr stage::Point kLineAt(0, -107);
constexpr stage::Point kSeventhDayAt(0, -137);
constexpr stage::Point kCardAt(0, -1170);
constexpr float kCardScale = 1.5f;

// The shine lines: start point and sweep of each.
constexpr stage::Point kLineStart[2] = {stage::Point(700, 178), stage::Point(-700, -155)};
// Added to the start point, so the lines cross in opposite directions: the first runs from x 700
// to -700, the second from -700 to 700.
constexpr stage::Point kLineMove[2] = {stage::Point(-1400, 0), stage::Point(1400, 0)};

// The grade mark of an item picture.
struct PictureGrade {
    int mainImage;
    int grade;
};
constexpr PictureGrade kPictureGrades[] = {{13, 0}, {14, 1}, {15, 2}, {16, 3}};

}  // namespace

// Game money is tested first because its picture depends on the amount, not on mainImage. Other
// items keep their own picture: 14 gives frame 14 with grade 1, while 20 gives frame 20 with -1,
// meaning no grade mark.
CPopupAttendanceGiftUI::ItemLook CPopupAttendanceGiftUI::ItemLookOf(int itemId, int count, int mainImage) {
    if (itemId == home::attendance::kGameMoneyItem) return {home::attendance::GameMoneyFrame(count), -1};
    for (const PictureGrade& g : kPictureGrades)
        if (g.mainImage == mainImage) return {mainImage, g.grade};
    return {mainImage, -1};
}

CPopupAttendanceGiftUI::~CPopupAttendanceGiftUI() {
    // The card goes before the loader, because it was built onto the main layer that came from the
    // loaded level.
    if (m_pPlayerCard) m_pPlayerCard->Destroy();
    m_pPlayerCard = nullptr;
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
}

// Returns null until the level is loaded, so callers test the result.
stage::LevelSprite* CPopupAttendanceGiftUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

bool CPopupAttendanceGiftUI::MakeAttedancePopup(stage::Object* target, const std::string& title,
                                                const std::string& line, stage::TouchObserverFn callback, int busy) {
    // A second call changes nothing, neither texts, callback nor touch lock, and reports false.
    // Building again would overwrite the loader pointer and lose the first level.
    if (m_pLoader) return false;
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");

    // The close button and the dimmed background act alike: the press changes the frame here, the
    // release calls the target. Without a callback neither is wired.
    if (callback) {
        for (stage::LevelSprite* s : {m_pClose, m_pLoader->findSprite("FadeScreen")}) {
            if (!s) continue;
            s->onTouchBegan(this, &CPopupAttendanceGiftUI::EventButtonDown);
            s->onTouchEnded(target, callback);
        }
    }

    m_pTitleLabel = stage::TextLabel::create(title, kFont, kFontSize);
    m_pTitleLabel->setPosition(kTitleAt);
    // Anchored at the middle of the bottom edge, so a text of any length stays centred on x 0 and
    // grows upwards.
    m_pTitleLabel->setAnchorPoint(stage::Point(0.5f, 0));
    m_pMainLayer->addChild(m_pTitleLabel);
    m_pLineLabel = stage::TextLabel::create(line, kFont, kFontSize);
    m_pLineLabel->setPosition(kLineAt);
    m_pLineLabel->setAnchorPoint(stage::Point(0.5f, 0));
    m_pMainLayer->addChild(m_pLineLabel);
    m_pSeventhDayLabel = stage::TextLabel::create(GetStringData(kTextSeventhDay), kFont, kFontSize);
    m_pSeventhDayLabel->setPosition(kSeventhDayAt);
    m_pSeventhDayLabel->setAnchorPoint(stage::Point(0.5f, 0));
    m_pSeventhDayLabel->setColor(kSeventhDayColour);
    // Stays hidden until SetShowItemIcon is called with seventhDay set.
    m_pSeventhDayLabel->setVisible(false);
    m_pMainLayer->addChild(m_pSeventhDayLabel);

    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        m_pLines[i] = m_pLoader->findSprite(i == 0 ? "ELine0" : "ELine1");
        // A line missing from the level stays null in the array, which onExit allows for.
        if (!m_pLines[i]) continue;
        uikit::RunStreak(m_pLines[i], kLineStart[i], kLineMove[i]);
    }

    // Writes the lock either way: a busy of 0 also clears a lock that was already set.
    CGameData::sharedGameData()->SetTouchLock(busy != 0);
    return true;
}

void CPopupAttendanceGiftUI::SetShowItemIcon(int iconFrame, int gradeFrame, bool seventhDay) {
    if (stage::LevelSprite* icon = GetLHSprite("ItemIcon")) {
        uikit::SetFrameIfValid(icon, iconFrame);
        icon->setVisible(true);
    }
    if (stage::LevelSprite* grade = GetLHSprite("Grade")) {
        // -1 is the "no grade" value from ItemLookOf. The other branch turns the mark visible
        // again, since an earlier item may have hidden it.
        if (gradeFrame == -1) {
            grade->setVisible(false);
        } else {
            uikit::SetFrameIfValid(grade, gradeFrame);
            grade->setVisible(true);
        }
    }
    if (m_pSeventhDayLabel) m_pSeventhDayLabel->setVisible(seventhDay);
}

// Overwrites the stored pointer without looking at it, so callers must first check that no card is
// held, or the earlier one would be lost.
CPlayerCard* CPopupAttendanceGiftUI::NewCard() {
    m_pPlayerCard = new CPlayerCard();
    return m_pPlayerCard;
}

// Builds the card from an id alone, for a player who need not be in the squad. Does nothing if a
// card is already there or the popup has not been built.
void CPopupAttendanceGiftUI::AddPlayerCard(int cardId) {
    if (m_pPlayerCard || !m_pMainLayer) return;
    const tagPlayerInfo player =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(uikit::Decimal(cardId).c_str(), 0);
    CPlayerCard* card = NewCard();
    card->MakePlayerCard(m_pMainLayer, player.player_position, player.player_card_class, player.player_condition,
                         player.player_potenial, player.Tran_CN, uikit::Decimal(player.GetPowerCmp(false)), 0,
                         stage::Point(0, 0), player.CardCategory, player.face_image, 0, 1.0f);
    if (stage::LevelSprite* shadow = card->GetLHSprite("Shadow")) shadow->setVisible(false);
    // Scaled about its bottom-left corner (a layer's own pivot is its centre): the place at 1.5 is written for that
    // corner and stands the card where an item's picture shows.
    card->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
    card->GetMainLayer()->setPosition(kCardAt);
    card->GetMainLayer()->setScale(kCardScale);
}

// Shows the last player in the squad list, so a newly gained player has to be appended before this
// call. Position and power come from the team by index: with 12 players that is index 11.
void CPopupAttendanceGiftUI::AddGetlayerCard() {
    if (m_pPlayerCard || !m_pMainLayer) return;
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    // Taking the last element of an empty list is undefined, so this leaves before that. No card
    // is stored, and a later call can still add one.
    if (team.squad.empty()) return;
    const int index = static_cast<int>(team.squad.size()) - 1;
    const tagPlayerInfo& player = team.squad.back();
    CPlayerCard* card = NewCard();
    card->MakePlayerCard(m_pMainLayer, team.GetPlayerEntryPos(index), player.player_card_class, player.player_condition,
                         player.player_potenial, player.Tran_CN, uikit::Decimal(team.GetPlayerPower(index, 3, -1)),
                         player.player_re_level, stage::Point(0, 0), player.CardCategory, player.face_image, 0, 1.0f);
    if (stage::LevelSprite* shadow = card->GetLHSprite("Shadow")) shadow->setVisible(false);
    // Scaled about its bottom-left corner (a layer's own pivot is its centre): the place at 1.5 is written for that
    // corner and stands the card where an item's picture shows.
    card->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
    card->GetMainLayer()->setPosition(kCardAt);
    card->GetMainLayer()->setScale(kCardScale);
}

void CPopupAttendanceGiftUI::EventButtonDown(stage::TouchRecord* record) {
    // Only the pressed frame is set here; the matching release goes to the target given to
    // MakeAttedancePopup.
    if (stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr) uikit::SetFrameIfValid(sprite, 1);
}

void CPopupAttendanceGiftUI::onExit() {
    // Stops the shine lines before the base class handles the exit.
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
    stage::Layer::onExit();
}
