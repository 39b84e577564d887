#pragma once
// The stage of the card screens' suites: the shared screen stage (sample assets with the card rows, every layout
// fixture, the product's wiring, the packet singleton logged in at the scripted game server), a loading scene
// that only records the switches to it, the own club filled with a test squad, and helpers to enter the
// strengthen scene, tap picker cards and write screenshots under screenshots/cards/.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardSquad.h"
#include "ScreenStage.h"
#include "tagPlayerInfo.h"

class CPopupSelectCardUI;
class CStengthen;
class CYvNet;

class CardStage : public ScreenStage, public CardSquad {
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
    // Lets a request and its reply pass (the reply is handled within the send; follow-ups in later frames).
    void Exchange(double seconds = 0.2);

    // Request ids the server received after the login.
    std::vector<uint16_t> SentIds() const;

    CStengthen* screen = nullptr;
    std::size_t loginFrames = 0;
};
