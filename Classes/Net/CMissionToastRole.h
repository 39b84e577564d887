#pragma once
// CMissionToastRole: the mission notice popup's queue (CPopupMissionNoticeUI, built above the packet singleton),
// where the mission replies announce a new or a cleared mission on the banner of whichever screen holds it. The
// wiring installs the popup's queue; with none installed nothing is announced.

class CMissionToastRole {
public:
    virtual ~CMissionToastRole() = default;

    // CPopupMissionNoticeUI::AddMessage.
    virtual void Announce(bool cleared, int missionId, bool daily) = 0;

    // The role in use, or null; set by the wiring.
    static CMissionToastRole* Installed();
    static void Install(CMissionToastRole* role);

    // The call the mission replies make; nothing happens when no role is installed.
    static void MissionToast(bool cleared, int missionId, bool daily);
};
