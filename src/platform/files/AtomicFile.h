#pragma once
// Files the game writes in its data folder are replaced whole or not at all: the bytes go
// to "<name>.part" beside the target, which is renamed over the target only once it is
// complete. A reader (or the next start after a crash) sees the old file or the new one,
// never half of either, and a failed write leaves no ".part" behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  // The temporary name the bytes go to before the rename.
  static std::filesystem::path PartPath(const std::filesystem::path& target);
  // Writes `bytes` to the target through PartPath; creates the parent folder. False
  // with `error` set when anything failed (the target is then unchanged).
  static bool Write(const std::filesystem::path& target, std::string_view bytes, std::string& error);
  // Renames a finished PartPath over the target; removes the part file when that fails.
  static bool Commit(const std::filesystem::path& target, std::string& error);
  // Removes a part file left by a failed or cut write.
  static void Discard(const std::filesystem::path& target);
};

}  // namespace platform
