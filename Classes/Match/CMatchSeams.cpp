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

bool CMatchSeams::IsFirstRankLeague() {
    const Hooks& h = hooks();
    return h.IsFirstRankLeague ? h.IsFirstRankLeague() : false;
}

bool CMatchSeams::IsNetIdle() {
    const Hooks& h = hooks();
    return h.IsNetIdle ? h.IsNetIdle() : true;
}

void CMatchSeams::Reconnect(CGameBoard* board) {
    const Hooks& h = hooks();
    if (h.Reconnect) h.Reconnect(board);
}

void CMatchSeams::SetSceneState(CGameBoard* board, int scene) {
    const Hooks& h = hooks();
    if (h.SetSceneState) h.SetSceneState(board, scene);
}

void CMatchSeams::ReserveSound(int sink) {
    const Hooks& h = hooks();
    if (h.ReserveSound) h.ReserveSound(sink);
}
