/*
 * Forwards each sound request to the hook installed in one shared Hooks object, falling back to -1
 * or to doing nothing while that hook is empty.
 */
#include "CMatchSeams.h"

CMatchSeams::Hooks& CMatchSeams::hooks() {
    static Hooks h;
    return h;
}

void CMatchSeams::Reset() {
    hooks() = Hooks();
}

int CMatchSeams::PlaySound(int id, bool loop, int type) {
    const Hooks& h = hooks();
    return h.PlaySound ? h.PlaySound(id, loop, type) : -1;
}

void CMatchSeams::StopSound(int effect) {
    const Hooks& h = hooks();
    if (h.StopSound) h.StopSound(effect);
}

void CMatchSeams::ReserveSound(int sink) {
    const Hooks& h = hooks();
    if (h.ReserveSound) h.ReserveSound(sink);
}
