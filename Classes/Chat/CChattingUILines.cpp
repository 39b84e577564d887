// The chat window's lines: how one received message becomes a line of labels and sprites, the VIP emblem, the
// one wrap of a long text, card links and notices, and what a touch on a name or a card does.
//
// A line is laid out left to right from a pen x: the kind label, for world and whisper lines the VIP emblem (body
// kinds 1 and 4), the touchable name and " : ", then the content by body kind. Remote text never stops the
// program: a body too short for its kind, a kind nobody writes (6 to 9) and a notice text without its marks show
// as plain text; a card or notice record that lacks a piece it needs adds no line.
#include <cstring>

#include "UiConventions.h"
#include "CChattingUI.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupSelectCardUI.h"
#include "CYvNet.h"
#include "ChatBody.h"
#include "ChatCard.h"
#include "ChatRoles.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/FileUtils.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TouchableLabel.h"

namespace {

// Colours of a card label by the card's grade; a grade outside the table takes grade 0's.
constexpr stage::Color3 kGradeColours[] = {{170, 170, 170}, {19, 101, 255}, {222, 234, 0}, {255, 0, 0}};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kRed{255, 0, 0};

stage::Color3 GradeColour(int grade) {
    return grade >= 0 && grade < 4 ? kGradeColours[grade] : kGradeColours[0];
}

// strnlen stops at the end of the array, so a name that fills it with no closing null is still
// read within bounds. Without a manager the name is empty.
std::string OwnClubName() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return std::string();
    return std::string(club->my_team.team_name, strnlen(club->my_team.team_name, sizeof club->my_team.team_name));
}

// atoi gives 0 for text that does not start with a number. The result becomes a label tag, and its
// sign decides what a touch does: "-1" gives -1, for which ChatitingUp opens nothing.
int IdOf(const std::string& text) {
    return std::atoi(text.c_str());
}

// Takes the half-open range from..to. A start of npos or past the end gives an empty string, and
// an end of npos or before the start means the rest of the text, so results of find can be passed
// in unchecked.
std::string Slice(const std::string& t, size_t from, size_t to) {
    if (from == std::string::npos || from >= t.size()) return std::string();
    if (to == std::string::npos || to < from) to = t.size();
    return t.substr(from, to - from);
}

float Width(stage::Node* n) {
    return n ? n->contentSize().width : 0;
}

}  // namespace

// The anchor is the top left corner, so y 0 is the first row of a line and -kRow the second,
// whatever the height of the glyphs.
stage::TextLabel* CChattingUI::Label(const std::string& text, stage::Color3 colour, float size) {
    stage::TextLabel* label = stage::TextLabel::create(text, kInputFont, size);
    label->setColor(colour);
    label->setAnchorPoint(stage::Point(0, 1));
    return label;
}

// Measures by writing ever longer prefixes into the label, so the label is left holding the last
// one tried and the caller must set its final text afterwards. The limit is compared as unsigned:
// a negative width, from a pen already past kLineWidth, becomes huge and the text is not broken.
int CChattingUI::NextLineCharCount(const char* text, stage::TextLabel* label, int width) {
    if (!text || !label) return -1;
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n; ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx. For two characters of three bytes each,
        // only the prefixes at 0 and 3 are measured, so a break cannot split a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        label->setString(std::string(text, i));
        const unsigned shown = static_cast<unsigned>(static_cast<int>(label->contentSize().width));
        if (shown > static_cast<unsigned>(width)) return static_cast<int>(i);
    }
    return -1;
}

std::string CChattingUI::MakeVipLevelImg(const std::string& body, stage::Node* line, int& x) {
    int grade = 0;
    if (chatbody::Grade(body, grade)) {
        char file[64];
        // The two digits are written separately to keep a leading zero: grade 7 asks for
        // vipicon_07_big.png.
        std::snprintf(file, sizeof file, "ccb/VIPEmblem/vipicon_%d%d_big.png", grade / 10, grade % 10);
        if (stage::FileUtils::shared().exists(file)) {
            if (stage::Sprite* emblem = stage::Sprite::create(file)) {
                emblem->setScale(0.1f);
                emblem->setAnchorPoint(stage::Point(0, 1));
                emblem->setPosition(static_cast<float>(x), 0);
                line->addChild(emblem);
                const float w = emblem->texture() ? static_cast<float>(emblem->texture()->pixelWidth()) : 0;
                // The advance is the scaled image width plus a gap of 3. From x 40, an image 200
                // pixels wide moves the pen to 40 + 20 + 3 = 63.
                x = static_cast<int>(static_cast<float>(x) + 0.1f * w + 3);
            }
        }
    }
    return chatbody::Content(body);
}

// The tag carries the club id that ChatitingUp reads back when the name is touched. It should not
// be negative, because card labels use the negative range. On return x stands after the " : ",
// where the content begins.
void CChattingUI::AddNameLabel(stage::Node* line, const std::string& name, int tag, stage::Color3 colour, int& x) {
    stage::TouchableLabel* label = stage::TouchableLabel::create(name, kInputFont, kLineFontSize);
    label->setColor(colour);
    label->setAnchorPoint(stage::Point(0, 1));
    label->setPosition(static_cast<float>(x), 0);
    label->setTag(tag);
    label->setUnderline(true);
    label->onTouchBegan(this, &CChattingUI::ChatitingDown);
    label->onTouchEnded(this, &CChattingUI::ChatitingUp);
    line->addChild(label, 0, tag);
    x += static_cast<int>(Width(label));
    stage::TextLabel* separator = Label(" : ", colour);
    separator->setPosition(static_cast<float>(x), 0);
    line->addChild(separator);
    x += static_cast<int>(Width(separator));
}

// A line counts as the user's own when a target is given and the sender's name equals the own
// club's name. It then carries the target's name and id, so touching the name leads to the other
// club in both directions. Without a target it is treated as received.
void CChattingUI::WhisperName(const User& user, const User* target, std::string& name, int& tag) const {
    const bool own = target && user.second == OwnClubName();
    name = GetStringData(own ? kTextTargetLine : kTextReceivedName);
    chatcard::ReplaceMark(name, own ? target->second : user.second);
    tag = IdOf(own ? target->first : user.first);
}

// Adds one or two rows to the height. The pen is taken by value, so the caller's x does not move.
// With x at 120 the first row has 445 - 120 = 325 left; the remainder starts at the left edge and
// is not wrapped again, however long it is.
void CChattingUI::PlainContent(stage::Node* line, const std::string& body, stage::Color3 colour, int x, float* height) {
    stage::TextLabel* label = Label(body, colour);
    const int n = NextLineCharCount(body.c_str(), label, static_cast<int>(kLineWidth) - x);
    label->setPosition(static_cast<float>(x), 0);
    line->addChild(label);
    *height += kRow;
    if (n < 0) {
        // Measuring left a shorter prefix in the label, so the full text has to be put back.
        label->setString(body);
        return;
    }
    label->setString(body.substr(0, static_cast<size_t>(n)));
    const std::string rest = body.substr(static_cast<size_t>(n));
    if (rest.empty()) return;
    stage::TextLabel* second = Label(rest, colour);
    second->setPosition(0, -kRow);
    line->addChild(second);
    *height += kRow;
}

// The tag packs the record's index below -kCardTagBase: record 7 gets -100007, and ChatitingUp
// recovers 7 with the modulo. The index must be valid here, and records must keep their positions
// while a label refers to them.
stage::TextLabel* CChattingUI::CardLabel(int recordIndex, stage::Color3 colour) {
    const Display_Info& r = m_vecDisplayInfo[static_cast<size_t>(recordIndex)];
    stage::TouchableLabel* label =
        stage::TouchableLabel::create(chatcard::PlayerName(r.nCardID), kInputFont, kLineFontSize);
    label->setColor(colour);
    label->setAnchorPoint(stage::Point(0, 1));
    label->setUnderline(true);
    label->setTag(-(kCardTagBase + recordIndex));
    label->onTouchBegan(this, &CChattingUI::ChatitingDown);
    label->onTouchEnded(this, &CChattingUI::ChatitingUp);
    return label;
}

void CChattingUI::NoticeContent(stage::Node* line, const std::string& recordText, int& x, float* height) {
    // The record is stored before the type is looked at, because CardLabel finds its card by index
    // in this vector.
    m_vecDisplayInfo.emplace_back(recordText);
    const int index = static_cast<int>(m_vecDisplayInfo.size()) - 1;
    const Display_Info d = m_vecDisplayInfo.back();
    auto place = [&](stage::Node* n, float px, float py) {
        n->setPosition(px, py);
        line->addChild(n);
    };
    if (d.nType == 1 || d.nType == 2) {
        const std::string t = GetStringData(d.nType == 1 ? 1010016 : 1010015);
        const size_t p1 = t.find('*');
        const size_t p2 = p1 == std::string::npos ? p1 : t.find('*', p1 + 1);
        const size_t p3 = p2 == std::string::npos ? p2 : t.find('*', p2 + 1);
        if (p3 == std::string::npos) {
            // PlainContent has already counted its rows, so this path returns before the common
            // row at the end is added.
            PlainContent(line, t, kYellow, x, height);  // a text without its marks shows as it stands
            return;
        }
        // The marks cut the text into pieces, and what stands between the first two is replaced by
        // the record's name. "A*B*C*D" gives "A" in yellow, the name in white and "C" in yellow;
        // the card label follows.
        for (const auto& part : {std::make_pair(Slice(t, 0, p1), kYellow), std::make_pair(d.strName, kWhite),
                                 std::make_pair(Slice(t, p2 + 1, p3), kYellow)}) {
            stage::TextLabel* label = Label(part.first, part.second);
            place(label, static_cast<float>(x), 0);
            x += static_cast<int>(Width(label));
        }
        if (d.nType == 1) {
            stage::TextLabel* card = CardLabel(index, kWhite);
            place(card, static_cast<float>(x), 0);
            x += static_cast<int>(Width(card)) + 11;
            // The stars are kept so that they can be moved if the line turns out too wide, and s
            // keeps their image width for the same purpose. With no stars s stays 0 and the second
            // layout still works.
            std::vector<stage::Sprite*> stars;
            float s = 0;
            for (int i = 0; i < d.byPotential; ++i) {
                stage::Sprite* star = stage::Sprite::create("ccb/CardOpen/card_star.png");
                if (!star) break;
                star->setScale(1.5f);
                star->setTag(kStarTagBase + i);
                star->setAnchorPoint(stage::Point(0, 0.5f));
                s = star->texture() ? static_cast<float>(star->texture()->pixelWidth()) : 0;
                // Each star sits one image width left of the pen, which then advances by the
                // scaled width. With s at 20 and the pen at 200, the first star is at 180 and the
                // next at 210.
                place(star, static_cast<float>(x) - s, -8);
                x = static_cast<int>(static_cast<float>(x) + 1.5f * s);
                stars.push_back(star);
            }
            // The closing text begins after the second "#[]" that follows the third mark. If
            // either is absent the tail is an empty label, still created because the wrap below
            // moves it.
            const size_t q1 = t.find("#[]", p3);
            const size_t q2 = q1 == std::string::npos ? q1 : t.find("#[]", q1 + 3);
            stage::TextLabel* tail =
                Label(q2 == std::string::npos ? std::string() : Slice(t, q2 + 3, std::string::npos), kYellow);
            place(tail, static_cast<float>(x) - 8, 0);
            x += static_cast<int>(Width(tail)) - 8;
            // The full width is known only once everything is placed. If it reaches the limit, the
            // card, stars and tail are laid out again from the left edge one row lower, with the
            // same gaps; the stars' -38 is their -8 less kRow. The extra row comes on top of the
            // common one at the end.
            if (static_cast<float>(x) >= kWrapLimit) {
                *height += kRow;
                card->setPosition(0, -kRow);
                int x2 = static_cast<int>(Width(card)) + 11;
                for (stage::Sprite* star : stars) {
                    star->setPosition(static_cast<float>(x2) - s, -38);
                    x2 = static_cast<int>(static_cast<float>(x2) + 1.5f * s);
                }
                tail->setPosition(static_cast<float>(x2) - 8, -kRow);
            }
        } else {
            // If there is no fourth mark, p4 is npos and the red piece runs to the end of the
            // text.
            const size_t p4 = t.find('*', p3 + 1);
            stage::TextLabel* red = Label(Slice(t, p3 + 10, p4), kRed);
            place(red, static_cast<float>(x), 0);
            x += static_cast<int>(Width(red));
            stage::TextLabel* card = CardLabel(index, kWhite);
            place(card, static_cast<float>(x), 0);
            x += static_cast<int>(Width(card));
            // Red text and card move down together, the card starting where the red text ends, so
            // the pair stays on one row.
            if (static_cast<float>(x) >= kWrapLimit) {
                *height += kRow;
                red->setPosition(0, -kRow);
                card->setPosition(Width(red), -kRow);
            }
        }
    } else if (d.nType >= 3 && d.nType <= 5) {
        stage::Node* label =
            Multi_Label_Create(stage::Point(static_cast<float>(x), 0), kYellow, chatcard::MarkedNotice(d), kNoticeFont,
                               17, stage::Size(0, 0), stage::HAlign::Left, stage::VAlign::Top);
        line->addChild(label);
    } else if (d.nType == 6) {
        // For this type strName holds the number of a text, not a name. PlainContent adds its own
        // rows, so one is taken back to offset the common row: a wrapped text adds 60, loses 30
        // and gains 30, leaving its two rows.
        const std::string t = GetStringData(std::atoi(d.strName.c_str()));
        PlainContent(line, t, kYellow, x, height);
        *height -= kRow;  // the common row below
    }
    *height += kRow;
}

// Must run before the new line is added. Tags count up from the list's counter, so with 150 lines
// and the counter at 150 the line tagged 0 goes, and at 151 the one tagged 1. The list height is
// not reduced, so the remaining lines keep their positions.
void CChattingUI::MakeRoom(const ListState& s) {
    if (s.list->childCount() <= static_cast<size_t>(kMaxLines - 1)) return;
    if (stage::Node* oldest = s.list->childByTag(*s.counter - kMaxLines)) {
        oldest->removeAllChildren(true);
        s.list->removeChild(oldest, true);
    }
}

// Expects the height to include the new line's rows already. Lines hang at negative y, so raising
// the list by the total height brings the newest to the bottom: after two single rows the second
// line is at -30 and the list at 57.
void CChattingUI::AppendLine(const ListState& s, stage::Node* line) {
    const int tag = (*s.counter)++;
    s.list->addChild(line, 0, tag);
    s.list->setPositionY(*s.height - 3);
    if (*s.height > s.view->viewSize().height) {
        // A hidden view does not get touch turned on here, so it cannot take drags meant for the
        // visible one.
        if (s.view->isVisible()) s.view->setTouchEnabled(true);
        // The counter has already moved on, so the 150th line still enlarges the content; later
        // lines leave its size alone.
        if (*s.counter <= kMaxLines) s.view->setContentSize(stage::Size(kViewWidth, *s.height));
    }
}

void CChattingUI::SetHostLabel(const std::string& text) {
    // Does nothing when the window has no parent or the parent does not take the host role.
    if (CChatHostRole* host = dynamic_cast<CChatHostRole*>(parent())) host->SetChatLabel(text);
}

// All rejections come before MakeRoom, so a message that adds no line does not push out an old one
// either. The height is increased by the content step, after the line took the old height as its
// position and before AppendLine uses the new one.
void CChattingUI::MakeChattingString(User user, std::string body, stage::Color3 colour, int kind, const User* target) {
    if (body.empty() || !m_pChatList) return;
    int b = chatbody::Kind(body);
    // What the body kind holds, checked before anything is drawn.
    const bool named = kind != kChatSystem;
    // System lines have no sender label, so body kinds that depend on one fall back to plain text,
    // shown whole with their leading characters.
    if (!named && (b == chatbody::kBodyWorld || b == chatbody::kBodyWhisper || b == chatbody::kBodyCard)) b = 0;
    // These kinds need the kind character and two grade digits, three characters in all, before
    // any content.
    if ((b == chatbody::kBodyWorld || b == chatbody::kBodyCard) && body.size() < 3) b = 0;
    if (b >= 6) b = 0;
    if (b == chatbody::kBodyCard && !Display_Info(chatbody::Content(body)).IsValid()) return;
    if (b == chatbody::kBodyNotice && !Display_Info(body.substr(1)).IsValid()) return;

    ListState s{m_pChatList, m_pChatView, &m_nChatLineCount, &m_fChatListHeight};
    MakeRoom(s);
    stage::Node* line = stage::Node::create();
    line->setPosition(0, -m_fChatListHeight);
    stage::TextLabel* kindLabel = Label(GetStringData(kTextKindLabel + kind), colour);
    kindLabel->setPosition(0, 0);
    line->addChild(kindLabel);
    int x = static_cast<int>(Width(kindLabel));
    if (named) {
        std::string name = user.second;
        int tag = IdOf(user.first);
        if (b == chatbody::kBodyWorld || b == chatbody::kBodyCard) {
            body = MakeVipLevelImg(body, line, x);
            // The body has lost its kind and grade by now, leaving just the card record. It must
            // be stored before the card label is built below, which takes the last entry as its
            // own.
            if (b == chatbody::kBodyCard) m_vecDisplayInfo.emplace_back(body);
        } else if (b == chatbody::kBodyWhisper) {
            body = body.substr(1);
            WhisperName(user, target, name, tag);
        }
        AddNameLabel(line, name, tag, colour, x);
    }
    if (b == chatbody::kBodyCard) {
        const int index = static_cast<int>(m_vecDisplayInfo.size()) - 1;
        stage::TextLabel* card = CardLabel(index, GradeColour(m_vecDisplayInfo.back().byGrade));
        card->setPosition(static_cast<float>(x), 0);
        line->addChild(card);
        x += static_cast<int>(Width(card));
        m_fChatListHeight += kRow;
        // The host label gets the card's displayed name instead of the raw record.
        body = card->string();
    } else if (b == chatbody::kBodyNotice) {
        NoticeContent(line, body.substr(1), x, &m_fChatListHeight);
    } else {
        PlainContent(line, body, colour, x, &m_fChatListHeight);
    }
    line->setContentSize(stage::Size(static_cast<float>(x), kRow));
    AppendLine(s, line);
    if (kind == kChatWorld || kind == kChatWhisper)
        SetHostLabel(GetStringData(kTextKindLabel + kind) + user.second + " : " + body);
}

// Builds the whisper view's copy of a line with its own list, counter and height, and leaves the
// host label alone.
void CChattingUI::MakeSecretChattingString(User user, std::string body, stage::Color3 colour, int /*kind*/,
                                           const User* target) {
    if (body.empty() || !m_pSecretList) return;
    ListState s{m_pSecretList, m_pSecretView, &m_nSecretLineCount, &m_fSecretListHeight};
    MakeRoom(s);
    stage::Node* line = stage::Node::create();
    line->setPosition(0, -m_fSecretListHeight);
    stage::TextLabel* kindLabel = Label(GetStringData(kTextWhisperLabel), colour);
    kindLabel->setPosition(0, 0);
    line->addChild(kindLabel);
    int x = static_cast<int>(Width(kindLabel));
    // The first character is dropped without being examined, so callers must pass a body that
    // still has its kind in front. A body of one character gives a line with no content.
    body = body.substr(1);
    std::string name;
    int tag = 0;
    WhisperName(user, target, name, tag);
    AddNameLabel(line, name, tag, colour, x);
    PlainContent(line, body, colour, x, &m_fSecretListHeight);
    AppendLine(s, line);
}

// ---- touches on names and cards ----

void CChattingUI::ChatitingDown(stage::TouchRecord* record) {
    if (!record || m_bButtonPressed || Ignored()) return;
    stage::TextLabel* label = dynamic_cast<stage::TextLabel*>(record->sprite);
    if (!label) return;
    label->setColor(kYellow);
    // An opacity of 254 looks the same as 255 but marks the label as pressed; ChatitingUp tests
    // for it.
    label->setOpacity(254);
}

void CChattingUI::ChatitingUp(stage::TouchRecord* record) {
    if (!record || m_bButtonPressed || Ignored()) return;
    stage::TextLabel* label = dynamic_cast<stage::TextLabel*>(record->sprite);
    // Full opacity means no press was accepted on this label, so a release that merely ends here
    // is ignored.
    if (!label || label->opacity() == 255) return;
    label->setOpacity(255);
    const int tag = label->tag();
    // Zero and above is a club id from AddNameLabel. The id is stored before the request goes out,
    // and it also becomes the whisper user's id; the name in m_SecretUser is not changed here.
    if (tag >= 0) {
        CYvNet* net = CYvNet::getInstance();
        net->other_seq = tag;
        m_SecretUser.first = std::to_string(tag);
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(parent(), true, kConnectZ);
        net->Send(API_JQ_CS_INFO_OTHER);
    } else if (tag < -(kCardTagBase - 1)) {
        const size_t i = static_cast<size_t>((-tag) % kCardTagBase);
        if (i < m_vecDisplayInfo.size()) {
            // The popup gets a copy, which stays valid even if the vector grows and moves its
            // elements while the popup is being opened.
            const Display_Info record_copy = m_vecDisplayInfo[i];
            chatcard::OpenPopup(parent(), record_copy, kPlayerPopupZ);
        }
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
