#pragma once
// Test screens for the tutorial, one per screen role, registered in the scene table for the ids the script visits.
// Each attaches the overlay as its real screen does, records the hooks called on it (in one shared log, prefixed
// with the screen's name) and calls SetNextStep where its real screen would (the home after the mission list, the
// management screen after its tab change).

#include <string>
#include <vector>

#include "CTutorialRoles.h"
#include "stage/Layer.h"

namespace tutorialtest {

// The hooks and screen events, in order ("home.TutorialFunc0", "enter home", ...).
std::vector<std::string>& Log();
// The picker position the strengthen screen answers (0 by default).
int& LatencyCardIndex();
// Whether the result screen goes back to the challenge league once the tutorial has left it (true by default).
bool& ResultGoesBack();

// Registers every test screen for its scene id (the loading scene stays the product's).
void RegisterScreens();

class TestScreen : public stage::Layer {
public:
    TestScreen(const char* name, bool attachOnEnter) : m_name(name), m_attach(attachOnEnter) {}
    void onEnter() override;
    void onExit() override;
    void Record(const std::string& what);
    void GoTo(int sceneId);
    void Attach();
    const std::string& Name() const { return m_name; }

protected:
    std::string m_name;
    bool m_attach;
    bool m_built = false;
};

class TestLogin : public TestScreen {
public:
    TestLogin() : TestScreen("login", true) {}
};

class TestHome : public TestScreen, public CTutorialHomeRole {
public:
    TestHome() : TestScreen("home", true) {}
    void TutorialFunc0() override { Record("home.TutorialFunc0"); }
    void TutorialFunc1() override { Record("home.TutorialFunc1"); }
    void TutorialFunc2() override;
    void TutorialFunc3() override { Record("home.TutorialFunc3"); }
    void TutorialFunc4() override { Record("home.TutorialFunc4"); }
    void TutorialFunc5() override { Record("home.TutorialFunc5"); }
    void TutorialMissionShowSubPopup(int index) override {
        Record("mission.ShowSubPopup(" + std::to_string(index) + ")");
    }
    void TutorialMissionDisablePopUp(bool busy) override {
        Record(std::string("mission.DisablePopUp(") + (busy ? "true" : "false") + ")");
    }
};

class TestEpisode : public TestScreen {
public:
    TestEpisode() : TestScreen("episode", true) {}
};

class TestChallenge : public TestScreen, public CTutorialChallengeRole {
public:
    TestChallenge() : TestScreen("challenge", true) {}
    void TutorialFunc0() override;
};

class TestEntrance : public TestScreen, public CTutorialEntranceRole {
public:
    TestEntrance() : TestScreen("entrance", true) {}
    void TutorialFunc0() override;
};

// The result screen goes back to the challenge league once the tutorial has left it at level 11.
class TestResult : public TestScreen {
public:
    TestResult() : TestScreen("result", true) {}
    void onEnter() override;
    void Watch(float dt);

private:
    bool m_left = false;
};

class TestPlayersPage : public CTutorialPlayersPageRole {
public:
    explicit TestPlayersPage(TestScreen* owner) : m_owner(owner) {}
    void TutorialFunc0() override { m_owner->Record("players.TutorialFunc0"); }
    void TutorialFunc1() override { m_owner->Record("players.TutorialFunc1"); }

private:
    TestScreen* m_owner;
};

class TestItemsPage : public CTutorialItemsPageRole {
public:
    explicit TestItemsPage(TestScreen* owner) : m_owner(owner) {}
    void TutorialFunc0() override;

private:
    TestScreen* m_owner;
};

class TestBoard : public CTutorialBoardRole {
public:
    explicit TestBoard(TestScreen* owner) : m_owner(owner) {}
    void TutorialFunc0() override { m_owner->Record("board.TutorialFunc0"); }
    void TutorialFunc1() override { m_owner->Record("board.TutorialFunc1"); }
    void TutorialFunc2() override { m_owner->Record("board.TutorialFunc2"); }

private:
    TestScreen* m_owner;
};

// The management screen also takes the overlay off when it leaves.
class TestManagement : public TestScreen, public CTutorialManagementRole {
public:
    TestManagement() : TestScreen("management", true), m_players(this), m_items(this), m_board(this) {}
    void onExit() override;
    void TutorialFunc0() override { Record("management.TutorialFunc0"); }
    void TutorialFunc1() override;
    CTutorialPlayersPageRole* TutorialPlayersPage() override { return &m_players; }
    CTutorialItemsPageRole* TutorialItemsPage() override { return &m_items; }
    CTutorialBoardRole* TutorialBoard() override { return &m_board; }

private:
    TestPlayersPage m_players;
    TestItemsPage m_items;
    TestBoard m_board;
};

// The pack screen attaches the overlay only for its condition-item screen (pack kind 100); a card pack goes back
// to the management screen it came from.
class TestPack : public TestScreen, public CTutorialPackRole {
public:
    TestPack() : TestScreen("pack", false) {}
    void onEnter() override;
    void TutorialFunc0() override { Record("pack.TutorialFunc0"); }
    void Back(float dt);
};

class TestStrengthen : public TestScreen, public CTutorialStrengthenRole {
public:
    TestStrengthen() : TestScreen("strengthen", true) {}
    void TutorialFunc0() override { Hook(0); }
    void TutorialFunc1() override { Hook(1); }
    void TutorialFunc2() override { Hook(2); }
    void TutorialFunc3() override { Hook(3); }
    void TutorialFunc4() override { Hook(4); }
    void TutorialFunc5() override { Hook(5); }
    void TutorialFunc6() override { Hook(6); }
    void TutorialFunc7() override { Hook(7); }
    void TutorialFunc8() override { Hook(8); }
    void TutorialFunc9() override { Hook(9); }
    void TutorialFunc10() override { Hook(10); }
    void TutorialFunc11() override { Hook(11); }
    void TutorialFunc12() override { Hook(12); }
    void TutorialFunc13() override { Hook(13); }
    int GetTutoLatencyCardIDX() override {
        Record("strengthen.GetTutoLatencyCardIDX");
        return LatencyCardIndex();
    }

private:
    void Hook(int n) { Record("strengthen.TutorialFunc" + std::to_string(n)); }
};

class TestSettings : public TestScreen, public CTutorialSettingsRole {
public:
    TestSettings() : TestScreen("settings", true) {}
    void TutorialFunc0() override { Record("settings.TutorialFunc0"); }
};

// A screen that offers no role at all (a screen the user reached with the back key in mid-step).
class TestPlain : public TestScreen {
public:
    TestPlain() : TestScreen("plain", true) {}
};

}  // namespace tutorialtest
