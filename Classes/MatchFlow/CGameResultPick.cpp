// The result screen's chance-card pick: three face-down cards, the deal and the preview, the choice (whichever card
// is touched wins what the server drew; the two other prizes are spread over the remaining places), the opening,
// the re-deal after a paid re-draw.
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameResult.h"
#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "CTeamManager.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "PacketsChance.h"
#include "PlatformBridge.h"
#include "Rand.h"
#include "ShopItemRow.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Clock.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace {

// Runs the three-card pick from set-up to the retry panel. InitPickCard builds an item face and a
// player card for each place, both hidden, and FillCardFace later dresses whichever the table row
// calls for. ShowPickCard starts the deal and a short preview, and touches stay off until
// sequenceCompleted moves the step to PICK_STEP_CHOOSE. EventPickCardUp then calls OpenPickCard,
// which lays the prizes out afresh around the touched card, flips everything and schedules
// ShowRetryButton. m_nPickStep, m_nSelectedCard and m_PositionMap carry the state between these
// callbacks, while m_nPickPhase tells which of the two timelines is in use.
constexpr const char* kCardLevel = "Levels/ItemCard.plhs";
constexpr const char* kAnimationFolder = "ccb/CardPick";
constexpr const char* kDealFile = "card_select_new.ccbi";
constexpr const char* kRedealFile = "card_selectef_retry_new.ccbi";
constexpr const char* kTimeline = "Default Timeline";
// The z values fix what covers what: item faces lie under the animated card backs, the stars just
// over the backs, and player cards over all of them. An item face therefore only comes into view
// once the back above it has been squeezed flat.
constexpr int kItemFaceZ = 150;
constexpr int kAnimationZ = 160;
constexpr int kBackStarZ = 161;
constexpr int kPickCardZ = 170;
// Back and press tags are bases to which the place is added, so the backs are 10 to 12 and the
// press layers 20 to 22. The hint is a single node with tag 30. The nodes in both animation files
// must carry these tags.
constexpr int kBackTag = 10;
constexpr int kPressTag = 20;
constexpr int kHintTag = 30;
// These two are compared with item_type in the server's rows. A row of another type gets no face
// from FillCardFace.
constexpr int kPlayerCard = 1;
constexpr int kItemCard = 2;

// The format must take exactly one int, and the result is cut at 31 characters, which is ample for
// names such as "Body2" and for plain numbers.
std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// Recovers the place from the unique name InitPickCard gave the card body, so "Body2" yields 2. A
// null record, a missing sprite, another name or a number outside 0 to 2 yields -1, which lets
// callers index the three-element arrays after one check.
int PositionOf(const stage::TouchRecord* record) {
    const stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    int p = -1;
    if (!sprite || std::sscanf(sprite->uniqueName().c_str(), "Body%d", &p) != 1 || p < 0 || p > 2) return -1;
    return p;
}

// Accepts a null root, so an animation that failed to load turns every tag lookup into a null
// result instead of a crash.
stage::Node* Tagged(stage::TimelineNode* root, int tag) {
    return root ? root->childByTag(tag) : nullptr;
}

void Show(stage::LevelSprite* sprite, bool shown) {
    if (sprite) sprite->setVisible(shown);
}

// Hands the reader back through the reference and the root as the result. Both are retained
// because the root is not added to the screen until its timeline is first run, and the reader's
// manager is needed again to run it. The root is null if the file's top node is not a
// TimelineNode; the reader is set even then.
stage::TimelineNode* LoadAnimation(stage::TimelineReader*& reader, const char* file, CGameResult* owner) {
    reader = stage::TimelineReader::create();
    reader->retain();
    auto* root = dynamic_cast<stage::TimelineNode*>(reader->read(file, owner));
    if (root) {
        root->retain();
        root->setPosition(root->positionX(), root->positionY() + 40);
    }
    // Making the screen the delegate is what brings the end of the timeline to sequenceCompleted,
    // which in turn unlocks the cards.
    if (stage::TimelineManager* manager = reader->animationManager()) manager->setDelegate(owner);
    return root;
}

// A pressed chance card shrinks to 90 % with its back and star and takes a grey press layer; a released one
// goes back to full size.
void ShowCardPressed(stage::TimelineNode* anim, stage::Node* star, int p, bool pressed) {
    const float scale = pressed ? 0.9f : 1.0f;
    // The grey layer fades over 0.2 seconds while the scales change at once. Each node is looked
    // up and checked separately, so a missing one does not stop the others.
    if (stage::Node* press = Tagged(anim, kPressTag + p)) {
        press->runAction(stage::act::fadeTo(0.2, pressed ? 100 : 0));
        press->setScale(scale);
    }
    if (stage::Node* back = Tagged(anim, kBackTag + p)) back->setScale(scale);
    if (star) star->setScale(scale);
}

}  // namespace

// Any phase other than PICK_FIRST uses the re-deal timeline. The result may be null, which Tagged
// tolerates.
stage::TimelineNode* CGameResult::CurrentAnimation() const {
    return m_nPickPhase == PICK_FIRST ? m_pDealNode : m_pRedealNode;
}

// Must run once, before any other pick method, since those index the arrays filled here without
// checking for a missing set-up.
void CGameResult::InitPickCard() {
    for (int p = 0; p < 3; ++p) {
        stage::Layer* face = stage::Layer::create();
        // Every face loads the same level layout, so the spacing is put on the face itself: places
        // 0, 1 and 2 give x = -150, 0 and 150.
        face->setPosition(-150.0f + 150.0f * p, 0);
        face->setVisible(false);
        addChild(face, kItemFaceZ);
        m_pItemFace[p] = face;

        stage::LevelLoader* loader = stage::LevelLoader::create(kCardLevel);
        loader->addObjects(face, nullptr);
        m_pCardLoader[p] = loader;
        loader->layer("MAIN_LAYER")->setPosition(221, 325);
        Show(loader->sprite("Cost"), false);
        Show(loader->sprite("CostBack"), false);
        Show(loader->sprite("Select"), false);

        stage::LevelSprite* body = loader->sprite("Body");
        body->setUniqueName(Format("Body%d", p));
        body->setSwallow(true);  // buttons above the board take their touches alone
        body->onTouchBegan(this, &CGameResult::EventPickCardDown);
        body->onTouchEnded(this, &CGameResult::EventPickCardUp);
        // Touches stay off through the deal and preview; sequenceCompleted turns them on.
        body->setTouchDisabled(true);
        m_pCardSprite[p] = body;

        m_pBackStar[p] = stage::Sprite::create("Result/card_backstar.png");
        if (m_pBackStar[p]) {
            m_pBackStar[p]->setPosition(135.0f + 150.0f * p, 417);
            m_pBackStar[p]->setVisible(false);
            addChild(m_pBackStar[p], kBackStarZ);
        }

        m_pCountLabel[p] = stage::GlyphLabel::create("X0", "fonts/shopnumfont.fnt");
        m_pCountLabel[p]->setPosition(body->positionX(), body->positionY() - 68);
        loader->layer("MAIN_LAYER")->addChild(m_pCountLabel[p], 5);
    }
    // The cards are appended in place order and later read by place, so m_PickCards has to be
    // empty when this loop starts. The values passed here are fillers that RefreshCard replaces
    // when a player row is dealt.
    for (int p = 0; p < 3; ++p) {
        auto* card = new CPlayerCard();
        card->MakePlayerCard(this, POS_GK, 0, CONDITION_NORMAL, 0, "", "", 0, stage::Point(0, 0), 0, nullptr, 0, 1.0f);
        Show(card->GetLHSprite("Shadow"), false);
        if (stage::Layer* layer = card->GetMainLayer()) {
            // Scaled about its bottom-left corner (a layer's own pivot is its centre): (134 + 150 p, -769) at 1.5
            // is written for that corner and lays the card on its back star, and the flips in x then turn the
            // card about its own middle.
            layer->setAnchorPoint(stage::Point(0, 0));
            layer->setPosition(134.0f + 150.0f * p, -769);
            layer->setScale(1.5f);
            layer->setVisible(false);
            // Reordering is only valid for a direct child of this screen, hence the parent check.
            if (layer->parent() == this) reorderChild(layer, kPickCardZ);
        }
        if (stage::LevelSprite* line = card->GetLHSprite("SelectLine")) line->setColor(stage::Color3{38, 222, 253});
        m_PickCards.push_back(card);
    }

    // The button, its text, the price and later the diamond display share this panel, so
    // ShowRetryButton can slide them in as one.
    m_pRetryPanel = stage::Layer::create();
    m_pMainLayer->addChild(m_pRetryPanel, 1);
    m_pRetryButton = m_pLoader->newSprite("rs_retry_btn", "Image0", "Result.pshs", m_pRetryPanel);
    m_pRetryButton->setPosition(285, 209);
    m_pRetryButton->prepareAnimation("Result_Retry", "Result.pshs");
    m_pRetryButton->setUniqueName("Retry");
    m_pRetryButton->setSwallow(true);  // buttons above the board take their touches alone
    m_pRetryButton->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
    m_pRetryButton->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
    m_pRetryButton->setTouchDisabled(true);
    m_pRetryText = m_pLoader->newSprite("rs_retry_txt", "Image0", "Result.pshs", m_pRetryPanel);
    m_pRetryText->setPosition(285, 222);
    m_pRetryText->prepareAnimation("Result_RetryText", "Result.pshs");
    if (stage::LevelSprite* ball =
            m_pLoader->newSprite("common_goldenball", "TopUI_Back1", "TopUI.pshs", m_pRetryPanel))
        ball->setPosition(261, 195);
    m_pPriceLabel = stage::TextLabel::create("x10", "fonts/arialbd.ttf", 28);
    // Anchored at the left edge, so a longer price grows to the right and does not run into the
    // ball icon.
    m_pPriceLabel->setAnchorPoint(stage::Point(0, 0.5f));
    m_pPriceLabel->setPosition(275, 196);
    m_pRetryPanel->addChild(m_pPriceLabel);
    m_pRetryPanel->setVisible(false);

    stage::FileUtils& files = stage::FileUtils::shared();
    // The two animation files are named without a folder, so the search path is needed while they
    // load. It is removed straight after, so that it does not affect later file lookups.
    files.addSearchPath(kAnimationFolder);
    m_pDealNode = LoadAnimation(m_pDealReader, kDealFile, this);
    m_pRedealNode = LoadAnimation(m_pRedealReader, kRedealFile, this);
    files.removeSearchPath(kAnimationFolder);
}

// p is a place on the board and entry a row of the server's table. An entry out of range leaves
// the face as it was. Only the look is set here: showing an item face is left to the caller, while
// a player card is made visible but flat.
void CGameResult::FillCardFace(int p, int entry, bool atChoice) {
    stage::LevelLoader* loader = m_pCardLoader[p];
    if (!loader || entry < 0 || entry >= tagChanceCardInfo::kRows) return;
    // The same layout is filled again for the preview, the choice and a re-draw, so optional parts
    // from the previous filling have to be hidden first. Only those the new row needs are shown
    // again below.
    for (const char* name : {"Position", "Add", "Grade", "Scout", "Title", "CostBack"})
        Show(loader->findSprite(name), false);
    const tagChanceCardRow& row = CPacketsChance::table().rows[entry];
    if (row.item_type == kPlayerCard) {
        const tagPlayerInfo player =
            CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(Format("%d", row.item_id).c_str(), 0);
        CPlayerCard* card = m_PickCards[static_cast<std::size_t>(p)];
        card->RefreshCard(player.player_position, player.player_card_class, player.player_condition,
                          player.player_potenial, player.Tran_CN, Format("%d", player.GetPowerCmp(false)), 0,
                          player.CardCategory, player.face_image, 0, 1.0f);
        if (stage::Layer* layer = card->GetMainLayer()) {
            // A width of 0 makes the card edge-on, so it can be visible without being seen until a
            // flip widens it. The height is already the resting 1.5, which is why the flips only
            // need to change x.
            layer->setScaleX(0);
            layer->setScaleY(1.5f);
            layer->setVisible(true);
        }
        Show(card->GetLHSprite("SelectLine"), false);
        // A player row leaves the item face of this place untouched, so callers choose between the
        // two by item_type.
        return;
    }
    if (row.item_type != kItemCard) return;
    stage::LevelSprite* item = loader->findSprite("Item");
    // The GP card does not go through the shop table; its picture is picked from the amount.
    if (row.item_id == kGpCardId) {
        m_pCardSprite[p]->setFrame(0);
        if (item) item->setFrame(result::GpCardFrame(row.item_count));
    } else {
        const ShopItemRow shop = ShopItemRow::ByItem(row.item_id);
        if (shop.found) {
            m_pCardSprite[p]->setFrame(shop.CardImage);
            if (item) item->setFrame(shop.MainImage);
            // Only category 2 has the two extra pictures, which were hidden above for every other
            // item.
            if (shop.Category == 2) {
                if (stage::LevelSprite* position = loader->findSprite("Position")) {
                    position->setFrame(shop.SubImage1);
                    position->setVisible(true);
                }
                if (stage::LevelSprite* add = loader->findSprite("Add")) {
                    add->setFrame(shop.SubImage2);
                    add->setVisible(true);
                }
            }
            if (shop.Class != -1) {
                // The marks depend on atChoice, so the same prize can carry a different grade or
                // scout mark in the preview than after the pick. The grade may stay hidden,
                // whereas the scout mark is always shown here.
                const result::tagClassMarks marks = result::ClassMarks(shop.Class, atChoice);
                if (stage::LevelSprite* grade = loader->findSprite("Grade")) {
                    grade->setFrame(marks.grade_frame);
                    grade->setVisible(marks.grade_shown);
                }
                if (stage::LevelSprite* scout = loader->findSprite("Scout")) {
                    scout->setFrame(marks.scout_frame);
                    scout->setVisible(true);
                }
            }
            if (shop.Title != -1)
                if (stage::LevelSprite* title = loader->findSprite("Title")) {
                    title->setFrame(shop.Title);
                    title->setVisible(true);
                }
        }
    }
    Show(loader->findSprite("CostBack"), true);
    m_pCountLabel[p]->setString(Format("%d", row.item_count));
}

// Locks the emblems, squad board and tabs before the deal starts, so that nothing else on the
// result screen answers during the pick.
void CGameResult::ShowPickCard() {
    for (const char* name : {"Emblem0", "Emblem1"})
        if (stage::LevelSprite* emblem = Sprite(name)) emblem->setTouchDisabled(true);
    if (CTeamManager* board = CTeamManager::m_Inst) board->DisableSquadUI();
    SetDisableTab(m_nTab);
    Show(Sprite("CategoryBack"), false);
    Show(Sprite("TabBack"), false);
    for (int t = 0; t < kTabs; ++t)
        if (stage::LevelSprite* tab = Sprite(Format("Tab%d", t))) {
            tab->setTouchDisabled(true);
            tab->setVisible(false);
        }
    Show(Sprite("CardOpenTitle"), true);

    if (m_pDealNode) {
        auto* node = static_cast<stage::Node*>(m_pDealNode);
        // The node stays attached after its first run, and adding a child that already has a
        // parent is an error.
        if (!node->parent()) addChild(node, kAnimationZ);
        if (stage::TimelineManager* manager = m_pDealReader->animationManager()) manager->run(kTimeline);
    }
    // sequenceCompleted ignores the end of a timeline unless the step is dealing or re-dealing, so
    // without this the cards would never become touchable.
    m_nPickStep = PICK_STEP_DEALING;
    JqPlaySound(2028, false, SOUND_TYPE_EFFECT);

    // Ten random swaps, some of a place with itself, always leave a permutation, so each row is
    // previewed exactly once. This order stays local to the preview: RemixPickCard works out a new
    // one when a card is picked.
    int order[3] = {0, 1, 2};
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    for (int i = 0; i < 10; ++i) {
        const int a = Random(0, 2);
        const int b = Random(0, 2);
        std::swap(order[a], order[b]);
    }
    for (int p = 0; p < 3; ++p) {
        FillCardFace(p, order[p], false);
        const int type = CPacketsChance::table().rows[order[p]].item_type;
        if (type == kPlayerCard) {
            // The preview is timed against the deal timeline: the card opens from 0.9 to 1.0
            // seconds, stays for 0.51 and is flat again at 1.61. Player cards open to 1.5 and item
            // faces to 1.0, their respective resting sizes.
            if (stage::Layer* layer = m_PickCards[static_cast<std::size_t>(p)]->GetMainLayer())
                layer->runAction(stage::act::sequence({stage::act::delay(0.9), stage::act::scaleTo(0.1, 1.5f, 1.5f),
                                                       stage::act::delay(0.51), stage::act::scaleTo(0.1, 0.0f, 1.5f)}));
        } else if (type == kItemCard) {
            m_pItemFace[p]->setVisible(true);
            m_pItemFace[p]->setScaleX(0);
            m_pItemFace[p]->runAction(
                stage::act::sequence({stage::act::delay(0.9), stage::act::scaleTo(0.1, 1.0f, 1.0f),
                                      stage::act::delay(0.51), stage::act::scaleTo(0.1, 0.0f, 1.0f)}));
        }
    }

    // Created on the first call only, with the null check on the first icon standing for all three
    // nodes.
    if (!m_pDiamondIcon[0]) {
        m_pDiamondIcon[0] = m_pLoader->newSprite("mydia", "Image0", "Result.pshs", m_pRetryPanel);
        m_pDiamondIcon[0]->setPosition(285, 106);
        m_pDiamondIcon[1] = m_pLoader->newSprite("mydia_txt", "Image0", "Result.pshs", m_pRetryPanel);
        m_pDiamondIcon[1]->setPosition(207, 102);
        char text[50];
        NumToCommaString(m_pUserInfo->Dia, text, sizeof(text));
        m_pDiamondLabel = stage::TextLabel::create(text, "fonts/arialbd.ttf", 20);
        m_pDiamondLabel->setPosition(328, 106);
        m_pRetryPanel->addChild(m_pDiamondLabel, 13);
    }
}

// Both timelines report here, so the step decides whether the end matters. It opens the choice
// after a deal or a re-deal and ignores the call at any other step.
void CGameResult::sequenceCompleted(const std::string&) {
    if (m_nPickStep != PICK_STEP_DEALING && m_nPickStep != PICK_STEP_REDEAL) return;
    m_nPickStep = PICK_STEP_CHOOSE;
    for (int p = 0; p < 3; ++p) {
        // The faces are hidden and their width restored, while the player cards are simply left
        // flat by the preview.
        m_pItemFace[p]->setScaleX(1);
        m_pItemFace[p]->setVisible(false);
        m_pCardSprite[p]->setTouchDisabled(false);
        // The info mark must start hidden, because OpenPickCard reveals it with a visibility
        // toggle, which would otherwise hide it.
        Show(m_PickCards[static_cast<std::size_t>(p)]->GetLHSprite("Info"), false);
        if (m_pBackStar[p]) {
            // The star was stopped at an arbitrary angle when a card was last opened, so it is set
            // straight before spinning again. It turns by 20 every 0.2 seconds until OpenPickCard
            // stops it.
            m_pBackStar[p]->setRotation(0);
            m_pBackStar[p]->setVisible(true);
            m_pBackStar[p]->runAction(stage::act::repeatForever(stage::act::rotateBy(0.2, 20)));
        }
    }
    if (stage::Node* hint = Tagged(CurrentAnimation(), kHintTag)) hint->setVisible(true);
}

void CGameResult::EventPickCardDown(stage::TouchRecord* record) {
    const CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    // Presses are ignored while the connection overlay or an error popup is up.
    if ((overlay && overlay->m_bShown) || m_bErrorPopup) return;
    const int p = PositionOf(record);
    if (p < 0) return;
    ShowCardPressed(CurrentAnimation(), m_pBackStar[p], p, true);
}

void CGameResult::EventPickCardUp(stage::TouchRecord* record) {
    const CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    if ((overlay && overlay->m_bShown) || m_bErrorPopup) return;
    const int p = PositionOf(record);
    if (p < 0) return;
    // The card is restored before the inside test, so a finger that slides off the card still
    // releases it without picking.
    ShowCardPressed(CurrentAnimation(), m_pBackStar[p], p, false);
    // The touch and the card's box are compared in one space, wherever the card lies.
    if (!IsTouchInside(record)) return;
    // Both conditions are needed: the step stays at PICK_STEP_CHOOSE for 1.3 seconds after a pick,
    // and during that time only m_nSelectedCard prevents a second one.
    if (m_nSelectedCard == -1 && m_nPickStep == PICK_STEP_CHOOSE) {
        OpenPickCard(p, m_nPickPhase != PICK_FIRST);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else if (m_nSelectedCard != -1 && p != m_nSelectedCard && m_nPickStep == PICK_STEP_OPENED) {
        // The row can be treated as a player without looking at its type, because OpenPickCard
        // switched off touches on every place that holds something else.
        const tagChanceCardRow& row = CPacketsChance::table().rows[m_PositionMap[static_cast<std::size_t>(p)]];
        const tagPlayerInfo player =
            CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(Format("%d", row.item_id).c_str(), 0);
        CPopupPlayerInfo* info = CPopupPlayerInfo::GetInstance();
        info->InitPopup(this, false, false, 200);
        info->SetPopupInfo(player);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    }
}

// Gives the touched place k the row the server chose, while r, 0 or 1, picks one of the two ways
// to place the remaining rows. m_PositionMap then maps each place to its row, and all three faces
// are filled again to match.
void CGameResult::RemixPickCard(int k) {
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    const int r = Random(0, 1);
    m_PositionMap = result::ArrangeCards(k, CPacketsChance::table().chosen_index, r);
    for (int p = 0; p < 3; ++p) FillCardFace(p, m_PositionMap[static_cast<std::size_t>(p)], true);
}

void CGameResult::OpenPickCard(int k, bool redraw) {
    if (k < 0 || k > 2) return;
    PlatformBridge::sendEventFlurry("event_result_cardopen_user", false);
    // Has to come before anything below: typeAt reads the map built here, and the refill also
    // flattens the player cards ready for their flips.
    RemixPickCard(k);
    m_nSelectedCard = k;
    stage::TimelineNode* anim = redraw ? m_pRedealNode : m_pDealNode;
    // A flip is two halves. The back narrows to 0 in the first 0.1 seconds, and the face waits
    // that long before widening.
    if (stage::Node* back = Tagged(anim, kBackTag + k)) back->runAction(stage::act::scaleTo(0.1, 0.0f, 1.0f));
    const tagChanceCardInfo& table = CPacketsChance::table();
    const auto typeAt = [&](int p) { return table.rows[m_PositionMap[static_cast<std::size_t>(p)]].item_type; };

    if (typeAt(k) == kPlayerCard) {
        CPlayerCard* card = m_PickCards[static_cast<std::size_t>(k)];
        if (stage::Layer* layer = card->GetMainLayer()) {
            layer->setScaleX(0);
            layer->setVisible(true);
            layer->runAction(stage::act::sequence({stage::act::delay(0.1), stage::act::scaleTo(0.1, 1.5f, 1.5f)}));
        }
        Show(card->GetLHSprite("SelectLine"), true);
    } else {
        m_pItemFace[k]->setScaleX(0);
        m_pItemFace[k]->setVisible(true);
        m_pItemFace[k]->runAction(stage::act::sequence({stage::act::delay(0.1), stage::act::scaleTo(0.1, 1.0f, 1.0f)}));
        Show(m_pCardLoader[k]->findSprite("Select"), true);
    }
    if (stage::LevelSprite* fx = m_pCardLoader[k]->findSprite("SelectFX")) {
        fx->setVisible(true);
        fx->setAnimationLoop(true);
        fx->playAnimation();
    }
    // The two other cards follow later: their backs close from 0.3 to 0.4 seconds and their faces
    // open from 0.5 to 0.6, so the player sees the won prize first.
    for (int m = 0; m < 3; ++m) {
        if (m == k) continue;
        if (stage::Node* back = Tagged(anim, kBackTag + m))
            back->runAction(stage::act::sequence({stage::act::delay(0.3), stage::act::scaleTo(0.1, 0.0f, 1.0f)}));
        if (typeAt(m) == kPlayerCard) {
            CPlayerCard* card = m_PickCards[static_cast<std::size_t>(m)];
            if (stage::Layer* layer = card->GetMainLayer()) {
                layer->setScaleX(0);
                layer->setVisible(true);
                layer->runAction(stage::act::sequence({stage::act::delay(0.5), stage::act::scaleTo(0.1, 1.5f, 1.5f)}));
            }
            Show(card->GetLHSprite("SelectLine"), false);
            if (stage::LevelSprite* info = card->GetLHSprite("Info")) {
                info->setFrame(0);
                info->stopAllActions();
                info->setScale(0.5f);
                // The mark pops up once its card has been open for a while. The waits and scalings
                // add up to 1.0 + 0.05 + 0.05 + 0.1 + 0.1 = 1.3 seconds, the moment
                // ShowRetryButton runs.
                info->runAction(stage::act::sequence({stage::act::delay(1.0), stage::act::toggleVisibility(),
                                                      stage::act::scaleTo(0.05, 1.2f), stage::act::scaleTo(0.05, 0.8f),
                                                      stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
            }
        } else {
            m_pItemFace[m]->setScaleX(0);
            m_pItemFace[m]->setVisible(true);
            m_pItemFace[m]->runAction(
                stage::act::sequence({stage::act::delay(0.5), stage::act::scaleTo(0.1, 1.0f, 1.0f)}));
        }
    }
    // Player cards keep their touch so that the ones not won can open the player popup.
    // EventPickCardUp itself excludes the chosen place.
    for (int p = 0; p < 3; ++p)
        if (typeAt(p) != kPlayerCard) m_pCardSprite[p]->setTouchDisabled(true);
    for (stage::Sprite* star : m_pBackStar)
        if (star) {
            // The spin repeats forever, so it has to be stopped explicitly and not just hidden.
            star->stopAllActions();
            star->setVisible(false);
        }
    // Waits until the last flip and the info marks have finished; until then the step does not
    // reach PICK_STEP_OPENED.
    scheduleOnce(&CGameResult::ShowRetryButton, 1.3);
}

void CGameResult::ShowRetryButton(float) {
    if (stage::Node* hint = Tagged(CurrentAnimation(), kHintTag)) hint->setVisible(false);
    // The panel starts at -300, overshoots to 35, drops to 15 and settles at 25, in 0.5 seconds
    // before easing. The ease wraps the whole sequence, not each move.
    m_pRetryPanel->setPositionY(-300);
    m_pRetryPanel->setVisible(true);
    m_pRetryButton->setTouchDisabled(false);
    m_pRetryPanel->runAction(stage::act::easeIn(stage::act::sequence({stage::act::moveTo(0.3, stage::Point(0, 35)),
                                                                      stage::act::moveTo(0.1, stage::Point(0, 15)),
                                                                      stage::act::moveTo(0.1, stage::Point(0, 25))}),
                                                2));
    // From here on, touching a player card that was not chosen opens its details.
    m_nPickStep = PICK_STEP_OPENED;
}

// Plays the re-deal timeline but changes neither step nor phase. The step must be PICK_STEP_REDEAL
// when the timeline ends, or sequenceCompleted will not unlock the cards, and the phase must have
// left PICK_FIRST for CurrentAnimation to find the re-deal's nodes.
void CGameResult::ShowRemixCard(float) {
    if (m_pRedealNode) {
        auto* node = static_cast<stage::Node*>(m_pRedealNode);
        if (!node->parent()) addChild(node, kAnimationZ);
        if (stage::TimelineManager* manager = m_pRedealReader->animationManager()) manager->run(kTimeline);
    }
    JqPlaySound(2031, false, SOUND_TYPE_EFFECT);
    PlatformBridge::sendEventFlurry("event_result_cardopen_remix", false);
}
