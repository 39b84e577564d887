// The layout check over small trees: each kind of fault is found, and what a screen legitimately does (rows
// scrolled out of their clip, labels parked off the screen, drop shadows, captions on a button, a popup over a
// screen, a card on the body of a shop card, cards fanned out) is not a fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "stage/Actions.h"
#include "stage/ClipArea.h"
#include "stage/ColorLayer.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

using namespace stage;

namespace {

constexpr float kW = 569, kH = 853;

TextLabel* Text(Node* parent, const std::string& text, float x, float y, int z = 0) {
    TextLabel* l = TextLabel::create(text, "font", 20);  // 10 points a character, 25 high
    l->setPosition(x, y);
    parent->addChild(l, z, -1);
    return l;
}

LevelSprite* Piece(Node* parent, const std::string& name, float x, float y, float w, float h, int z = 0) {
    LevelSprite* s = LevelSprite::create(name, Size(w, h));
    s->setPosition(x, y);
    parent->addChild(s, z, -1);
    return s;
}

// A button as the layouts give one, taking touches.
LevelSprite* Button(Node* parent, const std::string& name, float x, float y, float w, float h, int z = 0) {
    LevelSprite* b = Piece(parent, name, x, y, w, h, z);
    b->onTouchBegan(b, [](TouchRecord*) {});
    return b;
}

// A popup as the game makes one: a layer class of its own.
class Popup : public Layer {
public:
    static Popup* create() {
        auto* p = new Popup();
        p->autorelease();
        return p;
    }
};

// A popup over a modal layer of its own: a game layer in the one-by-one touch walk that claims every touch while
// it is shown, swallowing it (a popup's touch-swallowing layer) or passing it on.
class ModalPopup : public Layer {
public:
    static ModalPopup* create(bool swallows) {
        auto* p = new ModalPopup();
        p->autorelease();
        p->setTouchMode(TouchMode::OneByOne);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        return p;
    }
    bool touchBegan(Touch*) override { return true; }
};

// A home screen's bottom bar (a widget laid on the screen) with its button Team at y 675 to 725, and a popup's
// window (400 by 400, its top at y 700) over the lower half of the button.
void BarUnderAPopupsWindow(Layer* screen, Layer* popup) {
    Layer* bar = Layer::create();
    screen->addChild(bar, 1, -1);
    Button(bar, "Team", 100, 700, 120, 50);
    screen->addChild(popup, 10, -1);
    Piece(popup, "Body", 284, 500, 400, 400);
}

// A shop card's level as the sample layouts give it: the body, the item picture on it and the ribbon at its top,
// in a layer the size of the screen.
Layer* ShopCard(Layer* screen) {
    Layer* card = Layer::create();
    screen->addChild(card, 1, -1);
    Piece(card, "Body", 200, 400, 108, 176);
    Piece(card, "Item", 200, 390, 60, 60, 1);
    Piece(card, "Title", 200, 460, 100, 22, 3);
    return card;
}

// A player card's level set onto `parent` (its layer the size of the screen) with its body centred at (x, y).
Layer* PlayerCard(Node* parent, float x, float y) {
    Layer* card = Layer::create();
    parent->addChild(card, 4, -1);
    Piece(card, "CardBody", x, y, 69, 99);
    Piece(card, "Position", x - 30, y + 45, 24, 24, 1);
    return card;
}

// The HUD's button gp_normal (x 30 to 110, y 8 to 52) on its backing panel, the HUD in the screen at `z`.
void HudButton(Layer* screen, int z) {
    Popup* hud = Popup::create();
    screen->addChild(hud, z, -1);
    Piece(hud, "gp_btnpanel", 160, 30, 300, 56);
    Button(hud, "gp_normal", 70, 30, 80, 44);
}

// A hub's row of tabs as the layouts lay it: each tab a button with its word a sibling at its place (the word's
// picture smaller than the tab and above it; the last one set off to the left), the first tab with a badge at its
// corner (its middle past the tab's).
void TabRow(Layer* screen) {
    for (int i = 0; i < 3; ++i) {
        const float x = 93 + 96.0f * static_cast<float>(i);
        Button(screen, "TabButton" + std::to_string(i), x, 735, 90, 50, 2);
        Piece(screen, "TabText" + std::to_string(i), i == 2 ? x - 13 : x, 735, 80, 30, 4);
    }
    Piece(screen, "NewBadge", 140, 760, 20, 20, 4);
}

// A top bar as the game makes one (a layer class of its own the size of the screen, its layout's main layer in it)
// with its back across the top 96 points, over the screen it is laid on.
void TopBar(Layer* screen) {
    Popup* bar = Popup::create();
    screen->addChild(bar, 10, -1);
    Layer* main = Layer::create();
    bar->addChild(main);
    Piece(main, "TopBack", 284.5f, 805, 569, 96);
    Button(main, "Mail", 500, 823, 50, 40);
}

// "kind label/other" of each fault, in order.
std::vector<std::string> Faults(Node* root) {
    std::vector<std::string> out;
    for (const shots::LayoutFault& f : shots::CheckLayout(root, kW, kH))
        out.push_back(f.kind + " " + f.label + (f.other.empty() ? "" : "/" + f.other));
    return out;
}

TEST(LayoutCheck, FindsEachKindOfFaultAndPassesWhatScreensDo) {
    TestDriver d;
    struct Case {
        const char* what;
        std::function<void(Layer* screen)> build;
        std::vector<std::string> faults;
        int frames = 0;  // the engine frames the screen runs before the check (none: as built)
    };
    const Case cases[] = {
        {"a label in the open", [](Layer* s) { Text(s, "Squad", 200, 400); }, {}},
        {"cut by its clip",
         [](Layer* s) {
             ClipArea* clip = ClipArea::create(Rect(100, 100, 200, 200));
             s->addChild(clip);
             Text(clip, "Row", 110, 200);
         },
         {"clip Row"}},
        {"cut by a scroll pane",
         [](Layer* s) {
             ScrollPane* pane = ScrollPane::create(Size(200, 100), nullptr);
             pane->setPosition(100, 100);
             s->addChild(pane);
             Text(pane, "Row 3", 100, 5);
         },
         {"clip Row 3"}},
        {"a row scrolled wholly out of its clip",
         [](Layer* s) {
             ClipArea* clip = ClipArea::create(Rect(100, 100, 200, 200));
             s->addChild(clip);
             Text(clip, "Row", 200, 40);
         },
         {}},
        {"cut by the screen edge", [](Layer* s) { Text(s, "Harbour City", 560, 400); }, {"edge Harbour City"}},
        {"parked far off the screen",
         [](Layer* s) {
             Text(s, "Parked", 2000, 400);
             Text(s, "Below", 200, -1000);
         },
         {}},
        {"two labels over each other",
         [](Layer* s) {
             Text(s, "RankEmblem", 200, 400);
             Text(s, "Harbour City", 230, 405);
         },
         {"overlap RankEmblem/Harbour City"}},
        {"a drop shadow",
         [](Layer* s) {
             Text(s, "100", 200, 400);
             Text(s, "100", 202, 398);
         },
         {}},
        {"covered in part by a piece above it",
         [](Layer* s) {
             Text(s, "Title", 200, 400);
             Piece(s, "Card", 230, 400, 60, 60, 1);
         },
         {"covered Title/Card"}},
        {"wholly under a window piece of its own screen",
         [](Layer* s) {
             Text(s, "Reward 1", 280, 400);
             Piece(s, "Body0", 280, 400, 480, 40, 1);
         },
         {"covered Reward 1/Body0"}},
        {"a caption inside it",
         [](Layer* s) {
             Text(s, "Coins 300", 200, 400);
             Piece(s, "coin", 160, 400, 12, 12, 1);
         },
         {}},
        {"under a piece that is not opaque",
         [](Layer* s) {
             Text(s, "Title", 200, 400);
             Piece(s, "FadeScreen", 284, 426, 569, 853, 1)->setOpacity(102);
         },
         {}},
        {"a piece below it",
         [](Layer* s) {
             Piece(s, "Panel", 200, 400, 300, 100, -1);
             Text(s, "Title", 200, 400);
         },
         {}},
        {"a popup's text on its window over a screen's label",
         [](Layer* s) {
             Text(s, "1500 pts", 200, 400);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Body", 300, 400, 160, 100);
             Text(popup, "Quit the game?", 300, 400);
         },
         {}},
        {"a popup's text over a screen's label beside its window",
         [](Layer* s) {
             Text(s, "1500 pts", 200, 400);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Body", 300, 300, 160, 100);
             Text(popup, "Quit the game?", 240, 400);
         },
         {"overlap 1500 pts/Quit the game?"}},
        {"a popup over the screen",
         [](Layer* s) {
             Text(s, "Harbour City", 100, 600);
             Text(s, "Squad", 284, 426);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Window", 284, 426, 300, 300);
             ColorLayer* edge = ColorLayer::create({0, 0, 0, 255}, 120, 20);
             edge->setPosition(60, 590);
             popup->addChild(edge);
         },
         {}},
        {"a popup made of a plain layer with its window over the screen",
         [](Layer* s) {
             Text(s, "Harbour City", 100, 600);
             Text(s, "Squad", 284, 426);
             Layer* popup = Layer::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Window", 284, 400, 400, 380);
             Piece(popup, "Close", 150, 600, 60, 60);
         },
         {}},
        {"a player card's layer the size of the screen over a label",
         [](Layer* s) {
             Text(s, "Exchange", 200, 400);
             PlayerCard(s, 240, 400);
         },
         {"covered Exchange/CardBody"}},
        {"a player card in a holder layer over a label",
         [](Layer* s) {
             Text(s, "Your first diamonds", 200, 673);
             Layer* holder = Layer::create();
             s->addChild(holder, 12, -1);
             PlayerCard(holder, 200, 640);
         },
         {"covered Your first diamonds/CardBody", "covered Your first diamonds/Position"}},
        {"a player card set onto a shop card over half its ribbon",
         [](Layer* s) { PlayerCard(ShopCard(s), 225, 440); },
         {"hidden Title/CardBody"}},
        {"a shop card parked off the screen with a player card over its ribbon",
         [](Layer* s) {
             Layer* card = ShopCard(s);
             card->setPositionX(2000);
             PlayerCard(card, 225, 440);
         },
         {}},
        {"a player card on a shop card's body, in the item picture's place",
         [](Layer* s) { PlayerCard(ShopCard(s), 200, 380); },
         {}},
        {"a badge over the corner of its own card",
         [](Layer* s) {
             Piece(s, "Body", 200, 400, 108, 176);
             Piece(s, "Icon", 150, 480, 40, 40, 1);
         },
         {}},
        {"cards fanned out over each other",
         [](Layer* s) {
             PlayerCard(s, 200, 400);
             PlayerCard(s, 220, 400);
         },
         {}},
        {"text running out of the bubble it stands on",
         [](Layer* s) {
             Piece(s, "Body", 285, 373, 200, 100);
             Text(s, "Win the ball back sooner.", 225, 373);
         },
         {"spill Win the ball back sooner./Body"}},
        {"text inside the bubble it stands on, on an icon smaller than it",
         [](Layer* s) {
             Piece(s, "Body", 285, 373, 300, 100);
             Piece(s, "coin", 285, 373, 12, 12);
             Text(s, "Win the ball back sooner.", 285, 373);
         },
         {}},
        {"text cut by its own box",
         [](Layer* s) {
             TextLabel* l = TextLabel::create("Position gauge", "font", 20, Size(60, 25));
             l->setPosition(200, 400);
             s->addChild(l);
         },
         {"spill Position gauge"}},
        {"a box of the pitch's level painted over a player card the player taps",
         [](Layer* s) {
             Piece(s, "Ground", 285, 419, 478, 582);
             Piece(s, "Emblem", 515, 660, 50, 50, 5);
             Popup* cards = Popup::create();
             s->addChild(cards, 4, -1);
             Layer* card = Layer::create();
             cards->addChild(card);
             Button(card, "CardBody", 462, 650, 76, 110);
         },
         {"blocked CardBody/Emblem"}},
        // A button and a card of another layer that runs out past the button's backing panel, drawn in either
        // order: the one painted above is what the player sees and touches where they meet.
        {"a button of the HUD, on its backing panel, over a card that takes no touch and runs out from under the "
         "panel",
         [](Layer* s) {
             PlayerCard(s, 88, 16);
             HudButton(s, 10);
         },
         {}},
        {"the same button under the card",
         [](Layer* s) {
             HudButton(s, 1);
             s->reorderChild(PlayerCard(s, 88, 16), 10);
         },
         {"blocked gp_normal/CardBody"}},
        {"the same button over a card that swallows the touches on it before the button (the card, a button too, "
         "under the HUD's panel)",
         [](Layer* s) {
             LevelSprite* body = static_cast<LevelSprite*>(PlayerCard(s, 88, 16)->children().front());
             HudButton(s, 10);
             body->setSwallow(true);
             body->onTouchBegan(body, [](TouchRecord*) {});  // registered after the button: met first
         },
         {"blocked CardBody/gp_btnpanel", "blocked gp_normal/CardBody"}},
        {"a popup's button on its window across a list row's strip of the screen that runs out past the window's "
         "sides",
         [](Layer* s) {
             Layer* row = Layer::create();
             s->addChild(row, 1, -1);
             Piece(row, "ListBack", 284, 235, 540, 40);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Window", 284, 300, 400, 300);
             Button(popup, "OK", 200, 215, 130, 50);
         },
         {}},
        {"a button with its caption, on a popup's window over the screen, beside a box of its own level, among "
         "cards fanned out",
         [](Layer* s) {
             Piece(s, "Banner", 284, 600, 400, 100);
             Button(s, "Ground", 285, 419, 478, 582);
             Piece(s, "BoostBox", 290, 109, 420, 70, 1);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Window", 284, 500, 300, 300);
             LevelSprite* ok = Button(popup, "Ok", 284, 600, 120, 50);
             Piece(ok, "ok_txt", 60, 25, 60, 20);
             Layer* cards = Layer::create();
             popup->addChild(cards);
             for (float x : {240, 260}) {
                 Layer* card = Layer::create();
                 cards->addChild(card);
                 Button(card, "CardBody", x, 450, 76, 110);
                 Piece(card, "Position", x - 30, 495, 24, 24, 1);
             }
         },
         {}},
        {"a button under a popup's window, the popup over a layer that swallows every touch",
         [](Layer* s) { BarUnderAPopupsWindow(s, ModalPopup::create(true)); },
         {}},
        {"a button under a popup's window, the popup over a layer that passes touches on",
         [](Layer* s) { BarUnderAPopupsWindow(s, ModalPopup::create(false)); },
         {"blocked Team/Body"}},
        {"a button half under a popup's window that swallows the touches on it",
         [](Layer* s) {
             Popup* popup = Popup::create();
             BarUnderAPopupsWindow(s, popup);
             auto* body = static_cast<LevelSprite*>(popup->children().back());
             body->setSwallow(true);
             body->onTouchBegan(body, [](TouchRecord*) {});
         },
         {"blocked Team/Body"}},
        // A piece of the button's own screen drawn over it hides it while it still takes the touches there,
        // whatever the sizes; its word and badge laid beside it in the layout do not.
        {"tabs with their words laid over them as siblings and a badge at a corner", [](Layer* s) { TabRow(s); }, {}},
        {"a block of the tabs' own screen over the upper part of the row",
         [](Layer* s) {
             TabRow(s);
             Piece(s, "TopBlock", 285, 720, 569, 40, 5);
         },
         {"blocked TabButton0/TopBlock", "blocked TabButton1/TopBlock", "blocked TabButton2/TopBlock"}},
        {"an opaque layer put in the button's parent over it",
         [](Layer* s) {
             Layer* main = Layer::create();
             s->addChild(main);
             Button(main, "Button0", 95, 498, 150, 44, 1);
             ColorLayer* cover = ColorLayer::create({0, 0, 0, 255}, 200, 100);
             cover->setName("Planted");
             cover->setPosition(0, 450);
             main->addChild(cover, 2);
         },
         {"blocked Button0/Planted"}},
        {"a layer the size of the screen put on the scene over the screen",
         [](Layer* s) {
             Button(s, "Button0", 95, 498, 150, 44, 1);
             ColorLayer* cover = ColorLayer::create({0, 0, 0, 255}, kW, kH);
             cover->setName("Planted");
             s->parent()->addChild(cover, 5000);
         },
         {"blocked Button0/Planted"}},
        {"a button wholly under the back of the top bar",
         [](Layer* s) {
             Button(s, "home_event_icon", 475, 815, 56, 56, 1);
             TopBar(s);
         },
         {"blocked home_event_icon/TopBack"}},
        {"a popup's window wholly over a button of the screen under it",
         [](Layer* s) {
             Button(s, "Button0", 95, 498, 150, 44, 1);
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             Piece(popup, "Window", 284, 426, 500, 600);
         },
         {}},
        {"the chosen tab's back at its tab's place, a little larger than the tab",
         [](Layer* s) {
             Button(s, "Tab0", 93, 722, 90, 44, 1);
             Piece(s, "TabBack", 93, 722, 96, 50, 2);
             Piece(s, "TabText0", 93, 722, 80, 30, 3);
         },
         {}},
        {"a block of the screen over half of two tabs, its middle between them",
         [](Layer* s) {
             TabRow(s);
             Piece(s, "SideBlock", 141, 730, 100, 60, 5);
         },
         {"blocked TabButton0/SideBlock", "blocked TabButton1/SideBlock"}},
        {"a popup on its way in",
         [](Layer* s) {
             Popup* popup = Popup::create();
             s->addChild(popup, 10, -1);
             LevelSprite* body = Piece(popup, "Body", 284, 300, 300, 300);
             Piece(body, "Title", 150, 280, 200, 30);
             body->runAction(act::moveTo(0.3, Point(284, 426)));
         },
         {"entrance Body"}},
        // A toast as the game plays one: it drops in, waits in view, rises away; each case has run half a second.
        {"a toast that has dropped in and waits in view to leave",
         [](Layer* s) {
             LevelSprite* toast = Piece(s, "Toast", 284, 900, 569, 72);
             toast->runAction(
                 act::sequence({act::moveTo(0.3, Point(284, 817)), act::delay(2), act::moveTo(0.3, Point(284, 900))}));
         },
         {},
         30},
        {"a toast that waits for its turn to drop in",
         [](Layer* s) {
             LevelSprite* toast = Piece(s, "Toast", 284, 900, 569, 72);
             toast->runAction(act::sequence({act::delay(1), act::callFunc([] {}), act::moveTo(0.3, Point(284, 817))}));
         },
         {"entrance Toast"},
         30},
        {"a toast still dropping in",
         [](Layer* s) {
             LevelSprite* toast = Piece(s, "Toast", 284, 900, 569, 72);
             toast->runAction(
                 act::sequence({act::delay(0.2), act::moveTo(0.6, Point(284, 817)), act::delay(2), act::hide()}));
         },
         {"entrance Toast"},
         30},
        {"a button that pulses for good",
         [](Layer* s) { Piece(s, "Start", 284, 200, 200, 60)->runAction(act::repeatForever(act::fadeIn(0.5))); },
         {}},
        {"a sprite with nothing to draw over a label",
         [](Layer* s) {
             Text(s, "Title", 200, 400);
             Sprite* empty = Sprite::create();
             empty->setContentSize(Size(100, 100));
             empty->setPosition(200, 400);
             s->addChild(empty, 1, -1);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        scene->addChild(screen);
        c.build(screen);
        d.runScene(scene);  // on the stage: its buttons and layers in the router's walk
        if (c.frames > 0) d.frames(c.frames);
        EXPECT_EQ(Faults(scene), c.faults);
    }
}

TEST(LayoutCheck, AcceptedFaultsMatchByAreaShotKindAndTexts) {
    const shots::LayoutFault f{"overlap", "a", "b", Rect()};
    EXPECT_FALSE(shots::IsAccepted("home", "main", f));
    EXPECT_FALSE(shots::IsAccepted("", "", shots::LayoutFault{"", "", "", Rect()}));
}

}  // namespace
