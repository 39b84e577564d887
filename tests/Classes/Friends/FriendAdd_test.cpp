// The friends screen's add-friend tab against the scripted game server: the club-name check, the invitation by
// name and by recommendation with its request bytes, the invitation errors, the recommended rows and their
// placeholders, and the text field with the keyboard and the cursor.
#include <string>
#include <vector>

#include "CaptionInk.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CFriend.h"
#include "CFriendAddNode.h"
#include "CGameData.h"
#include "CPopupFriendAddUI.h"
#include "CPopupNoticeTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "FriendSuiteStage.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Ime.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/TestDriver.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"

namespace {

using gameserver::Bytes;

const std::string kHangul10 = "가나다라마바사아자차";  // 10 syllables, weight 20

class FriendAddStage : public FriendSuiteStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        ResetFriendState();
        LogInAsHomeRovers(3);
        SetFriends(2);
    }
    void TearDown() override {
        m_friend = nullptr;
        m_page = nullptr;
        ScreenStage::TearDown();
        SetRandSource(nullptr);
        CGameData::sharedGameData()->touch_lock = 0;
    }

    void SetFriends(int n) {
        net->friend_list.clear();
        for (int i = 0; i < n; ++i) {
            tagFriendListInfo f;
            f.friend_seq = 5000 + i;
            std::snprintf(f.friend_team_name, sizeof(f.friend_team_name), "Friend FC %d", i);
            f.match_status = 3;
            f.rank_league_emblem = -1;
            net->friend_list.push_back(f);
        }
        net->max_friend_count = 30;
        net->max_gift_ball_count = 30;
        net->now_gift_ball_count = 5;
    }
    void SetRecommendations(int n) {
        net->recommend_list.clear();
        for (int i = 0; i < n; ++i) {
            tagFriendRecommendListInfo r;
            r.friend_level = 20 + i;
            r.friend_emblem = static_cast<int16_t>(i % 10);
            std::snprintf(r.friend_team_name, sizeof(r.friend_team_name), "Club %d", i);
            net->recommend_list.push_back(r);
        }
        net->recommend_received = true;
    }

    void EnterFriends(int tab = 3) {
        CGameData::sharedGameData()->scene_arg = tab;
        net->recommend_received = true;
        JQScene* scene = Enter(JQSCENE_FRIEND);
        ASSERT_NE(scene, nullptr);
        m_friend = dynamic_cast<CFriend*>(scene->childByTag(CFriend::kSceneTag));
        ASSERT_NE(m_friend, nullptr);
        m_page = m_friend->GetFriendAddPage();
        ASSERT_NE(m_page, nullptr);
        d->settle();
        d->frames(10);
    }

    // The row that shows recommendation i.
    CFriendAddNode* RowOf(int i) {
        const int p = m_page->RecommendCount() - 1 - i;
        return m_page->Rows()[static_cast<std::size_t>(p)];
    }
    // Opens the keyboard on the field (which empties it) and types the name.
    void Type(const std::string& name) {
        stage::TextInput* field = m_page->TextField();
        if (!field->isAttached()) {
            ASSERT_TRUE(d->tap(stage::TouchTarget(m_page->GetLHSprite("TXTBox"))));
        }
        field->clearAndRefresh();
        if (!name.empty()) {
            ASSERT_TRUE(d->imeInsert(name));
        }
        ASSERT_EQ(field->text(), name);
    }
    bool Search() { return d->tap(stage::TouchTarget(m_page->GetLHSprite("SearchButton"))); }

    int ShownRows() const {
        int shown = 0;
        for (CFriendAddNode* row : m_page->Rows()) shown += row->GetLayer()->isVisible() ? 1 : 0;
        return shown;
    }

    CFriend* m_friend = nullptr;
    CPopupFriendAddUI* m_page = nullptr;
};

// The name check: each refused name shows its text and sends nothing; the accepted ones go out as 64 bytes.
TEST_F(FriendAddStage, NameCheckRefusesOrInvitesByName) {
    struct Case {
        const char* what;
        std::string name;
        int text;           // the refusal, 0 = the invitation goes out
        bool fieldEmptied;  // the field emptied and the keyboard closed
    };
    const Case cases[] = {
        {"empty", "", 1030009, false},
        {"own club in other case", "home ROVERS", 1210023, true},
        {"a friend's name", "Friend FC 1", 1210026, true},
        {"computer club in other case", "riverside ROVERS", 1210017, false},
        {"three ASCII letters", "abc", 1030033, false},
        {"leading space", " New Town", 1030032, false},
        {"trailing space", "New Town ", 1030032, false},
        {"at sign", "Club@Home", 1030033, false},
        {"quote", "O'Neill FC", 1030033, false},
        {"percent", "100% FC", 1030033, false},
        {"11 Hangul syllables", kHangul10 + "카", 1030033, false},
        {"a symbol outside ASCII", "Club\xE2\x82\xAC", 1030033, false},
        {"weight 21", "Twenty One Letters FC", 1030033, false},
        {"10 Hangul syllables", kHangul10, 0, false},
        {"four letters", "Abcd", 0, false},
        {"letters digits spaces", "New Town 1990", 0, false},
    };
    EnterFriends();
    int seq = 7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearToast();
        Type(c.name);
        const std::size_t friends = net->friend_list.size();
        if (c.text == 0) {
            server->expect(API_JQ_CS_INVITE_FRIEND)
                .body(Bytes().text(c.name, 64))
                .reply(API_JQ_CS_INVITE_FRIEND + 1, 0, InviteReply(seq, c.name));
        }
        ASSERT_TRUE(Search());
        d->frames(20);
        ExpectServerDone();
        if (c.text == 0) {
            EXPECT_EQ(ToastText(), GetStringData(1210024));
            ASSERT_EQ(net->friend_list.size(), friends + 1);
            EXPECT_EQ(net->friend_list.back().friend_seq, seq);
            EXPECT_EQ(m_page->TextField()->text(), "");
            EXPECT_FALSE(m_page->TextField()->isAttached());
            EXPECT_EQ(m_page->FriendCount()->string(), std::to_string(friends + 1));
            ++seq;
        } else {
            EXPECT_EQ(ToastText(), GetStringData(c.text));
            EXPECT_EQ(net->friend_list.size(), friends);
            EXPECT_EQ(m_page->TextField()->text(), c.fieldEmptied ? "" : c.name);
            EXPECT_EQ(m_page->TextField()->isAttached(), !c.fieldEmptied);
        }
        EXPECT_FALSE(OverlayUp());
    }
}

// The four invitation codes show their texts and empty the field; another code shows the network text.
TEST_F(FriendAddStage, InvitationErrorsShowTheirTextsAndEmptyTheField) {
    struct Case {
        int code;
        int text;
        bool emptied;
    };
    const Case cases[] = {
        {-3, 1210015, true}, {-17, 1210016, true}, {-25, 1210026, true}, {-35, 1210017, true}, {-9, 993004, false}};
    SetRecommendations(3);
    EnterFriends();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearToast();
        Type("Typed Name");
        server->expect(API_JQ_CS_INVITE_FRIEND)
            .body(Bytes().text("Club 1", 64))
            .reply(API_JQ_CS_INVITE_FRIEND + 1, c.code);
        ASSERT_TRUE(d->tap(stage::TouchTarget(RowOf(1)->GetLHSprite("AddButton"))));
        d->frames(20);
        ExpectServerDone();
        EXPECT_EQ(ToastText(), GetStringData(c.text));
        EXPECT_EQ(m_page->TextField()->text(), c.emptied ? "" : "Typed Name");
        EXPECT_EQ(net->recommend_list.size(), 3u);
        EXPECT_EQ(net->friend_list.size(), 2u);
        EXPECT_EQ(ShownRows(), 3);
        EXPECT_FALSE(OverlayUp());
    }
}

// A recommended row's add button invites that club; its row slides away, the recommendation goes and the rows
// are refilled. The row that slides is the one showing the club, also when hidden placeholder rows follow it.
TEST_F(FriendAddStage, RecommendedRowInvitesItsClubAndSlidesAway) {
    SetRecommendations(3);
    EnterFriends();
    ASSERT_EQ(m_page->Rows().size(), 10u);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(RowOf(0)->NameLabel()->string(), "Club 0");
    EXPECT_EQ(RowOf(0)->GetLHSprite("AddButton")->tag(), 2);
    // The header reads "<caption>:   /30" below the tabs, the friend count standing in the gap after the colon.
    const stage::Rect header = m_page->Header()->worldBoundingBox();
    for (const char* tab : {"Tab0", "Tab1", "Tab2", "Tab3", "TabBack"}) {
        stage::Node* sprite = d->find(tab, m_friend);
        ASSERT_NE(sprite, nullptr) << tab;
        EXPECT_FALSE(sprite->worldBoundingBox().intersects(header)) << tab;
    }
    const std::string caption = GetStringData(1210001) + ":";
    const float gapFrom = header.minX() + static_cast<float>(stage::TextMetrics::lineWidth(caption, 15));
    const float gapTo = header.minX() + static_cast<float>(stage::TextMetrics::lineWidth(caption + "   ", 15));
    const stage::Rect count = m_page->FriendCount()->worldBoundingBox();
    EXPECT_EQ(m_page->FriendCount()->string(), "2");
    EXPECT_GE(count.minX(), gapFrom);
    EXPECT_LE(count.maxX(), gapTo);
    const std::string picture = Screenshot("friends", "tab3_recommended");
    // The search button and a recommended club's invite button carry their words.
    EXPECT_GE(screenpaint::CaptionInk(picture, m_page->GetLHSprite("SearchButton")), screenpaint::kWordInk);
    EXPECT_GE(screenpaint::CaptionInk(picture, RowOf(0)->GetLHSprite("AddButton")), screenpaint::kWordInk);

    server->expect(API_JQ_CS_INVITE_FRIEND)
        .body(Bytes().text("Club 0", 64))
        .reply(API_JQ_CS_INVITE_FRIEND + 1, 0, InviteReply(8100, "Club 0"));
    CFriendAddNode* invited = RowOf(0);
    ASSERT_TRUE(d->tap(stage::TouchTarget(invited->GetLHSprite("AddButton"))));
    d->frames(8);
    ExpectServerDone();
    EXPECT_GT(invited->GetLayer()->position().x, 0.0f);  // sliding
    for (CFriendAddNode* row : m_page->Rows()) {
        if (row != invited) {
            EXPECT_EQ(row->GetLayer()->position().x, 0.0f);
        }
    }
    ASSERT_EQ(net->recommend_list.size(), 2u);
    EXPECT_STREQ(net->recommend_list[0].friend_team_name, "Club 1");
    d->frames(40);
    EXPECT_EQ(ToastText(), GetStringData(1210024));
    EXPECT_EQ(m_page->RecommendCount(), 2);
    EXPECT_EQ(ShownRows(), 2);
    EXPECT_FALSE(invited->GetLayer()->isVisible());  // the surplus row, hidden where it slid
    EXPECT_EQ(RowOf(0)->NameLabel()->string(), "Club 1");
    EXPECT_EQ(net->friend_list.size(), 3u);
    EXPECT_EQ(net->add_friend_recommend_index, -1);
    EXPECT_FALSE(OverlayUp());

    // A recommended club that is already a friend is refused without a request; the slid row, shown again, is
    // back at x 0.
    ClearToast();
    tagFriendRecommendListInfo again;
    std::snprintf(again.friend_team_name, sizeof(again.friend_team_name), "%s", "Friend FC 0");
    net->recommend_list.push_back(again);
    m_friend->RefreshTab3();
    d->frames(2);
    EXPECT_TRUE(invited->GetLayer()->isVisible());
    EXPECT_EQ(invited->GetLayer()->position().x, 0.0f);
    EXPECT_EQ(RowOf(2)->NameLabel()->string(), "Friend FC 0");
    ASSERT_TRUE(d->tap(stage::TouchTarget(RowOf(2)->GetLHSprite("AddButton"))));
    d->frames(4);
    EXPECT_EQ(ToastText(), GetStringData(1210026));
    ExpectServerDone();
}

// The rows follow the recommendation count: hidden, not deleted, when it shrinks; the top row shows club 0.
TEST_F(FriendAddStage, RowsFollowTheRecommendationCount) {
    EnterFriends();
    int most = 10;
    for (int n : {0, 6, 7, 10, 12, 4, 11}) {
        SCOPED_TRACE(n);
        SetRecommendations(n);
        m_friend->RefreshTab3();
        d->frames(2);
        EXPECT_EQ(m_page->RecommendCount(), n);
        EXPECT_EQ(ShownRows(), n);
        if (n > most) most = n;
        EXPECT_EQ(m_page->Rows().size(), static_cast<std::size_t>(most));
        EXPECT_EQ(m_page->Container()->contentSize().height, 59.0f * static_cast<float>(n));
        EXPECT_EQ(m_page->GetScroll()->contentOffset().y, 393.0f - 59.0f * static_cast<float>(n));
        EXPECT_EQ(m_page->GetScroll()->isTouchEnabled(), n > 6);
        for (std::size_t p = 0; p < m_page->Rows().size(); ++p)
            EXPECT_EQ(m_page->Rows()[p]->GetLHSprite("AddButton")->tag(), static_cast<int>(p));
        if (n > 0) {
            EXPECT_EQ(m_page->Rows()[static_cast<std::size_t>(n - 1)]->NameLabel()->string(), "Club 0");
            EXPECT_EQ(m_page->Rows()[0]->LevelLabel()->string(), std::to_string(20 + n - 1));
        }
        if (n == 0) Screenshot("friends", "tab3_no_recommendations");
    }
    // Grown to 12 once, the rows stay 12.
    EXPECT_EQ(m_page->Rows().size(), 12u);
}

// Before the first refill the page shows ten placeholder rows with drawn levels and emblems and no names.
TEST_F(FriendAddStage, PlaceholderRowsTakeTheirLevelsAndEmblemsFromTheRandomStream) {
    // Draws 0, 1, 2, ... so that the placeholders' levels and emblems can be told apart.
    ScriptedRand source = ScriptedRand::Counting();
    SetRandSource(&source);
    EnterFriends(0);
    ASSERT_EQ(m_page->Rows().size(), 10u);
    const int first = std::stoi(m_page->Rows()[0]->LevelLabel()->string());
    for (int i = 0; i < 10; ++i) {
        CFriendAddNode* row = m_page->Rows()[static_cast<std::size_t>(i)];
        EXPECT_EQ(row->LevelLabel()->string(), std::to_string((first + 2 * i) % 10)) << i;
        EXPECT_EQ(row->GetLHSprite("Emblem")->frame(), (first + 2 * i + 1) % 10) << i;
        EXPECT_EQ(row->NameLabel()->string(), "");
        EXPECT_EQ(row->GetLayer()->position().y, 59.0f * static_cast<float>(i));
    }
    EXPECT_FALSE(m_page->MainLayer()->isVisible());
    EXPECT_EQ(m_page->MainLayer()->position().x, 20000.0f);
    EXPECT_FALSE(m_page->MakePopup(m_friend, nullptr, {}));  // built once
    SetRandSource(nullptr);
}

// The keyboard: any input raising it empties the field, a line feed closes it, and the cursor follows the text.
TEST_F(FriendAddStage, KeyboardEmptiesTheFieldAndTheCursorFollowsTheText) {
    EnterFriends();
    stage::TextInput* field = m_page->TextField();
    field->setText("Left over");
    ASSERT_TRUE(d->tap(stage::TouchTarget(m_page->GetLHSprite("TXTBox"))));
    EXPECT_TRUE(d->keyboardShown());
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(m_page->CursorOn());
    EXPECT_TRUE(m_page->Cursor()->isVisible());
    d->frames(2);
    EXPECT_EQ(m_page->Cursor()->position().x, 290.0f + 2000.0f);  // nothing typed: off-screen
    EXPECT_EQ(m_page->Cursor()->position().y, field->position().y + 2);
    ASSERT_TRUE(d->imeInsert("New Town"));
    d->frames(2);
    const float x = m_page->Cursor()->position().x;
    EXPECT_GT(x, 290.0f);
    EXPECT_LT(x, 290.0f + 200.0f);
    Screenshot("friends", "tab3_keyboard_cursor");
    ASSERT_TRUE(d->imeEnter());
    EXPECT_FALSE(field->isAttached());
    EXPECT_FALSE(m_page->CursorOn());
    EXPECT_FALSE(m_page->Cursor()->isVisible());
    EXPECT_EQ(field->text(), "New Town");

    // Another text input raising the keyboard empties the page's field too.
    stage::TextInput* other = stage::TextInput::create("", "fonts/arialbd.ttf", 16);
    m_friend->addChild(other);
    ASSERT_TRUE(other->attach());
    EXPECT_EQ(field->text(), "");
    other->detach();
    m_friend->removeChild(other, true);
}

// Tab switches show and hide the page.
TEST_F(FriendAddStage, TheTabShowsAndHidesThePage) {
    EnterFriends(0);
    EXPECT_FALSE(m_page->MainLayer()->isVisible());
    ASSERT_TRUE(Tap("Tab3"));
    d->frames(2);
    EXPECT_EQ(m_friend->GetTab(), 3);
    EXPECT_TRUE(m_page->MainLayer()->isVisible());
    EXPECT_EQ(m_page->MainLayer()->position().x, 0.0f);
    EXPECT_NE(m_page->Header()->string().find("/30"), std::string::npos);
    EXPECT_EQ(m_page->Header()->string(), GetStringData(1210001) + ":   /30");
    ASSERT_TRUE(Tap("Tab1"));
    d->frames(2);
    EXPECT_FALSE(m_page->MainLayer()->isVisible());
    EXPECT_EQ(m_page->MainLayer()->position().x, 20000.0f);
}

}  // namespace
