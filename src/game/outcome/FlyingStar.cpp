/*
 * Keeps a Ref to each star in a list the caller owns, from creation until its own sequence ends or
 * DestroyAll clears the list.
 */
#include "game/outcome/FlyingStar.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace game {

bool FlyingStar::Launch(engine::Behaviour& owner, const std::string& prefab, engine::GameObject& start,
                        engine::GameObject& target, List& alive) {
  engine::GameObject* star = owner.world().Instantiate(prefab, &start);
  if (!star) return false;
  alive.emplace_back(star);
  engine::TweenManager& tw = engine::Tweens();
  engine::Ref<engine::GameObject> starRef = star;
  engine::Ref<engine::Behaviour> ownerRef = &owner;
  List* list = &alive;
  tw.NewSequence()
      .Append(tw.DOMove(star->transform(), target.transform().position(), kFlightSeconds))
      .Append(tw.DOScale(star->transform(), 0.0f, 0.2f))
      .AppendCallback([ownerRef, list, starRef] {
        // The list is a raw pointer into the owner, so a live owner Ref is what shows it still
        // exists. Erasing from a list already cleared removes nothing.
        if (ownerRef.get()) std::erase(*list, starRef);
        if (engine::GameObject* s = starRef.get()) s->world().Destroy(s);
      })
      .SetTarget(star)
      .SetUpdate(true);
  return true;
}

void FlyingStar::DestroyAll(List& alive) {
  for (const auto& star : alive)
    if (engine::GameObject* s = star.get()) s->world().Destroy(s);
  alive.clear();
}

}  // namespace game
