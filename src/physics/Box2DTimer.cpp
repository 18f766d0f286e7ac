// Box2D times every step and every island of it for its profile (b2World::GetProfile),
// reading the wall clock four times per island: with each bullet and rock an island of
// its own that is hundreds of clock reads a step, a tenth of a headless run. The game
// never reads the profile, so the program gives Box2D a timer that reads nothing.
// Box2D is a shared library calling its timer through the symbol table, so these
// definitions take the place of its own for the whole process.
#include <box2d/b2_timer.h>

// Box2D reads a clock, and declares these fields, only on Linux and macOS; elsewhere
// (the browser build) its own timer already reads nothing and stays as it is.
#if defined(__linux__) || defined(__APPLE__)
b2Timer::b2Timer() { Reset(); }

void b2Timer::Reset() {
  m_start_sec = 0;
  m_start_usec = 0;
}

float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif
