#pragma once
// The own-players page of the management hub (tab 1), also the screen layer of CPlayerManagementScene. This
// build carries the page's frame only: it shows and hides itself, passes the release buttons on and records what
// it was asked (the squad rows, lock and release come with the page's own work). The six layout sprites of the
// hub's release mode are the hub's; the page keeps them to show and hide them.

#include <string>
#include <vector>

#include "stage/Layer.h"

namespace stage {
class LevelSprite;
struct TouchRecord;
}  // namespace stage

class CPlayerManagement : public stage::Layer {
public:
    // Autoreleased, without the hub's sprites (the stand-alone scene).
    static CPlayerManagement* create();
    // Not autoreleased: the hub owns it. The sprites are Release, ReleaseText, ReleaseCancel, ReleaseCancelText,
    // ReleasePop and ReleasePopText of the hub's level (any may be null).
    CPlayerManagement(stage::LevelSprite* release, stage::LevelSprite* releaseText, stage::LevelSprite* cancel,
                      stage::LevelSprite* cancelText, stage::LevelSprite* pop, stage::LevelSprite* popText);

    void SetShowLayer(bool show);
    void ReloadDate();
    // Release, ReleaseCancel and ReleasePop of the hub's bottom row.
    void EventBottomButtonUp(stage::TouchRecord* record);
    // The release popup's buttons.
    void EventReleaseNoticePopupUp(stage::TouchRecord* record);
    void TutorialFunc0();
    void TutorialFunc1();
    // The list's touches (off while the release popup is open).
    void SetListTouchEnabled(bool on);
    bool IsListTouchEnabled() const { return m_bListTouch; }
    bool IsShown() const { return m_bShown; }

    // What the page was asked, in order ("show", "hide", "reload", "button:<name>", "list:on", ...).
    std::vector<std::string> m_Calls;

private:
    stage::LevelSprite* m_pSprites[6] = {};
    bool m_bShown = false;
    bool m_bListTouch = true;
};
