// The chat window in the driver over the home stand-in, with the chat really in a room of the loopback peer:
// showing, the keyboard rule, sending by view, the lists' bound, the close button and the closing on leaving.
#include <gtest/gtest.h>

#include "CConnectLoadingUI.h"
#include "CaptionInk.h"
#include "CPopupNoticeTopUI.h"
#include "CPlayerCard.h"
#include "CPopupSelectCardUI.h"
#include "DisplayInfo.h"
#include "ChatStage.h"
#include "GameStrings.h"
#include "RestClock.h"
#include "stage/FileUtils.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"

namespace {

using r4x::client::ver_01::Msg;
using r4x::client::ver_01::User;

class ChattingUITest : public ChatStage {
protected:
    void KeyboardHeight(int thousandths) {
        keypad = thousandths;
        d->java().define(stage::JniHelper::kSurfaceViewClass, "KeybordHeigth", "()I",
                         [this](const std::vector<stage::JavaValue>&) {
                             return stage::JavaValue(static_cast<std::int32_t>(keypad));
                         });
    }
    void OpenKeyboard(CChattingUI* ui) {
        ASSERT_TRUE(d->tap(ui->Sprite("chat_panel_bottom")));
        d->seconds(0.5);
    }
    int keypad = 0;
};

}  // namespace

TEST_F(ChattingUITest, TheRoomEntryMakesTheWindowOnceAtZ500AndShowsItOnlyWhenAsked) {
    CChattingUI* ui = InRoom(true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->parent(), host);
    EXPECT_EQ(ui->zOrder(), 500);
    EXPECT_FALSE(ui->isVisible());
    EXPECT_FALSE(R2X::m_Inst.IsChatWindowVisible());
    // The chat button with the window attached shows it without entering a room.
    const size_t leaves = peer->frames_of(9).size();
    ASSERT_EQ(R2X::m_Inst.GetChattingLayer(), host);
    R2X::m_Inst.ShowChatting();
    d->seconds(0.5);
    EXPECT_TRUE(ui->isVisible());
    EXPECT_FLOAT_EQ(ui->positionX(), 0);
    EXPECT_FLOAT_EQ(ui->positionY(), 0);
    EXPECT_TRUE(ui->ChatView()->isVisible());
    EXPECT_FALSE(ui->SecretView()->isVisible());
    EXPECT_EQ(peer->frames_of(9).size(), leaves);
    // Leaving the home screen leaves the room, detaches the window and keeps it; the next entry reuses it.
    R2X::m_Inst.DisableChattingLayer();
    EXPECT_EQ(ui->parent(), nullptr);
    EXPECT_EQ(host->cleared, 1);
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }));
    R2X::m_Inst.EnableChattingLayer(host, 500, false);
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_ROOM; }));
    EXPECT_EQ(R2X::m_Inst.ChattingUI(), ui);
    EXPECT_EQ(ui->parent(), host);
    EXPECT_TRUE(ui->isVisible());
    shots::RunToRest(*d);
    const std::string shot = Screenshot("chat", "window_world_empty");
    // The tabs and the buttons of the input bar carry their words.
    for (const char* button : {"chat_category_world", "chat_category_guild", "chat_category_whisper", "chat_send_btn",
                               "chat_send_btn_1", "chat_close_btn"})
        EXPECT_GE(screenpaint::CaptionInk(shot, ui->Sprite(button)), screenpaint::kWordInk) << button;
}

TEST_F(ChattingUITest, TheKeyboardRaisesTheBarAndTheSendBringsItBack) {
    CChattingUI* ui = InRoom();
    const stage::Point rest = ui->MainLayerRest();
    const stage::Point midRest = ui->PanelMidRest();
    KeyboardHeight(482);  // 411 points of 853
    OpenKeyboard(ui);
    EXPECT_TRUE(d->keyboardShown());
    EXPECT_FALSE(ui->KeyPadMoving());
    EXPECT_NEAR(ui->MainLayer()->positionY() - rest.y, 300, 0.5);
    EXPECT_NEAR(ui->Header()->positionY(), -300, 0.5);
    EXPECT_NEAR(ui->ChatView()->viewSize().height, 190, 0.5);
    EXPECT_NEAR(ui->SecretView()->viewSize().height, 160, 0.5);
    EXPECT_NEAR(ui->Sprite("chat_panel_mid")->positionY(), midRest.y - 150, 0.5);
    Screenshot("chat", "keyboard_raised");
    // A tap on the input panel while the bar is raised does nothing.
    ASSERT_TRUE(d->tap(ui->Sprite("chat_panel_bottom")));
    EXPECT_FALSE(ui->KeyPadMoving());
    // Another height moves everything again to the places the new height gives.
    KeyboardHeight(352);  // 300 points
    d->seconds(0.5);
    EXPECT_NEAR(ui->MainLayer()->positionY() - rest.y, 189, 0.5);
    KeyboardHeight(482);
    d->seconds(0.5);
    EXPECT_NEAR(ui->MainLayer()->positionY() - rest.y, 300, 0.5);
    EXPECT_NEAR(ui->Sprite("chat_panel_mid")->positionY(), midRest.y - 150, 0.5);
    // The send brings all three back to rest.
    d->imeInsert("Hello");
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn")));
    d->seconds(0.5);
    EXPECT_FLOAT_EQ(ui->MainLayer()->positionY(), rest.y);
    EXPECT_FLOAT_EQ(ui->Header()->positionY(), 0);
    EXPECT_FLOAT_EQ(ui->Sprite("chat_panel_mid")->positionY(), midRest.y);
    EXPECT_FLOAT_EQ(ui->Sprite("chat_panel_mid")->scaleY(), 49);
    EXPECT_FLOAT_EQ(ui->ChatView()->viewSize().height, 490);
    EXPECT_FALSE(d->keyboardShown());
    EXPECT_EQ(ui->InputField()->text(), "");
    ASSERT_TRUE(Pump([&] { return !Sent().empty(); }));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ver_01$chat$107Hello"}));
    // The line shows when the room relays it back, not before.
    ASSERT_TRUE(Pump([&] { return ui->ChatList()->childCount() == 1; }));
}

TEST_F(ChattingUITest, ASmallKeyboardLeavesTheBarAtOrBelowRest) {
    CChattingUI* ui = InRoom();
    KeyboardHeight(130);  // 110.9 points
    OpenKeyboard(ui);
    EXPECT_LE(ui->MainLayer()->positionY(), ui->MainLayerRest().y);
}

TEST_F(ChattingUITest, TheVisibleViewDecidesTheBodyAndAWhisperNeedsATarget) {
    CChattingUI* ui = InRoom();
    KeyboardHeight(482);
    struct Row {
        const char* view;
        const char* typed;
        const char* sent;  // "" nothing
    } rows[] = {
        {"world", "2Hi", "ver_01$chat$1072Hi"},  // whatever the text begins with
        {"world", "", ""},                       // an empty text is not sent
        {"whisper-guest", "Hi", ""},             // no target: toast 1990008
        {"whisper-tigers", "1Hi", "ver_01$chat_to$12$Tigers$21Hi"},
    };
    size_t expected = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.view);
        if (std::string(r.view) == "world") {
            ASSERT_TRUE(d->tap(ui->Sprite("chat_category_world")));
        } else if (std::string(r.view) == "whisper-guest") {
            ASSERT_TRUE(d->tap(ui->Sprite("chat_category_whisper")));
            EXPECT_EQ(ui->SecretTarget()->string(), GetStringData(1990008));
        } else {
            ui->ChangeChatView(CChattingUI::kChatWhisper, "Tigers");  // the other-club popup's whisper button
            const_cast<User&>(ui->SecretUser()).first = "12";         // the name touch set the id
            EXPECT_EQ(ui->SecretTarget()->string(), "To Tigers");
        }
        OpenKeyboard(ui);
        if (*r.typed) d->imeInsert(r.typed);
        d->imeEnter();
        d->seconds(0.5);
        if (*r.sent) {
            ++expected;
            ASSERT_TRUE(Pump([&] { return Sent().size() == expected; }));
            EXPECT_EQ(Sent().back(), r.sent);
        }
        if (std::string(r.view) == "whisper-guest") {
            ASSERT_NE(CPopupNoticeTopUI::m_Inst, nullptr);
            EXPECT_TRUE(CPopupNoticeTopUI::m_Inst->m_bShow);
        }
    }
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(ChattingUITest, ASendPressedWithTheKeyboardDownOnlyLeavesTheFlagForTheNextPanelTap) {
    CChattingUI* ui = InRoom();
    KeyboardHeight(482);
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn")));
    EXPECT_TRUE(ui->SendPressed());
    ASSERT_TRUE(d->tap(ui->Sprite("chat_panel_bottom")));
    EXPECT_FALSE(ui->SendPressed());
    EXPECT_FALSE(d->keyboardShown());
    OpenKeyboard(ui);
    EXPECT_TRUE(d->keyboardShown());
}

TEST_F(ChattingUITest, EachListKeepsTheNewest150Lines) {
    CChattingUI* ui = InRoom();
    const int now = static_cast<int>(d->wallSeconds());
    float heightAt150 = 0;
    for (int i = 0; i < 151; ++i) {
        R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"}, Msg{now, "107line " + std::to_string(i)});
        if (i == 149) heightAt150 = ui->ChatView()->contentSize().height;
    }
    EXPECT_EQ(ui->ChatList()->childCount(), 150u);
    EXPECT_EQ(ui->ChatList()->childByTag(0), nullptr);
    ASSERT_NE(ui->ChatList()->childByTag(150), nullptr);
    EXPECT_FLOAT_EQ(heightAt150, 150 * 30);
    EXPECT_FLOAT_EQ(ui->ChatView()->contentSize().height, heightAt150);  // frozen after 150
    EXPECT_TRUE(ui->ChatView()->isTouchEnabled());
    // Scrolling stops at rows.
    ui->ChatView()->setMoveOffset(stage::Point(0, 95));
    ui->scrollViewDidScroll(ui->ChatView());
    EXPECT_FLOAT_EQ(ui->ChatView()->container()->positionY(), 90);
    // Whispers go to both lists.
    R2X::m_Inst.on_friend_chat_msg_in_room(User{"12", "Tigers"}, User{"4711", "Lions"}, Msg{now, "2psst"});
    EXPECT_EQ(ui->SecretList()->childCount(), 1u);
    EXPECT_EQ(ui->ChatList()->childCount(), 150u);
}

TEST_F(ChattingUITest, TheCloseButtonKeepsTheRoomAndLinesLeavingEmptiesThem) {
    CChattingUI* ui = InRoom();
    const int now = static_cast<int>(d->wallSeconds());
    R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"}, Msg{now, "107hi"});
    R2X::m_Inst.on_friend_chat_msg_in_room(User{"12", "Tigers"}, User{"4711", "Lions"}, Msg{now, "2psst"});
    ASSERT_TRUE(d->tap(ui->Sprite("chat_close_btn")));
    EXPECT_FALSE(ui->isVisible());
    EXPECT_FLOAT_EQ(ui->positionX(), -5000);
    EXPECT_EQ(host->labels.back(), "");
    EXPECT_EQ(ChatState(), r4x::client::ver_01::R4X_ROOM);
    EXPECT_EQ(ui->ChatList()->childCount(), 2u);
    EXPECT_EQ(ui->SecretList()->childCount(), 1u);
    // Hidden, it takes no touches of the screen below.
    EXPECT_FALSE(ui->touchBegan(nullptr));
    ui->CloseChattingLayer();
    EXPECT_EQ(ui->ChatList()->childCount(), 0u);
    EXPECT_EQ(ui->SecretList()->childCount(), 0u);
    EXPECT_EQ(ui->parent(), nullptr);
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }));
}

// The first card button builds the picker behind the connecting overlay and shows it once its card views stand,
// filled with the squad; a picker filled before its views were built counted no card and showed one "NoName"
// placeholder at power 0. Its tabs read whole and its close button is its own.
TEST_F(ChattingUITest, TheCardPickerOpensOnTheSquadOnceItsCardViewsStand) {
    CChattingUI* ui = InRoom();
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    CPopupSelectCardUI* picker = ui->CardPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_TRUE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
    d->seconds(1);
    EXPECT_FALSE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
    ASSERT_TRUE(picker->IsShown());
    // Four cards of a VIP grade 7 club: a capacity of 99 + 10 x 7 + 1.
    ASSERT_NE(picker->CountLabel(), nullptr);
    EXPECT_EQ(picker->CountLabel()->string(), "4/170");
    const auto& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
    for (int p = 0; p < 4; ++p) {
        CPlayerCard* view = picker->ViewAt(p);
        ASSERT_NE(view, nullptr) << p;
        EXPECT_TRUE(view->GetMainLayer()->isVisible()) << p;
        EXPECT_EQ(view->m_strName, squad[static_cast<std::size_t>(p)].Tran_CN) << p;
        EXPECT_NE(view->m_strName, "NoName") << p;
        EXPECT_NE(view->m_strPower, "0") << p;
    }
    const std::string shot = Screenshot("chat", "card_picker");
    // Its own close button stands clear of the window's close button under it.
    EXPECT_FALSE(
        picker->GetLHSprite("Close")->worldBoundingBox().intersects(ui->Sprite("chat_close_btn")->worldBoundingBox()));
    // The sort arrow, which moves 100 points a tab, stands on the current tab beside its word, never over it: the
    // four words as the picture shows them (the first tab current), then each tab chosen in turn.
    const std::string words = stage::FileUtils::shared().resourceRoot() + "Captions/OnPanel/";
    stage::Rect word[4];
    for (int n = 0; n < 4; ++n) {
        const std::string tab = "Sort" + std::to_string(n);
        word[n] = screenpaint::FindCaption(shot, picker->GetLHSprite(tab), words + tab + "@CU_Sort.png");
        EXPECT_GT(word[n].size.width, 0) << tab << "'s word is not seen whole";
    }
    stage::LevelSprite* arrow = picker->GetLHSprite("Arrow");
    for (int n = 0; n < 4; ++n) {
        const std::string tab = "Sort" + std::to_string(n);
        if (n > 0) {
            ASSERT_TRUE(d->tap(picker->GetLHSprite(tab))) << tab;
        }
        EXPECT_EQ(picker->SortTab(), n);
        const stage::Rect at = arrow->worldBoundingBox();
        EXPECT_TRUE(picker->GetLHSprite(tab)->worldBoundingBox().containsPoint(at.center())) << tab;
        EXPECT_FALSE(at.intersects(word[n])) << tab;
    }
}

TEST_F(ChattingUITest, TheCardButtonWaitsThirtySecondsAfterACardLink) {
    CChattingUI* ui = InRoom();
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    ASSERT_NE(ui->CardPicker(), nullptr);
    d->seconds(1);
    EXPECT_TRUE(ui->CardPicker()->IsShown());
    // "Close" cancels without starting the cooldown.
    stage::LevelSprite* close = ui->CardPicker()->GetLHSprite("Close");
    ASSERT_TRUE(d->tap(close));
    EXPECT_FALSE(ui->CardPicker()->IsShown());
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    EXPECT_TRUE(ui->CardPicker()->IsShown());
}

TEST_F(ChattingUITest, ACardLinkIsSentFromThePickerAndTheButtonWaitsThirtySeconds) {
    CChattingUI* ui = InRoom();
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    CPopupSelectCardUI* picker = ui->CardPicker();
    ASSERT_NE(picker, nullptr);
    d->seconds(1);  // the rows are built one per frame
    ASSERT_TRUE(picker->IsShown());
    CPlayerCard* first = picker->ViewAt(0);
    ASSERT_NE(first, nullptr);
    stage::LevelSprite* body = first->GetLHSprite("CardBody");
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(d->tap(body));
    const int64_t sentAt = d->wallSeconds();
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(Pump([&] { return !Sent().empty(); }));
    const std::string sent = Sent().back();
    ASSERT_EQ(sent.rfind("ver_01$chat$4071/Lions/", 0), 0u) << sent;
    std::vector<std::string> pieces;
    StringSplit(sent.substr(std::string("ver_01$chat$407").size()), "/", pieces);
    EXPECT_EQ(pieces.size(), 13u);
    // The room relays it back as a card link line.
    ASSERT_TRUE(Pump([&] { return ui->DisplayInfos().size() == 1; }));
    // 12 s later the button only tells how long to wait.
    while (d->wallSeconds() < sentAt + 12) d->frames(1);
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    EXPECT_FALSE(picker->IsShown());
    ASSERT_NE(CPopupNoticeTopUI::m_Inst, nullptr);
    ASSERT_NE(CPopupNoticeTopUI::m_Inst->m_pLabel, nullptr);
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->m_pLabel->string(), "Link a card again in 18 s");
}

TEST_F(ChattingUITest, LeavingTheHomeOverAnOpenPickerFreesTheTouches) {
    CChattingUI* ui = InRoom();
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    ASSERT_NE(ui->CardPicker(), nullptr);
    d->seconds(1);
    ASSERT_TRUE(ui->CardPicker()->IsShown());
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    // The home screen goes: the window and its picker leave the screen, and so does the picker's lock.
    R2X::m_Inst.DisableChattingLayer();
    EXPECT_EQ(ui->parent(), nullptr);
    EXPECT_EQ(ui->CardPicker(), nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // Back on the home screen the card button opens the picker again.
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }));
    R2X::m_Inst.EnableChattingLayer(host, 500, false);
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_ROOM; }));
    d->frames(20);
    ASSERT_TRUE(d->tap(ui->Sprite("chat_send_btn_1")));
    ASSERT_NE(ui->CardPicker(), nullptr);
    d->seconds(1);
    EXPECT_TRUE(ui->CardPicker()->IsShown());
    EXPECT_EQ(ui->CardPicker()->CountLabel()->string(), "4/170");
}
