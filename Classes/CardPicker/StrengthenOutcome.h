#pragma once
// What the last strengthen or potential reply left in the packet singleton, read the one way the card screens
// and the build result popup share.

#include "CYvNet.h"

struct tagStrengthenOutcome {
    bool levelUp = false;      // the strengthen level went up
    bool potentialUp = false;  // the potential changed
    int newSkill = -1;         // skill opened by the new level, -1 none
};

inline tagStrengthenOutcome ReadStrengthenOutcome() {
    const CYvNet& s = *CYvNet::getInstance();
    tagStrengthenOutcome o;
    o.levelUp = s.strengthen_success != 0;
    o.potentialUp = s.latent_changed != 0;
    o.newSkill = s.new_skill_id;
    return o;
}
