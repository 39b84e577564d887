#pragma once
// The card picker's stage: the light stage with the scripted game server (the packet singleton logged in), the card
// suites' account with its test squad, and the strengthen screen that hosts the picker and the build result popup,
// entered the way the scene switch does (its scene the one product scene registered, with a loading scene that only
// records a switch to it). No wiring; screenshots under screenshots/cards/.

#include <string>

#include "CardSquad.h"
#include "LightServerStage.h"

class CPopupSelectCardUI;
class CStengthen;

class PickerStage : public LightServerStage, public CardSquad {
public:
    void SetUp() override;
    void TearDown() override;

    // Enters the strengthen scene (the hand-over value as given) and runs until the screen and its picker rows
    // are built.
    CStengthen* EnterStrengthen(int handOver = 0);
    CPopupSelectCardUI* Picker();
    // Taps the card view of list position p in the open picker (touch-down and up on its body).
    bool TapPickerCard(int p);
    bool Tap(const std::string& name);
    // The text of the top toast, "" when none shows.
    std::string ToastText() const;
    std::string Screenshot(const std::string& name);

    CStengthen* screen = nullptr;
};
