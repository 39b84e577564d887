/*
 * Moves one level batch's sprites into a layer of their own and afterwards finds them by tag
 * alone, so the tags given in Build are what the other methods rest on. Show sets frames, touch
 * and caption depth from the caller's test of each slot. Animate wraps Show and Hide in staggered
 * fades and takes the backdrop's running actions as its busy sign. No state is kept outside the
 * layer.
 */
#include "FormationPresetPanel.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SquadTables.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Tintable.h"

namespace squad {

namespace {

void SetOpacity(stage::Node* node, std::uint8_t opacity) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(opacity);
}

stage::LevelSprite* Slot(const stage::Layer* panel, int i) {
    return dynamic_cast<stage::LevelSprite*>(panel->childByTag(i));
}

}  // namespace

stage::Layer* FormationPresetPanel::Build(stage::LevelLoader* loader) {
    stage::Layer* panel = stage::Layer::create();
    stage::LevelBatch* batch = loader->batch("MultiSquad");
    const std::vector<stage::LevelSprite*> sprites = batch->sprites();
    for (stage::LevelSprite* s : sprites) {
        // Held across the move, because leaving the batch can drop the last reference before the
        // panel takes its own.
        s->retain();
        s->removeFromParent(false);
        int n = 0;
        int tag = kBackTag;
        const std::string& name = s->uniqueName();
        // A number must follow the prefix: "FPButtonTxt1" gets tag 11 and "FPButton1" tag 1, while
        // a name without one keeps tag 100.
        if (name.rfind("FPButtonTxt", 0) == 0 && std::sscanf(name.c_str(), "FPButtonTxt%d", &n) == 1)
            tag = kCaptionTag + n;
        else if (name.rfind("FPButton", 0) == 0 && std::sscanf(name.c_str(), "FPButton%d", &n) == 1)
            tag = n;
        s->setTag(tag);
        panel->addChild(s, s->zOrder());
        s->release();
    }
    panel->setPosition({0, 0});
    panel->setVisible(false);
    return panel;
}

void FormationPresetPanel::Show(stage::Layer* panel, const UsableFn& usable, int captionZ) {
    if (!panel) return;
    panel->setVisible(true);
    for (int i = 0; i < kSlots; ++i) {
        stage::LevelSprite* slot = Slot(panel, i);
        stage::Node* caption = panel->childByTag(kCaptionTag + i);
        if (!slot) continue;
        if (usable(i)) {
            slot->setFrame(0);
            slot->setTouchDisabled(false);
            slot->setTouchPriority(-1);
            if (caption) panel->reorderChild(caption, captionZ);
        } else {
            // The rules stand in slot order, so the slot number is also the row index; slot 1
            // locks with frame 3.
            uikit::SetFrameIfValid(slot, kPresetRules[i].lockedFrame);
            slot->setTouchDisabled(true);
            if (caption) panel->reorderChild(caption, -10);
        }
    }
}

void FormationPresetPanel::Hide(stage::Layer* panel) {
    if (!panel) return;
    panel->setVisible(false);
    for (int i = 0; i < kSlots; ++i)
        if (stage::LevelSprite* slot = Slot(panel, i)) slot->setTouchDisabled(true);
}

// Only the backdrop is asked, so a null panel or one without a backdrop never counts as busy.
bool FormationPresetPanel::IsAnimating(const stage::Layer* panel) {
    stage::Node* back = panel ? panel->childByTag(kBackTag) : nullptr;
    return back && back->numberOfRunningActions() > 0;
}

void FormationPresetPanel::Animate(stage::Layer* panel, bool show, const UsableFn& usable, int captionZ) {
    using namespace stage::act;
    if (!panel || IsAnimating(panel)) return;
    stage::Node* back = panel->childByTag(kBackTag);
    if (show) {
        Show(panel, usable, captionZ);
        if (back) {
            SetOpacity(back, 0);
            back->runAction(fadeIn(0.15));
        }
        for (int i = 0; i < kSlots; ++i)
            for (stage::Node* n : {panel->childByTag(i), panel->childByTag(kCaptionTag + i)}) {
                if (!n) continue;
                SetOpacity(n, 0);
                // Slot 2 waits 0.10 and fades for 0.05, so it ends at 0.15 together with the
                // backdrop, whose actions stand for the whole fade.
                n->runAction(sequence({delay(0.05 * i), fadeIn(0.05)}));
            }
        return;
    }
    if (back) {
        SetOpacity(back, 255);
        // Hide has to wait for the end of the fade, as an invisible layer would show none of it.
        back->runAction(sequence({fadeOut(0.15), callFunc([panel] { Hide(panel); })}));
    } else {
        Hide(panel);
    }
    // Closing runs backwards: the first step fades slot 2 and its caption (tag 12), the last slot
    // 0 and tag 10.
    for (int i = 0; i < kSlots; ++i)
        for (stage::Node* n : {panel->childByTag(kSlots - 1 - i), panel->childByTag(kCaptionTag + kSlots - 1 - i)}) {
            if (!n) continue;
            SetOpacity(n, 255);
            n->runAction(sequence({delay(0.05 * i), fadeOut(0.05)}));
        }
}

}  // namespace squad
