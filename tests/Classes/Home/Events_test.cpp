// The event layer on a live home screen: the banner list and the popup of large pictures built from the notice list
// and real PNG files in the writable folder, the once-per-run decision with the do-not-show-today setting at chosen
// local dates, the arrows, the link banners and the drags; and the sliding banner strip on its own.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PaintedAt.h"
#include "CBannerUI.h"
#include "CEventUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CScreenSeams.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "JQSceneState.h"
#include "Screenshot.h"
#include "RestClock.h"
#include "stage/Canvas.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/GlRecord.h"
#include "stage/Image.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/Texture.h"

namespace {

using namespace home::events;

constexpr int64_t kMay3 = 1777809600;      // 3 May 2026, 12:00 UTC
constexpr int64_t kMay4 = 1777896000;      // 4 May 2026
constexpr int64_t kMay3Next = 1809345600;  // 3 May 2027

tagNoticeInfo Notice(const char* link) {
    tagNoticeInfo n{};
    std::snprintf(n.img_url, sizeof n.img_url, "%s", "http://files.example/banner.png");
    std::snprintf(n.link_url, sizeof n.link_url, "%s", link);
    n.reg_Time = 1700000000;
    return n;
}

// A real PNG of that size in the writable folder.
void WritePicture(const std::string& name, int width, int height) {
    stage::Image image;
    ASSERT_TRUE(image.initWithPixels(width, height,
                                     std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)));
    ASSERT_TRUE(image.save(stage::FileUtils::shared().writablePath() + name, true));
}

class EventStage : public HomeTestStage {
public:
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = true;
        net->today_attend_status = 0;  // the entry takes no decision of its own
        stage::Settings::shared().setInt("Event_Popup", 0);
    }
    CHome* EnterWith(const std::vector<const char*>& links) {
        Login();
        net->notice_list.clear();
        for (const char* link : links) net->notice_list.push_back(Notice(link));
        return EnterHome();
    }
    CEventUI* Events() const { return view().EventUI(); }
    stage::LevelSprite* PopupSprite(const std::string& name) const { return Events()->PopupSprite(name); }
    bool Tap(stage::Node* node) { return node && d->tap(stage::TouchTarget(node)); }
    // Decides with a fresh run's pending flag on the given day.
    bool Decide(int64_t when) {
        d->setWallClock(when);
        CGameData::sharedGameData()->event_popup_pending = 1;
        Events()->CheckEventPopup(home);
        const bool opened = Events()->parent() == home;
        if (opened) {
            Events()->removeFromParent(false);
            Events()->m_bPopupMode = false;
        }
        return opened;
    }
};

// ---- the decision ------------------------------------------------------------------------------------------------

TEST_F(EventStage, ThePopupOpensOncePerRunUnlessTickedThatDayOfTheYear) {
    ASSERT_NE(EnterWith({"TOTO", "http://files.example/big.png"}), nullptr);
    struct Case {
        const char* name;
        int stored;
        int64_t when;
        bool opens;
    };
    const Case cases[] = {
        {"nothing ticked", 0, kMay3, true},
        {"ticked on 3 May, still 3 May", 4003, kMay3, false},
        {"ticked on 3 May, now 4 May", 4003, kMay4, true},
        {"ticked on 3 May, 3 May of the next year", 4003, kMay3Next, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Settings::shared().setInt("Event_Popup", c.stored);
        EXPECT_EQ(Decide(c.when), c.opens);
        EXPECT_EQ(CGameData::sharedGameData()->event_popup_pending, 0);
    }
    stage::Settings::shared().setInt("Event_Popup", 0);
    CGameData::sharedGameData()->event_popup_pending = 0;
    Events()->CheckEventPopup(home);
    EXPECT_EQ(Events()->parent(), nullptr) << "the decision was taken in this run";
}

TEST_F(EventStage, OnlyLinkNoticesNeverOpenThePopup) {
    ASSERT_NE(EnterWith({"TOTO", "CONTRACT"}), nullptr);
    EXPECT_FALSE(Decide(kMay3));
    EXPECT_EQ(CGameData::sharedGameData()->event_popup_pending, 0);
}

// ---- the popup ---------------------------------------------------------------------------------------------------

TEST_F(EventStage, ThePopupPagesThroughThePictureNoticesAndTheTickStoresTheDay) {
    WritePicture("Notice_00.png", 235, 65);
    WritePicture("Notice_Main_00.png", 215, 900);  // the third has no large picture
    stage::Settings::shared().setDouble("Notice_02", 1700000000.0);
    d->setWallClock(kMay3);
    // The chat connects on that day: the realtime client's idle supervision runs on the same clock, so a jump of
    // years under a connected chat would close it as quiet for that long.
    StartChat();
    net->today_attend_status = 1;  // entered with today's check-in taken: the decision runs
    CGameData::sharedGameData()->event_popup_pending = 1;
    ASSERT_NE(EnterWith({"http://files.example/a.png", "TOTO", "http://files.example/c.png"}), nullptr);
    CEventUI* events = Events();
    ASSERT_EQ(events->parent(), home);
    EXPECT_EQ(events->zOrder(), 500);
    EXPECT_TRUE(events->m_bPopupMode);
    EXPECT_EQ(events->m_mapPopupOrder.size(), 2u);
    EXPECT_EQ(events->m_mapPopupOrder.at(2), 1);
    EXPECT_EQ(events->m_nCurrentNotice, 0);
    EXPECT_FALSE(events->m_pListMainLayer->isVisible());
    EXPECT_TRUE(events->m_pPopupMainLayer->isVisible());
    EXPECT_TRUE(PopupSprite("eventpop_msg")->isVisible());
    EXPECT_FALSE(PopupSprite("q_evenpopup_check")->isVisible());
    EXPECT_EQ(events->m_fPictureHeight, 900);
    EXPECT_TRUE(events->m_pPictureView->isTouchEnabled()) << "taller than the view";
    stage::LevelSprite* back = PopupSprite("rs_nextarrow_1");
    stage::LevelSprite* forward = PopupSprite("rs_nextarrow");
    EXPECT_TRUE(back->isTouchDisabled());
    EXPECT_EQ(back->color().r, 173);
    EXPECT_EQ(back->opacity(), 150);
    EXPECT_FALSE(forward->isTouchDisabled());
    EXPECT_EQ(forward->color().r, 255);
    d->seconds(1.0);
    shots::RunToRest(*d);
    Screenshot("home", "event_popup");

    ASSERT_TRUE(Tap(forward));
    EXPECT_EQ(events->m_nCurrentNotice, 2) << "the link notice is skipped";
    EXPECT_EQ(stage::Settings::shared().getDouble("Notice_02", -1), 0) << "the missing picture is fetched again";
    EXPECT_TRUE(forward->isTouchDisabled());
    EXPECT_FALSE(back->isTouchDisabled());
    ASSERT_TRUE(Tap(back));
    EXPECT_EQ(events->m_nCurrentNotice, 0);

    stage::LevelSprite* check = PopupSprite("q_evenpopup_check");
    ASSERT_TRUE(Tap(check));
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(stage::Settings::shared().getInt("Event_Popup", -1), 4003);
    ASSERT_TRUE(Tap(check));
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(stage::Settings::shared().getInt("Event_Popup", -1), 0) << "unticking stores 0";

    ASSERT_TRUE(Tap(PopupSprite("Popup_Close_btn")));
    EXPECT_EQ(events->parent(), nullptr);
    EXPECT_FALSE(events->m_bPopupMode);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_EQ(home->m_strOpenPopup, "");
}

TEST_F(EventStage, WithOnePictureNoticeTheForwardArrowStaysLitAndDoesNothing) {
    ASSERT_NE(EnterWith({"http://files.example/a.png"}), nullptr);
    home->addChild(Events(), 500);
    ASSERT_TRUE(Tap(Events()->m_vecBanners[0]));
    stage::LevelSprite* forward = PopupSprite("rs_nextarrow");
    EXPECT_TRUE(PopupSprite("rs_nextarrow_1")->isTouchDisabled());
    EXPECT_FALSE(forward->isTouchDisabled());
    EXPECT_EQ(forward->color().r, 255);
    ASSERT_TRUE(Tap(forward));
    EXPECT_EQ(Events()->m_nCurrentNotice, 0);
    EXPECT_EQ(Events()->m_fPictureHeight, 130) << "the fallback picture";
    EXPECT_FALSE(Events()->m_pPictureView->isTouchEnabled()) << "shorter than the view";
}

TEST_F(EventStage, APictureThatCannotBeLoadedEvenFromTheFallbackIsLeftOut) {
    ASSERT_TRUE(stage::Fixture::loadText(R"({"missing": ["Images/Banner/hr_banner_001.png"]})"));
    ASSERT_NE(EnterWith({"http://files.example/a.png"}), nullptr);
    home->addChild(Events(), 500);
    ASSERT_TRUE(Tap(Events()->m_vecBanners[0])) << "the banner's hit area stays";
    EXPECT_EQ(Events()->m_nCurrentNotice, 0);
    EXPECT_EQ(Events()->m_fPictureHeight, 0);
    EXPECT_TRUE(Events()->m_pPictureView->container()->children().empty()) << "no picture";
    EXPECT_FALSE(Events()->m_pPictureView->isTouchEnabled()) << "nothing to scroll";
    EXPECT_EQ(stage::Settings::shared().getDouble("Notice_00", -1), 0);
}

// ---- the list ----------------------------------------------------------------------------------------------------

TEST_F(EventStage, TheListShowsEveryBannerAndItsLinksDragsAndCloseBehave) {
    for (int i = 0; i < 5; ++i) WritePicture("Notice_0" + std::to_string(i) + ".png", 470, 130);
    ASSERT_NE(EnterWith({"TOTO", "http://files.example/b.png", "CONTRACT", "TOTO", "http://files.example/e.png"}),
              nullptr);
    home->addChild(Events(), 500);
    d->seconds(1.0);
    CEventUI* events = Events();
    EXPECT_FALSE(events->m_bPopupMode);
    EXPECT_EQ(events->m_fListHeight, 755);
    EXPECT_TRUE(events->m_pListView->isTouchEnabled()) << "five banners still take touches";
    EXPECT_FALSE(events->m_pPictureView->isTouchEnabled());
    ASSERT_EQ(events->m_vecBanners.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        stage::LevelSprite* hit = events->m_vecBanners[static_cast<std::size_t>(i)];
        EXPECT_EQ(hit->uniqueName(), "banner" + std::to_string(i));
        EXPECT_EQ(hit->tag(), i);
        EXPECT_EQ(hit->positionY(), BannerY(i, 5));
        EXPECT_FALSE(hit->isVisible());
    }
    EXPECT_FALSE(events->m_pPopupMainLayer->isVisible());
    shots::RunToRest(*d);
    Screenshot("home", "event_list");

    // The layer swallows the touches over the home's buttons.
    CGameData* data = CGameData::sharedGameData();
    const int scene = data->next_scene;
    ASSERT_TRUE(d->tap(stage::TouchTarget(std::string("Team"))));
    EXPECT_EQ(data->next_scene, scene);
    EXPECT_EQ(home->m_strOpenPopup, "") << "the panel under the list stays shut";

    // A drag of ten points over a banner scrolls and opens nothing.
    d->drag(stage::TouchTarget(events->m_vecBanners[1]), 0, 10, 5);
    EXPECT_FALSE(events->m_pPopupMainLayer->isVisible());

    // A picture banner opens the popup over the list; its close returns to the list.
    ASSERT_TRUE(Tap(events->m_vecBanners[1]));
    EXPECT_TRUE(events->m_pPopupMainLayer->isVisible());
    EXPECT_FALSE(PopupSprite("eventpop_msg")->isVisible());
    EXPECT_EQ(events->m_nCurrentNotice, 1);
    EXPECT_FALSE(events->m_pListView->isTouchEnabled());
    ASSERT_TRUE(Tap(PopupSprite("Popup_Close_btn")));
    EXPECT_EQ(events->parent(), home) << "back to the list";
    EXPECT_TRUE(events->m_pListView->isTouchEnabled());

    ASSERT_TRUE(Tap(events->m_vecBanners[0]));
    EXPECT_EQ(data->next_scene, JQSCENE_TOTO);
}

TEST_F(EventStage, TheContractBannerAndTheListsClose) {
    ASSERT_NE(EnterWith({"CONTRACT", "TOTO"}), nullptr);
    home->addChild(Events(), 500);
    d->seconds(1.0);
    home->m_bPopupOpen = 1;
    home->m_strOpenPopup = "Event";
    ASSERT_TRUE(Tap(Events()->ListSprite("chat_close_btn")));
    EXPECT_EQ(Events()->parent(), nullptr);
    EXPECT_EQ(home->m_bPopupOpen, 0);
    EXPECT_EQ(home->m_strOpenPopup, "");

    home->addChild(Events(), 500);
    d->seconds(1.0);
    EXPECT_TRUE(Events()->m_pListMainLayer->isVisible()) << "the list again";
    ASSERT_TRUE(Tap(Events()->m_vecBanners[0]));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CONTRACT_SHOP);
}

// The event button, the home's only way to the TOTO and the contract shop, stands where a player sees it: wholly
// below the top bar, on no other button the home shows, the picture drawn last at its middle; a tap at that place
// opens the event list.
TEST_F(EventStage, TheEventButtonStandsInSightAndATapAtItsPlaceOpensTheList) {
    ASSERT_NE(EnterWith({"TOTO", "CONTRACT"}), nullptr);
    d->seconds(1.0);
    stage::LevelSprite* icon = view().HomeLoader()->sprite("home_event_icon");
    stage::Node* bar = d->find("TopBack");
    ASSERT_TRUE(icon && bar);
    ASSERT_TRUE(bar->isVisible());
    const stage::Rect box = icon->worldBoundingBox();
    EXPECT_LE(box.maxY(), bar->worldBoundingBox().minY()) << "below the top bar";
    EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 569 && box.minY() >= 0) << "on the screen";
    // Every other button the home shows lies beside it.
    std::vector<std::string> over;
    std::function<void(stage::Node*, bool)> walk = [&](stage::Node* node, bool shown) {
        shown = shown && node->isVisible();
        auto* button = dynamic_cast<stage::LevelSprite*>(node);
        if (shown && button && button != icon && button->touchObservers().hasObservers() &&
            !button->isTouchDisabled() && button->worldBoundingBox().intersects(box))
            over.push_back(button->name());
        for (stage::Node* child : node->children()) walk(child, shown);
    };
    walk(d->runningScene(), true);
    EXPECT_TRUE(over.empty()) << ::testing::PrintToString(over);
    // The last picture the canvas draws at its middle is the button's (a sprite at opacity 0, as the get-item
    // popup's touch catcher at rest, or one that never asked for a picture, as an animation's root, draws nothing).
    shots::RunToRest(*d);
    std::vector<stage::CanvasStamp> stamps;
    shots::ShotOptions options;
    options.stamps = &stamps;
    ASSERT_NE(shots::Write("home", "event_button", options), "");
    const stage::Point middle = box.center();
    stage::Node* top = screenpaint::DrawnLastAt(stamps, middle);
    EXPECT_EQ(top, icon) << "drawn over it: " << (top ? top->name() : "nothing");

    ASSERT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{middle.x, middle.y})));
    d->seconds(1.0);
    EXPECT_EQ(Events()->parent(), home);
    EXPECT_EQ(Events()->zOrder(), 500);
    EXPECT_FALSE(Events()->m_bPopupMode) << "the list, not the popup";
}

// ---- the banner strip --------------------------------------------------------------------------------------------

TEST_F(EventStage, TheBannerStripSlidesAndRepeatsItsOrder) {
    ASSERT_NE(EnterWith({}), nullptr);
    CBannerUI* strip = CBannerUI::create();
    strip->setClippingRect(stage::Rect(10, 200, 300, 100));
    EXPECT_EQ(strip->GetBannerIndex(), -1) << "no banner";
    for (int i = 0; i < 3; ++i) strip->AddBanner(stage::Sprite::create("Images/Banner/hr_banner_001.png"));
    home->addChild(strip, 600);
    auto* first = dynamic_cast<stage::Sprite*>(strip->childByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->scaleX(), 300.0f / 470.0f);
    EXPECT_FLOAT_EQ(first->scaleY(), 100.0f / 130.0f);
    EXPECT_EQ(strip->childByTag(2)->positionX(), 600);

    strip->StartMove(1.0f, 0.5f);
    EXPECT_EQ(strip->GetBannerIndex(), 0);
    d->seconds(1.6);
    EXPECT_EQ(strip->positionX(), -300);
    EXPECT_EQ(strip->childByTag(0)->positionX(), 900);
    EXPECT_EQ(strip->GetBannerIndex(), 1);
    d->seconds(3.0);
    EXPECT_EQ(strip->positionX(), -900);
    EXPECT_EQ(strip->GetBannerIndex(), 0) << "the order starts again";
    EXPECT_EQ(strip->childByTag(2)->positionX(), 1500);

    stage::GlRecord::shared().clearLog();
    d->frames(1);
    const auto& log = stage::GlRecord::shared().scissorLog();
    bool around = false;
    for (std::size_t i = 0; i + 1 < log.size(); ++i)
        if (log[i].on && log[i].rect.origin.x == 10 && log[i].rect.size.width == 300 && !log[i + 1].on) around = true;
    EXPECT_TRUE(around) << "the scissor is on the window around the visit";
    // The software picture of the strip is cut to the same window: moved so that the first banner lies across the
    // window's left edge, the banners leave ink inside it and none beside it.
    strip->setPosition(-890, 250);
    stage::Canvas* canvas = stage::Canvas::create(569, 853);
    canvas->beginWithClear(0, 0, 0, 1);
    canvas->drawNode(strip);
    canvas->end();
    int inside = 0, outside = 0;
    for (int y = 0; y < 853; ++y)
        for (int x = 0; x < 569; ++x)
            if (canvas->pixel(x, y) != 0x000000FFu) ++(x >= 10 && x < 310 && y >= 200 && y < 300 ? inside : outside);
    EXPECT_GT(inside, 300 * 100 / 2);
    EXPECT_EQ(outside, 0);
    strip->setPosition(-900, 0);

    CBannerUI* single = CBannerUI::create();
    single->setClippingRect(stage::Rect(0, 0, 300, 100));
    single->AddBanner(stage::Sprite::create("Images/Banner/hr_banner_001.png"));
    home->addChild(single, 600);
    single->StartMove(1.0f, 0.5f);
    d->seconds(2.0);
    EXPECT_EQ(single->positionX(), 0) << "one banner stays";
    EXPECT_EQ(single->GetBannerIndex(), 0);
    strip->removeFromParent(true);
    single->removeFromParent(true);
}

}  // namespace
