#pragma once
// Where the game keeps its files: the --data-dir option when given, else
// $XDG_DATA_HOME/veltrax, else ~/.local/share/veltrax. The folder is created.
#include <filesystem>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // Throws std::runtime_error when no folder can be found or created.
  static std::filesystem::path Resolve(std::string_view dataDirOption);
};

}  // namespace platform
