/*
 * Scrolls queued announcements across a strip, one at a time. A scheduled pull takes records from
 * the bridge's queue, MakeDisplay turns one into labels and starts its motion, and the last action
 * of that motion calls EndMove, which lets the next pull proceed. m_bMoveEnd is the gate between
 * pull and motion, while m_bEmpty and m_Display tell the touch handler whether a card can be
 * opened and which one. Entering the scene resets the gate and the height; leaving it drops the
 * running record.
 */
#include "CDisPlay.h"

#include "ChatCard.h"
#include "ChatRoles.h"
#include "GameStrings.h"
#include "R2X.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/Log.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

stage::Node* MultiLabel(const std::string& text, stage::Color3 colour) {
    return Multi_Label_Create(stage::Point(0, 0), colour, text, CDisPlay::kFont, CDisPlay::kFontSize, stage::Size(0, 0),
                              stage::HAlign::Left, stage::VAlign::Center);
}

}  // namespace

CDisPlay::CDisPlay() {
    setTouchMode(stage::TouchMode::AllAtOnce);
}

CDisPlay::~CDisPlay() = default;

// The answer depends on the current parent, so it can change when the ticker moves to another
// layer. With no parent, or one that is not a CTickerMatchHost, it is false.
bool CDisPlay::InMatch() const {
    const CTickerMatchHost* host = dynamic_cast<const CTickerMatchHost*>(parent());
    return host && host->IsMatchLayer();
}

void CDisPlay::onEnter() {
    stage::Layer::onEnter();
    if (!m_pDisplayNode) {
        m_pDisplayNode = stage::Node::create();
        addChild(m_pDisplayNode, 1);
    }
    // Worked out on each entry, not once, because the same ticker may be attached to a match layer
    // and later to another one.
    m_fPosY = InMatch() ? kMatchPosY : kPosY;
    m_colorText = stage::Color3{255, 255, 0};
    if (!m_pBackPan) {
        m_pBackPan = stage::Sprite::create(kBackImage);
        // An empty sprite stands in when the image cannot be loaded, so the calls below have an
        // object to work on.
        if (!m_pBackPan) m_pBackPan = stage::Sprite::create();
        m_pBackPan->setOpacity(125);
        m_pBackPan->setVisible(false);
        addChild(m_pBackPan, 0);
    }
    const stage::Size window = stage::Engine::shared().windowSize();
    m_pBackPan->setPosition(window.width / 2, m_fPosY);
    setTouchEnabled(true);
    // onExit stops the motion before EndMove can run, which would leave the gate shut; opening it
    // here lets pulls resume after re-entry.
    m_bMoveEnd = true;
    schedule(&CDisPlay::PullDisPlay, kPullSeconds);
}

void CDisPlay::onExit() {
    if (m_pBackPan) m_pBackPan->setVisible(false);
    DeleteTopDisplay();
    unschedule(&CDisPlay::PullDisPlay);
    stage::Layer::onExit();
}

void CDisPlay::PullDisPlay(float) {
    if (!m_bMoveEnd) return;
    if (R2X::m_Inst.IsChatWindowVisible()) return;
    std::vector<R2X::Msg>& queue = R2X::m_Inst.DisplayQueue();
    // Invalid records are discarded within the same tick, so a bad one does not cost the next good
    // one a second of waiting.
    while (!queue.empty()) {
        Display_Info record(queue.front().text);
        queue.erase(queue.begin());
        if (!record.IsValid()) continue;  // a record missing a piece it needs shows nothing
        m_bEmpty = false;
        MakeDisplay(record);
        // Kept for touchesEnded, which needs the card data after the queue entry is gone.
        m_Display = record;
        return;
    }
    // Reached only with the queue used up. Until this pull, the strip and the last record stay
    // active even though the scroll has ended.
    if (m_pBackPan) m_pBackPan->setVisible(false);
    m_bEmpty = true;
}

void CDisPlay::MakeDisplay(const Display_Info& d) {
    m_bMoveEnd = false;
    if (m_pBackPan) m_pBackPan->setVisible(true);
    DeleteTopDisplay();
    float w = 0;
    if (d.nType == 0) {
        m_pDisplayNode->addChild(MultiLabel(d.strName, m_colorText));
        w = static_cast<float>(GetMaxXWide(m_pDisplayNode->children().back()));
    } else if (d.nType == 1 || d.nType == 2) {
        std::string t = GetStringData(d.nType == 1 ? 1010016 : 1010015);
        // Marks are filled left to right: club name, player name, then for type 1 a third mark
        // where the stars go. Each search starts after the previous replacement, so a "#[]" inside
        // a name is not taken for a mark.
        size_t next = chatcard::ReplaceMark(t, d.strName);
        if (next != std::string::npos) next = chatcard::ReplaceMark(t, chatcard::PlayerName(d.nCardID), next);
        size_t cut = next == std::string::npos ? std::string::npos : t.find("#[]", next);
        if (d.nType == 2 || cut == std::string::npos) {
            m_pDisplayNode->addChild(MultiLabel(t, m_colorText));
            w = static_cast<float>(GetMaxXWide(m_pDisplayNode->children().back()));
        } else {
            stage::Node* head = MultiLabel(t.substr(0, cut), m_colorText);
            m_pDisplayNode->addChild(head);
            w = static_cast<float>(GetMaxXWide(head));
            for (int i = 0; i < d.byPotential; ++i) {
                stage::Sprite* star = stage::Sprite::create(kStarImage);
                if (!star) break;
                star->setScale(2.0f);
                const float s = star->texture() ? static_cast<float>(star->texture()->pixelWidth()) : 0;
                // A star drawn at scale 2 takes 2 * s, and its x is the middle of that span. With
                // a 100 wide head and s = 16, the first star covers 100 to 132 with x at 116, and
                // w becomes 132.
                w += 2 * s;
                star->setPosition(w - s, 0);
                m_pDisplayNode->addChild(star);
            }
            // The text after the mark starts where the last star ended; cut + 3 steps over the
            // three characters of "#[]".
            stage::TextLabel* tail = stage::TextLabel::create(t.substr(cut + 3), kFont, kFontSize);
            tail->setColor(m_colorText);
            tail->setAnchorPoint(stage::Point(0, 0.5f));
            tail->setPosition(w, 0);
            m_pDisplayNode->addChild(tail);
            w += tail->contentSize().width;
        }
    } else if (d.nType >= 3 && d.nType <= 5) {
        m_pDisplayNode->addChild(MultiLabel(chatcard::MarkedNotice(d), stage::Color3{255, 255, 0}));
        w = static_cast<float>(GetMaxXWide(m_pDisplayNode->children().back()));
    } else if (d.nType == 6) {
        // For type 6, strName holds a string id in decimal, not text to show.
        stage::TextLabel* label =
            stage::TextLabel::create(GetStringData(std::atoi(d.strName.c_str())), kFont, kFontSize);
        label->setColor(stage::Color3{255, 255, 0});
        label->setAnchorPoint(stage::Point(0, 0.5f));
        label->setPosition(0, 0);
        m_pDisplayNode->addChild(label);
        w = label->contentSize().width;
    }
    m_fWidth = w;
    stage::log("ticker: record of type %d", d.nType);
    const stage::Size window = stage::Engine::shared().windowSize();
    m_pDisplayNode->setPosition(window.width, m_fPosY);
    // In a window 1000 wide, a record 300 wide starts at x 1000, rests at 350 and ends at -300,
    // just past the left edge. The second move goes to the point already reached, so it works as
    // the pause.
    const stage::Point middle(window.width / 2 - w / 2, m_fPosY);
    m_pDisplayNode->runAction(stage::act::sequence(
        {stage::act::moveTo(kMoveIn, middle), stage::act::moveTo(kStand, middle),
         stage::act::moveTo(kMoveOut, stage::Point(-w, m_fPosY)), stage::act::callFunc(this, &CDisPlay::EndMove)}));
}

void CDisPlay::EndMove() {
    m_bMoveEnd = true;
}

void CDisPlay::DeleteTopDisplay() {
    if (!m_pDisplayNode) return;
    // Stopping the actions also cancels the pending EndMove, so whoever calls this must set
    // m_bMoveEnd: MakeDisplay shuts it for its new motion, onEnter opens it.
    m_pDisplayNode->stopAllActions();
    for (stage::Node* label : m_pDisplayNode->children()) label->removeAllChildren(true);
    m_pDisplayNode->removeAllChildren(true);
}

// Edges are cut to whole numbers and start from 0, so a null or childless node gives 0. Only
// direct children count, each with its x scale applied.
int CDisPlay::GetMaxXWide(stage::Node* node) {
    if (!node) return 0;
    int widest = 0;
    for (stage::Node* child : node->children()) {
        const int right = static_cast<int>(child->contentSize().width * child->scaleX() + child->positionX());
        if (right > widest) widest = right;
    }
    return widest;
}

void CDisPlay::touchesEnded(const std::vector<stage::Touch*>& touches) {
    if (R2X::m_Inst.IsChatWindowVisible() || InMatch() || m_bEmpty) return;
    if (m_Display.nType != 1 && m_Display.nType != 2) return;
    const float height = stage::Engine::shared().windowSize().height;
    for (stage::Touch* touch : touches) {
        const float y = touch->locationInView().y;
        // Touch y runs from the top while m_fPosY runs from the bottom, hence the subtraction.
        // With height 1000 and m_fPosY 120, a y between 865 and 885 hits, both ends excluded. The
        // first hit opens the popup and ends the loop.
        if (height - (m_fPosY + kTouchBand) < y && y < height - (m_fPosY - kTouchBand)) {
            chatcard::OpenPopup(parent(), m_Display, 60);
            return;
        }
    }
}
