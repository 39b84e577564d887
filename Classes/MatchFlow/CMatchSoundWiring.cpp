// The match board's sounds reach the game's sound player: the match library knows only its seams, so this layer,
// which owns the match scene, installs JqPlaySound, the audio engine's effect stop and JqReserveSound into them
// when the library is loaded. InstallMatchSoundWiring installs them again (after a test put the seams back).
#include "CMatchSeams.h"
#include "JqSound.h"
#include "stage/Sound.h"

void InstallMatchSoundWiring();

void InstallMatchSoundWiring() {
    CMatchSeams::Hooks& h = CMatchSeams::hooks();
    h.PlaySound = [](int id, bool loop, int type) { return JqPlaySound(id, loop, type); };
    h.StopSound = [](int effect) {
        if (effect >= 0) stage::Sound::shared().stopEffect(static_cast<unsigned>(effect));
    };
    h.ReserveSound = [](int sink) { JqReserveSound(sink); };
}

namespace {

const bool g_bSoundWired = (InstallMatchSoundWiring(), true);

}  // namespace
