// The friends screen against the scripted game server: the entry chain, the list rows, the gift ball, the friend
// match start, deletion in edit mode, the mission refresh and the error routing.
#include <algorithm>
#include <string>
#include <vector>

#include "BesideTheWindow.h"
#include "PaintedAt.h"
#include "CaptionInk.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CFriend.h"
#include "CFriendNode.h"
#include "CFriendAddNode.h"
#include "CPopupFriendAddUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "FriendSuiteStage.h"
#include "OtherClubReplies.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/JavaBridge.h"
#include "stage/LevelLoader.h"
#include "stage/NotificationCenter.h"
#include "stage/Text.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/TextLabel.h"
#include "stage/TestDriver.h"

namespace {

using gameserver::Bytes;

class FriendStage : public FriendSuiteStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        ResetFriendState();
        LogInAsHomeRovers(0);
    }
    void TearDown() override {
        m_friend = nullptr;
        ScreenStage::TearDown();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    void SetFriends(int n, int giftBallsLeft = 5) {
        net->friend_list.clear();
        for (int i = 0; i < n; ++i) {
            tagFriendListInfo f;
            f.friend_seq = 5000 + i;
            std::snprintf(f.friend_team_name, sizeof(f.friend_team_name), "Friend FC %d", i);
            f.friend_emblem = static_cast<int16_t>(i % 5);
            f.match_status = 3;
            f.match_win = i;
            f.match_draw = 1;
            f.match_lose = 2;
            f.rank_league_emblem = -1;
            net->friend_list.push_back(f);
        }
        net->max_friend_count = 30;
        net->max_gift_ball_count = 30;
        net->now_gift_ball_count = giftBallsLeft;
    }

    // Scripts the entry chain 1542 -> 1560 -> 1562 with empty lists.
    void ExpectEntryChain() {
        server->expect(API_JQ_CS_RECOMMEND_FRIEND_LIST)
            .body("")
            .reply(API_JQ_CS_RECOMMEND_FRIEND_LIST + 1, 0, Bytes().s32(0));
        server->expect(API_JQ_CS_REFRESH_INFO_GIFT_BALL)
            .body("")
            .reply(API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1, 0, Bytes().s32(0).s32(7));
        server->expect(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST)
            .body("")
            .reply(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1, 0, Bytes().u8(0));
    }

    void EnterFriends(bool chain = true) {
        if (chain)
            ExpectEntryChain();
        else
            net->recommend_received = true;
        JQScene* scene = Enter(JQSCENE_FRIEND);
        ASSERT_NE(scene, nullptr);
        m_friend = dynamic_cast<CFriend*>(scene->childByTag(CFriend::kSceneTag));
        ASSERT_NE(m_friend, nullptr);
        d->settle();
        d->frames(10);
    }

    // The row that shows friend k.
    CFriendNode* RowOf(int k) {
        const int r = static_cast<int>(net->friend_list.size()) - 1 - k;
        return m_friend->Rows()[static_cast<std::size_t>(r)];
    }
    bool TapRowButton(int k, const char* name) { return d->tap(stage::TouchTarget(RowOf(k)->GetLHSprite(name))); }
    void Frames(int n = 20) { d->frames(n); }
    // Taps the row's "Info" with the club request for `uin` scripted to answer `reply`, and runs until the answer is
    // handled: whether the button took the tap.
    bool TapInfo(CFriendNode* row, int32_t uin, const std::string& reply) {
        server->expect(API_JQ_CS_INFO_OTHER).body(Bytes().s32(uin)).reply(API_JQ_CS_INFO_OTHER + 1, 0, reply);
        const bool taken = d->tap(stage::TouchTarget(row->GetLHSprite("Info")));
        Frames();
        ExpectServerDone();
        return taken;
    }

    CFriend* m_friend = nullptr;
};

TEST_F(FriendStage, EntryAsksTheThreeListsInTurnAndRebuildsTheTabOnShow) {
    SetFriends(3);
    EnterFriends();
    ExpectServerDone();
    EXPECT_TRUE(net->recommend_received);
    EXPECT_EQ(net->todayGetBall_count, 7);
    ASSERT_EQ(m_friend->Rows().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        CFriendNode* row = RowOf(k);
        EXPECT_TRUE(row->GetLayer()->isVisible());
        EXPECT_EQ(row->NameLabel()->string(), net->friend_list[static_cast<std::size_t>(k)].friend_team_name);
        EXPECT_EQ(row->GetLHSprite("VS")->tag(), 1000 + k);
    }
    // The first friend is the top row.
    EXPECT_GT(RowOf(0)->GetLayer()->position().y, RowOf(2)->GetLayer()->position().y);
    EXPECT_EQ(RowOf(1)->RecordLabel()->string(), "W   1  D   1  L   2");
    EXPECT_EQ(m_friend->FriendCountLabel()->string(), "3");
    EXPECT_EQ(m_friend->GiftBallLabel()->string(), "5");
    EXPECT_FALSE(m_friend->GetScroll()->isTouchEnabled());
    EXPECT_FALSE(OverlayUp());
    const std::string picture = Screenshot("friends", "tab0_three_friends");
    // A row's gift-ball and friendly-match buttons carry their words.
    for (const char* button : {"BallButton", "VS"})
        EXPECT_GE(screenpaint::CaptionInk(picture, RowOf(0)->GetLHSprite(button)), screenpaint::kWordInk) << button;
    // The two counters (friends of the most, gift balls left to send today) each have their word just above them.
    const struct {
        const char* caption;
        stage::TextLabel* count;
    } counters[] = {{"FriendCountText", m_friend->FriendCountLabel()},
                    {"GiftBallCountText", m_friend->GiftBallLabel()}};
    for (const auto& c : counters) {
        SCOPED_TRACE(c.caption);
        const stage::LevelSprite* caption = m_friend->GetLoader()->findSprite(c.caption);
        ASSERT_NE(caption, nullptr);
        const stage::Rect word = screenpaint::FindCaption(
            picture, caption, stage::FileUtils::shared().resourceRoot() + "Captions/" + c.caption + ".png");
        ASSERT_GT(word.size.width, 0);
        const stage::Rect count = c.count->worldBoundingBox();
        EXPECT_GE(word.minY(), count.maxY());
        EXPECT_LT(word.minY() - count.maxY(), 30.0f);
        EXPECT_LT(word.minX(), count.maxX());
        EXPECT_GT(word.maxX(), count.minX());
    }
}

// Every row lies on the screen inside its list's view (which stands at x 50), in both modes, with its buttons
// side by side on its panel and its texts on the panel's left part.
TEST_F(FriendStage, RowsFitTheScreenWithTheirButtonsApartOnThePanel) {
    SetFriends(3);
    EnterFriends(false);
    struct Box {
        float x0, y0, x1, y1;
        bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
        bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    auto box = [](const stage::Node* n) {
        const stage::Point a = n->convertToWorldSpace({0, 0});
        const stage::Point b = n->convertToWorldSpace({n->contentSize().width, n->contentSize().height});
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    const Box view = box(m_friend->GetScroll());
    const Box screen{0, 0, 569, 853};
    const struct {
        bool edit;
        std::vector<const char*> buttons;
    } modes[] = {{false, {"BallState", "BallButton", "VS"}}, {true, {"BallState", "DeleteBtn"}}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.edit ? "edit mode" : "normal");
        if (mode.edit) {
            ASSERT_TRUE(Tap("EditBtn"));
            Frames(2);
        }
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            CFriendNode* row = RowOf(k);
            const Box panel = box(row->GetLHSprite("Panel"));
            EXPECT_TRUE(panel.inside(screen));
            EXPECT_GE(panel.x0, view.x0);
            std::vector<Box> shown;
            for (stage::Node* n : row->GetLayer()->children()) {
                if (!n->isVisible()) continue;
                const Box b = box(n);
                EXPECT_TRUE(b.inside(panel)) << n->name();
            }
            for (const char* name : mode.buttons) {
                stage::LevelSprite* button = row->GetLHSprite(name);
                ASSERT_TRUE(button->isVisible()) << name;
                const Box b = box(button);
                for (const Box& other : shown) EXPECT_FALSE(b.meets(other)) << name;
                shown.push_back(b);
            }
            for (const stage::Node* text : {static_cast<const stage::Node*>(row->NameLabel()),
                                            static_cast<const stage::Node*>(row->RecordLabel())})
                for (const Box& b : shown) EXPECT_FALSE(box(text).meets(b));
        }
    }
}

TEST_F(FriendStage, NoRequestWhenTheRecommendationsAreLoadedAndAnEmptyListShowsTheNotice) {
    SetFriends(0);
    EnterFriends(false);
    ExpectServerDone();
    stage::LevelSprite* help = dynamic_cast<stage::LevelSprite*>(d->find("HelpText"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->frame(), 0);
    EXPECT_EQ(m_friend->FriendCountLabel()->string(), "0");
    Screenshot("friends", "tab0_empty");
}

TEST_F(FriendStage, SevenFriendsDoNotScrollEightDo) {
    for (int n : {7, 8}) {
        SetFriends(n);
        EnterFriends(false);
        EXPECT_EQ(m_friend->GetScroll()->isTouchEnabled(), n > 7) << n;
        // A row for each friend: row i shows friend n - 1 - i, so the first of the list stands at the top (what the
        // picture of eight shows).
        ASSERT_EQ(m_friend->Rows().size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(m_friend->Rows()[static_cast<std::size_t>(i)]->NameLabel(), nullptr) << i;
            EXPECT_EQ(m_friend->Rows()[static_cast<std::size_t>(i)]->NameLabel()->string(),
                      "Friend FC " + std::to_string(n - 1 - i));
        }
        if (n == 8) Screenshot("friends", "tab0_eight_friends");
        TearDown();
        SetUp();
    }
}

TEST_F(FriendStage, GiftBallSendsTheFriendsSeqAndMarksTheRow) {
    SetFriends(3, 2);
    EnterFriends(false);
    server->expect(API_JQ_CS_SEND_GIFT_BALL)
        .body(Bytes().s32(5001))
        .reply(API_JQ_CS_SEND_GIFT_BALL + 1, 0, Bytes().u8(0).s32(1).u8(0));
    ASSERT_TRUE(TapRowButton(1, "BallButton"));
    Frames();
    ExpectServerDone();
    EXPECT_EQ(RowOf(1)->GetLHSprite("BallButton")->frame(), 2);
    EXPECT_TRUE(RowOf(1)->GetLHSprite("BallButton")->isTouchDisabled());
    EXPECT_EQ(RowOf(1)->GetLHSprite("BallState")->frame(), 2);
    EXPECT_EQ(net->friend_list[1].ball_status, 1);
    EXPECT_EQ(m_friend->GiftBallLabel()->string(), "1");
    EXPECT_FALSE(OverlayUp());
}

TEST_F(FriendStage, GiftBallWithNoneLeftIsRefusedWhateverRow) {
    SetFriends(3, 0);
    EnterFriends(false);
    for (int k : {0, 2}) {
        ClearToast();
        ASSERT_TRUE(TapRowButton(k, "BallButton"));
        Frames(4);
        EXPECT_EQ(ToastText(), GetStringData(1210019)) << k;
    }
    ExpectServerDone();
}

TEST_F(FriendStage, FriendMatchNeedsALevelAboveFiveAndOpensTheEntrance) {
    SetFriends(3);
    CClubInfoManager::sharedClubInfoManager()->Level = 5;
    EnterFriends(false);
    ASSERT_TRUE(TapRowButton(2, "VS"));
    Frames(4);
    EXPECT_EQ(ToastText(), GetStringData(1210027));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_FRIEND);

    CClubInfoManager::sharedClubInfoManager()->Level = 6;
    CClubInfoManager::sharedClubInfoManager()->match_mode = 3;
    ASSERT_TRUE(TapRowButton(2, "VS"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 0);
    EXPECT_EQ(net->other_seq, 5002);
    EXPECT_EQ(net->match_friend_index, 2);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->match_mode, MATCH_FRIEND);
}

TEST_F(FriendStage, DeleteInEditModeErasesTheFriendAfterTheSlideAndResetsTheOffset) {
    SetFriends(5);
    EnterFriends(false);
    ASSERT_TRUE(Tap("EditBtn"));
    Frames(2);
    EXPECT_TRUE(RowOf(3)->GetLHSprite("DeleteBtn")->isVisible());
    EXPECT_FALSE(RowOf(3)->GetLHSprite("VS")->isVisible());
    Screenshot("friends", "tab0_edit_mode");
    server->expect(API_JQ_CS_DELETE_FRIEND).body(Bytes().s32(5003)).reply(API_JQ_CS_DELETE_FRIEND + 1, 0);
    ASSERT_TRUE(TapRowButton(3, "DeleteBtn"));
    Frames(60);
    ExpectServerDone();
    ASSERT_EQ(net->friend_list.size(), 4u);
    for (const tagFriendListInfo& f : net->friend_list) EXPECT_NE(f.friend_seq, 5003);
    EXPECT_EQ(m_friend->GetScroll()->contentOffset().y, 497.0f - 67.0f * 4);
    EXPECT_EQ(m_friend->FriendCountLabel()->string(), "4");
    int shown = 0;
    for (CFriendNode* row : m_friend->Rows()) shown += row->GetLayer()->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    // The rows stay in edit mode after the rebuild; leaving it gives the buttons back their touches.
    EXPECT_TRUE(RowOf(0)->GetLHSprite("DeleteBtn")->isVisible());
    ASSERT_TRUE(Tap("EditBtn"));
    EXPECT_FALSE(RowOf(0)->GetLHSprite("VS")->isTouchDisabled());
    EXPECT_FALSE(RowOf(0)->GetLayer()->position().x != 0);
}

// Reply errors on the screen's own replies and the text each one shows.
TEST_F(FriendStage, ErrorsOnTheScreensRepliesShowTheirTextAndChangeNothing) {
    struct Case {
        int code;
        int text;
    };
    const Case cases[] = {{-26, 1210025}, {-5, 993004}};
    for (const Case& c : cases) {
        SetFriends(3, 3);
        EnterFriends(false);
        server->expect(API_JQ_CS_SEND_GIFT_BALL).body(Bytes().s32(5000)).reply(API_JQ_CS_SEND_GIFT_BALL + 1, c.code);
        ASSERT_TRUE(TapRowButton(0, "BallButton"));
        Frames();
        ExpectServerDone();
        EXPECT_EQ(ToastText(), GetStringData(c.text)) << c.code;
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(RowOf(0)->GetLHSprite("BallButton")->frame(), 0);
        EXPECT_EQ(net->friend_list.size(), 3u);
        TearDown();
        SetUp();
    }
}

// An error on a reply the screen did not ask for (the purchase-result poll) records nothing and keeps the tab
// rebuild that is due.
TEST_F(FriendStage, AnErrorOnAnotherReplyLeavesTheScreensWaitAlone) {
    SetFriends(2);
    EnterFriends(false);
    ClearToast();
    m_friend->InitFirstTab(0);
    ASSERT_EQ(m_friend->GetNextTab(), 0);
    m_friend->OnNetError(1803, -1);
    EXPECT_EQ(m_friend->GetNextTab(), 0);
    d->frames(3);
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(m_friend->GetNextTab(), -1);  // rebuilt

    m_friend->InitFirstTab(0);
    m_friend->OnNetError(API_JQ_CS_SEND_GIFT_BALL + 1, -1);
    EXPECT_EQ(m_friend->GetNextTab(), -1);
    d->frames(2);
    EXPECT_EQ(ToastText(), GetStringData(993004));
}

// A gift ball confirmed by 1547 stays confirmed when the mission refresh after it fails: the toast shows, then the
// row is marked as after the mission reply.
TEST_F(FriendStage, AFailedMissionRefreshStillActsOnTheConfirmedGiftBall) {
    SetFriends(3, 4);
    EnterFriends(false);
    server->expect(API_JQ_CS_SEND_GIFT_BALL)
        .body(Bytes().s32(5002))
        .reply(API_JQ_CS_SEND_GIFT_BALL + 1, 0, Bytes().u8(1).s32(3).u8(0));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_CS_INFO_MISSION + 1, -5);
    ASSERT_TRUE(TapRowButton(2, "BallButton"));
    Frames();
    ExpectServerDone();
    EXPECT_EQ(ToastText(), GetStringData(993004));
    EXPECT_EQ(RowOf(2)->GetLHSprite("BallButton")->frame(), 2);
    EXPECT_EQ(m_friend->GiftBallLabel()->string(), "3");
    EXPECT_FALSE(OverlayUp());
}

TEST_F(FriendStage, TheDailyMissionFlagAsksTheDailyListBeforeTheGiftBallIsShown) {
    SetFriends(3, 4);
    EnterFriends(false);
    server->expect(API_JQ_CS_SEND_GIFT_BALL)
        .body(Bytes().s32(5000))
        .reply(API_JQ_CS_SEND_GIFT_BALL + 1, 0, Bytes().u8(0).s32(3).u8(1));
    server->expect(API_JQ_CS_INFO_DAILY_MISSION).body("").reply(API_JQ_CS_INFO_DAILY_MISSION + 1, 0, Bytes().s32(0));
    ASSERT_TRUE(TapRowButton(0, "BallButton"));
    Frames();
    ExpectServerDone();
    EXPECT_EQ(RowOf(0)->GetLHSprite("BallButton")->frame(), 2);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(FriendStage, TeamworkToastOnlyAfterTheMatchResult) {
    struct Case {
        int teamwork;
        bool toast;
    };
    for (const Case c : {Case{58, true}, Case{55, false}, Case{80, false}}) {
        SetFriends(1);
        CClubInfoManager::sharedClubInfoManager()->my_team.team_work = static_cast<uint8_t>(c.teamwork);
        CGameData::sharedGameData()->prev_scene = JQSCENE_RESULT;
        ClearToast();
        EnterFriends(false);
        const std::string text = ToastText();
        EXPECT_EQ(text.find(std::to_string(c.teamwork)) != std::string::npos && !text.empty(), c.toast)
            << c.teamwork << " " << text;
        TearDown();
        SetUp();
    }
}

TEST_F(FriendStage, TabsSwitchInTheNextFrameAndTheBackKeyGoesHome) {
    SetFriends(2);
    EnterFriends(false);
    ASSERT_TRUE(Tap("Tab2"));
    d->frames(2);
    EXPECT_EQ(m_friend->GetTab(), 2);
    stage::LevelSprite* help = dynamic_cast<stage::LevelSprite*>(d->find("HelpText"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->frame(), 2);
    Screenshot("friends", "tab2_no_gift_balls");
    ASSERT_TRUE(Tap("Tab0"));
    d->frames(2);
    EXPECT_EQ(m_friend->GetTab(), 0);
    EXPECT_TRUE(RowOf(0)->GetLayer()->isVisible());
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

TEST_F(FriendStage, KakaoAnswerSendsTheFilledLinkOrShowsTheToast) {
    SetFriends(1);
    std::snprintf(net->member_no, sizeof(net->member_no), "%s", "M-77");
    std::snprintf(net->market_url, sizeof(net->market_url), "%s", "market://club");
    EnterFriends(false);
    d->java().clearCalls();
    auto post = [](const char* value) {
        stage::Dict* dict = stage::Dict::create();
        dict->setString("value", value);
        stage::NotificationCenter::shared().post("IsKakaoAvailable", dict);
    };
    post("true");
    const std::vector<stage::JavaCallRecord> calls = d->java().callsTo("sendKakaoLink");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_GE(calls[0].args.size(), 1u);
    const std::string* text = std::get_if<std::string>(&calls[0].args[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Home Rovers invites you to play! Join Home Rovers on the pitch.");
    ClearToast();
    post("false");
    d->frames(2);
    EXPECT_EQ(ToastText(), GetStringData(6110005));
    EXPECT_EQ(d->java().callsTo("sendKakaoLink").size(), 1u);
}

}  // namespace

// ---- the other club's information popup ------------------------------------------------------------------------

namespace {

// Reply 1551 for a club of that level and name, without rank-league emblem (the wire's 255) or VIP grade.
std::string OtherClub(int32_t level, const std::string& name) {
    return otherclubwire::Reply({level, 3, name, 1, 100, 255, 0});
}

}  // namespace

// The other club's information popup over the friends screen: the top bar drawn over it (its emblem, block and ball
// buttons) and what the player still sees of the screen beside its window take no touch while it is open, since the
// popup sets the touch lock: the popup stays with its club, the tab stays, the list does not move, nothing is sent
// and no other popup or scene comes. Its Close still answers.
TEST_F(FriendStage, TouchesBesideTheOpenClubInfoPopupReachNothingUnderIt) {
    SetFriends(8);
    EnterFriends(false);
    CPopupTeamInfo* popup = m_friend->GetTeamInfoPopup();
    ASSERT_TRUE(TapInfo(RowOf(1), 5001, OtherClub(7, "Friend FC 1")));
    ASSERT_TRUE(m_friend->PopupOpen());
    d->settle();
    shots::RunToRest(*d);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    const float offset = m_friend->GetScroll()->contentOffset().y;
    const std::size_t frames = server->frames().size();
    // The top bar is drawn over the popup: its buttons show whole. Of the screen, what shows beside the window.
    std::vector<beside::Place> places;
    for (const char* name : {"Emblem", "common_up_shadow", "BallPlus"}) {
        stage::Node* button = d->find(name, CTopUI::GetInstance());
        ASSERT_NE(button, nullptr) << name;
        const stage::Rect box = button->worldBoundingBox();
        places.push_back({name, {box.midX(), box.midY()}});
    }
    for (const beside::Place& p :
         beside::PlacesBeside(*d, {"Tab0", "Tab1", "Tab2", "Tab3", "Back", "Info", "VS", "Gift", "Delete"},
                              beside::WindowOf(popup->m_pMainLayer)))
        places.push_back(p);
    beside::TouchEach(*d, places, [&](const beside::Place&) {
        EXPECT_TRUE(m_friend->PopupOpen());
        EXPECT_EQ(popup->NameLabel()->string(), "Friend FC 1");
        EXPECT_EQ(m_friend->GetTab(), 0);
        EXPECT_EQ(m_friend->GetScroll()->contentOffset().y, offset);
        EXPECT_EQ(server->frames().size(), frames);
        EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_FRIEND);
    });
    ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLHSprite("Close"))));
    d->seconds(0.25);
    EXPECT_FALSE(m_friend->PopupOpen()) << "the popup's Close answers";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

// The club information popup is drawn over the top bar: the picture drawn last at the middle of its Close is the
// Close, and a tap there closes the popup.
TEST_F(FriendStage, TheClubPopupsCloseShowsAtItsPlaceAndATapThereClosesIt) {
    SetFriends(3);
    EnterFriends(false);
    CPopupTeamInfo* popup = m_friend->GetTeamInfoPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapInfo(RowOf(1), 5001, OtherClub(7, "Friend FC 1")));
    ASSERT_TRUE(m_friend->PopupOpen());
    d->settle();
    ASSERT_TRUE(screenpaint::TapWhereItShows(*d, popup->GetLHSprite("Close")));
    d->seconds(0.25);
    EXPECT_FALSE(m_friend->PopupOpen());
}

TEST_F(FriendStage, InfoAsksTheFriendsClubAndOpensThePopupOverTheList) {
    SetFriends(3);
    EnterFriends(false);
    CPopupTeamInfo* popup = m_friend->GetTeamInfoPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_pMainLayer, nullptr);
    EXPECT_FALSE(popup->m_pMainLayer->isVisible());

    ASSERT_TRUE(TapInfo(RowOf(1), 5001, OtherClub(7, "Friend FC 1")));
    EXPECT_EQ(net->other_seq, 5001);
    EXPECT_EQ(net->match_friend_index, -1);
    EXPECT_TRUE(m_friend->PopupOpen());
    EXPECT_TRUE(popup->m_pMainLayer->isVisible());
    EXPECT_EQ(popup->NameLabel()->string(), "Friend FC 1");
    EXPECT_EQ(popup->LevelLabel()->string(), "07");
    EXPECT_TRUE(CTeamManager::GetInstance()->m_bLockTouch);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_FALSE(OverlayUp());
    // Opened from the list: no add-friend or whisper button; the list does not take touches.
    EXPECT_FALSE(popup->GetLHSprite("pop_btn")->isVisible());
    EXPECT_FALSE(popup->GetLHSprite("pop_btn_1")->isVisible());
    d->settle();
    Screenshot("friends", "info_popup");

    // The back key closes the popup only.
    d->back();
    Frames(2);
    EXPECT_FALSE(m_friend->PopupOpen());
    EXPECT_FALSE(popup->m_pMainLayer->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_FRIEND);

    // Again, closed by its button 0.2 s after the release.
    ASSERT_TRUE(TapInfo(RowOf(2), 5002, OtherClub(120, "Friend FC 2")));
    ASSERT_TRUE(m_friend->PopupOpen());
    EXPECT_EQ(popup->LevelLabel()->string(), "120");
    d->settle();
    ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLHSprite("Close"))));
    EXPECT_TRUE(m_friend->PopupOpen());
    d->seconds(0.25);
    EXPECT_FALSE(m_friend->PopupOpen());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(FriendStage, AFailedInfoRequestShowsTheToastAndNoPopup) {
    SetFriends(2);
    EnterFriends(false);
    server->expect(API_JQ_CS_INFO_OTHER).body(Bytes().s32(5000)).reply(API_JQ_CS_INFO_OTHER + 1, -9);
    ASSERT_TRUE(d->tap(stage::TouchTarget(RowOf(0)->GetLHSprite("Info"))));
    Frames();
    ExpectServerDone();
    EXPECT_FALSE(m_friend->PopupOpen());
    EXPECT_EQ(ToastText(), GetStringData(993004));
    EXPECT_FALSE(OverlayUp());
}

// A row hidden when the list shrank and shown again when it grew (a deletion, then an invitation in the same
// visit) opens its club like any other.
TEST_F(FriendStage, ARowShownAgainAfterTheListShrankAndGrewOpensItsClub) {
    SetFriends(3);
    tagFriendRecommendListInfo club;
    std::snprintf(club.friend_team_name, sizeof(club.friend_team_name), "%s", "New Town");
    net->recommend_list = {club};
    EnterFriends(false);
    ASSERT_EQ(m_friend->Rows().size(), 3u);
    CFriendNode* reused = m_friend->Rows()[2];
    ASSERT_TRUE(Tap("EditBtn"));
    server->expect(API_JQ_CS_DELETE_FRIEND).body(Bytes().s32(5001)).reply(API_JQ_CS_DELETE_FRIEND + 1, 0);
    ASSERT_TRUE(TapRowButton(1, "DeleteBtn"));
    Frames(60);
    ASSERT_TRUE(Tap("EditBtn"));
    Frames(2);
    EXPECT_FALSE(reused->GetLayer()->isVisible());

    ASSERT_TRUE(Tap("Tab3"));
    Frames(2);
    CPopupFriendAddUI* page = m_friend->GetFriendAddPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->RecommendCount(), 1);
    server->expect(API_JQ_CS_INVITE_FRIEND)
        .body(Bytes().text("New Town", 64))
        .reply(API_JQ_CS_INVITE_FRIEND + 1, 0, InviteReply(8100, "New Town"));
    ASSERT_TRUE(d->tap(stage::TouchTarget(page->Rows()[0]->GetLHSprite("AddButton"))));
    Frames(60);
    ASSERT_EQ(net->friend_list.size(), 3u);
    ClearToast();
    ASSERT_TRUE(Tap("Tab0"));
    Frames(2);
    ExpectServerDone();
    ASSERT_EQ(m_friend->Rows().size(), 3u);
    EXPECT_TRUE(reused->GetLayer()->isVisible());
    for (CFriendNode* row : m_friend->Rows()) EXPECT_FALSE(row->GetLHSprite("Info")->isTouchDisabled());
    EXPECT_EQ(RowOf(2)->NameLabel()->string(), "New Town");
    d->settle();
    Screenshot("friends", "tab0_row_shown_again");

    // The reused row shows friend 0 (rows run newest first); its "Info" asks for that club.
    ASSERT_EQ(RowOf(0), reused);
    ASSERT_TRUE(TapInfo(reused, 5000, OtherClub(7, "Friend FC 0")));
    EXPECT_TRUE(m_friend->PopupOpen());
    EXPECT_EQ(m_friend->GetTeamInfoPopup()->NameLabel()->string(), "Friend FC 0");
}
