// The reward popup announcing a player: the 1.2-scaled card stands between the count above it and the player's name
// below it, so the count ("X1") is seen, and neither the title above nor the name below is under the card.

#include <gtest/gtest.h>

#include <string>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "UiKitStage.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using ReceivedPlayerPopup = UiKitStage;

TEST_F(ReceivedPlayerPopup, TheCardStandsBetweenItsCountAndItsName) {
    CPopupGetItemUI* popup = CPopupGetItemUI::GetInstance();
    popup->AttachGetItemPopup(scene->screen(), 200);
    const struct {
        const char* what;
        int kind, content, value;
    } cases[] = {
        {"a player received, the squad's newest", CPopupGetItemUI::KIND_RECEIVED, 100, 0},
        {"a player bought, the squad's newest", CPopupGetItemUI::KIND_BOUGHT, 100, 0},
        {"a catalogue card received", CPopupGetItemUI::KIND_RECEIVED, 4, 90001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        popup->AddMessage(c.kind, c.content, c.value, 1);
        d->seconds(0.3);  // past the bounce: the body at its full size
        ASSERT_FLOAT_EQ(popup->m_pBody->scale(), 1.0f);
        ASSERT_TRUE(popup->m_pCard->GetMainLayer()->isVisible());
        ASSERT_TRUE(popup->m_pCountLabel->isVisible());
        EXPECT_EQ(popup->m_pCountLabel->string(), "X1");
        const stage::Rect card = popup->m_pCard->GetLHSprite("CardBody")->worldBoundingBox();
        const stage::Rect count = popup->m_pCountLabel->worldBoundingBox();
        const stage::Rect name = popup->m_pTextLabel->worldBoundingBox();
        const stage::Rect title = popup->m_pTitle->worldBoundingBox();
        // From the top: the title, the count, the card, the name; the card in the popup's middle.
        EXPECT_LT(count.maxY(), title.minY());
        EXPECT_LT(card.maxY(), count.minY())
            << "the card's top at " << card.maxY() << ", the count's foot at " << count.minY();
        EXPECT_GT(card.minY(), name.maxY())
            << "the card's foot at " << card.minY() << ", the name's top at " << name.maxY();
        EXPECT_NEAR(card.midX(), 285, 3);
        EXPECT_NEAR(count.midX(), 285, 3);
        EXPECT_EQ(popup->m_pTextLabel->string(), popup->m_pCard->GetLabel(CPlayerCard::TAG_NAME)->string());
        d->seconds(1.8);  // the message has gone
    }
}

}  // namespace
