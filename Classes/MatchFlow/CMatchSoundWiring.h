#pragma once
// The match board's sounds reach the game's sound player: the match library knows only its seams, so the match
// scene's area installs JqPlaySound, the audio engine's effect stop and JqReserveSound into them. Called by the
// wiring (GameWiring::InstallAll).

void InstallMatchSoundWiring();
