/*
 * Holds chosen ad outcomes in one first-in, first-out queue: Push adds at the back, and TakeNext
 * removes from the front or returns nullopt when it is empty.
 */
#include "platform/automation/ScriptedAdOutcomes.h"

#include <deque>

namespace platform {
namespace {

std::deque<AdOutcome>& Queue() {
  static std::deque<AdOutcome> queue;
  return queue;
}

}  // namespace

void ScriptedAdOutcomes::Push(AdOutcome outcome) { Queue().push_back(outcome); }

std::optional<AdOutcome> ScriptedAdOutcomes::TakeNext() {
  if (Queue().empty()) return std::nullopt;
  AdOutcome o = Queue().front();
  Queue().pop_front();
  return o;
}

void ScriptedAdOutcomes::Clear() { Queue().clear(); }

}  // namespace platform
