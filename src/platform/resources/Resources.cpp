/*
 * Finds the assets folder and reads named text files from it. Each load searches for the folder
 * again, so a changed override or environment variable takes effect on the next call. A mutex
 * guards the override, and the file itself is read after the lock is released.
 */
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
std::string g_override;

// Refuses ".." anywhere, so even "a..b" fails, while "tables/a" passes. An embedded NUL would cut
// the path short in the system calls.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find('\0') == std::string_view::npos;
}

// Call with g_mutex held, as it reads g_override. An override is the only candidate, so a wrong
// one fails instead of falling back.
std::vector<fs::path> Candidates() {
  std::vector<fs::path> out;
  if (!g_override.empty()) {
    out.emplace_back(g_override);
    return out;
  }
  if (const char* env = std::getenv("VELTRAX_ASSETS"); env && *env) out.emplace_back(env);
#ifdef VELTRAX_ASSETS_DIR
  out.emplace_back(VELTRAX_ASSETS_DIR);
#endif
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path dir = exe.parent_path();
    // For /opt/g/bin/app this adds /opt/g/bin/assets, /opt/g/assets, /opt/assets and /assets.
    for (int up = 0; up <= 3 && !dir.empty(); ++up, dir = dir.parent_path()) out.push_back(dir / "assets");
  }
  return out;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void Resources::SetAssetsFolder(std::string folder) {
  std::lock_guard lock(g_mutex);
  g_override = std::move(folder);
}

std::string Resources::AssetsFolder() {
  std::lock_guard lock(g_mutex);
  std::string tried;
  for (const fs::path& c : Candidates()) {
    std::error_code ec;
    if (fs::is_directory(c, ec)) return c.string();
    tried += "\n  " + c.string();
  }
  throw ResourceError("assets folder not found; searched:" + tried +
                      "\n  (set VELTRAX_ASSETS to the folder holding the game's tables)");
}

std::string Resources::LoadText(std::string_view name) {
  if (!IsSafeName(name)) throw ResourceError("invalid resource name \"" + std::string(name) + "\"");
  // Takes g_mutex itself; the mutex is not recursive, so LoadText must not hold it here.
  const fs::path folder = AssetsFolder();
  const std::string base(name);
  // Extensions are appended, not replaced: "a.json" tries a.json.json and a.json.txt before
  // a.json.
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path p = folder / (base + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return ReadFile(p);
  }
  throw ResourceError("resource \"" + base + "\" not found in " + folder.string() + " (tried " + base +
                      ".json, " + base + ".txt, " + base + ")");
}

std::optional<std::string> Resources::TryLoadText(std::string_view name) {
  try {
    return LoadText(name);
  } catch (const ResourceError& e) {
    engine::Log::Error("{0}", e.what());
    return std::nullopt;
  }
}

}  // namespace platform
