#pragma once
// The free gift on the home screen (scene object "FreeGift"). Its timer and reward flow
// are built with the retention features; the session only hands the object out.
#include "engine/Behaviour.h"

namespace game {

class FreeGift : public engine::Behaviour {};

}  // namespace game
