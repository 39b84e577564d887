/*
 * Shows a list of squad indexes as a scrolling grid of card views. Build comes first, since it
 * makes the pane and keeps the loader and touch handlers that the views need. SetEntries then adds
 * views and row backgrounds where there are too few, refreshes those in use and hides the rest, so
 * they are reused until Destroy. One position p indexes both the entries and the views and is
 * stored in the body's tag, which leads from a touched sprite back to its entry. OnBodyDown
 * records the press that IsCardTap later compares with the release.
 */
#include "CCardGrid.h"

#include <cmath>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "UIKitHelpers.h"
#include "stage/ColorLayer.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Touch.h"

namespace {

constexpr float kFirstX = 135;  // main-layer x of a view in column 0
constexpr float kColumnStep = 100;
constexpr float kCardY = 875;  // a view's main layer stands this far below the top of its row
constexpr float kCardShiftX = 42;
constexpr uint8_t kCoverOpacity = 150;

tagTeamInfo& Team() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

}  // namespace

CCardGrid::~CCardGrid() {
    Destroy();
}

// Destroy runs first so that a second Build does not lose track of the old pane and views. The
// grid is empty until SetEntries is called.
void CCardGrid::Build(stage::Layer* layer, int z, stage::LevelLoader* loader, stage::Object* owner,
                      stage::TouchObserverFn up) {
    Destroy();
    m_pLayer = layer;
    m_pLoader = loader;
    m_pOwner = owner;
    m_up = std::move(up);
    m_pContent = stage::Layer::create();
    m_pScroll = stage::ScrollPane::create(stage::Size(kViewWidth, kViewHeight), m_pContent);
    m_pScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pScroll->setPosition(0, kViewY);
    layer->addChild(m_pScroll, z);
}

// The views go before the pane, because they were built inside its content. Row backgrounds are
// children of that content and need no removal of their own. A repeated call finds empty lists and
// a null pane and does nothing more.
void CCardGrid::Destroy() {
    for (CPlayerCard* view : m_vecView) view->Destroy();
    m_vecView.clear();
    m_vecRowBack.clear();
    if (m_pScroll) m_pScroll->removeFromParent(true);
    m_pScroll = nullptr;
    m_pContent = nullptr;
    m_vecEntries.clear();
    m_nSelectIndex = -1;
}

// An empty list still counts as one row, so one background stays visible. Otherwise the division
// rounds up: kColumns + 1 entries take 2 rows.
int CCardGrid::Rows() const {
    const int n = static_cast<int>(m_vecEntries.size());
    return n <= kColumns ? 1 : (n + kColumns - 1) / kColumns;
}

// Entries run from the top row down while y grows upward, so row 0 gets the largest y. With 2
// rows, position kColumns + 1 is row 1, column 1: x is 235 and y is kRowHeight - 875.
stage::Point CCardGrid::CardPoint(int p, int rows) const {
    const int r = p / kColumns;
    const int c = p % kColumns;
    return stage::Point(kFirstX + kColumnStep * static_cast<float>(c),
                        kRowHeight * static_cast<float>(rows - r) - kCardY);
}

// Builds a view with placeholder values, which SetEntries replaces together with its position. The
// argument must equal the current number of views, since the view is appended and p goes into its
// tag.
void CCardGrid::MakeView(int p) {
    auto* view = new CPlayerCard();
    const stage::Point at = CardPoint(p, Rows());
    view->MakePlayerCard(m_pContent, 0, 0, 2, 1, "NoName", "0", 0, stage::Point(at.x - kCardShiftX, at.y), 0, nullptr,
                         0, 1.0f);
    if (stage::LevelSprite* shadow = view->GetLoader()->findSprite("Shadow")) shadow->setVisible(false);
    if (stage::LevelSprite* shadow2 = view->GetLoader()->findSprite("Shadow2")) shadow2->setVisible(true);
    stage::Layer* layer = view->GetMainLayer();
    if (stage::LevelSprite* body = view->GetLHSprite("CardBody")) {
        body->setTag(kBodyTag + p);
        body->setTouchPriority(1);
        body->onTouchBegan(m_pOwner, [this](stage::TouchRecord* r) { OnBodyDown(r); });
        body->onTouchEnded(m_pOwner, m_up);
        const stage::Size size = body->contentSize();
        auto* cover = stage::ColorLayer::create(stage::Color4{0, 0, 0, kCoverOpacity}, size.width - 6, size.height - 4);
        cover->setOpacity(kCoverOpacity);
        // Half of the reduced size is subtracted to centre the cover on the body: a body 100 wide
        // at x 0 gets a cover from -47 to 47.
        cover->setPosition(body->position().x - (size.width - 6) / 2, body->position().y - (size.height - 4) / 2);
        cover->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOneMinusSrcAlpha});
        cover->setVisible(false);
        layer->addChild(cover, 100, kCoverTag);
        stage::LevelSprite* role = m_pLoader->newSprite("pop_firstl_panel", "pe0", "Popup_Enchance.pshs", nullptr);
        role->prepareAnimation("PU_EN_ENTRY", "Popup_Enchance.pshs");
        role->setFrame(0);
        role->setPosition(body->position().x, body->position().y + size.height / 2 - 10);
        // One level above the cover, so the role mark stays readable on a covered card.
        layer->addChild(role, 101, kRoleTag);
    }
    m_vecView.push_back(view);
}

// Every index must be valid for the squad, as none is checked here. The row count is taken after
// the entries are stored because it is derived from them.
void CCardGrid::SetEntries(const std::vector<int>& squadIndexes) {
    m_vecEntries = squadIndexes;
    const int rows = Rows();
    const tagTeamInfo& team = Team();
    m_pContent->setContentSize(stage::Size(kViewWidth, kRowHeight * static_cast<float>(rows)));
    while (static_cast<int>(m_vecRowBack.size()) < rows) {
        stage::LevelSprite* back = m_pLoader->createSprite("ListBack", nullptr);
        back->setColor(stage::Color3{255, 0, 0});
        back->setAnchorPoint(stage::Point(0.5f, 0));
        m_pContent->addChild(back, -1, kRowBackTag + static_cast<int>(m_vecRowBack.size()));
        m_vecRowBack.push_back(back);
    }
    for (std::size_t r = 0; r < m_vecRowBack.size(); ++r) {
        // Backgrounds are stacked from the bottom, unlike the cards; they all look alike, so their
        // order does not matter.
        m_vecRowBack[r]->setPosition(kViewWidth / 2, kRowHeight * static_cast<float>(r));
        m_vecRowBack[r]->setVisible(static_cast<int>(r) < rows);
    }
    const int n = static_cast<int>(m_vecEntries.size());
    while (static_cast<int>(m_vecView.size()) < n) MakeView(static_cast<int>(m_vecView.size()));
    for (int p = 0; p < static_cast<int>(m_vecView.size()); ++p) {
        CPlayerCard* view = m_vecView[static_cast<std::size_t>(p)];
        stage::Layer* layer = view->GetMainLayer();
        stage::LevelSprite* body = view->GetLHSprite("CardBody");
        if (p >= n) {
            layer->setVisible(false);
            // The spare view stays in the pool, so its body must also stop taking touches.
            if (body) body->setTouchDisabled(true);
            continue;
        }
        const int s = m_vecEntries[static_cast<std::size_t>(p)];
        const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(s)];
        // A bonus is read for indexes 0 to 10; later ones get 0.
        const int bonus = s <= 10 ? team.bonus[s] : 0;
        view->RefreshCard(card.player_position, card.player_card_class, card.player_condition, card.player_potenial,
                          card.Tran_CN, uikit::Decimal(team.GetPlayerPower(s, 2, -1)), card.player_re_level,
                          card.CardCategory, card.face_image, bonus, 1.0f);
        layer->setPosition(CardPoint(p, rows));
        layer->setVisible(true);
        if (body) body->setTouchDisabled(false);
        // A reused view may still be covered from the previous list.
        if (stage::Node* cover = layer->childByTag(kCoverTag)) cover->setVisible(false);
        // Indexes 0 to 10 take frame 0, 11 to 17 frame 1 and the rest frame 2.
        if (auto* role = dynamic_cast<stage::LevelSprite*>(layer->childByTag(kRoleTag)))
            uikit::SetFrameIfValid(role, s <= 10 ? 0 : (s <= 17 ? 1 : 2));
    }
    ScrollToTop();
}

// The offset is the view height less the content height, which lines up their top edges: content
// 300 taller than the view gives -300.
void CCardGrid::ScrollToTop() {
    if (m_pScroll) m_pScroll->setContentOffset(stage::Point(0, kViewHeight - kRowHeight * static_cast<float>(Rows())));
}

void CCardGrid::SetCovered(int p, bool covered) {
    if (CPlayerCard* view = ViewAt(p))
        if (stage::Node* cover = view->GetMainLayer()->childByTag(kCoverTag)) cover->setVisible(covered);
}

// The cover's visibility is the only record of this state, so SetEntries resets it for the cards
// it shows.
bool CCardGrid::IsCovered(int p) const {
    CPlayerCard* view = ViewAt(p);
    stage::Node* cover = view ? view->GetMainLayer()->childByTag(kCoverTag) : nullptr;
    return cover && cover->isVisible();
}

// Spare views are included, so they keep the setting when they are used again.
void CCardGrid::SetRoleShown(bool shown) {
    for (CPlayerCard* view : m_vecView)
        if (stage::Node* role = view->GetMainLayer()->childByTag(kRoleTag)) role->setVisible(shown);
}

// Checking against the entries as well keeps spare views from being returned.
CPlayerCard* CCardGrid::ViewAt(int p) const {
    if (p < 0 || p >= static_cast<int>(m_vecEntries.size()) || p >= static_cast<int>(m_vecView.size())) return nullptr;
    return m_vecView[static_cast<std::size_t>(p)];
}

// The tag alone could belong to another node, so the body found at that position must be the same
// sprite.
int CCardGrid::PositionOf(const stage::Node* body) const {
    if (!body) return -1;
    const int p = body->tag() - kBodyTag;
    CPlayerCard* view = ViewAt(p);
    return view && view->GetLHSprite("CardBody") == body ? p : -1;
}

void CCardGrid::OnBodyDown(stage::TouchRecord* record) {
    if (!record || !record->touch) return;
    // Stored even for a press outside the band, because IsCardTap measures from it; such a press
    // leaves the selection as it was.
    m_ptTouchDown = record->touch->locationInView();
    if (m_ptTouchDown.y >= kTapTop && m_ptTouchDown.y <= kTapBottom) m_nSelectIndex = PositionOf(record->sprite);
}

// Tells a tap from a scroll: the release must be inside the band, close in height to the press,
// and on the card.
bool CCardGrid::IsCardTap(const stage::TouchRecord* record) const {
    if (!record || !record->touch || !record->sprite) return false;
    const stage::Point up = record->touch->locationInView();
    if (up.y < kTapTop || up.y > kTapBottom) return false;
    // The cast drops the fraction, so a move of less than kTapSlop + 1 still counts as a tap.
    // Sideways movement is not measured, as the pane scrolls vertically.
    if (static_cast<int>(std::fabs(up.y - m_ptTouchDown.y)) > kTapSlop) return false;
    // The box is in world coordinates, so this test takes location() and not the view point used
    // above.
    return record->sprite->worldBoundingBox().containsPoint(record->touch->location());
}
