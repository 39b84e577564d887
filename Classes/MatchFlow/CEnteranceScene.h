#pragma once
// The scene of JQSCENE_ENTERANCE: holds CEnterance, the match entrance, as child 0. It copies both clubs into the
// match copies (unless it comes back from the squad check, whose line-up edits stay), asks for the other user's
// club in the friend match and the legend-match league, and enters through a 0.5 s fade.

#include "JQScene.h"

class CEnteranceScene : public JQScene {
public:
    void runScene() override;
    // Forwards to the entrance: a running rank-league search is cancelled.
    void PrepareBackground() override;
    // Creates the screen layer and adds it as child 0; asks for the opponent's data when the mode needs it.
    void LoadResources();
    // The top bar's home button: the entrance's leave operation (toward the home screen when toHome).
    void KeyBack(bool toHome);
};
