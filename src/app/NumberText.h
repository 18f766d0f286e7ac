#pragma once
// Whole-text number parsing for the command line and the automation scripts: the
// entire text must be the number, written in plain decimal (no sign but a leading
// minus, no hexadecimal, no exponent), and non-finite reals are refused.
#include <cstdint>
#include <string>

namespace app {

bool ParseInt(const std::string& s, int64_t& out);
bool ParseDouble(const std::string& s, double& out);

}  // namespace app
