#pragma once
// What a simulated ad network does with the next ad (`--ads NAME`): play it to the end,
// let the player close it early, fail to load or fail to show.
#include <optional>
#include <string_view>

namespace game {

enum class SimulatedAdOutcome { Completed, Skipped, LoadFail, ShowFail };

constexpr std::string_view SimulatedAdOutcomeName(SimulatedAdOutcome o) {
  switch (o) {
    case SimulatedAdOutcome::Completed: return "completed";
    case SimulatedAdOutcome::Skipped: return "skipped";
    case SimulatedAdOutcome::LoadFail: return "load-fail";
    case SimulatedAdOutcome::ShowFail: return "show-fail";
  }
  return "completed";
}

constexpr std::optional<SimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view name) {
  for (SimulatedAdOutcome o : {SimulatedAdOutcome::Completed, SimulatedAdOutcome::Skipped, SimulatedAdOutcome::LoadFail,
                               SimulatedAdOutcome::ShowFail})
    if (SimulatedAdOutcomeName(o) == name) return o;
  return std::nullopt;
}

}  // namespace game
