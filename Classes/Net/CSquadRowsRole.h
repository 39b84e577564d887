#pragma once
// CSquadRowsRole: the screen that keeps one row per squad card, told by the packet singleton each time a card it
// received joined the own squad (the card opening appends them one by one). The wiring installs the own-players
// page of the management hub; with none installed the card simply joins the squad.

class CSquadRowsRole {
public:
    virtual ~CSquadRowsRole() = default;

    // The card now last in the own squad has just been appended.
    virtual void CardJoinedSquad() = 0;

    // The role in use, or null; set by the wiring.
    static CSquadRowsRole* Installed();
    static void Install(CSquadRowsRole* role);
};
