#pragma once
// The formation presets a VIP level-up makes usable: preset 1 from VIP grade 1, preset 2 from grade 2. Setting one
// up copies the current line-up into it on the server (the position update, 1024, in batches until its 1025) and
// counts it as set up; only presets not yet set up are touched (preset 1 while fewer than 2 are set up, preset 2
// while fewer than 3), so a second run after the same level-up leaves the user's edits alone. The user's active
// preset is kept while the updates run and put back at the end, or when an update fails. Used by the item shop's
// result road and by the VIP shop after its list.

#include <cstdint>

class CShopPresetSetUp {
public:
    // The preset due at this grade with this many set up: 1, 2, or -1 when none is.
    static int NextDue(int vipGrade, int presetCount);

    // Sends the position update of the first preset due at the club's grade (true), or nothing (false: no preset
    // is due). The caller is the packet singleton's receive target.
    bool Begin();
    // Reply 1025 of a running set-up: the line-up is stored in the active preset and the preset counted; sends the
    // next preset due (true) or ends with the user's preset back (false).
    bool OnUpdated();
    // An error on 1025: the user's preset back; the set-up ends.
    void Abort();
    bool Running() const { return m_running; }

private:
    bool SendFor(int preset);
    void Restore();

    bool m_running = false;
    int8_t m_savedPreset = 0;  // the user's active preset while the updates run
};
