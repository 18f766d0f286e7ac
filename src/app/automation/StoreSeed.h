#pragma once
// Store values given with --set, written before the game starts as a tester would
// seed them: KEY=VALUE, KEY:int=5, KEY:float=1.5, KEY:string=text.
//
// Without a kind, a key of one of the game's properties takes the kind the game reads
// ("BULLET=2" is a float, a boolean such as "MUSIC_KEY=0" an int), and a value that
// does not fit it is an error. For any other key the value decides: a whole number
// that fits 32 bits is an int, a number with a decimal point or exponent is a float,
// anything else is a string (so a file-time text such as "133488000000000000", too big
// for an int, stays a string, the way the game keeps timer keys). A named kind always
// wins, so a tester can still seed a property with the wrong kind on purpose.
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"

namespace app {

class StoreSeed {
 public:
  struct Parsed {
    std::vector<platform::PrefEntry> entries;
    std::string error;  // names the offending --set; empty on success
  };
  static Parsed Parse(const std::vector<std::string>& sets);
  static void Apply(const std::vector<platform::PrefEntry>& entries, platform::PrefStore& store);
};

}  // namespace app
