// The text input and the IME: attach and detach with the keyboard announcements, insertion with line feeds and
// the input limit, deletes, auto-scroll, and the character-kind and length rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Ime.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextInput.h"

using namespace stage;

namespace {

// A delegate that records every call and refuses what it is told to.
struct Field : TextInputDelegate {
    std::vector<std::string> calls;
    bool refuseAttach = false, refuseDetach = false, refuseInsert = false, refuseDelete = false;
    bool onTextInputAttach(TextInput*) override {
        calls.push_back("attach");
        return refuseAttach;
    }
    bool onTextInputDetach(TextInput*) override {
        calls.push_back("detach");
        return refuseDetach;
    }
    bool onTextInputInsert(TextInput*, const char* text, int length) override {
        calls.push_back("insert " + std::string(text, static_cast<std::size_t>(length)));
        return refuseInsert;
    }
    bool onTextInputDelete(TextInput*, const char* text, int length) override {
        calls.push_back("delete " + std::string(text, static_cast<std::size_t>(length)));
        return refuseDelete;
    }
};

// Any keyboard delegate hears the announcements, attached or not.
struct Listener : ImeDelegate {
    std::vector<std::string> heard;
    void keyboardWillShow(const KeyboardRect& r) override {
        heard.push_back("will-show " + std::to_string(int(r.height)));
    }
    void keyboardDidShow(const KeyboardRect&) override { heard.push_back("did-show"); }
    void keyboardWillHide(const KeyboardRect&) override { heard.push_back("will-hide"); }
    void keyboardDidHide(const KeyboardRect&) override { heard.push_back("did-hide"); }
};

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
        input = TextInput::create("type here", Size(370, 26), HAlign::Left, "fonts/DFYuanW7-GBK.ttfBD", 16);
        input->setDelegate(&field);
        scene->addChild(input);
    }
    TestDriver d;
    Scene* scene = nullptr;
    TextInput* input = nullptr;
    Field field;
};

TEST_F(TextInputTest, AttachAndDetachAnnounceTheKeyboard) {
    Listener listener;
    d.setKeyboardHeight(300);
    input->setKeyboardKind(2);
    EXPECT_TRUE(input->attach());
    EXPECT_TRUE(d.keyboardShown());
    EXPECT_EQ(d.keyboardKind(), 2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"will-show 300", "did-show"}));

    // A second attach reopens the keyboard with the current kind and announces nothing.
    input->setKeyboardKind(1);
    EXPECT_TRUE(input->attach());
    EXPECT_EQ(d.keyboardKind(), 1);
    EXPECT_EQ(listener.heard.size(), 2u);

    // A second input takes over: the first is detached, the keyboard stays up.
    TextInput* other = TextInput::create("", "font", 12);
    scene->addChild(other);
    EXPECT_TRUE(other->attach());
    EXPECT_EQ(Ime::shared().attached(), other);
    EXPECT_TRUE(d.keyboardShown());
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_FALSE(input->detach());  // no longer attached
    EXPECT_TRUE(other->detach());
    EXPECT_FALSE(d.keyboardShown());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"will-show 300", "did-show", "will-hide", "did-hide"}));

    // The delegate may refuse either way.
    field.refuseAttach = true;
    EXPECT_FALSE(input->attach());
    EXPECT_FALSE(d.keyboardShown());
    field.refuseAttach = false;
    ASSERT_TRUE(input->attach());
    field.refuseDetach = true;
    EXPECT_FALSE(input->detach());
    EXPECT_TRUE(d.keyboardShown());
    // The take-over asked the first input to let go.
    EXPECT_EQ(field.calls, (std::vector<std::string>{"attach", "attach", "detach", "attach", "attach", "detach"}));
}

TEST_F(TextInputTest, InsertionLineFeedsLimitAndDelete) {
    struct Case {
        const char* what;
        std::string before;
        int limit;
        std::string typed;  // "\b" = delete backward
        bool refuseInsert;
        std::string after;
        bool attached;  // still attached afterwards
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"plain", "ab", 0, "cd", false, "abcd", true, {"insert cd"}},
        {"refused", "ab", 0, "cd", true, "ab", true, {"insert cd"}},
        {"line feed ends the input", "ab", 0, "c\nd", false, "abc", false, {"insert c\nd", "insert \n", "detach"}},
        {"enter alone", "ab", 0, "\n", false, "ab", false, {"insert \n", "insert \n", "detach"}},
        {"over the limit", "abc", 4, "de", false, "abc", true, {}},
        {"up to the limit", "abc", 4, "d", false, "abcd", true, {"insert d"}},
        {"limit counts characters", "한글", 3, "자", false, "한글자", true, {"insert 자"}},
        {"limit with a line feed: only what fits",
         "abc",
         4,
         "xyz\n",
         false,
         "abcx",
         false,
         {"insert xyz\n", "insert \n", "detach"}},
        {"delete a UTF-8 character", "a한", 0, "\b", false, "a", true, {"delete 한"}},
        {"delete refused", "ab", 0, "\b", true, "ab", true, {"delete b"}},
        {"delete on empty", "", 0, "\b", false, "", true, {}},
    };
    for (const Case& c : cases) {
        input->setText(c.before);
        input->setInputLimit(c.limit);
        ASSERT_TRUE(input->attach());
        field.calls.clear();
        field.refuseInsert = field.refuseDelete = c.refuseInsert;
        if (c.typed == "\b")
            d.imeDelete();
        else
            d.imeInsert(c.typed);
        field.refuseInsert = field.refuseDelete = false;
        EXPECT_EQ(input->text(), c.after) << c.what;
        EXPECT_EQ(input->isAttached(), c.attached) << c.what;
        EXPECT_EQ(field.calls, c.calls) << c.what;
        EXPECT_EQ(d.text(input), c.after) << c.what;
    }
    ASSERT_TRUE(input->detach());
    EXPECT_FALSE(d.imeInsert("x"));  // nothing attached: the keys go nowhere
    EXPECT_EQ(input->text(), "");
}

TEST_F(TextInputTest, ShowsThePlaceholderOrTheTailThatFits) {
    EXPECT_EQ(input->shownText(), "type here");
    EXPECT_EQ(input->label()->color(), (Color3{127, 127, 127}));
    input->setText("hello");
    EXPECT_EQ(input->shownText(), "hello");
    EXPECT_EQ(input->characterCount(), 5u);

    // Size 16: 8 points per ASCII character. Cut width 40 (5 characters), shown width 24 (3 characters).
    Layer* host = Layer::create();
    scene->addChild(host);
    input->setAutoScroll(true, host, "fonts/DFYuanW7-GBK.ttfBD", 16);
    input->setCutWidth(40);
    input->setShownWidth(24);
    ASSERT_NE(input->measuringLabel(), nullptr);
    EXPECT_FALSE(input->measuringLabel()->isVisible());
    EXPECT_EQ(input->measuringLabel()->parent(), host);
    EXPECT_EQ(input->shownText(), "hello");  // 40 points: not beyond the cut width
    input->setText("hello!");
    EXPECT_EQ(input->shownText(), "lo!");
    EXPECT_EQ(input->measuringLabel()->string(), "hello!");
    input->setText("ab가나다라");  // 16 + 64 points; the tail of 24 points is one wide character
    EXPECT_EQ(input->shownText(), "라");
    input->clearAndRefresh();
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->shownText(), "type here");
}

TEST_F(TextInputTest, AParentThatGoesTakesTheInputAndItsMeasuringLabelAlong) {
    // The input and its measuring label are siblings; the input's end removes the label from the parent that is
    // itself ending (a use after free under the address sanitizer before the parent detached its children first).
    stage::Layer* parent = stage::Layer::create();
    parent->retain();
    TextInput* name = TextInput::create("name", Size(200, 40), HAlign::Left, "fonts/DFYuanW7-GBK.ttfBD", 16);
    parent->addChild(name);
    name->setAutoScroll(true, parent, "fonts/DFYuanW7-GBK.ttfBD", 16);
    ASSERT_EQ(parent->childCount(), 2u);
    stage::AutoreleasePool::drain();  // the parent's and the input's references are then the only ones
    parent->release();                // ends clean under the address sanitizer
    stage::AutoreleasePool::drain();
}

TEST_F(TextInputTest, CharacterKindRules) {
    struct Case {
        std::string text;
        int mask;
        int broken;
    };
    const Case cases[] = {
        {"abc", 1, 1},         {"123", 1, 0},  {"123", 2, 2},    {"a1", 3, 1},  // letters are tested first
        {"가나", 4, 4},                     // Hangul starts with the byte 0xEA, outside the allowed set
        {"中文", 4, 0},                     // CJK ideographs
        {"中文 abc 12", 4, 0}, {"", 4, 4},  // empty text
        {"a-b", 4, 4},                      // punctuation
        {"a\tb", 4, 4},                     // control byte
        {"é", 4, 4},                        // C3 is outside the allowed bytes
        {"中", 8, 8},          {"ab", 8, 0},   {"a b", 16, 16},  {" ab", 32, 32},
        {"ab ", 64, 64},       {"ab ", 32, 0}, {" a1!", 127, 1},  // the first broken rule in order
        {" 1!", 126, 2},       {" !", 124, 4}, {" 中", 120, 8},
    };
    for (const Case& c : cases) {
        input->setText(c.text);
        EXPECT_EQ(input->limitCharType(c.mask), c.broken) << "\"" << c.text << "\" mask " << c.mask;
    }
}

TEST_F(TextInputTest, CharacterCountRules) {
    struct Case {
        std::string text;
        int min, max, mode;
        int result;
    };
    const Case cases[] = {
        {"abcd", 2, 8, 0, 0},   {"a", 2, 8, 0, 1},  {"abcdefghi", 2, 8, 0, 2}, {"", 0, 0, 0, 0},  // no bounds
        {"中文ab", 0, 3, 0, 2},                                                                   // 4 characters
        {"中文ab", 0, 3, 1, 0},                                                                   // 2 ASCII
        {"中文ab", 3, 0, 2, 1},                                                                   // 2 non-ASCII
        {"中文ab", 0, 5, 3, 2},                                                                   // 2 + 2·2 = 6
        {"中文ab", 6, 6, 3, 0}, {"中", 3, 1, 3, 3},  // below the minimum and above the maximum at once
    };
    for (const Case& c : cases) {
        input->setText(c.text);
        EXPECT_EQ(input->limitCharNum(c.min, c.max, c.mode), c.result)
            << "\"" << c.text << "\" " << c.min << ".." << c.max << " mode " << c.mode;
    }
}

}  // namespace
