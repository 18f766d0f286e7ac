#pragma once
// Built-in text resources (tables and documents) loaded by name from the assets folder:
// LoadText("BombNumber") reads assets/BombNumber.json (or .txt, or the exact name).
//
// The folder is, in order: the one set with SetAssetsFolder, the VELTRAX_ASSETS
// environment variable, the source tree's assets folder recorded at build time, then
// "assets" next to the executable or up to three folders above it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  // Overrides the search (tests, embedding hosts); "" restores it.
  static void SetAssetsFolder(std::string folder);
  // The folder in use; throws ResourceError naming every place searched when none exists.
  static std::string AssetsFolder();

  // The resource's text. Throws ResourceError when the name is unsafe (empty, absolute,
  // with "..") or no such file exists, naming the folder and the files tried.
  static std::string LoadText(std::string_view name);
  // As LoadText, but logs the error and returns nullopt.
  static std::optional<std::string> TryLoadText(std::string_view name);
};

}  // namespace platform
