// The commentary panel of the play layer: one line per commentary event the board raises, picked from the
// commentary table, with the names of the players and clubs involved put into its placeholders. The newest line
// sits at the top; at most eight lines are kept.

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "GVXLLoader.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace commentary {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Event code -> rows, headline, icon, colour, banner. Codes not listed have no line.
struct EventEntry {
    // One table entry: an event code and the row data RowOf hands back for it. The codes are
    // looked up by value, so the order of the entries carries no meaning.
    int code;
    EventRow row;
};
// The first two numbers of a row are its first line in the commentary table and how many variants
// follow from there. Code 3 owns rows 22 to 30, and code 4 starts at 31. A headline has a single
// row. An icon of 0 means none, and a banner of -1 means none.
constexpr EventEntry kEvents[] = {
    {0, {14, 1, true, 1, 0x00C0FF, 0}},   {1, {15, 1, true, 2, 0x186499, -1}},  {2, {21, 1, false, 0, kWhite, -1}},
    {3, {22, 9, false, 0, kWhite, -1}},   {4, {31, 4, false, 0, kWhite, -1}},   {5, {35, 2, false, 0, kWhite, -1}},
    {6, {37, 6, false, 0, kWhite, -1}},   {7, {43, 6, false, 0, kWhite, -1}},   {8, {49, 9, false, 0, kWhite, -1}},
    {9, {58, 3, false, 0, kWhite, -1}},   {10, {61, 2, false, 0, kWhite, -1}},  {11, {63, 6, false, 0, kWhite, -1}},
    {12, {69, 2, false, 0, kWhite, -1}},  {13, {71, 7, false, 0, kWhite, -1}},  {14, {78, 4, false, 0, kWhite, -1}},
    {15, {82, 5, false, 0, kWhite, -1}},  {16, {18, 1, true, 3, 0xFFEA00, 2}},  {17, {19, 1, true, 4, 0xFF0000, 3}},
    {18, {96, 4, false, 0, kWhite, -1}},  {19, {100, 2, false, 0, kWhite, -1}}, {20, {102, 3, false, 0, kWhite, -1}},
    {21, {105, 3, false, 0, kWhite, -1}}, {22, {108, 2, false, 0, kWhite, -1}}, {23, {110, 4, false, 0, kWhite, -1}},
    {24, {114, 2, false, 0, kWhite, -1}}, {25, {17, 1, true, 0, kWhite, -1}},   {26, {119, 1, false, 0, kWhite, -1}},
    {27, {120, 2, false, 0, kWhite, -1}}, {28, {122, 2, false, 0, kWhite, -1}}, {29, {124, 3, false, 0, kWhite, -1}},
    {30, {127, 4, false, 0, kWhite, -1}}, {31, {131, 3, false, 0, kWhite, -1}}, {32, {134, 1, false, 0, kWhite, -1}},
    {33, {135, 1, false, 0, kWhite, -1}}, {34, {136, 3, false, 0, kWhite, -1}},
};

// Codes that still get a line while the speed is above 0. The others, such as 3 or 25, are dropped
// then.
constexpr int kPassingAtSpeed[] = {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 32, 33};

// Indexed by name slot, so the order must match that of m_szName; GetConversionCommantary pairs
// the two by index.
constexpr const char* kPlaceholders[NAME_SLOT_COUNT] = {
    "@goal_Pname",  "@assist_Pname", "@change_outPname", "@change_inPname", "@injury_Pname",    "@card_yPname",
    "@card_rPname", "@goal_Tname",   "@change_Tname",    "@doer_Pname",     "@recipient_Pname", "@ownership_Tname",
};

constexpr float kPanelWidth = 569;
constexpr float kLinePitch = 40;  // 60 - 20
// Works out to 340, which is the y of the newest line. The view is 360 high, so that line's centre
// sits half a pitch (20) below the view's top edge.
constexpr float kContentHeight = 9 * kLinePitch - kLinePitch / 2;
constexpr float kViewHeight = 9 * kLinePitch;
constexpr double kSlide = 0.15;

// The icons by EventRow::icon: sprite, batch and sheet, scale.
struct IconRow {
    const char* sprite;
    const char* batch;
    const char* sheet;
    float scale;
};
// Entry 0 is a blank so that icon kinds 1 to 4 index the table directly; callers treat 0 as no
// icon.
constexpr IconRow kIcons[5] = {
    {"", "", "", 1.0f},
    {"common_ball", "TopUI_Back1", "TopUI.pshs", 1.0f},
    {"gp_shoe", "GP_POPUP", "Gameplay_popup.pshs", 1.0f},
    {"game_noti_yellowcard", "GP_POPUP", "Gameplay_popup.pshs", 0.6f},
    {"game_noti_redcard", "GP_POPUP", "Gameplay_popup.pshs", 0.6f},
};

// Half the screen's visible width (the panel's width while no view is set).
float HalfVisibleWidth() {
    const float visible = stage::Engine::shared().visibleSize().width;
    return (visible > 0 ? visible : kPanelWidth) / 2;
}

}  // namespace

// Walks the row and fills its integer conversions in order: the first takes the minute, the second
// the second, any further one 0. With minute 7 and second 5, "%02d:%02d" becomes "07:05". The row
// never reaches snprintf whole, so a stray "%s" in the table comes out as plain text instead of
// reading an argument that was not passed.
std::string FormatClock(const std::string& row, int minute, int second) {
    const int values[2] = {minute, second};
    int used = 0;
    std::string out;
    size_t i = 0;
    while (i < row.size()) {
        if (row[i] != '%') {
            out += row[i++];
            continue;
        }
        if (i + 1 < row.size() && row[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][.precision](d|i|u); anything else is left as it stands.
        size_t j = i + 1;
        while (j < row.size() && std::strchr("-+ 0#", row[j]) != nullptr) ++j;
        while (j < row.size() && std::isdigit(static_cast<unsigned char>(row[j]))) ++j;
        if (j < row.size() && row[j] == '.') {
            ++j;
            while (j < row.size() && std::isdigit(static_cast<unsigned char>(row[j]))) ++j;
        }
        // The length limit of 12 counts the percent sign. The specifier is rebuilt with a final d
        // because both values are plain ints, whichever of d, i or u the row used.
        if (j < row.size() && (row[j] == 'd' || row[j] == 'i' || row[j] == 'u') && j - i <= 12) {
            std::string spec = row.substr(i, j - i) + 'd';
            if (spec.find('#') != std::string::npos) spec.erase(spec.find('#'), 1);
            const int value = used < 2 ? values[used] : 0;
            ++used;
            char buf[64];
            std::snprintf(buf, sizeof buf, spec.c_str(), value);
            out += buf;
            i = j + 1;
        } else {
            // Only the percent sign is copied here; the scan goes on at the next character, so
            // whatever follows is treated as ordinary text.
            out += row[i++];
        }
    }
    return out;
}

// At speed 0 or below every event passes; above that only the listed codes do.
bool PassesAtSpeed(int event, int speed) {
    if (speed <= 0) return true;
    for (int e : kPassingAtSpeed)
        if (e == event) return true;
    return false;
}

// An unlisted code falls through to a default row. SetCommentary takes a count of 0 as the sign
// that there is nothing to show.
EventRow RowOf(int event) {
    for (const EventEntry& e : kEvents)
        if (e.code == event) return e.row;
    return EventRow{};
}

}  // namespace commentary

// One node's slide of 0.15 s, kept with the node and aimed again for every move, so that a line that moves
// allocates no action: to a point, or by a distance from where the node stands when it starts.
class CCommentarySlide : public stage::IntervalAction {
public:
    CCommentarySlide() : stage::IntervalAction(commentary::kSlide) {}
    void AimTo(stage::Point to) {
        m_to = to;
        m_relative = false;
    }
    // The distance is turned into an end point only in start, so it can be set before the node's
    // final starting place is known.
    void AimBy(stage::Point delta) {
        m_delta = delta;
        m_relative = true;
    }
    void start(stage::Node* target) override {
        stage::IntervalAction::start(target);
        // The start point is read anew on each run, which is what lets one action object serve
        // move after move. A relative aim also recomputes its end point here, from wherever the
        // node stands now.
        m_from = target->position();
        if (m_relative) m_to = stage::Point(m_from.x + m_delta.x, m_from.y + m_delta.y);
    }
    void update(double t) override {
        if (!m_target) return;
        const float f = static_cast<float>(t);
        // At the end the exact target is set rather than the interpolated value, so rounding
        // errors do not build up over repeated moves.
        m_target->setPosition(
            t >= 1 ? m_to : stage::Point(m_from.x + (m_to.x - m_from.x) * f, m_from.y + (m_to.y - m_from.y) * f));
    }
    // Copies the aim but not the start point, which start fills in for the copy.
    Object* clone() const override {
        auto* copy = new CCommentarySlide();
        copy->m_to = m_to;
        copy->m_delta = m_delta;
        copy->m_relative = m_relative;
        return copy;
    }

private:
    stage::Point m_from, m_to, m_delta;
    bool m_relative = false;
};

// Goes through the slots in order and replaces the first occurrence of each placeholder; a second
// occurrence of the same one stays in the text. Placeholders the row does not use are skipped. The
// names must be in m_szName before SetCommentary is called.
std::string CGamePlayLayer::GetConversionCommantary(const std::string& text) const {
    std::string out = text;
    for (int slot = 0; slot < NAME_SLOT_COUNT; ++slot) {
        const char* key = commentary::kPlaceholders[slot];
        const size_t at = out.find(key);
        if (at == std::string::npos) continue;
        out.replace(at, std::strlen(key), m_szName[slot]);
    }
    return out;
}

void CGamePlayLayer::InitCommentary() {
    // The lines' nodes go back to their pools before the old clip view is removed. The line
    // records are cleared further down, and a node still on screen by then would drop out of reuse
    // while staying retained.
    for (int k = 0; k < m_nLines; ++k) RecycleCommentaryNodes(m_Line[k]);
    if (m_pCommentaryClip) m_pCommentaryClip->removeFromParent(true);
    // The panel's clip view hangs below its backdrop: nine line pitches high, its top half a pitch above the
    // content's top line.
    m_pCommentaryBack = m_pLoader ? m_pLoader->sprite("gp_msgpanel_blue") : nullptr;
    const stage::Point back = m_pCommentaryBack ? m_pCommentaryBack->position() : stage::Point(0, 0);
    m_pCommentaryContent = stage::Layer::create();
    m_pCommentaryContent->setName("commentary");
    m_pCommentaryContent->setContentSize(stage::Size(commentary::kPanelWidth, commentary::kContentHeight));
    m_pCommentaryClip =
        stage::ScrollPane::create(stage::Size(commentary::kPanelWidth, commentary::kViewHeight), m_pCommentaryContent);
    m_pCommentaryClip->setContentSize(m_pCommentaryContent->contentSize());
    m_pCommentaryClip->setTouchEnabled(false);
    m_pCommentaryClip->setClippingToBounds(true);
    // Centres the panel on the backdrop. With the backdrop at (0, 0) the clip view lands at
    // (-284.5, -445).
    m_pCommentaryClip->setPosition(back.x - commentary::kPanelWidth / 2,
                                   back.y - commentary::kViewHeight + commentary::kLinePitch / 2 - 105);
    addChild(m_pCommentaryClip, 3);
    for (CommentaryLine& line : m_Line) line = CommentaryLine{};
    m_nLines = 0;
    // Reset along with the lines because SetCommentary compares against it to decide whether a
    // goal joins an assist.
    m_nLastCommentary = kLastEventAtStart;
}

// Takes a line's nodes off the panel and returns each to its pool together with its slide. They
// outlive the removal because the reference taken when they were made is still held.
void CGamePlayLayer::RecycleCommentaryNodes(CommentaryLine& line) {
    struct Part {
        stage::Node* node;
        CCommentarySlide* slide;
        std::vector<PooledNode>* pool;
    };
    // Icons are pooled by kind because sprite and scale are set only when the node is made; an
    // icon in the wrong pool would show the wrong picture.
    const int icon = line.iconKind >= 1 && line.iconKind <= 4 ? line.iconKind : 0;
    const Part parts[3] = {{line.label, line.slide[0], &m_FreeLabels},
                           {line.iconNode, line.slide[1], &m_FreeIcons[icon]},
                           {line.separatorNode, line.slide[2], &m_FreeSeparators}};
    for (const Part& part : parts) {
        if (!part.node) continue;
        part.node->stopAllActions();
        part.node->removeFromParent(true);
        part.pool->push_back(PooledNode{part.node, part.slide});
    }
    line.label = nullptr;
    line.iconNode = line.separatorNode = nullptr;
    for (CCommentarySlide*& slide : line.slide) slide = nullptr;
}

// m_AllCommentaryNodes owns one reference to each node and each slide, on screen or pooled, so
// releasing through it alone covers both. The free lists and line records hold bare pointers and
// must be emptied in the same call, or they would dangle.
void CGamePlayLayer::ReleaseCommentaryNodes() {
    for (PooledNode& n : m_AllCommentaryNodes) {
        n.node->stopAllActions();
        n.node->release();
        n.slide->release();
    }
    m_AllCommentaryNodes.clear();
    m_FreeLabels.clear();
    m_FreeSeparators.clear();
    for (std::vector<PooledNode>& pool : m_FreeIcons) pool.clear();
    for (CommentaryLine& line : m_Line) line = CommentaryLine{};
    m_nLines = 0;
}

int CGamePlayLayer::DrawCommentaryRow(int count) {
    // From the match's own stream, drawn before the table is read: a match plays the same with or without the
    // commentary texts, and a seed replays its lines with it.
    return Rand(count);
}

// Builds the label and, where the line asks for them, the icon and separator. Side 0 comes in from
// the left and side 1 from the right, starting about a panel width further out. With a visible
// width of 569, a plain white line on side 0 starts at x = -559 and slides to 10. Reused nodes
// keep their last state, so everything that varies by line is set again here.
void CGamePlayLayer::AddCommentaryNodes(CommentaryLine& line) {
    if (!m_pCommentaryContent) return;
    const float cw = commentary::kPanelWidth;
    const float top = commentary::kContentHeight;
    const float d = line.side == 0 ? -1.0f : 1.0f;
    const float half = commentary::HalfVisibleWidth();

    // A node of the pool, or a new one the pool keeps from then on.
    auto take = [this](std::vector<PooledNode>& pool, const auto& make) {
        // A node and its slide travel as a pair, so reuse allocates neither.
        if (!pool.empty()) {
            const PooledNode n = pool.back();
            pool.pop_back();
            return n;
        }
        PooledNode n{make(), new CCommentarySlide()};
        // This retain and the reference that comes with the new slide are the ones
        // ReleaseCommentaryNodes gives back.
        n.node->retain();
        m_AllCommentaryNodes.push_back(n);
        ++m_nCommentaryNodesMade;
        return n;
    };

    const int iconKind = line.iconKind >= 1 && line.iconKind <= 4 ? line.iconKind : 0;
    if (line.icon && iconKind != 0 && m_pLoader) {
        const commentary::IconRow& art = commentary::kIcons[iconKind];
        const PooledNode n = take(m_FreeIcons[iconKind], [this, &art]() -> stage::Node* {
            stage::LevelSprite* icon = m_pLoader->newSprite(art.sprite, art.batch, art.sheet, nullptr);
            icon->setScale(art.scale);
            return icon;
        });
        n.node->setTag(240);
        n.node->setPosition(cw / 2 + d * (half - 25 + cw), top);
        m_pCommentaryContent->addChild(n.node, 3);
        // Moves the icon by exactly one panel width, from its starting place to 25 points inside
        // the edge.
        n.slide->AimBy(stage::Point(-d * cw, 0));
        n.node->rerunAction(n.slide);
        line.iconNode = n.node;
        line.slide[1] = n.slide;
    }
    if (line.separator && m_pLoader) {
        const PooledNode n = take(m_FreeSeparators, [this]() -> stage::Node* {
            return m_pLoader->newSprite("gp_txtline", "GP_GAMEPLAY", "Gameplay.pshs", nullptr);
        });
        auto* sep = static_cast<stage::Sprite*>(n.node);
        sep->setTag(260);
        sep->setFlipX(line.side == 1);
        // The separator appears in place, 20 below the line, without sliding in. Its slide is
        // still stored, as it is needed once a newer line pushes this one down.
        sep->setPosition(cw / 2, top - 20);
        m_pCommentaryContent->addChild(sep, 3);
        line.separatorNode = sep;
        line.slide[2] = n.slide;
    }
    const PooledNode n =
        take(m_FreeLabels, []() -> stage::Node* { return stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 18); });
    auto* label = static_cast<stage::TextLabel*>(n.node);
    label->setString(line.text);
    label->setTag(200);
    label->setHorizontalAlignment(line.side == 0 ? stage::HAlign::Left : stage::HAlign::Right);
    label->setAnchorPoint(stage::Point(line.side == 0 ? 0.0f : 1.0f, 0.5f));
    // The colour is packed as 0xRRGGBB and each cast keeps the low byte: 0x00C0FF gives red 0,
    // green 192, blue 255.
    label->setColor(stage::Color3{static_cast<uint8_t>(line.colour >> 16), static_cast<uint8_t>(line.colour >> 8),
                                  static_cast<uint8_t>(line.colour)});
    const bool coloured = line.colour != commentary::kWhite;
    label->setPosition(cw / 2 + d * (half - (line.icon ? 30.0f : 10.0f) + cw), top);
    m_pCommentaryContent->addChild(label, 3);
    n.slide->AimTo(stage::Point(cw / 2 + d * (half - (coloured ? 20.0f : 10.0f)), top));
    label->rerunAction(n.slide);
    line.label = label;
    line.slide[0] = n.slide;
}

// Turns one event into a line at the top of the panel. The call counter rises even for events that
// show nothing.
void CGamePlayLayer::SetCommentary(int screenSide, int minute, int second, int code, int emblem) {
    ++m_nCommentaries;
    if (!commentary::PassesAtSpeed(code, m_nSpeed)) return;
    const int previous = m_nLastCommentary;
    // Recorded only for events that pass the speed filter, so a dropped event between an assist
    // and its goal does not keep the two from joining. It is set before the row is looked up, so
    // an event without a line still counts as the previous one.
    m_nLastCommentary = code;
    const commentary::EventRow row = commentary::RowOf(code);
    if (row.count == 0) return;

    // A headline uses its one row and draws nothing from the random stream. Otherwise the draw is
    // added to the first row: code 3 with a draw of 2 reads row 24.
    const int r = row.headline ? row.first : row.first + DrawCommentaryRow(row.count);
    CGameData* data = CGameData::sharedGameData();
    GVXLLoader* table = data ? data->commentary_table.get() : nullptr;
    const char* raw = table && r < table->GetY() ? table->GetChar(0, r) : nullptr;
    if (!raw || !*raw) return;  // a row the table lacks adds no line

    // The sounds follow only when PlayBanner reports success. Since this comes after the text
    // check, an event whose row is missing gets no banner either.
    if (row.banner >= 0 && PlayBanner(row.banner == 0 ? BANNER_GOAL : row.banner, emblem)) {
        if (m_pBoard) {
            m_pBoard->NowPlaySound(MATCH_SOUND_BANNER, false, SOUND_TYPE_EFFECT);
            m_pBoard->ReserveSound(row.banner == 0 ? 1 : row.banner);
        }
    }

    // The clock goes into the row first; the names come after and are never read as a format.
    const std::string base = row.headline ? commentary::FormatClock(raw, minute, second) : std::string(raw);
    CommentaryLine line;
    line.text = GetConversionCommantary(base);
    line.side = screenSide == 1 ? 1 : 0;
    line.event = code;
    line.colour = row.colour;
    line.icon = row.icon != 0;
    line.iconKind = row.icon;
    // A goal right after its assist sits 25 above it instead of 50 and has no separator, so the
    // two read as one entry.
    const bool joined = code == MSG_GOAL && previous == MSG_ASSIST;
    line.height = joined ? 25 : 50;
    line.separator = !joined;

    if (m_nLines == kCommentaryLines) {
        RecycleCommentaryNodes(m_Line[kCommentaryLines - 1]);  // the new line takes the oldest one's nodes
    } else {
        ++m_nLines;
    }
    // Shifts from the bottom up so that no record is overwritten before it is copied. When the
    // panel is full, this overwrites the oldest record, whose nodes have just been recycled.
    for (int k = m_nLines - 1; k > 0; --k) m_Line[k] = m_Line[k - 1];

    // Slot 1 now holds the line that was newest before. Whether it is still moving has to be read
    // before the loop below restarts the slides.
    const bool sliding = m_nLines > 1 && m_Line[1].label && m_Line[1].label->numberOfRunningActions() > 0;
    m_Line[0] = line;
    AddCommentaryNodes(m_Line[0]);

    // Older lines move down by the new line's height (or straight to their targets when the last slide runs).
    const float cw = commentary::kPanelWidth;
    const float half = commentary::HalfVisibleWidth();
    float target = commentary::kContentHeight;
    for (int k = 1; k < m_nLines; ++k) {
        // A line's height is its distance to the line beneath, so each target is 340 less the
        // heights of all newer lines. A goal joined to an assist puts the assist at 315 and the
        // line under that at 265.
        target -= static_cast<float>(m_Line[k - 1].height);
        CommentaryLine& older = m_Line[k];
        const float d = older.side == 0 ? -1.0f : 1.0f;
        const bool coloured = older.colour != commentary::kWhite;
        stage::Node* nodes[3] = {older.label, older.iconNode, older.separatorNode};
        for (int j = 0; j < 3; ++j) {
            stage::Node* n = nodes[j];
            if (!n || !older.slide[j]) continue;
            // The tag is a base for the kind of node plus the line's position, so it changes with
            // every shift.
            n->setTag((j == 0 ? 200 : j == 1 ? 240 : 260) + k);
            if (sliding) {
                // A slide cut short has not covered its full distance, so moving by a further
                // amount would leave the line too high. A line heading from 340 to 290 and caught
                // at 310 would end at 260 instead of 240. Aiming at the computed point also
                // finishes any sideways entry still under way.
                n->stopAllActions();
                // The text 20 or 10 points inside by colour, the icon 25 points inside, the separator centred.
                const float x = j == 0   ? cw / 2 + d * (half - (coloured ? 20.0f : 10.0f))
                                : j == 1 ? cw / 2 + d * (half - 25)
                                         : cw / 2;
                older.slide[j]->AimTo(stage::Point(x, j == 2 ? target - 20 : target));
            } else {
                // With nothing in motion the nodes already stand at their targets, so the new
                // line's height is the whole move and x stays as it is.
                older.slide[j]->AimBy(stage::Point(0, -static_cast<float>(line.height)));
            }
            n->rerunAction(older.slide[j]);
        }
    }
}
