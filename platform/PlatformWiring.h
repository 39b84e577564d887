#pragma once
// Connects the platform layer with the subsystems built around it: the scene base's current scene behind the
// platform's scene seams, and the platform bridge behind the seams the scene framework and the data model call.
// The application object installs it (the packet singleton installs its own seams of the platform); tests that script
// the seams install their own hooks afterwards.

class PlatformWiring {
public:
    static void Install();
};
