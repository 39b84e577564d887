// CMarket: the player-name field of the search form and the sale-price field of the register tab. The screen is
// the delegate of both and tells them apart by the current tab.

#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CMarket.h"
#include "CMarketNet.h"
#include "CPlayerCard.h"
#include "JqHelpers.h"
#include "stage/Actions.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr float kNameCursorX = 290;  // 6 points right of the name box's centre
constexpr float kPriceCursorY = 196;
constexpr float kPanelUpY = 200;  // the price panel while typing
constexpr double kPanelMove = 0.2;
constexpr int kPriceOutside = 1270002;

bool TouchLocked() {
    return CGameData::sharedGameData()->touch_lock != 0;
}

}  // namespace

void CMarket::StartCursor(stage::TextLabel* cursor) {
    cursor->setVisible(true);
    cursor->stopAllActions();
    cursor->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
}

void CMarket::StopCursor(stage::TextLabel* cursor) {
    cursor->stopAllActions();
    cursor->setVisible(false);
}

// Also called straight from the touch handlers when a field is already attached, to put the cursor
// and panel back into the typing state.
bool CMarket::onTextFieldAttachWithIME(stage::TextInput*) {
    if (m_nTab == 1) {
        m_pFilterForm->childByTag(12)->setVisible(false);
        m_pNameCursor->setPositionY(m_pNameField->position().y + 2);
        StartCursor(m_pNameCursor);
        m_bTextAttached = true;
    } else if (m_nTab == 2) {
        m_pPriceCursor->setPositionY(kPriceCursorY);
        StartCursor(m_pPriceCursor);
        m_bTextAttached = true;
        m_pPricePanel->stopAllActions();
        m_pPricePanel->runAction(stage::act::moveTo(kPanelMove, stage::Point(m_pPricePanel->position().x, kPanelUpY)));
        if (stage::Layer* card = m_pRegiCard->GetMainLayer()) card->setVisible(false);
        for (stage::LevelSprite* line : m_pCardLine) {
            // Drops a delayed show still waiting from the last detach, which would bring the line
            // back during typing.
            line->stopAllActions();
            line->setVisible(false);
        }
    }
    return false;
}

// Goes by the current tab, not by the field, so a field must be detached before m_nTab changes;
// otherwise its cursor keeps blinking and its text is not tidied.
bool CMarket::onTextFieldDetachWithIME(stage::TextInput*) {
    if (m_nTab == 1) {
        // Node 12 was hidden for typing and comes back only when no name was entered.
        m_pFilterForm->childByTag(12)->setVisible(m_pNameField->text().empty());
        static_cast<stage::LevelSprite*>(m_pFilterForm->childByTag(11))->setFrame(0);
        StopCursor(m_pNameCursor);
    } else if (m_nTab == 2) {
        StopCursor(m_pPriceCursor);
        bool adjusted = false;
        // The text is tidied against the current price limits here, so code that reads the field
        // after a detach gets the normalised price.
        const std::string text = CMarketRules::NormalisePrice(m_pPriceField->text(), CMarketNet::MinPrice(),
                                                              CMarketNet::MaxPrice(), adjusted);
        m_pPriceField->setText(text);
        if (adjusted) Toast(kPriceOutside);
        m_pPricePanel->stopAllActions();
        m_pPricePanel->runAction(stage::act::moveTo(kPanelMove, stage::Point(m_pPricePanel->position().x, 0)));
        // The card and the lines wait out the same 0.2 seconds the panel needs to come down, so
        // they reappear once it is in place.
        if (stage::Layer* card = m_pRegiCard->GetMainLayer())
            card->runAction(stage::act::sequence({stage::act::delay(kPanelMove), stage::act::show()}));
        for (stage::LevelSprite* line : m_pCardLine)
            line->runAction(stage::act::sequence({stage::act::delay(kPanelMove), stage::act::show()}));
    }
    m_bTextAttached = false;
    return false;
}

bool CMarket::onTextFieldInsertText(stage::TextInput* field, const char* text, int length) {
    if (TouchLocked()) return true;
    // A newline ends the typing: detaching runs the detach handler, and true keeps the newline out
    // of the text.
    if (length > 0 && text[0] == '\n') {
        field->detach();
        return true;
    }
    // The keyboard hands a commit or a paste over whole: every character of it must be a digit.
    if (m_nTab == 2 && !CMarketRules::IsPriceInsertion(text, length)) return true;
    return false;
}

// True refuses the deletion, so the text stays as it is while touch is locked.
bool CMarket::onTextFieldDeleteBackward(stage::TextInput*, const char*, int) {
    return TouchLocked();
}

void CMarket::CloseNameField() {
    if (m_pNameField && m_pNameField->isAttached()) m_pNameField->detach();
}

void CMarket::ClosePriceField() {
    if (m_pPriceField && m_pPriceField->isAttached()) m_pPriceField->detach();
}

void CMarket::EventPNameInputDown(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    record->levelSprite()->setFrame(1);
}

void CMarket::EventPNameInputUp(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    stage::LevelSprite* box = record->levelSprite();
    // Unlit first, for a release outside; a release inside lights the box again, and it stays lit
    // until the detach handler resets it.
    box->setFrame(0);
    if (!IsTouchInside(record)) return;
    box->setFrame(1);
    if (m_bTextAttached) {
        onTextFieldAttachWithIME(m_pNameField);
        m_pNameField->setKeyboardKind(1);
        m_pNameField->attach();
    } else {
        m_pNameField->setKeyboardKind(0);
        m_pNameField->attach();
    }
}

// Measures the text with a hidden label. Half the width suits centred text, which grows both ways:
// a name 80 points wide puts the cursor at 290 + 40 = 330.
float CMarket::CalcCursorPosition(const char* text, bool half) {
    stage::TextLabel* measure = m_nTab == 2 ? m_pPriceMeasure : m_pNameMeasure;
    if (!measure) return 0;
    measure->setString(text ? text : "");
    const float width = measure->contentSize().width;
    return half ? width / 2 : width;
}

void CMarket::draw() {
    stage::Layer::draw();
    // Done on every draw, so the cursor follows each typed or deleted character. The price cursor
    // needs no such step: its text is right-aligned and ends at a fixed x.
    if (m_bTextAttached && m_nTab == 1 && m_pNameCursor)
        m_pNameCursor->setPositionX(kNameCursorX + CalcCursorPosition(m_pNameField->text().c_str(), true));
}
