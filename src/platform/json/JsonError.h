#pragma once
// Every JSON fault (bad text, missing member, wrong type) is raised as this one type,
// so callers catch one thing and report it with their own context.
#include <stdexcept>

namespace platform {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
