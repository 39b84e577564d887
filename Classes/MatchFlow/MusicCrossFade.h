#pragma once
// The music change of the entrance and the result screen, run once a frame: the music playing fades out at half
// the full volume per second and stops, the screen starts its own music, and that fades in at the same rate to
// full volume.

namespace musicfade {

enum class eStep {
    FadingOut,  // still fading out
    Silent,     // faded out and stopped this frame: the screen starts its music now
    FadingIn,   // still fading in
    Full,       // at full volume this frame: the change is over
};

// One frame of `dt` seconds: fading out while `fadingOut`, fading in after it.
eStep Step(float dt, bool fadingOut);

}  // namespace musicfade
