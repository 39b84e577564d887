#pragma once
// A menu of image items: a targeted touch handler at priority -128 that swallows what it claims, one touch at a
// time. A began is claimed when an enabled item contains the point and the item and all its ancestors are visible
// (opacity 0 still counts as visible). The item shows selected while the touch is inside it; a release inside
// activates it.

#include <functional>
#include <initializer_list>
#include <string>

#include "stage/Layer.h"
#include "stage/Tintable.h"

namespace stage {

class Sprite;

// A touchable item with three looks. Content size: the normal image's.
class ImageItem : public Node, public Tintable {
public:
    using Handler = std::function<void(Object* sender)>;

    ImageItem();
    ~ImageItem() override;
    Tintable* tintable() override { return this; }
    // Images by file (null for none); null when the normal image does not load.
    static ImageItem* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                             Object* target, Handler fn);
    template <class T>
    static ImageItem* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                             T* target, void (T::*fn)(Object*)) {
        return create(normal, selected, disabled, target, [target, fn](Object* s) { (target->*fn)(s); });
    }
    // Images given as nodes (selected and disabled may be null).
    static ImageItem* create(Node* normal, Node* selected, Node* disabled, Object* target, Handler fn);

    void setTarget(Object* target, Handler fn);
    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selected; }
    Node* disabledImage() const { return m_disabled; }
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isSelected() const { return m_isSelected; }
    void selected();
    void unselected();
    // Calls the handler (the target stays alive for the call).
    void activate();
    // Which look shows: 0 normal, 1 selected, 2 disabled.
    int look() const;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

private:
    void swap(Node*& slot, Node* n);
    void refresh();

    Node* m_normal = nullptr;  // children of this item
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
    Object* m_target = nullptr;  // retained
    Handler m_handler;
    bool m_enabled = true;
    bool m_isSelected = false;
};

class Menu : public Layer {
public:
    static constexpr int kPriority = -128;

    Menu();
    ~Menu() override;
    static Menu* create();
    static Menu* create(std::initializer_list<ImageItem*> items);

    void addItem(ImageItem* item) { addChild(item); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // The item the touch in progress began on (null when none).
    ImageItem* trackedItem() const { return m_item; }

    void registerTouch() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

private:
    ImageItem* itemAt(Point gl) const;
    bool inside(const ImageItem* item, Point gl) const;
    void drop();

    bool m_enabled = true;
    ImageItem* m_item = nullptr;  // retained while tracked
    Touch* m_touch = nullptr;     // the one touch served
};

}  // namespace stage
