// How a received message becomes a line, as a table of bodies; the one wrap; the VIP emblem fault; and what a
// touch on a name or a card does (1550 with the other club's number to the scripted server; the player popup).
#include <gtest/gtest.h>

#include "CConnectLoadingUI.h"
#include "CPopupPlayerInfo.h"
#include "CYvNet.h"
#include "ChatStage.h"
#include "GameStrings.h"
#include "PacketsIds.h"
#include "stage/Sprite.h"
#include "stage/TouchableLabel.h"

namespace {

using r4x::client::ver_01::User;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kRed{255, 0, 0};
// Yellow plays two parts in these cases: the colour passed in for system lines, and the colour a
// name or card label is expected to take once it has been touched.
constexpr stage::Color3 kYellow{255, 255, 0};

// The cases feed bodies straight into the window's line builders, then read the result back from
// the node tree through these helpers, so no message has to travel through the peer.
class ChatLinesTest : public ChatStage {
protected:
    CChattingUI* Window() {
        R2X::m_Inst.EnableChattingLayer(host, 500, false);  // no room: the window is made by hand below
        // Calling the room-entered callback by hand is what brings the window up without a login;
        // the frames after it let the slide end, so that later taps land on labels at rest.
        R2X::m_Inst.on_room_enter_success();
        d->frames(20);
        return R2X::m_Inst.ChattingUI();
    }
    // The list must already hold a line, because back() on an empty vector is undefined.
    stage::Node* LastLine(stage::Node* list) { return list->children().back(); }
    // The label of that tag on a line, null when it has none.
    static stage::TextLabel* Tagged(stage::Node* line, int tag) {
        // The search stops at the first child with the tag; if that child is not a text label the
        // cast gives null, the same answer as no match.
        for (stage::Node* n : line->children())
            if (n->tag() == tag) return dynamic_cast<stage::TextLabel*>(n);
        return nullptr;
    }
    // The emblem of a line, "" when it has none.
    std::string Emblem(stage::Node* line) {
        for (stage::Node* n : line->children()) {
            // The emblem is told apart from other sprites on the line by its scale of exactly
            // 0.1f, and text labels are excluded explicitly. A sprite without a texture gives "?"
            // so that it cannot pass for a line with no emblem.
            auto* s = dynamic_cast<stage::Sprite*>(n);
            if (s && !dynamic_cast<stage::TextLabel*>(n) && s->scale() == 0.1f)
                return s->texture() ? s->texture()->key() : std::string("?");
        }
        return "";
    }
};

}  // namespace

// The rows share one window and their lines pile up in it, so height and home label counts are
// compared with values taken just before each call.
TEST_F(ChatLinesTest, BodiesBecomeLinesByKind) {
    CChattingUI* ui = Window();
    struct Row {
        const char* what;
        User user;
        // In a world body the first character is the kind, the next two are the grade and the rest
        // is the text: "107Hello" gives grade 07 and "Hello". With "1-5x" the two characters are
        // still consumed but no emblem appears, while "1" is too short to split and is shown
        // whole.
        const char* body;
        // The kind argument picks the label in front, and the body's first digit picks the form of
        // the name: "2Hi" passed with kind 1 reads "[World] " followed by "From Tigers". With kind
        // 0, world and card bodies stay raw text, but one starting with 5 is still read as a
        // notice.
        int kind;
        bool whisperTarget;
        std::vector<std::string> texts;
        const char* emblem;  // "" none
        // The tag is the number of the club at the other end, not always the sender: when Lions
        // (4711) whispers to Tigers (12), the name label carries 12.
        int nameTag;         // -1: no name label
        float rows;          // list height added
        // The home label uses the sender's plain name, so a sent whisper reads "[Whisper] Lions :
        // Hi" there while its line in the window says "To Tigers". System lines leave it alone.
        const char* home;    // the home label, "" unchanged
    } rows[] = {
        {"world line",
         {"4711", "Lions"},
         "107Hello",
         1,
         false,
         {"[World] ", "Lions", " : ", "Hello"},
         "vipicon_07_big.png",
         4711,
         30,
         "[World] Lions : Hello"},
        {"grade 0",
         {"12", "Tigers"},
         "100x",
         1,
         false,
         {"[World] ", "Tigers", " : ", "x"},
         "vipicon_00_big.png",
         12,
         30,
         "[World] Tigers : x"},
        {"grade not digits (the crash)",
         {"12", "Tigers"},
         "1-5x",
         1,
         false,
         {"[World] ", "Tigers", " : ", "x"},
         "",
         12,
         30,
         "[World] Tigers : x"},
        {"grade without image",
         {"12", "Tigers"},
         "199x",
         1,
         false,
         {"[World] ", "Tigers", " : ", "x"},
         "",
         12,
         30,
         "[World] Tigers : x"},
        {"too short for a grade",
         {"12", "Tigers"},
         "1",
         1,
         false,
         {"[World] ", "Tigers", " : ", "1"},
         "",
         12,
         30,
         "[World] Tigers : 1"},
        {"whisper received",
         {"12", "Tigers"},
         "2Hi",
         2,
         true,
         {"[Whisper] ", "From Tigers", " : ", "Hi"},
         "",
         12,
         30,
         "[Whisper] Tigers : Hi"},
        {"whisper sent",
         {"4711", "Lions"},
         "2Hi",
         2,
         true,
         {"[Whisper] ", "To Tigers", " : ", "Hi"},
         "",
         12,
         30,
         "[Whisper] Lions : Hi"},
        {"whisper body on a world line",
         {"12", "Tigers"},
         "2Hi",
         1,
         false,
         {"[World] ", "From Tigers", " : ", "Hi"},
         "",
         12,
         30,
         "[World] Tigers : Hi"},
        {"system", {"-1", "[System] "}, "3 new rewards", 0, false, {"[Notice] ", "3 new rewards"}, "", -1, 30, ""},
        {"system with a world body",
         {"-1", "[System] "},
         "107Hello",
         0,
         false,
         {"[Notice] ", "107Hello"},
         "",
         -1,
         30,
         ""},
        {"system with a card body", {"-1", "[System] "}, "4071/x", 0, false, {"[Notice] ", "4071/x"}, "", -1, 30, ""},
        {"a kind nobody writes",
         {"12", "Tigers"},
         "7abc",
         1,
         false,
         {"[World] ", "Tigers", " : ", "7abc"},
         "",
         12,
         30,
         "[World] Tigers : 7abc"},
        {"notice type 3", {"-1", "[System] "}, "53/Tigers", 0, false, {"[Notice] "}, "", -1, 30, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const float before = ui->ChatListHeight();
        const size_t labels = host->labels.size();
        User target{"12", "Tigers"};
        ui->MakeChattingString(r.user, r.body, r.kind == 2 ? kRed : kWhite, r.kind,
                               r.whisperTarget ? &target : nullptr);
        stage::Node* line = LastLine(ui->ChatList());
        EXPECT_EQ(Texts(line), r.texts);
        const std::string emblem = Emblem(line);
        // find("") succeeds on any string, so for rows without an emblem the first half proves
        // nothing; the comparison of the two empty states is what catches an unexpected one.
        EXPECT_TRUE(emblem.find(r.emblem) != std::string::npos && (emblem.empty() == (*r.emblem == 0))) << emblem;
        stage::Node* nameLabel = nullptr;
        for (stage::Node* n : line->children())
            if (dynamic_cast<stage::TouchableLabel*>(n)) nameLabel = n;
        if (r.nameTag < 0) {
            EXPECT_EQ(nameLabel, nullptr);
        } else {
            ASSERT_NE(nameLabel, nullptr);
            EXPECT_EQ(nameLabel->tag(), r.nameTag);
            EXPECT_TRUE(static_cast<stage::TextLabel*>(nameLabel)->underline());
        }
        EXPECT_FLOAT_EQ(ui->ChatListHeight() - before, r.rows);
        if (*r.home) {
            // The count is asserted first, since back() could otherwise return a label left by an
            // earlier row.
            ASSERT_EQ(host->labels.size(), labels + 1);
            EXPECT_EQ(host->labels.back(), r.home);
        } else {
            EXPECT_EQ(host->labels.size(), labels);
        }
    }
    // A whisper goes to the whisper list with the whisper label whatever it is.
    User target{"12", "Tigers"};
    ui->MakeSecretChattingString(User{"4711", "Lions"}, "2Hi", kRed, 2, &target);
    EXPECT_EQ(Texts(LastLine(ui->SecretList())), (std::vector<std::string>{"[Whisper] ", "To Tigers", " : ", "Hi"}));
    // Records that lack a piece add no line.
    const size_t lines = ui->ChatList()->childCount();
    // A full card record has twelve more fields after "4071"; this one stops at the card id. The
    // notice below it has a club but no card, and the last body has not even a kind.
    ui->MakeChattingString(User{"12", "Tigers"}, "4071/Lions/100101", kWhite, 1, nullptr);
    ui->MakeChattingString(User{"-1", "[System] "}, "52/Lions", kYellow, 0, nullptr);
    ui->MakeChattingString(User{"-1", "[System] "}, "", kYellow, 0, nullptr);
    EXPECT_EQ(ui->ChatList()->childCount(), lines);
    Screenshot("chat", "world_lines");
    ui->ChangeChatView(CChattingUI::kChatWhisper, "Tigers");
    d->frames(2);
    // The whisper view's separator is a thin line across the panel, not a band over the whisper lines.
    ASSERT_TRUE(ui->Separator()->isVisible());
    const stage::Rect line = ui->Separator()->boundingBox();
    EXPECT_FLOAT_EQ(line.size.width, 460);
    EXPECT_FLOAT_EQ(line.size.height, 2);
    EXPECT_FLOAT_EQ(line.origin.y, 181);
    Screenshot("chat", "whisper_lines");
}

TEST_F(ChatLinesTest, ALongTextBreaksOnceAtACharacterBoundary) {
    CChattingUI* ui = Window();
    std::string text;
    // That makes 120 bytes, so a break counted in bytes could fall inside a character.
    for (int i = 0; i < 40; ++i) text += "\xea\xb0\x80";  // 40 three-byte characters
    ui->MakeChattingString(User{"12", "Tigers"}, "107" + text, kWhite, 1, nullptr);
    stage::Node* line = LastLine(ui->ChatList());
    std::vector<std::string> t = Texts(line);
    // The five labels are the world label, the name, the separator, the first part of the text and
    // the part carried over.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[3].size() % 3, 0u);
    EXPECT_EQ(t[3] + t[4], text);
    // Two rows of 30: the carried part starts at x 0, one row below the first.
    EXPECT_FLOAT_EQ(ui->ChatListHeight(), 60);
    EXPECT_FLOAT_EQ(line->children().back()->positionX(), 0);
    EXPECT_FLOAT_EQ(line->children().back()->positionY(), -30);
    // The shortest prefix already wider than the room left.
    stage::TextLabel* probe = stage::TextLabel::create("", CChattingUI::kInputFont, 15);
    // The last child is the carried part, so the one before it is the first part; the room is what
    // remains from its left edge to 445.
    const int room = 445 - static_cast<int>(line->children()[line->childCount() - 2]->positionX());
    probe->setString(t[3]);
    EXPECT_GT(probe->contentSize().width, room);
    // Dropping the last three bytes removes one whole character. The head with it overruns the
    // room and without it fits, so the break comes just after the character that crosses the edge.
    probe->setString(t[3].substr(0, t[3].size() - 3));
    EXPECT_LE(probe->contentSize().width, room);
    // A prefix past 445 already: no break.
    std::string wide(60, 'W');
    // A room of -5 is what a text starting at 450 would have, 445 - 450. The result -1 means no
    // break, and empty text gives it too.
    EXPECT_EQ(CChattingUI::NextLineCharCount(wide.c_str(), probe, -5), -1);
    EXPECT_EQ(CChattingUI::NextLineCharCount("", probe, 10), -1);
}

TEST_F(ChatLinesTest, CardLinksAndNoticesKeepTheirRecordsAndOpenTheCard) {
    CChattingUI* ui = Window();
    ui->MakeChattingString(User{"12", "Tigers"}, "4071/Tigers/100103/3/5/1/7/2/9/4/250/1/1", kWhite, 1, nullptr);
    // Each accepted card line adds one record, and the card label's tag is -(100000 + the record's
    // index). The first card is therefore -100000 and the second -100001, which is how a touched
    // label leads back to its record.
    ASSERT_EQ(ui->DisplayInfos().size(), 1u);
    stage::Node* line = LastLine(ui->ChatList());
    stage::TextLabel* card = nullptr;
    for (stage::Node* n : line->children())
        if (n->tag() == -100000) card = static_cast<stage::TextLabel*>(n);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->string(), "Ciro Dallan");
    EXPECT_EQ(card->color(), (stage::Color3{19, 101, 255}));
    EXPECT_EQ(host->labels.back(), "[World] Tigers : Ciro Dallan");
    // A grade outside the table takes grade 0's colour.
    ui->MakeChattingString(User{"12", "Tigers"}, "4071/Tigers/100101/3/5/1/7/2/9/4/250/1/7", kWhite, 1, nullptr);
    stage::TextLabel* outside = Tagged(LastLine(ui->ChatList()), -100001);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->color(), (stage::Color3{170, 170, 170}));
    // Touching the card opens the player popup with the record's fields.
    ASSERT_TRUE(d->tap(card));
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), host);
    EXPECT_EQ(card->color(), kYellow);
    // The type-1 notice with three stars: they move to the second row once the row reaches 476.
    ui->MakeChattingString(User{"-1", "[System] "}, "51/Tigers/100102/3/5/1/7/2/9/4/250/1/2", kYellow, 0, nullptr);
    stage::Node* notice = LastLine(ui->ChatList());
    int stars = 0;
    for (stage::Node* n : notice->children())
        if (n->tag() >= 10000 && n->tag() < 10003) {
            ++stars;
            EXPECT_FLOAT_EQ(n->positionY(), -38);
        }
    // The position check above runs only for stars that were found, so the count keeps the loop
    // from passing on none.
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(ui->DisplayInfos().size(), 3u);
    // Type 1 and type 2 show the card name white and underlined, whatever the card's grade (3 here: red).
    for (const char* body : {"51/Tigers/100102/0/5/1/7/2/9/4/250/1/3", "52/Tigers/100103/3/5/1/7/2/9/4/250/1/3"}) {
        SCOPED_TRACE(body);
        ui->MakeChattingString(User{"-1", "[System] "}, body, kYellow, 0, nullptr);
        // The new record is already in the list, so its index is the size minus one: three records
        // before the first body make four after it, and the tag is -100003.
        const int tag = -(100000 + static_cast<int>(ui->DisplayInfos().size()) - 1);
        stage::TextLabel* name = Tagged(LastLine(ui->ChatList()), tag);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->color(), kWhite);
        EXPECT_TRUE(name->underline());
    }
    // The type-2 line: the fixed pieces in yellow, the club white, the red piece, then the card right after it.
    stage::Node* draw = LastLine(ui->ChatList());
    EXPECT_EQ(Texts(draw), (std::vector<std::string>{"[Notice] ", "Lucky draw! ", "Tigers", " opened ",
                                                     "a rare card: ", "Ciro Dallan"}));
    const std::vector<stage::Node*>& parts = draw->children();
    ASSERT_EQ(parts.size(), 6u);
    for (size_t i : {1, 3}) EXPECT_EQ(static_cast<stage::TextLabel*>(parts[i])->color(), kYellow) << i;
    EXPECT_EQ(static_cast<stage::TextLabel*>(parts[2])->color(), kWhite);
    auto* red = static_cast<stage::TextLabel*>(parts[4]);
    EXPECT_EQ(red->color(), kRed);
    EXPECT_FLOAT_EQ(parts[5]->positionX(), red->positionX() + red->contentSize().width);
    EXPECT_FLOAT_EQ(parts[5]->positionY(), red->positionY());
    // '4/64/2' shows both fixed texts inside 2120022.
    ui->MakeChattingString(User{"-1", "[System] "}, "54/64/2", kYellow, 0, nullptr);
    std::string shown;
    // This notice keeps its texts one level deeper than the other lines, inside a child node, so
    // Texts() would not find them.
    for (stage::Node* n : LastLine(ui->ChatList())->children())
        for (stage::Node* label : n->children())
            if (auto* l = dynamic_cast<stage::TextLabel*>(label)) shown += l->string();
    EXPECT_EQ(shown, "Elite world cup: double rewards from the qualifiers to the final!");
    d->frames(2);
    Screenshot("chat", "card_links_and_notices");
}

TEST_F(ChatLinesTest, TouchingANameAsksForThatClubWithItsNumber) {
    ConnectAndLogin();
    CChattingUI* ui = Window();
    ui->MakeChattingString(User{"12", "Tigers"}, "107Hello", kWhite, 1, nullptr);
    stage::Node* name = nullptr;
    for (stage::Node* n : LastLine(ui->ChatList())->children())
        if (n->tag() == 12) name = n;
    ASSERT_NE(name, nullptr);
    // The request must be scripted before the tap that sends it. Its body is the touched club's
    // number as a 32-bit value, taken from the label's tag, and the answer comes back under the
    // request id plus one.
    server->expect(API_JQ_CS_INFO_OTHER).body(gameserver::Bytes().s32(12)).reply(API_JQ_CS_INFO_OTHER + 1, -1);
    ASSERT_TRUE(d->tap(name));
    // The number and the whisper partner are set by the touch itself, before any answer has been
    // pumped in.
    EXPECT_EQ(net->other_seq, 12);
    EXPECT_EQ(ui->SecretUser().first, "12");
    ASSERT_NE(CConnectLoadingUI::m_Inst, nullptr);
    EXPECT_TRUE(CConnectLoadingUI::m_Inst->m_bShown);
    EXPECT_EQ(static_cast<stage::TextLabel*>(name)->color(), kYellow);
    ASSERT_TRUE(Pump([&] { return server->stepsLeft() == 0; }));
    // While the connecting overlay shows, another touch changes nothing.
    static_cast<stage::TextLabel*>(name)->setColor(kWhite);
    d->tap(name);
    EXPECT_EQ(static_cast<stage::TextLabel*>(name)->color(), kWhite);
}
