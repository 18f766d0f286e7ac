#pragma once
// The 43 remote keys and where each lands: 41 RcPrefData properties, one GameData
// property and the ads manager's network order. Each row is copied in its own guard:
// a value that does not convert is reported (outside test mode) and leaves that row's
// target as it was; a key the service does not define leaves it as well. The other
// rows still run.
//
// Conversions: 64-bit integers keep their low 32 bits (4294967298 is stored as 2);
// doubles become floats and must be finite on both sides; booleans are stored as 1/0.
#include <cstdint>
#include <string_view>

#include "platform/net/RemoteConfig.h"

namespace game {

class RemoteKeyTable {
 public:
  static constexpr int kRowCount = 43;

  // Copies every row from the service's active values, in table order.
  static void CopyAll(const platform::RemoteConfig& config);
  // The remote key of each row, in order (tests and tools).
  static std::string_view Key(int row);

  // The row conversions; each throws RemoteConfig::ConversionError when it cannot convert.
  static int32_t LowBits(int64_t value);
  static float Narrow(double value);
  // Row 1: the network order, split at every comma with no trimming. Entry i replaces
  // entry i of the ads manager's list; an entry past the list's end or a name that is
  // not a network throws, keeping the entries already written. Empty text changes
  // nothing.
  static void ApplyNetworkOrder(std::string_view text);
};

}  // namespace game
