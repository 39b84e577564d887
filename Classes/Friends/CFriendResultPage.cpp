/*
 * Builds the shared frame of a result page and switches it on and off. MakePopup loads the level,
 * wires the button and lays out the rows, calling the subclass's MakeRowSprites and MakeRowLabels
 * for each one. SetButton, ShowPage and the press handler use the pointers it stores, so it has to
 * succeed first.
 */
#include "CFriendResultPage.h"

#include <cstdio>

#include "CConnectLoadingUI.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
}  // namespace

CFriendResultPage::~CFriendResultPage() {
    if (m_pLoader) m_pLoader->release();
}

bool CFriendResultPage::MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    if (m_pLoader || !owner) return false;
    // The look is held by reference, so the one given to the constructor must outlive the page.
    m_pLoader = stage::LevelLoader::create(m_Look.level);
    m_pLoader->addObjects(owner, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->setZOrder(-1);
    m_pButton = m_pLoader->sprite("pop_btn");
    m_pButton->onTouchBegan(this, &CFriendResultPage::EventButtonDown);
    m_pButton->onTouchEnded(owner, std::move(handler));

    char name[32];
    for (int i = 0; i < kRows; ++i) {
        const float d = friendpage::kRowStep * static_cast<float>(i);
        std::snprintf(name, sizeof name, "Emblem%d", i);
        m_pEmblem[i] = m_pLoader->sprite(name);
        // The name buffer is lent to the subclass as scratch space, so nothing may rely on its
        // content afterwards.
        MakeRowSprites(i, name, sizeof name);
        m_pDate[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 14, {0, 0.5f}, {130, m_Look.dateY + d});
        m_pDate[i]->setColor({0, 228, 255});
        m_pName[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 15, {0, 0.5f}, {130, m_Look.nameY + d});
        MakeRowLabels(i, d);
    }
    SetVisible(false);
    return true;
}

stage::LevelSprite* CFriendResultPage::Caption() const {
    return m_pLoader->sprite(m_Look.caption);
}

void CFriendResultPage::SetButton(bool enabled) {
    // Frame 1 is the pressed look set by EventButtonDown, so either value here also clears a
    // press.
    const int frame = enabled ? 0 : 2;
    m_pButton->setFrame(frame);
    if (stage::LevelSprite* text = Caption()) text->setFrame(frame);
    m_pButton->setTouchDisabled(!enabled);
}

void CFriendResultPage::ShowPage(bool show) {
    m_pMainLayer->setPositionX(show ? 0 : friendpage::kHiddenX);
    m_pMainLayer->setVisible(show);
}

void CFriendResultPage::EventButtonDown(stage::TouchRecord* record) {
    if (m_Look.quietWhileConnecting && CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(1);
    // The close button has a caption of its own; a sprite with another name is taken to be the
    // page's main button.
    const char* text = sprite->uniqueName() == "CloseButton" ? "CloseTXT" : m_Look.caption;
    if (stage::LevelSprite* caption = m_pLoader->sprite(text)) caption->setFrame(1);
}

stage::LevelSprite* CFriendResultPage::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}
