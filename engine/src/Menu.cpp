/*
 * Provides picture buttons and the menu layer that drives them by touch. An ImageItem holds up to
 * three child nodes as looks and shows the one that fits its state. Menu follows one touch at a
 * time: touchBegan picks and highlights an item, touchMoved updates the highlight, and touchEnded
 * activates the item if the touch is still inside. The item is retained from start to end of the
 * touch, and drop gives it back.
 */
#include "stage/Menu.h"

#include "stage/Sprite.h"
#include "stage/Touch.h"

namespace stage {

// ---- ImageItem ----

ImageItem::ImageItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

ImageItem::~ImageItem() {
    if (m_target) m_target->release();
}

ImageItem* ImageItem::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                             Object* target, Handler fn) {
    Sprite* n = Sprite::create(normal);
    // Only the normal picture is required. If one of the others fails to load, its slot stays null
    // and look falls back.
    if (!n) return nullptr;
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return create(n, s, d, target, std::move(fn));
}

ImageItem* ImageItem::create(Node* normal, Node* selected, Node* disabled, Object* target, Handler fn) {
    auto* item = new ImageItem();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setTarget(target, std::move(fn));
    item->autorelease();
    return item;
}

void ImageItem::setTarget(Object* target, Handler fn) {
    // Retaining before releasing keeps the object alive when the same target is set again.
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    m_handler = std::move(fn);
}

// The slot is a plain pointer; the child list owns the reference. The new node must have no
// parent, because addChild ignores one that does.
void ImageItem::swap(Node*& slot, Node* n) {
    if (slot == n) return;
    if (slot) removeChild(slot, true);
    slot = n;
    if (n) {
        // The looks sit at the item's origin (bottom-left of its content).
        n->setAnchorPoint(Point(0, 0));
        n->setPosition(0, 0);
        addChild(n);
    }
}

void ImageItem::setNormalImage(Node* n) {
    swap(m_normal, n);
    // The item's size, and so its touch area, follows the normal look alone; clearing that look
    // keeps the last size.
    if (n) setContentSize(n->contentSize());
    refresh();
}

void ImageItem::setSelectedImage(Node* n) {
    swap(m_selected, n);
    refresh();
}

void ImageItem::setDisabledImage(Node* n) {
    swap(m_disabled, n);
    refresh();
}

int ImageItem::look() const {
    // Disabled wins over selected, but only if it has a picture; without one, the item shows its
    // selected or normal look.
    if (!m_enabled && m_disabled) return 2;
    if (m_isSelected && m_selected) return 1;
    return 0;
}

void ImageItem::refresh() {
    const int l = look();
    if (m_normal) m_normal->setVisible(l == 0);
    if (m_selected) m_selected->setVisible(l == 1);
    if (m_disabled) m_disabled->setVisible(l == 2);
}

void ImageItem::setEnabled(bool on) {
    m_enabled = on;
    refresh();
}

void ImageItem::selected() {
    m_isSelected = true;
    refresh();
}

void ImageItem::unselected() {
    m_isSelected = false;
    refresh();
}

void ImageItem::activate() {
    if (!m_enabled || !m_handler) return;
    // The handler may remove the item or replace its target, so both are held and the handler is
    // copied: setTarget would otherwise overwrite the function while it runs.
    Ref<Object> keepTarget(m_target);
    Ref<ImageItem> keepSelf(this);
    Handler fn = m_handler;
    fn(this);
}

void ImageItem::setOpacity(std::uint8_t opacity) {
    Tintable::setOpacity(opacity);
    // Reaches only the looks present now; one set later keeps its own opacity. Empty slots fail
    // the cast and are skipped.
    for (Node* n : {m_normal, m_selected, m_disabled})
        if (auto* t = dynamic_cast<Tintable*>(n)) t->setOpacity(opacity);
}

void ImageItem::setColor(Color3 color) {
    Tintable::setColor(color);
    for (Node* n : {m_normal, m_selected, m_disabled})
        if (auto* t = dynamic_cast<Tintable*>(n)) t->setColor(color);
}

// ---- Menu ----

Menu::Menu() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(Size());
}

Menu::~Menu() {
    if (m_item) m_item->release();
}

Menu* Menu::create() {
    auto* m = new Menu();
    m->autorelease();
    return m;
}

Menu* Menu::create(std::initializer_list<ImageItem*> items) {
    Menu* m = create();
    for (ImageItem* i : items)
        if (i) m->addItem(i);
    return m;
}

void Menu::registerTouch() {
    TouchRouter::shared().addTargeted(this, touchPriority(), true);
}

bool Menu::inside(const ImageItem* item, Point gl) const {
    return item->worldBoundingBox().containsPoint(gl);
}

ImageItem* Menu::itemAt(Point gl) const {
    // The first match in child order wins when items overlap. An invisible ancestor rules an item
    // out as much as its own flag.
    for (Node* n : children()) {
        auto* item = dynamic_cast<ImageItem*>(n);
        if (!item || !item->isEnabled()) continue;
        bool shown = true;
        for (const Node* p = item; p; p = p->parent())
            if (!p->isVisible()) shown = false;
        if (shown && inside(item, gl)) return item;
    }
    return nullptr;
}

void Menu::drop() {
    // Also called with no touch in progress, when it has nothing to release.
    if (m_item) {
        m_item->unselected();
        m_item->release();
    }
    m_item = nullptr;
    m_touch = nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is being followed.
    if (m_touch || !m_enabled || !isRunning()) return false;
    ImageItem* item = itemAt(touch->location());
    if (!item) return false;
    // Keeps the item valid if it is removed from the menu in mid-touch.
    item->retain();
    m_item = item;
    m_touch = touch;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != m_touch || !m_item) return;
    if (inside(m_item, touch->location()))
        m_item->selected();
    else
        m_item->unselected();
}

void Menu::touchEnded(Touch* touch) {
    if (touch != m_touch) return;
    // Holds the item past drop, which releases the menu's reference. Dropping before activate
    // leaves the menu ready for a new touch, and no member is used after the handler, which may
    // destroy the menu.
    Ref<ImageItem> item(m_item);
    const bool hit = item && inside(item.get(), touch->location());
    drop();
    if (hit) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch == m_touch) drop();
}

void Menu::onExit() {
    // Leaving the stage in mid-touch removes the highlight; a later end of that touch no longer
    // matches m_touch and is ignored.
    drop();
    Layer::onExit();
}

}  // namespace stage
