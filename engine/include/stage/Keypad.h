#pragma once
// Back-key dispatch: a press goes to every registered delegate in registration order (the screen first, then
// popups added later). Removals during a press take effect at once, additions from the next press.

#include <memory>
#include <vector>

namespace stage {

class KeypadHandler {
public:
    virtual ~KeypadHandler();
    virtual void backPressed() {}
};

class Keypad {
public:
    static Keypad& shared();

    // An already registered delegate keeps its place.
    void add(KeypadHandler* h);
    void remove(KeypadHandler* h);
    bool isRegistered(const KeypadHandler* h) const;
    // Delivers one back-key press; true when a delegate received it.
    bool backPressed();
    std::size_t count() const;
    void clear();

private:
    Keypad() = default;
    struct Entry {
        KeypadHandler* handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;  // registration order
};

}  // namespace stage
