#pragma once
// The music change of the entrance and the result screen, run once a frame: the music playing fades out at half
// the full volume per second and stops, the screen starts its own music, and that fades in at the same rate to
// full volume.

#include <functional>

namespace musicfade {

// One frame of `dt` seconds: fading out while `fadingOut`; on the frame the music falls silent it stops,
// `startOwnMusic` runs and `fadingOut` is cleared; after that fading in. True on the frame full volume is reached
// (the change is over).
bool Step(float dt, bool& fadingOut, const std::function<void()>& startOwnMusic);

}  // namespace musicfade
