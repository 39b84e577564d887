#pragma once
// The chat body: the text of one chat line as the chat library carries it. Its first character, read as a
// decimal digit, is the body kind (a non-digit reads as 0):
//   1 + two VIP digits + chat text (world chat)      2 + chat text (whisper)
//   4 + two VIP digits + a type-1 display record (card link)
//   5 + a display record (a game notice the bridge shows in the window, never sent)
//   0, 3: any text (system lines the bridge adds)     6 to 9: any text, written by nobody
// Other clients read what this one writes, so the format binds both sides.

#include <string>

struct tagPlayerInfo;

namespace chatbody {

enum eBodyKind {
    kBodyPlain = 0,
    kBodyWorld = 1,
    kBodyWhisper = 2,
    kBodySystem3 = 3,
    kBodyCard = 4,
    kBodyNotice = 5,
};

// The kind of a body: its first character as a digit, 0 for a non-digit or an empty body.
int Kind(const std::string& body);
// The VIP grade of a kind-1 or kind-4 body: the two characters after the kind, when both are decimal digits.
bool Grade(const std::string& body, int& grade);
// What a kind-1 or kind-4 body carries after its grade (from its fourth character; empty when shorter).
std::string Content(const std::string& body);

// The two VIP digits: tens and units of the grade, each as a decimal number ("07", "12").
std::string VipDigits(int grade);
std::string WorldBody(int vipGrade, const std::string& text);
std::string WhisperBody(const std::string& text);
// "4" + the two VIP digits + the card record "1/club/card/potential/level/condition/skill1/lv1/skill2/lv2/
// captain/captain lv/grade" of the card.
std::string CardBody(int vipGrade, const std::string& clubName, const tagPlayerInfo& card);
// "5" + a game notice record.
std::string NoticeBody(const std::string& record);

}  // namespace chatbody
