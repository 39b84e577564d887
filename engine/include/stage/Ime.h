#pragma once
// The input-method dispatcher: one text input attached at a time, keyboard show and hide announced to every
// registered keyboard delegate, typed text and deletes routed to the attached input.

#include <cstddef>
#include <string>
#include <vector>

namespace stage {

// The keyboard rectangle in design points (origin bottom-left).
struct KeyboardRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// A receiver of IME events. Text inputs attach; any delegate hears the keyboard announcements.
// A delegate registers itself on construction and unregisters on destruction.
class ImeDelegate {
public:
    ImeDelegate();
    virtual ~ImeDelegate();
    ImeDelegate(const ImeDelegate&) = delete;
    ImeDelegate& operator=(const ImeDelegate&) = delete;

    // Attach and detach through the dispatcher; false when refused.
    bool attachWithIme();
    bool detachWithIme();
    bool isAttached() const;

    virtual bool canAttachWithIme() { return false; }
    virtual void didAttachWithIme() {}
    virtual bool canDetachWithIme() { return false; }
    virtual void didDetachWithIme() {}
    virtual void insertText(const char* text, std::size_t length) {
        (void)text;
        (void)length;
    }
    virtual void deleteBackward() {}
    virtual std::string contentText() const { return {}; }
    // The keyboard kind the input asks for (0 default, 1, 2).
    virtual int keyboardKind() const { return 0; }

    virtual void keyboardWillShow(const KeyboardRect&) {}
    virtual void keyboardDidShow(const KeyboardRect&) {}
    virtual void keyboardWillHide(const KeyboardRect&) {}
    virtual void keyboardDidHide(const KeyboardRect&) {}
};

class Ime {
public:
    static Ime& shared();

    // Makes d the attached delegate (the one attached before, if any, is detached first). Shows the keyboard with
    // d's kind; the first attach while hidden announces will-show and did-show. False when either side refuses.
    bool attach(ImeDelegate* d);
    // Detaches d when it is the attached delegate and it agrees; hides the keyboard and announces will-hide and
    // did-hide.
    bool detach(ImeDelegate* d);
    ImeDelegate* attached() const { return m_attached; }

    // Text typed on the keyboard, and the delete key, for the attached delegate; false when none is attached.
    bool insertText(const std::string& text);
    bool deleteBackward();

    // The keyboard as this dispatcher last set it (the view keeps the same state and tells the Java shell).
    bool keyboardShown() const { return m_shown; }
    int keyboardKind() const { return m_kind; }
    // Along the bottom of the visible area; its height is the view's keyboard height (from the platform or the
    // driver, default 0), in design points.
    KeyboardRect keyboardRect() const;

    // Every keyboard state change: (shown, kind), in order, for tests.
    const std::vector<std::pair<bool, int>>& keyboardLog() const { return m_log; }

    // Nothing attached, keyboard hidden, log cleared. Delegates stay registered (their owners live on).
    void reset();

    void add(ImeDelegate* d);
    void remove(ImeDelegate* d);

private:
    Ime() = default;
    void setKeyboard(bool shown, int kind);
    template <class Fn>
    void announce(Fn fn);

    std::vector<ImeDelegate*> m_delegates;  // registration order
    ImeDelegate* m_attached = nullptr;
    bool m_shown = false;
    int m_kind = 0;
    std::vector<std::pair<bool, int>> m_log;
};

}  // namespace stage
