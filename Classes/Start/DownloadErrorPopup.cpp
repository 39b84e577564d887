/*
 * Builds the popup from its level file, adds the message and starts the pop-in, returning the
 * pieces for the caller to wire up. The layer belongs to the owner node's tree, while the loader
 * stays with the caller.
 */
#include "DownloadErrorPopup.h"

#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

DownloadErrorPopup DownloadErrorPopup::Show(stage::Node* owner, const std::string& text, Layout layout) {
    DownloadErrorPopup p;
    p.layer = stage::Layer::create();
    owner->addChild(p.layer, 99);
    p.loader = stage::LevelLoader::create(kLevelFile);
    p.loader->addObjects(p.layer);
    stage::Layer* main = p.loader->layer("MAIN_LAYER");
    p.ok = p.loader->sprite("OK");
    p.okText = p.loader->sprite("OKText");

    const bool compact = layout == Layout::Compact;
    if (compact) {
        // Compact shrinks the button and its caption and moves both down 16; the label follows,
        // from 476 to 460.
        for (stage::LevelSprite* s : {p.ok, p.okText}) {
            s->setScale(0.8f);
            s->setPosition(s->position().x, s->position().y - 16);
        }
    }
    p.label = stage::TextLabel::create(text, kFont, compact ? 18.0f : 20.0f, stage::Size(400, 400),
                                       compact ? stage::HAlign::Left : stage::HAlign::Center, stage::VAlign::Center);
    p.label->setPosition(285, compact ? 460 : 476);
    p.label->setColor(stage::Color3{148, 208, 255});
    main->addChild(p.label);

    // Set before the actions, which grow the layer from this scale.
    p.layer->setScale(0.5f);
    p.layer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
    return p;
}
