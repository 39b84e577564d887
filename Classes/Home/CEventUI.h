#pragma once
// The event layer of the home screen: the banners of the server's notices in a list opened by the event icon,
// and the popup of their large pictures that opens by itself once per run when the home screen is reached. A
// notice is a link notice (its link "TOTO" or "CONTRACT" leads to that screen) or a picture notice with a large
// picture of its own. The home screen creates one per visit and releases it when it leaves; the layer is the home
// screen's child only while it shows, and it swallows every touch that reaches it.

#include <map>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
struct TouchRecord;
}  // namespace stage

class CHome;

namespace home::events {

constexpr float kListTop = 30;  // the lowest banner's y
constexpr float kBannerStep = 145;
constexpr float kBannerWidth = 470;
constexpr float kBannerHeight = 130;
constexpr float kBannerX = 50;
constexpr float kListViewHeight = 770;
constexpr float kPictureWidth = 430;
constexpr float kPictureViewHeight = 580;

// y of notice i's banner among n (notice 0 on top).
constexpr float BannerY(int i, int n) {
    return kListTop + kBannerStep * static_cast<float>(n - 1 - i);
}
// The list's content height.
constexpr float ListHeight(int n) {
    return n == 0 ? 0 : kListTop + kBannerStep * static_cast<float>(n);
}
// `Event_Popup`'s value of a local date: month (0 to 11) x 1000 + day of the month.
constexpr int DayStamp(int month, int day) {
    return month * 1000 + day;
}
// A stored stamp suppresses the popup on that day of the month in any year.
constexpr bool TickedToday(int stored, int month, int day) {
    return stored % 100 == day && stored / 1000 == month;
}
bool IsLinkNotice(const std::string& link);

}  // namespace home::events

class CEventUI : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    static constexpr const char* kListLevel = "Levels/Event.plhs";
    static constexpr const char* kPopupLevel = "Levels/Event_Popup.plhs";
    static constexpr const char* kFallbackPicture = "Images/Banner/hr_banner_001.png";

    // Autoreleased.
    static CEventUI* create();

    CEventUI();
    ~CEventUI() override;

    void onEnter() override;
    void onExit() override;
    void registerTouch() override;
    // The layer swallows every touch that reaches it.
    bool touchBegan(stage::Touch* touch) override;
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    // Decides, once per run, whether the event popup opens on the home screen now.
    void CheckEventPopup(CHome* home);
    void InitEvent();
    // Shows the large picture of notice i (a picture notice).
    void SettingMainBannerImg(int index);
    void EventDown(stage::TouchRecord* record);
    void EventUp(stage::TouchRecord* record);
    void EventPopupDown(stage::TouchRecord* record);
    void EventPopUpUp(stage::TouchRecord* record);

    stage::LevelSprite* ListSprite(const std::string& name) const;
    stage::LevelSprite* PopupSprite(const std::string& name) const;

    std::vector<stage::LevelSprite*> m_vecBanners;  // hit sprites, in notice order
    std::map<int, int> m_mapPopupOrder;             // notice index -> position among the picture notices
    stage::LevelLoader* m_pListLoader = nullptr;    // owned
    stage::LevelLoader* m_pPopupLoader = nullptr;   // owned
    stage::Layer* m_pListMainLayer = nullptr;
    stage::Layer* m_pPopupLayer = nullptr;
    stage::Layer* m_pPopupMainLayer = nullptr;
    stage::Sprite* m_pDimmer = nullptr;
    stage::ScrollPane* m_pListView = nullptr;
    stage::ScrollPane* m_pPictureView = nullptr;
    stage::Point m_TouchDown;
    bool m_bPopupMode = false;
    float m_fListHeight = 0;
    float m_fPictureHeight = 0;
    int m_nCurrentNotice = -1;

private:
    static bool Inert();
    void OpenPopupAnimation();
    // The steps of InitEvent.
    void BuildBannerList();
    void BuildPicturePopup();
    void WireEventTouches();
    void ShowOpeningView();
    void LeaveHome();
    // The picture of a file, else the fallback; null when neither has pixels to scale by.
    static stage::Sprite* PictureOr(const std::string& path, bool* usedFallback);
    int PictureAt(int position) const;
};
