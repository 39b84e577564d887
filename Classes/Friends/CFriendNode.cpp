/*
 * Draws one friend's row and keeps its buttons in step with the gift-ball state, the match status
 * and edit mode. MakeFriendNode builds the sprites and labels; RefreshFriendNode refills them,
 * while SetSendBall and SetEditMode change a single aspect. The button frames double as state:
 * frame 2 marks a locked button, and SetEditMode reads it back to decide what may be touched
 * again.
 */
#include "CFriendNode.h"

#include <cstring>

#include "CYvNet.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Layer.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kNameSize = 16;
constexpr float kRecordSize = 15;
const stage::Point kNamePlain(115, 52);     // no rank emblem, no VIP grade
const stage::Point kNameOneBadge(137, 52);  // one of the two
const stage::Point kNameTwoBadges(159, 52);
const stage::Point kRecordPos(99, 25);
constexpr float kVipXAfterRank = 147;

// A gift ball of that club waits among the received ones.
bool ReceivedFrom(const std::string& name) {
    // Clubs are matched by name and one hit is enough, so several balls from the same club count
    // as one. The list is read afresh on each call.
    for (const tagFriendBallInfo& b : CYvNet::getInstance()->gift_ball_list)
        if (name == b.friend_team_name) return true;
    return false;
}

}  // namespace

CFriendNode::~CFriendNode() {
    if (m_pNodeLoader) m_pNodeLoader->release();
}

stage::LevelSprite* CFriendNode::GetLHSprite(const std::string& name) const {
    return m_pNodeLoader ? m_pNodeLoader->sprite(name) : nullptr;
}

void CFriendNode::MakeFriendNode(stage::Node* container, float y, const std::string& name, const std::string& record,
                                 int rankEmblem, int vipGrade, bool ballSent, int matchStatus) {
    m_pNodeLoader = stage::LevelLoader::createFromCache(kLevel);
    m_pNodeLoader->addObjects(container);
    m_pNodeLayer = m_pNodeLoader->layer("MAIN_LAYER");
    m_pNodeLayer->setPosition(m_pNodeLayer->position().x, m_pNodeLayer->position().y + y);
    // Saved before PlaceEmblems runs below, since that may move the emblem to x 147 and the layout
    // place would be lost.
    m_ptVipHome = GetLHSprite("VIPEmblem")->position();

    ShowBallState(name, ballSent);
    m_pNameLabel = stage::TextLabel::create(name, kNameFont, kNameSize);
    m_pNameLabel->setName("FriendName");
    m_pNameLabel->setAnchorPoint(stage::Point(0, 1));
    m_pNodeLayer->addChild(m_pNameLabel);
    m_pRecordLabel = stage::TextLabel::create(record, kNameFont, kRecordSize);
    m_pRecordLabel->setName("FriendRecord");
    m_pRecordLabel->setAnchorPoint(stage::Point(0, 1));
    m_pRecordLabel->setColor(stage::Color3{0, 186, 255});
    m_pRecordLabel->setPosition(kRecordPos);
    m_pNodeLayer->addChild(m_pRecordLabel);
    PlaceEmblems(rankEmblem, vipGrade);

    m_bSendBall = ballSent;
    stage::LevelSprite* ball = GetLHSprite("BallButton");
    ball->setFrame(ballSent ? 2 : 0);
    ball->setTouchDisabled(ballSent);
    ShowMatchButton(matchStatus);
    stage::LevelSprite* del = GetLHSprite("DeleteBtn");
    del->setVisible(false);
    del->setFrame(0);
    del->setTouchDisabled(true);
    GetLHSprite("DeleteTxt")->setVisible(false);
    m_bEditMode = false;
}

void CFriendNode::RefreshFriendNode(const std::string& name, const std::string& record, int rankEmblem, int vipGrade,
                                    bool ballSent, int matchStatus) {
    m_pNodeLayer->setPosition(0, m_pNodeLayer->position().y);
    ShowBallState(name, ballSent);
    m_pNameLabel->setString(name);
    PlaceEmblems(rankEmblem, vipGrade);
    m_pRecordLabel->setString(record);
    m_bSendBall = ballSent;
    stage::LevelSprite* ball = GetLHSprite("BallButton");
    ball->setFrame(ballSent ? 2 : 0);
    ball->setTouchDisabled(ballSent);
    ShowMatchButton(matchStatus);
    // Has to come last: ShowMatchButton has just made the match button visible, and the frames set
    // above decide which touches SetEditMode leaves disabled. In edit mode this hides both buttons
    // again.
    SetEditMode(m_bEditMode);
}

void CFriendNode::ShowBallState(const std::string& name, bool ballSent) {
    const bool received = ReceivedFrom(name);
    // The frame is 1 for a ball received plus 2 for a ball sent: received but not sent gives 1,
    // both give 3.
    GetLHSprite("BallState")->setFrame(received ? (ballSent ? 3 : 1) : (ballSent ? 2 : 0));
}

void CFriendNode::ShowMatchButton(int matchStatus) {
    stage::LevelSprite* vs = GetLHSprite("VS");
    vs->setVisible(true);
    vs->setFrame(matchStatus > 0 ? 0 : 2);
    vs->setTouchDisabled(matchStatus <= 0);
}

void CFriendNode::PlaceEmblems(int rankEmblem, int vipGrade) {
    stage::LevelSprite* rank = GetLHSprite("RankEmblem");
    stage::LevelSprite* vip = GetLHSprite("VIPEmblem");
    const bool hasRank = rankEmblem != kNoEmblem;
    m_pNameLabel->setPosition(hasRank ? kNameOneBadge : kNamePlain);
    rank->setVisible(hasRank);
    if (hasRank) rank->setFrame(rankEmblem);
    if (vipGrade < 1) {
        vip->setVisible(false);
        return;
    }
    // Grades start at 1 and frames at 0. With rank emblem 4 and grade 3, the rank shows frame 4,
    // the VIP emblem shows frame 2 at x 147 and the name moves to x 159; without a rank emblem the
    // VIP emblem stays at its layout place and the name starts at x 137.
    vip->setFrame(vipGrade - 1);
    vip->setVisible(true);
    if (hasRank) {
        m_pNameLabel->setPosition(kNameTwoBadges);
        vip->setPosition(kVipXAfterRank, m_ptVipHome.y);
    } else {
        m_pNameLabel->setPosition(kNameOneBadge);
        // Moves the emblem back when the friend shown here before had a rank emblem.
        vip->setPosition(m_ptVipHome);
    }
}

void CFriendNode::SetEditMode(bool on) {
    stage::LevelSprite* ball = GetLHSprite("BallButton");
    stage::LevelSprite* vs = GetLHSprite("VS");
    stage::LevelSprite* del = GetLHSprite("DeleteBtn");
    stage::LevelSprite* txt = GetLHSprite("DeleteTxt");
    ball->setVisible(!on);
    vs->setVisible(!on);
    // Leaving edit mode does not unlock everything: a button on frame 2, for a ball already sent
    // or a match status of 0 or less, stays disabled.
    ball->setTouchDisabled(on || ball->frame() == 2);
    vs->setTouchDisabled(on || vs->frame() == 2);
    del->setVisible(on);
    del->setFrame(0);
    del->setTouchDisabled(!on);
    txt->setVisible(on);
    txt->setFrame(0);
    m_bEditMode = on;
}

void CFriendNode::SetSendBall(bool sent) {
    if (sent != m_bSendBall) {
        m_bSendBall = sent;
        stage::LevelSprite* ball = GetLHSprite("BallButton");
        // Frame 2 also keeps the button locked when SetEditMode(false) runs later.
        ball->setFrame(sent ? 2 : 0);
        if (sent) ball->setTouchDisabled(true);
    }
    if (m_bSendBall) {
        stage::LevelSprite* state = GetLHSprite("BallState");
        state->setFrame(state->frame() != 0 ? 3 : 2);
    }
}
