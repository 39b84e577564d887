/*
 * Builds and refills one row of a list: MakeFriendNode loads the level into the container, creates
 * the two labels and hooks up the button, and RefreshFriendNode later rewrites the same objects in
 * place. The build has to come first, since the refresh uses the layer and labels it stores. The
 * loader is held until the destructor releases it.
 */
#include "CFriendAddNode.h"

#include <utility>

#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFont = "fonts/arialbd.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";

}  // namespace

CFriendAddNode::~CFriendAddNode() {
    if (m_pNodeLoader) m_pNodeLoader->release();
}

stage::LevelSprite* CFriendAddNode::GetLHSprite(const std::string& name) const {
    return m_pNodeLoader ? m_pNodeLoader->sprite(name) : nullptr;
}

int CFriendAddNode::MakeFriendNode(stage::Node* container, void* world, int tag, float y, int level, int emblem,
                                   const std::string& name, stage::Object* owner, stage::TouchObserverFn handler) {
    m_pNodeLoader = stage::LevelLoader::createFromCache(kLevel);
    m_pNodeLoader->addObjects(container, world);
    m_pNodeLayer = m_pNodeLoader->layer("MAIN_LAYER");
    // The height is added to the layer's place in the level, so y is an offset: a layer laid out
    // at 10 and given 59 would end at 69.
    m_pNodeLayer->setPosition(m_pNodeLayer->position().x, m_pNodeLayer->position().y + y);
    GetLHSprite("Emblem")->setFrame(emblem);

    m_pLevelLabel = stage::TextLabel::create(std::to_string(level), kLevelFont, 24);
    m_pLevelLabel->setName("ClubLevel");
    m_pLevelLabel->setAnchorPoint(stage::Point(0.5f, 0.5f));
    m_pLevelLabel->setPosition(50, 24);
    m_pNodeLayer->addChild(m_pLevelLabel);
    m_pNameLabel = stage::TextLabel::create(name, kNameFont, 16);
    m_pNameLabel->setName("ClubName");
    m_pNameLabel->setAnchorPoint(stage::Point(0, 0.5f));
    m_pNameLabel->setPosition(125, 25);
    m_pNodeLayer->addChild(m_pNameLabel);

    stage::LevelSprite* add = GetLHSprite("AddButton");
    add->onTouchEnded(owner, std::move(handler));
    add->setTag(tag);
    return 1;
}

void CFriendAddNode::RefreshFriendNode(int level, int emblem, const std::string& name) {
    // Only x is reset; y still holds the offset from the build and must not be added again.
    m_pNodeLayer->setPosition(0, m_pNodeLayer->position().y);
    GetLHSprite("Emblem")->setFrame(emblem);
    m_pLevelLabel->setString(std::to_string(level));
    m_pNameLabel->setString(name);
}
