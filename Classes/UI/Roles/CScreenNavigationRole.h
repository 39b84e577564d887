#pragma once
// CScreenNavigationRole: the steps of screens built above the UI kit that the top bar and the player information
// popup take: the formation board's reload, the open shop's first tab and the match entrance's back key. The
// wiring installs the screens' own calls; with none installed the steps do nothing.

class CScreenNavigationRole {
public:
    virtual ~CScreenNavigationRole() = default;

    // CTeamManager's reload of the built formation board.
    virtual void ReloadTeamBoard() = 0;
    // CShop::InitFirstTab on the open shop.
    virtual void OpenShopTab(int tab) = 0;
    // CEnterance::KeyBack of the current entrance scene.
    virtual void EntranceBack(bool toHome) = 0;

    // The role in use, or null; set by the wiring.
    static CScreenNavigationRole* Installed();
    static void Install(CScreenNavigationRole* role);

    // The calls the widgets make; nothing happens when no role is installed.
    static void TeamManagerReloadData();
    static void ShopInitFirstTab(int tab);
    static void EnteranceKeyBack(bool toHome);
};
