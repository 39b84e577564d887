// The other-club popup on a test owner that follows the owners' sequence (1550 for the club, the board switched to
// it, the popup shown; "pop_btn" sends the invitation 1538, its reply disables the button), against the scripted
// game server on loopback and the real formation board.

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupTeamInfo.h"
#include "CTeamManager.h"
#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "OtherClubReplies.h"
#include "PacketsIds.h"
#include "LightServerStage.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

using gameserver::Bytes;

// Reply 1551 for a club of that level, name, emblem, teamwork, rank-league emblem byte and VIP grade.
std::string OtherBody(int32_t level, const std::string& name, int16_t emblem, int32_t teamWork, uint8_t rankEmblem,
                      uint8_t vip) {
    return otherclubwire::Reply({level, emblem, name, 1, teamWork, rankEmblem, vip});
}

// Reply 1539: the new friend record and the mission flag.
std::string InvitedBody(const std::string& name) {
    // The status and mission fields follow the name in the order the client reads them, so a field
    // added or resized here shifts everything after it.
    return Bytes().s32(12).text(name, 64).s16(9).s8(0).s8(0).s32(0).s32(0).s32(0).s8(3).s32(640).u8(1).s8(2).s32(4);
}

// Stands for the popup's owners: builds it at entry and runs the owners' sequence on its replies.
class TestOwner : public stage::Layer, public CYkRecvTarget {
public:
    // The flag is only stored here and takes effect when reply 1551 shows the popup, so one owner
    // shows its popup either with the buttons or without them each time.
    static TestOwner* create(bool withButtons) {
        auto* o = new TestOwner();
        o->m_bWithButtons = withButtons;
        o->autorelease();
        return o;
    }
    // The network object keeps a plain pointer to the owner that asked last, so it must drop it
    // before the owner is gone. The popup may be null already, since a test can release it early.
    ~TestOwner() override {
        CYvNet::ForgetRecvTarget(this);
        if (popup) popup->release();
    }
    // The popup comes autoreleased, so the owner retains it to keep it past the frame; the
    // destructor's release pairs with this. The callback holds the owner's raw pointer, so the
    // owner must be alive whenever a button is released.
    void Build() {
        popup = CPopupTeamInfo::create();
        popup->retain();
        made = popup->MakePopup(this, nullptr, [this](stage::TouchRecord* r) { Released(r); });
    }
    // The request's body is other_seq, so that is set before Send, and the target is set so that
    // the reply comes back to this owner.
    void AskFor(int32_t seq) {
        CYvNet* net = CYvNet::getInstance();
        net->other_seq = seq;
        net->recv_target = this;
        net->Send(API_JQ_CS_INFO_OTHER, false);
    }
    // On 1551 the order matters: the opponent club is built from the reply first, because both the
    // board and the popup read it, and the board is loaded before the popup is shown over it. On
    // 1539 the popup is told that the invitation went through.
    void OnNetReceive(int replyId) override {
        replies.push_back(replyId);
        CYvNet* net = CYvNet::getInstance();
        if (replyId == API_JQ_CS_INFO_OTHER + 1) {
            net->MakeOppClubInfoFromRecvPlayerList();
            CTeamManager* board = CTeamManager::GetInstance();
            board->SetTeamInfoClub(&CClubInfoManager::sharedClubInfoManager()->opp_team, TYPE_SQUAD_MANAGEMENT, false,
                                   true);
            board->ReloadData();
            // The board's own lock and the global touch lock are both set by the owner, so an
            // owner that shows the popup must also clear the global one when it closes it.
            board->m_bLockTouch = true;
            popup->SetVisible(true, net->other_level, m_bWithButtons);
            CGameData::sharedGameData()->SetTouchLock(true);
        } else if (replyId == API_JQ_CS_INVITE_FRIEND + 1) {
            popup->AddFriendSuccs();
        }
    }
    // A reply with an error code arrives here and not in OnNetReceive, so AddFriendSuccs isn't
    // reached and the button keeps its state.
    void OnNetError(int cmd, int code) override { errors.push_back({cmd, code}); }
    // Puts the pressed button back to frame 0 and then acts by its name. A touch without a sprite
    // is recorded under an empty name and matches no branch.
    void Released(stage::TouchRecord* r) {
        stage::LevelSprite* b = r->levelSprite();
        if (b) b->setFrame(0);
        const std::string name = b ? b->uniqueName() : "";
        released.push_back(name);
        CYvNet* net = CYvNet::getInstance();
        if (name == "Close") {
            popup->SetVisible(false, 0, false);
            CGameData::sharedGameData()->SetTouchLock(false);
        } else if (name == "pop_btn") {
            // The invitation's body is this name, so it has to be in place before Send.
            net->SetAddFriendName(CClubInfoManager::sharedClubInfoManager()->opp_team.team_name);
            net->recv_target = this;
            net->Send(API_JQ_CS_INVITE_FRIEND, false);
        } else if (name == "pop_btn_1") {
            popup->SetVisible(false, 0, false);
            CGameData::sharedGameData()->SetTouchLock(false);
            // The popup puts the club's id on the whisper button as its tag, which is how the
            // owner learns whom to whisper to.
            whisperTag = b->tag();
        }
    }

    CPopupTeamInfo* popup = nullptr;
    bool made = false;
    std::vector<int> replies;
    std::vector<std::pair<int, int>> errors;
    std::vector<std::string> released;
    int whisperTag = -1;

private:
    bool m_bWithButtons = false;
};

class TeamInfoPopup : public LightServerStage {
public:
    // The club, the friend list and the touch lock live in shared objects that outlast a test, so
    // each test starts by resetting them. The own club's name matters later: the popup compares
    // the shown club with it.
    void SetUp() override {
        LightServerStage::SetUp();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        std::snprintf(club->my_team.team_name, sizeof club->my_team.team_name, "%s", "My Club");
        net->friend_list.clear();
        CGameData::sharedGameData()->SetTouchLock(false);
        ConnectAndLogin();
    }
    // A test that ends with the popup open would otherwise leave the touch lock on for the next
    // one.
    void TearDown() override {
        CGameData::sharedGameData()->SetTouchLock(false);
        LightServerStage::TearDown();
    }
    // The owner is on the running scene for two frames before Build, so the popup is made on a
    // layer that is already on screen.
    TestOwner* Host(bool withButtons) {
        TestOwner* owner = TestOwner::create(withButtons);
        stage::Scene* scene = stage::Scene::create();
        scene->addChild(owner);
        d->runScene(scene);
        d->frames(2);
        owner->Build();
        return owner;
    }
    // Asks the scripted server for the club and answers with that body.
    void Show(TestOwner* owner, const std::string& body, int32_t seq = 44) {
        // The expected request is scripted before it is sent, and four frames are given for the
        // reply to come in. A failed ASSERT here ends just this helper, not the test that called
        // it.
        server->expect(1550).body(Bytes().s32(seq)).reply(1551, 0, body);
        owner->AskFor(seq);
        d->frames(4);
        ASSERT_EQ(server->stepsLeft(), 0u);
    }
    stage::LevelSprite* Sprite(TestOwner* o, const char* name) { return o->popup->GetLHSprite(name); }
};

TEST_F(TeamInfoPopup, BuildsHiddenOnTheBoardOnceOnly) {
    TestOwner* owner = Host(false);
    ASSERT_TRUE(owner->made);
    CPopupTeamInfo* popup = owner->popup;
    ASSERT_NE(popup->m_pMainLayer, nullptr);
    EXPECT_EQ(popup->m_pMainLayer->parent(), owner);
    EXPECT_FALSE(popup->m_pMainLayer->isVisible());
    // Hidden, the popup is also parked far off the screen at x 20000; showing it brings it back to
    // 0.
    EXPECT_FLOAT_EQ(popup->m_pMainLayer->positionX(), 20000);
    CTeamManager* board = CTeamManager::m_Inst;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parent(), popup->m_pMainLayer);
    EXPECT_FLOAT_EQ(board->positionY(), -42);
    EXPECT_FALSE(board->m_bEditable);
    EXPECT_TRUE(board->m_bMoveCard) << "card touches and drags are blocked";
    EXPECT_EQ(popup->LevelLabel()->string(), "01");
    EXPECT_EQ(popup->NameLabel()->string(), "");

    stage::LevelLoader* loader = popup->GetLoader();
    // A second call is refused and the loader stays the same one, so nothing is built twice over
    // the first layout.
    EXPECT_FALSE(popup->MakePopup(owner, nullptr, [](stage::TouchRecord*) {}));
    EXPECT_EQ(popup->GetLoader(), loader);
}

// The name starts at 132 and gives way to the emblems: 156 with either one, 178 with both. The VIP
// emblem takes the first place at 143 when it stands alone and moves on to 165 beside a rank
// emblem. All rows run on one popup, so each show must also undo the places and the visibility
// left by the one before.
TEST_F(TeamInfoPopup, EmblemsMoveTheNameAndTheLevelIsTwoDigitsAtLeast) {
    struct Case {
        uint8_t rankByte;  // as sent, 255 none
        uint8_t vip;
        int32_t level;
        float nameX;
        bool rankShown;
        bool vipShown;
        stage::Point vipAt;
        const char* levelText;
    };
    const Case cases[] = {
        {255, 0, 7, 132, false, false, {}, "07"},
        {2, 3, 120, 178, true, true, {165, 746}, "120"},
        {255, 2, 31, 156, false, true, {143, 746}, "31"},
        {4, 0, 1, 156, true, false, {}, "01"},
    };
    TestOwner* owner = Host(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << int(c.rankByte) << " vip " << int(c.vip));
        Show(owner, OtherBody(c.level, "Rivals", 5, 100, c.rankByte, c.vip));
        CPopupTeamInfo* popup = owner->popup;
        EXPECT_TRUE(popup->m_pMainLayer->isVisible());
        EXPECT_FLOAT_EQ(popup->m_pMainLayer->positionX(), 0);
        EXPECT_EQ(popup->NameLabel()->string(), "Rivals");
        EXPECT_FLOAT_EQ(popup->NameLabel()->positionX(), c.nameX);
        EXPECT_FLOAT_EQ(popup->NameLabel()->positionY(), 754);
        stage::LevelSprite* rank = Sprite(owner, "RankEmblem");
        EXPECT_EQ(rank->isVisible(), c.rankShown);
        if (c.rankShown) {
            // The rank byte is the frame number itself, so 0 would be a real emblem and 255 stands
            // for none.
            EXPECT_EQ(rank->frame(), c.rankByte);
        }
        stage::LevelSprite* vip = Sprite(owner, "VIPEmblem");
        EXPECT_EQ(vip->isVisible(), c.vipShown);
        if (c.vipShown) {
            // VIP grades start at 1 and frames at 0, so grade 3 shows frame 2, while grade 0 hides
            // the emblem.
            EXPECT_EQ(vip->frame(), c.vip - 1);
            EXPECT_EQ(vip->position(), c.vipAt);
        }
        EXPECT_EQ(Sprite(owner, "Emblem")->frame(), 5);
        EXPECT_EQ(popup->LevelLabel()->string(), c.levelText);
        EXPECT_TRUE(CTeamManager::m_Inst->m_bLockTouch);
        EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    }
    Screenshot("friends", "club_popup_emblems");
}

TEST_F(TeamInfoPopup, TeamPowerHalvesTheMissingTeamwork) {
    TestOwner* owner = Host(false);
    // The reply's eleven worked by hand: the catalogue's four cards in turn, each at strengthen level 5 (+7 on every
    // stat) and condition 3 (110 %), every one a midfielder; three cards each of the first three footballers and
    // two of the fourth, so only the same-footballer boosts stand, 2 + 2 + 2 + 1 = 7 on each starter. Out of
    // position (x 75 / 100) the cards give 59, 61, 66, 66 and in midfield 79, 86, 86: the eleven sum to 748, / 11 =
    // 68 at teamwork 100.
    Show(owner, OtherBody(10, "Rivals", 1, 100, 255, 0));
    EXPECT_EQ(owner->popup->PowerLabel()->string(), "68");
    // Factor 100 - (100 - teamwork) / 2 in integer arithmetic: 0 halves, 99 loses nothing.
    const std::pair<int32_t, int> cases[] = {{0, 34}, {99, 68}, {60, 54}};
    // Worked through for 60: 100 - 40 / 2 = 80, and 80 % of 68 is 54.4, shown as 54. For 99 the
    // halved difference 1 / 2 is 0 in integers, so the full 68 stays.
    for (const auto& [teamWork, shown] : cases) {
        Show(owner, OtherBody(10, "Rivals", 1, teamWork, 255, 0));
        EXPECT_EQ(std::stoi(owner->popup->PowerLabel()->string()), shown) << teamWork;
    }
}

// Adding is closed for a club already in the friend list, whisper stays open for it, and the own
// club gets neither. The rows differ just in the shown name while the club id set here is the
// same, so it is the name that decides.
TEST_F(TeamInfoPopup, ButtonsByFriendshipAndOwnClub) {
    struct Case {
        const char* shown;
        bool addEnabled;
        bool whisperEnabled;
        const char* screenshot;  // null: none
    };
    const Case cases[] = {
        {"Stranger", true, true, nullptr},
        {"Buddy", false, true, "club_popup_friend"},
        {"My Club", false, false, "club_popup_own_club"},
        {"buddy", true, true, nullptr},  // friend names compare exactly
    };
    TestOwner* owner = Host(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The list is made anew for each row with Buddy as its one friend, so no row depends on an
        // earlier one.
        net->friend_list.clear();
        tagFriendListInfo buddy;
        std::snprintf(buddy.friend_team_name, sizeof buddy.friend_team_name, "%s", "Buddy");
        net->friend_list.push_back(buddy);
        CClubInfoManager::sharedClubInfoManager()->opp_team.club_id = 321;
        Show(owner, OtherBody(12, c.shown, 2, 90, 255, 0));
        for (const auto& [name, enabled, text] :
             {std::tuple<const char*, bool, const char*>{"pop_btn", c.addEnabled, "friend_add_nor"},
              {"pop_btn_1", c.whisperEnabled, "whisper_nor"}}) {
            stage::LevelSprite* b = Sprite(owner, name);
            EXPECT_TRUE(b->isVisible()) << name;
            // Frame 2 is the disabled look. It is checked together with the touch flag because a
            // button that merely looks disabled would still send.
            EXPECT_EQ(b->frame(), enabled ? 0 : 2) << name;
            EXPECT_EQ(b->isTouchDisabled(), !enabled) << name;
            // The caption is a sprite of its own and stays visible on a disabled button too.
            EXPECT_TRUE(Sprite(owner, text)->isVisible()) << text;
        }
        if (c.screenshot) Screenshot("friends", c.screenshot);
    }
}

// The hidden buttons carry no touch observers at all, so a tap on their place can't reach the
// owner, while "Close" is armed even without them.
TEST_F(TeamInfoPopup, WithoutButtonsNothingIsArmed) {
    TestOwner* owner = Host(false);
    Show(owner, OtherBody(12, "Stranger", 2, 90, 255, 0));
    for (const char* name : {"pop_btn", "pop_btn_1"}) {
        stage::LevelSprite* b = Sprite(owner, name);
        EXPECT_FALSE(b->isVisible()) << name;
        EXPECT_FALSE(b->touchObservers().hasObservers()) << name;
    }
    EXPECT_TRUE(Sprite(owner, "Close")->touchObservers().hasObservers());
}

TEST_F(TeamInfoPopup, InviteRoadAndCloseReachTheOwner) {
    TestOwner* owner = Host(true);
    CClubInfoManager::sharedClubInfoManager()->opp_team.club_id = 0;
    Show(owner, OtherBody(31, "Stranger", 2, 90, 3, 1));
    Screenshot("friends", "club_popup_with_buttons");
    stage::LevelSprite* add = Sprite(owner, "pop_btn");

    // An error on the invitation leaves the button as it was.
    server->expect(1538).body(Bytes().text("Stranger", 64)).reply(1539, -3);
    ASSERT_TRUE(d->tap(stage::TouchTarget(add)));
    d->frames(4);
    EXPECT_EQ(server->stepsLeft(), 0u);
    ASSERT_EQ(owner->errors.size(), 1u);
    EXPECT_EQ(owner->errors[0].second, -3);
    // The button is still live after the error, so the same invitation can be tried again below.
    EXPECT_FALSE(add->isTouchDisabled());

    server->expect(1538).body(Bytes().text("Stranger", 64)).reply(1539, 0, InvitedBody("Stranger"));
    ASSERT_TRUE(d->tap(stage::TouchTarget(add)));
    d->frames(4);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The reply disables the button at once, without the popup being shown again.
    EXPECT_EQ(add->frame(), 2);
    EXPECT_TRUE(add->isTouchDisabled());
    // The friend record in the reply was added to the list, which the next show relies on.
    ASSERT_EQ(net->friend_list.size(), 1u);

    // The next show asks the friend list again: now a friend.
    Show(owner, OtherBody(31, "Stranger", 2, 90, 3, 1));
    EXPECT_EQ(add->frame(), 2);

    ASSERT_TRUE(d->tap(stage::TouchTarget(Sprite(owner, "Close"))));
    // "pop_btn" stands twice: the try that failed and the one that went through.
    EXPECT_EQ(owner->released, (std::vector<std::string>{"pop_btn", "pop_btn", "Close"}));
    EXPECT_FALSE(owner->popup->m_pMainLayer->isVisible());
    EXPECT_FLOAT_EQ(owner->popup->m_pMainLayer->positionX(), 20000);
    // Closing hides the layer above the board and leaves the board's own visible flag set.
    EXPECT_TRUE(CTeamManager::m_Inst->isVisible());
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
}

TEST_F(TeamInfoPopup, WhisperCarriesTheClubId) {
    TestOwner* owner = Host(true);
    Show(owner, OtherBody(31, "Stranger", 2, 90, 255, 0));
    CClubInfoManager::sharedClubInfoManager()->opp_team.club_id = 4321;
    // The id reaches the button's tag when the popup is shown, and Show has already done that
    // once, so the popup is shown again after the id is changed.
    owner->popup->SetVisible(true, 31, true);
    stage::LevelSprite* whisper = Sprite(owner, "pop_btn_1");
    // The touch is split into its two halves to see the pressed frame 1 in between; the release
    // sets frame 0 again.
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(whisper)));
    EXPECT_EQ(whisper->frame(), 1) << "pressed";
    d->touchEnded(0);
    EXPECT_EQ(owner->whisperTag, 4321);
    EXPECT_EQ(whisper->frame(), 0);
    EXPECT_FALSE(owner->popup->m_pMainLayer->isVisible());
}

TEST_F(TeamInfoPopup, DestroyedPopupHandsBackOnlyItsOwnBoard) {
    // Still hosting the board: it is moved back and detached.
    TestOwner* owner = Host(false);
    // The board is a single shared object that outlives the popups, so a popup that is destroyed
    // while hosting it has to let go of it.
    CTeamManager* board = CTeamManager::m_Inst;
    ASSERT_EQ(board->parent(), owner->popup->m_pMainLayer);
    owner->popup->release();
    // Cleared because the owner's destructor would release the popup a second time.
    owner->popup = nullptr;
    d->frames(1);  // the autorelease pool lets go of it
    EXPECT_EQ(board->parent(), nullptr);
    // The popup had lowered the board to -42; it goes back to 0 for whichever screen takes it
    // next.
    EXPECT_FLOAT_EQ(board->positionY(), 0);

    // Another screen took the board: a popup destroyed afterwards leaves it there.
    TestOwner* second = Host(false);
    stage::Layer* other = stage::Layer::create();
    second->addChild(other);
    // The board now hangs on the other layer, so the popup is no longer its parent when it is
    // destroyed.
    board->InitSquadUI(other, 0, true, TYPE_SQUAD_MANAGEMENT, nullptr, 1, 0);
    second->popup->release();
    second->popup = nullptr;
    d->frames(1);
    EXPECT_EQ(board->parent(), other);
    // Takes the shared board off this test's layer, so that it isn't left attached when the scene
    // goes.
    board->DisableSquadUI();
}

}  // namespace
