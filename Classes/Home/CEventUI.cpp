/*
 * Shows the server's notices as a scrolling banner list and as a popup of large pictures, both
 * built once per layer and kept while it is off the screen. CheckEventPopup may add the layer to
 * the home screen in popup mode; entering runs InitEvent, which builds on first use, wires the
 * touches and picks the opening view from m_bPopupMode. A tap on a picture banner opens the popup
 * over the list, while a link banner leads to another screen. m_mapPopupOrder joins the two
 * halves: it turns a notice index into the page position that the arrows step through.
 */
#include "CEventUI.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"
#include "stage/Touch.h"
#include "stage/TouchRouter.h"

using namespace home;
using namespace home::events;

namespace {

constexpr const char* kBackdrop = "ChatBack.png";
constexpr const char* kPopupKey = "Event_Popup";
constexpr const char* kLinkToto = "TOTO";
constexpr const char* kLinkContract = "CONTRACT";
// A hidden view is also parked this far to the left, so showing one takes both setVisible(true)
// and setting its x back to 0.
constexpr float kAway = -5000;
constexpr stage::Color3 kArrowLit{255, 255, 255};
constexpr stage::Color3 kArrowDim{173, 173, 173};
constexpr int kArrowDimOpacity = 150;

// The format must take exactly one int: "Notice_%02d.png" with 3 gives Notice_03.png in the
// writable folder. The name is cut at 47 characters.
std::string NoticeFile(const char* format, int index) {
    char name[48];
    std::snprintf(name, sizeof name, format, index);
    return stage::FileUtils::shared().writablePath() + name;
}

std::string NoticeKey(int index) {
    char key[32];
    std::snprintf(key, sizeof key, "Notice_%02d", index);
    return key;
}

const std::vector<tagNoticeInfo>& Notices() {
    return CYvNet::getInstance()->notice_list;
}

// An index outside the present list gives an empty link, which EventUp treats like a picture
// notice; SettingMainBannerImg then does nothing unless the index is in the popup order.
std::string LinkOf(int index) {
    const std::vector<tagNoticeInfo>& notices = Notices();
    if (index < 0 || static_cast<std::size_t>(index) >= notices.size()) return "";
    return notices[static_cast<std::size_t>(index)].link_url;
}

std::tm LocalNow() {
    const std::time_t now = static_cast<std::time_t>(stage::Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string NameOf(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    return sprite ? sprite->uniqueName() : std::string();
}

void Click() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

}  // namespace

bool home::events::IsLinkNotice(const std::string& link) {
    return link == kLinkToto || link == kLinkContract;
}

CEventUI* CEventUI::create() {
    auto* layer = new CEventUI();
    layer->autorelease();
    return layer;
}

CEventUI::CEventUI() = default;

// The loaders are held until here and not just until onExit, so that the layer can leave the home
// screen and come back without being built again.
CEventUI::~CEventUI() {
    for (stage::LevelLoader** loader : {&m_pListLoader, &m_pPopupLoader}) {
        if (*loader) (*loader)->release();
        *loader = nullptr;
    }
}

void CEventUI::onEnter() {
    stage::Layer::onEnter();
    InitEvent();
}

void CEventUI::onExit() {
    stage::TouchRouter::shared().remove(static_cast<stage::TouchHandler*>(this));
    stage::Layer::onExit();
}

// InitEvent calls this on each entering and onExit takes the handler out again; the test keeps a
// repeated call from adding it twice.
void CEventUI::registerTouch() {
    stage::TouchRouter& router = stage::TouchRouter::shared();
    if (!router.isRegistered(static_cast<stage::TouchHandler*>(this))) router.addTargeted(this, 0, true);
}

bool CEventUI::touchBegan(stage::Touch*) {
    return true;
}

// The touch handlers of the list and the popup do nothing while the game's touch lock is set or
// the connection layer shows. touchBegan does not ask this, so the layer goes on claiming touches
// meanwhile.
bool CEventUI::Inert() {
    return CGameData::sharedGameData()->touch_lock ||
           (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
}

stage::LevelSprite* CEventUI::ListSprite(const std::string& name) const {
    return m_pListLoader ? m_pListLoader->findSprite(name) : nullptr;
}

stage::LevelSprite* CEventUI::PopupSprite(const std::string& name) const {
    return m_pPopupLoader ? m_pPopupLoader->findSprite(name) : nullptr;
}

// ---- the popup's decision --------------------------------------------------------------------------------------

void CEventUI::CheckEventPopup(CHome* home) {
    // Each path past the first test ends by clearing the pending flag, also when there is no home
    // screen, no picture notice, or a tick for today, so a popup that was not shown is not tried
    // again. Link notices do not count because the popup has no page for them.
    CGameData* data = CGameData::sharedGameData();
    if (!data->event_popup_pending) return;
    int pictures = 0;
    for (const tagNoticeInfo& notice : Notices())
        if (!IsLinkNotice(notice.link_url)) ++pictures;
    if (pictures > 0 && home) {
        const int stored = stage::Settings::shared().getInt(kPopupKey, 0);
        const std::tm today = LocalNow();
        if (!TickedToday(stored, today.tm_mon, today.tm_mday) && !parent()) {
            // Must be set before addChild: InitEvent runs from onEnter and reads it to choose
            // between the popup and the list.
            m_bPopupMode = true;
            home->addChild(this, kEventZ);
        }
    }
    data->event_popup_pending = 0;
}

// ---- building --------------------------------------------------------------------------------------------------

stage::Sprite* CEventUI::PictureOr(const std::string& path, bool* usedFallback) {
    if (usedFallback) *usedFallback = false;
    stage::Sprite* picture = stage::FileUtils::shared().exists(path) ? stage::Sprite::create(path) : nullptr;
    // A file that exists but gives no texture is replaced just like a missing one. usedFallback
    // reports true even if the fallback fails as well and the result is null.
    if (!picture || !picture->texture() || !picture->texture()->exists()) {
        if (usedFallback) *usedFallback = true;
        picture = stage::Sprite::create(kFallbackPicture);
    }
    // A picture without pixels to scale by is left out.
    if (!picture || !picture->texture() || picture->texture()->pixelWidth() <= 0 ||
        picture->texture()->pixelHeight() <= 0)
        return nullptr;
    return picture;
}

void CEventUI::InitEvent() {
    setTouchMode(stage::TouchMode::OneByOne);
    registerTouch();

    // The list and the popup are built once; a later InitEvent only rewires and shows them.
    if (!m_pListLoader) BuildBannerList();
    if (!m_pPopupLoader) BuildPicturePopup();

    // Every opening registers the buttons' and banners' touches again.
    WireEventTouches();

    // The list starts at its first banner, and the popup shows the first picture notice.
    m_pListView->setViewSize(stage::Size(569, kListViewHeight));
    m_pListView->setContentSize(stage::Size(569, m_fListHeight));
    // The banners are laid out from the bottom up, so the top is reached through the offset. 8
    // notices give a height of 30 + 145 x 8 = 1190 and an offset of -420, which puts notice 0 (y
    // 1045) at 625 to 755 in the 770 high window. A short list is pushed up instead: 3 notices are
    // 465 high and get +305.
    m_pListView->setContentOffset(stage::Point(0, -(m_fListHeight - kListViewHeight)), true);

    // The map is sorted by notice index, so its first entry is the first picture notice. With link
    // notices alone it is empty and no picture is loaded.
    if (!m_mapPopupOrder.empty()) SettingMainBannerImg(m_mapPopupOrder.begin()->first);

    // The layer opens on the popup by itself, or on the list rising from below when the event icon opened it.
    ShowOpeningView();
    // Stands after SettingMainBannerImg, which may just have switched the picture pane's touches
    // on; when the list opens, that pane must not scroll.
    m_pListView->setTouchEnabled(!m_bPopupMode);
    m_pPictureView->setTouchEnabled(m_bPopupMode);
}

// The banner list: a scroll pane over the backdrop, each notice's banner picture with a hidden hit sprite named
// after its index on top, so that touches find the notice.
void CEventUI::BuildBannerList() {
    const std::vector<tagNoticeInfo>& notices = Notices();
    const int n = static_cast<int>(notices.size());
    stage::Sprite* backdrop = stage::Sprite::create(kBackdrop);
    m_pListLoader = stage::LevelLoader::create(kListLevel);  // released by the destructor
    m_pListLoader->addObjects(this);
    m_pListMainLayer = m_pListLoader->layer("MAIN_LAYER");
    m_pListView = stage::ScrollPane::create(stage::Size(569, kListViewHeight));
    m_pListView->setDirection(stage::ScrollDirection::Vertical);
    m_pListView->setPosition(0, 10);
    m_pListView->setDelegate(this);
    m_pListMainLayer->addChild(m_pListView, 0);
    if (backdrop) {
        backdrop->setPosition(284.5f, 426.5f);
        backdrop->setScaleY(30);
        m_pListMainLayer->addChild(backdrop, -10);
    }
    reorderChild(m_pListMainLayer, 1);

    // The level's own banner sprite serves as the template for the copies made below. It is hidden
    // and takes no touches, so that only the copies answer.
    stage::LevelSprite* hitTemplate = m_pListLoader->sprite("banner");
    hitTemplate->setVisible(false);
    hitTemplate->setTouchDisabled(true);
    char name[32];
    for (int i = 0; i < n; ++i) {
        const float y = BannerY(i, n);
        if (stage::Sprite* picture = PictureOr(NoticeFile("Notice_%02d.png", i), nullptr)) {
            picture->setAnchorPoint(stage::Point(0, 0));
            picture->setScaleX(kBannerWidth / static_cast<float>(picture->texture()->pixelWidth()));
            picture->setScaleY(kBannerHeight / static_cast<float>(picture->texture()->pixelHeight()));
            picture->setPosition(kBannerX, y);
            m_pListView->addChild(picture, 1, -1);
        }
        std::snprintf(name, sizeof name, "banner%d", i);
        // The hit sprite is made even if the notice has no usable picture, so m_vecBanners keeps
        // one entry per notice. EventUp knows it by the "banner" prefix of its name and reads the
        // notice index from its tag.
        stage::LevelSprite* hit = m_pListLoader->createSprite("banner", m_pListView);
        hit->setUniqueName(name);
        hit->setTag(i);
        hit->setAnchorPoint(stage::Point(0, 0));
        hit->setPosition(kBannerX, y);
        hit->setVisible(false);
        m_vecBanners.push_back(hit);
    }
    m_fListHeight = ListHeight(n);
}

// The picture popup over a dimmer, with its picture pane; the picture notices are numbered in list order, since
// the popup steps through those alone.
void CEventUI::BuildPicturePopup() {
    const std::vector<tagNoticeInfo>& notices = Notices();
    const int n = static_cast<int>(notices.size());
    const stage::Size win = stage::Engine::shared().windowSize();
    m_pDimmer = stage::Sprite::create(kBackdrop);
    m_pPopupLayer = stage::Layer::create();
    addChild(m_pPopupLayer, 2);
    if (m_pDimmer) {
        m_pDimmer->setPosition(win.width / 2, win.height / 2);
        m_pDimmer->setScaleX(20);
        m_pDimmer->setScaleY(30);
        m_pDimmer->setColor(stage::Color3{0, 0, 0});
        m_pDimmer->setOpacity(150);
        m_pPopupLayer->addChild(m_pDimmer, 2);
    }
    m_pPopupLoader = stage::LevelLoader::create(kPopupLevel);  // released by the destructor
    m_pPopupLoader->addObjects(m_pPopupLayer);
    m_pPopupMainLayer = m_pPopupLoader->layer("MAIN_LAYER");
    m_pPopupLayer->reorderChild(m_pPopupMainLayer, 3);
    // WireEventTouches and EventPopUpUp look for the button under this new name, so the renaming
    // has to happen here, before the wiring.
    m_pPopupLoader->sprite("chat_close_btn")->setUniqueName("Popup_Close_btn");
    m_pPictureView = stage::ScrollPane::create(stage::Size(kPictureWidth, kPictureViewHeight));
    m_pPictureView->setDirection(stage::ScrollDirection::Vertical);
    m_pPictureView->setPosition(70, 137);
    m_pPopupMainLayer->addChild(m_pPictureView, 0);
    int position = 0;
    // For the notices picture, TOTO, picture, picture the map becomes 0 to 0, 2 to 1, 3 to 2. The
    // positions have no gaps, which the end test in SettingMainBannerImg and the search in
    // PictureAt depend on.
    for (int i = 0; i < n; ++i)
        if (!IsLinkNotice(notices[static_cast<std::size_t>(i)].link_url)) m_mapPopupOrder[i] = position++;
}

void CEventUI::WireEventTouches() {
    for (const char* name : {"Popup_Close_btn", "q_evenpopup_check", "rs_nextarrow_1", "rs_nextarrow"}) {
        stage::LevelSprite* s = m_pPopupLoader->sprite(name);
        s->onTouchBegan(this, &CEventUI::EventPopupDown);
        s->onTouchEnded(this, &CEventUI::EventPopUpUp);
    }
    // Each opening starts unticked. The sprite's visibility is itself the tick state that
    // EventPopUpUp flips; there is no separate flag.
    m_pPopupLoader->sprite("q_evenpopup_check")->setVisible(false);
    for (stage::LevelSprite* banner : m_vecBanners) {
        banner->onTouchBegan(this, &CEventUI::EventDown);
        banner->onTouchEnded(this, &CEventUI::EventUp);
    }
    stage::LevelSprite* close = m_pListLoader->sprite("chat_close_btn");
    close->onTouchBegan(this, &CEventUI::EventDown);
    close->onTouchEnded(this, &CEventUI::EventUp);
}

void CEventUI::ShowOpeningView() {
    using namespace stage::act;
    if (m_bPopupMode) {
        OpenPopupAnimation();
        m_pListMainLayer->setPositionX(kAway);
        m_pListMainLayer->setVisible(false);
        m_pPopupMainLayer->setPositionX(0);
        m_pPopupMainLayer->setVisible(true);
        m_pPopupLoader->sprite("q_evenpopup_check")->setVisible(false);
        m_pPopupLoader->sprite("eventpop_msg")->setVisible(true);
        if (m_pDimmer) m_pDimmer->setVisible(true);
    } else {
        // The moves are relative and must add up to the start offset: -400 + 350 + 70 - 20 = 0, so
        // the list rises 20 too far and settles at y 0. An older rise still running would add its
        // own distance, hence the stop first.
        m_pListMainLayer->stopAllActions();
        m_pListMainLayer->setPosition(0, -400);
        m_pListMainLayer->setVisible(true);
        m_pListMainLayer->runAction(sequence(
            {moveBy(0.07, stage::Point(0, 350)), moveBy(0.1, stage::Point(0, 70)), moveBy(0.1, stage::Point(0, -20))}));
        m_pPopupMainLayer->setPositionX(kAway);
        m_pPopupMainLayer->setVisible(false);
        if (m_pDimmer) m_pDimmer->setVisible(false);
    }
}

void CEventUI::OpenPopupAnimation() {
    using namespace stage::act;
    // Scales the outer popup layer, so dimmer and popup grow together from half size to slightly
    // over full size and back to 1.0 within 0.2 seconds. Actions of an earlier opening are stopped
    // so that two of them do not set the scale in turn.
    m_pPopupLayer->stopAllActions();
    m_pPopupLayer->setScale(0.5f);
    m_pPopupLayer->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
}

// ---- the large picture -----------------------------------------------------------------------------------------

int CEventUI::PictureAt(int position) const {
    // Searches the map backwards, from position to notice index. Positions before the first or
    // after the last page give -1, on which the arrow handler stays on the present picture.
    for (const auto& entry : m_mapPopupOrder)
        if (entry.second == position) return entry.first;
    return -1;
}

void CEventUI::SettingMainBannerImg(int index) {
    // Link notices and unknown indexes are not in the map and leave the popup as it is.
    const auto found = m_mapPopupOrder.find(index);
    if (found == m_mapPopupOrder.end() || !m_pPopupLoader) return;
    const int position = found->second;
    const int last = static_cast<int>(m_mapPopupOrder.size()) - 1;
    stage::LevelSprite* back = m_pPopupLoader->sprite("rs_nextarrow_1");
    stage::LevelSprite* forward = m_pPopupLoader->sprite("rs_nextarrow");
    // Both arrows are made usable first, so that no dimming from the previous page remains; then
    // the arrow that would lead past an end is switched off.
    for (stage::LevelSprite* arrow : {back, forward}) {
        arrow->setTouchDisabled(false);
        arrow->setColor(kArrowLit);
        arrow->setOpacity(255);
    }
    stage::LevelSprite* dim = position == 0 ? back : position == last ? forward : nullptr;
    if (dim) {
        dim->setTouchDisabled(true);
        dim->setColor(kArrowDim);
        dim->setOpacity(kArrowDimOpacity);
    }

    m_nCurrentNotice = index;
    bool fallback = false;
    stage::Sprite* picture = PictureOr(NoticeFile("Notice_Main_%02d.png", index), &fallback);
    // When the notice's own large picture could not be used, the number stored under its key goes
    // back to 0.
    if (fallback) stage::Settings::shared().setDouble(NoticeKey(index), 0);
    m_pPictureView->removeAllChildren(true);
    m_fPictureHeight = 0;
    if (picture) {
        picture->setAnchorPoint(stage::Point(0, 0));
        picture->setPosition(0, 0);
        // Only the width is fitted to the pane. The height stays in picture pixels, so it serves
        // unchanged as the scroll height below.
        picture->setScaleX(kPictureWidth / static_cast<float>(picture->texture()->pixelWidth()));
        m_fPictureHeight = static_cast<float>(picture->texture()->pixelHeight());
        m_pPictureView->addChild(picture, 0, -1);
    }
    m_pPictureView->setViewSize(stage::Size(kPictureWidth, kPictureViewHeight));
    m_pPictureView->setContentSize(stage::Size(569, m_fPictureHeight));
    // Shows the top of the picture, as in the list: a height of 900 gives -320, a height of 400
    // gives +180. Pictures lower than 580 do not scroll, and without a picture the height is 0.
    m_pPictureView->setContentOffset(stage::Point(0, -(m_fPictureHeight - kPictureViewHeight)), false);
    m_pPictureView->setTouchEnabled(m_fPictureHeight >= kPictureViewHeight);
}

// ---- the list's touches ----------------------------------------------------------------------------------------

void CEventUI::EventDown(stage::TouchRecord* record) {
    if (Inert() || !record) return;
    if (m_pPopupMainLayer && m_pPopupMainLayer->isVisible()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
    // Kept for EventUp, which measures from this point whether the touch was a tap or a scroll.
    if (record->touch) m_TouchDown = record->touch->locationInView();
}

void CEventUI::LeaveHome() {
    // The parent must be read before the removal ends the link to it. The home screen holds a
    // reference of its own from its onEnter, so the layer survives and can be added again. The two
    // fields are reset just as CHome::ClearPressedButton does it.
    CHome* home = dynamic_cast<CHome*>(parent());
    removeFromParent(false);
    if (home) {
        home->m_strOpenPopup.clear();
        home->m_bPopupOpen = 0;
    }
}

void CEventUI::EventUp(stage::TouchRecord* record) {
    if (Inert() || !record || !record->touch) return;
    if (m_pPopupMainLayer && m_pPopupMainLayer->isVisible()) return;
    // Only vertical travel counts, cut to a whole number. Beyond kTapSlop the touch was a scroll,
    // so the sprite goes back to frame 0 and nothing opens.
    const float moved = std::fabs(record->touch->locationInView().y - m_TouchDown.y);
    if (static_cast<int>(moved) > kTapSlop) {
        if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(0);
        return;
    }
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    Click();
    const std::string name = sprite->uniqueName();
    if (name == "chat_close_btn") {
        LeaveHome();
        return;
    }
    if (name.compare(0, 6, "banner") != 0) return;
    const int index = sprite->tag();
    const std::string link = LinkOf(index);
    if (link == kLinkToto) {
        JQScene::GoThroughLoading(this, JQSCENE_TOTO);
    } else if (link == kLinkContract) {
        JQScene::GoThroughLoading(this, JQSCENE_CONTRACT_SHOP);
    } else {
        OpenPopupAnimation();
        m_pPopupMainLayer->setPositionX(0);
        m_pPopupMainLayer->setVisible(true);
        m_pPopupLoader->sprite("q_evenpopup_check")->setVisible(false);
        m_pPopupLoader->sprite("eventpop_msg")->setVisible(false);
        if (m_pDimmer) m_pDimmer->setVisible(true);
        m_pListView->setTouchEnabled(false);
        m_pPictureView->setTouchEnabled(true);
        // Runs last, because its height test may switch the picture pane's touches off again for a
        // low picture.
        SettingMainBannerImg(index);
    }
}

// ---- the popup's touches ---------------------------------------------------------------------------------------

void CEventUI::EventPopupDown(stage::TouchRecord* record) {
    if (Inert() || !record) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
}

void CEventUI::EventPopUpUp(stage::TouchRecord* record) {
    if (Inert() || !record) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    Click();
    const std::string name = NameOf(record);
    if (name == "Popup_Close_btn") {
        m_pPopupMainLayer->setPositionX(kAway);
        m_pPopupMainLayer->setVisible(false);
        if (m_pDimmer) m_pDimmer->setVisible(false);
        m_pListView->setTouchEnabled(true);
        // If the popup opened by itself, closing it closes the whole layer, and the mode is
        // dropped so that the next opening shows the list. If a banner opened it, the list
        // underneath simply comes back into use.
        if (m_bPopupMode) {
            m_bPopupMode = false;
            LeaveHome();
        }
    } else if (name == "rs_nextarrow_1" || name == "rs_nextarrow") {
        const auto found = m_mapPopupOrder.find(m_nCurrentNotice);
        if (found == m_mapPopupOrder.end()) return;
        // Steps by page position, not by notice index, so link notices are skipped: with pages 0
        // to 0 and 2 to 1, forward from notice 0 leads to notice 2.
        const int next = PictureAt(found->second + (name == "rs_nextarrow" ? 1 : -1));
        if (next >= 0) SettingMainBannerImg(next);
    } else if (name == "q_evenpopup_check") {
        // A tick stores the day's stamp: on 15 March, month 2 gives 2 x 1000 + 15 = 2015, and
        // TickedToday gets back 2015 % 100 = 15 and 2015 / 1000 = 2. Removing the tick stores 0,
        // which matches no date because days of the month start at 1.
        const bool ticked = !sprite->isVisible();
        sprite->setVisible(ticked);
        const std::tm now = LocalNow();
        stage::Settings::shared().setInt(kPopupKey, ticked ? DayStamp(now.tm_mon, now.tm_mday) : 0);
    }
}
