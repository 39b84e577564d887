/*
 * Builds text lookups from ids carried in a struct field, a member or a parameter, or summed from
 * a base and an offset. Answer stores the id that Show later hands to Popup, so it has to run
 * first.
 */
#include "Screen.h"

namespace {
constexpr int kOverLimit = 2000025;
constexpr int kNoRoom = 2000026;
constexpr int kNotNow = 2000027;
constexpr int kFamilyBase = 2000030;
constexpr int kBadgeBase = 2000040;
constexpr int kBadgeFrames[] = {4, 9};
constexpr int kKindBase = 2000045;
enum Kind { kKindPlain = 0, kKindLoud = 1 };
struct Outcome {
    int amount = 0;
    int shown = 0;
};
template <class P>
void Popup(P* parent, int textId);
}  // namespace

// Text a with its mark filled by text b.
std::string Joined(int a, int b) {
    return GetStringData(a) + GetStringData(b);
}

Outcome Commit(int amount) {
    Outcome o;
    // Amount 10 gives kOverLimit; 9 leaves shown at 0.
    if (amount > 9) o.shown = kOverLimit;
    return o;
}

void Reach::Answer(int code) {
    m_nNotice = code == -62 ? kNoRoom : kNotNow;
}

void Reach::Show(int code) {
    Joined(2000023, 2000024);
    GetStringData(Commit(code).shown);
    Popup<Reach>(this, m_nNotice);
}

std::string Family(int code) {
    // Integer division groups codes by tens: 15 gives family 1, text 2000031 with "!" added.
    const int family = code / 10;
    std::string text = GetStringData(kFamilyBase + family);
    if (family >= 3) return text;
    return family == 1 ? text + "!" : text;
}

std::string Badge(int n) {
    // The same n indexes the array and offsets the id, so it must be 0 or 1; 1 gives text 2000041
    // followed by "9".
    const int frame = kBadgeFrames[n];
    return GetStringData(kBadgeBase + n) + std::to_string(frame);
}

std::string KindLabel(int kind) {
    std::string text = GetStringData(kKindBase + kind);
    return kind == kKindLoud ? text + "!" : text;
}

std::string Detail(int detail) {
    std::string text = GetStringData(detail);
    return detail == 2000051 ? text + "!" : text;
}
