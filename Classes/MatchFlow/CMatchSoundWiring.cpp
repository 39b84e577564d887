/*
 * Fills three CMatchSeams hooks with lambdas that capture nothing.
 */
#include "CMatchSoundWiring.h"

#include "CMatchSeams.h"
#include "JqSound.h"
#include "stage/Sound.h"

void InstallMatchSoundWiring() {
    CMatchSeams::Hooks& h = CMatchSeams::hooks();
    h.PlaySound = [](int id, bool loop, int type) { return JqPlaySound(id, loop, type); };
    h.StopSound = [](int effect) {
        // A negative id would become a huge unsigned effect number, so it is dropped.
        if (effect >= 0) stage::Sound::shared().stopEffect(static_cast<unsigned>(effect));
    };
    h.ReserveSound = [](int sink) { JqReserveSound(sink); };
}
