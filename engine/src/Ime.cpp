#include "stage/Ime.h"

#include <algorithm>

#include "stage/Engine.h"
#include "stage/Thread.h"
#include "stage/View.h"

namespace stage {

ImeDelegate::ImeDelegate() {
    Ime::shared().add(this);
}

ImeDelegate::~ImeDelegate() {
    Ime::shared().remove(this);
}

bool ImeDelegate::attachWithIme() {
    return Ime::shared().attach(this);
}

bool ImeDelegate::detachWithIme() {
    return Ime::shared().detach(this);
}

bool ImeDelegate::isAttached() const {
    return Ime::shared().attached() == this;
}

Ime& Ime::shared() {
    // Never destroyed: static inputs may unregister during exit, after function statics are gone.
    static Ime* instance = new Ime();
    return *instance;
}

void Ime::add(ImeDelegate* d) {
    if (std::find(m_delegates.begin(), m_delegates.end(), d) == m_delegates.end()) m_delegates.push_back(d);
}

void Ime::remove(ImeDelegate* d) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), d), m_delegates.end());
    if (m_attached == d) {
        // A destroyed input takes the keyboard with it (its own callbacks can no longer run).
        m_attached = nullptr;
        if (m_shown) {
            KeyboardRect r = keyboardRect();
            announce([&](ImeDelegate* x) { x->keyboardWillHide(r); });
            setKeyboard(false, m_kind);
            announce([&](ImeDelegate* x) { x->keyboardDidHide(r); });
        }
    }
}

template <class Fn>
void Ime::announce(Fn fn) {
    // A snapshot: delegates may register or leave from their callbacks.
    std::vector<ImeDelegate*> snapshot = m_delegates;
    for (ImeDelegate* d : snapshot)
        if (std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end()) fn(d);
}

KeyboardRect Ime::keyboardRect() const {
    View* view = Engine::shared().view();
    if (!view) return {};
    const Point o = view->visibleOrigin();
    return {o.x, o.y, view->visibleSize().width, view->keyboardHeight()};
}

void Ime::setKeyboard(bool shown, int kind) {
    m_shown = shown;
    m_kind = kind;
    m_log.emplace_back(shown, kind);
    if (View* view = Engine::shared().view()) view->setKeyboardShown(shown, kind);
}

bool Ime::attach(ImeDelegate* d) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!d) return false;
    if (m_attached && m_attached != d) {
        if (!m_attached->canDetachWithIme() || !d->canAttachWithIme()) return false;
        ImeDelegate* old = m_attached;
        m_attached = d;
        old->didDetachWithIme();
        d->didAttachWithIme();
        setKeyboard(true, d->keyboardKind());
        return true;
    }
    if (!d->canAttachWithIme()) return false;
    bool wasShown = m_shown;
    KeyboardRect r = keyboardRect();
    if (!wasShown) announce([&](ImeDelegate* x) { x->keyboardWillShow(r); });
    m_attached = d;
    d->didAttachWithIme();
    // A second attach of the same input reopens the keyboard with its current kind.
    setKeyboard(true, d->keyboardKind());
    if (!wasShown) announce([&](ImeDelegate* x) { x->keyboardDidShow(r); });
    return true;
}

bool Ime::detach(ImeDelegate* d) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!d || m_attached != d) return false;
    if (!d->canDetachWithIme()) return false;
    KeyboardRect r = keyboardRect();
    announce([&](ImeDelegate* x) { x->keyboardWillHide(r); });
    m_attached = nullptr;
    d->didDetachWithIme();
    setKeyboard(false, m_kind);
    announce([&](ImeDelegate* x) { x->keyboardDidHide(r); });
    return true;
}

bool Ime::insertText(const std::string& text) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!m_attached) return false;
    m_attached->insertText(text.c_str(), text.size());
    return true;
}

bool Ime::deleteBackward() {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!m_attached) return false;
    m_attached->deleteBackward();
    return true;
}

void Ime::reset() {
    m_attached = nullptr;
    m_shown = false;
    m_kind = 0;
    m_log.clear();
}

}  // namespace stage
