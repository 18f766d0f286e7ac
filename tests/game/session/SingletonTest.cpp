/*
 * Checks which object Singleton<T>::Instance() returns as copies are created, reloaded, destroyed
 * and outlived by the application. Make builds a world object carrying the service, with or
 * without withDoNotDestroy. The tests then step the world, load scenes or destroy objects, and
 * compare Instance() with the pointers kept.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/session/Singleton.h"

namespace {

// Each case uses its own type: the registration and the quitting flag are per type.
class PlainService : public game::Singleton<PlainService> {};
class PersistentService : public game::Singleton<PersistentService> {};
class QuittingService : public game::Singleton<QuittingService> {};
class FoundService : public game::Singleton<FoundService> {};

template <class T>
T* Make(engine::World& world, const char* name, bool persistent) {
  T* t = nullptr;
  world.Assemble([&] {
    t = world.CreateGameObject(name)->AddComponent<T>();
    t->withDoNotDestroy = persistent;
  });
  return t;
}

TEST(Singleton, FirstPlainObjectRegistersAndASecondChangesNothing) {
  engine::World world;
  PlainService* first = Make<PlainService>(world, "a", false);
  PlainService* second = Make<PlainService>(world, "b", false);
  world.Step(0.02f);
  EXPECT_EQ(PlainService::Instance(), first);
  EXPECT_NE(world.Find("b"), nullptr);  // not destroyed without withDoNotDestroy
  (void)second;
}

TEST(Singleton, SecondPersistentCopyLoadedWithANewSceneDestroysItself) {
  engine::World world;
  world.RegisterScene(0, [](engine::World& w) { Make<PersistentService>(w, "service", true); });
  world.LoadSceneImmediate(0);
  PersistentService* first = PersistentService::Instance();
  ASSERT_NE(first, nullptr);
  world.LoadScene(0);  // the reload builds another copy
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(PersistentService::Instance(), first);
  std::vector<engine::GameObject*> named;
  // Instance() alone would not reveal a leftover copy, so the root objects are counted by name as
  // well.
  for (const auto& r : world.roots())
    if (r->name() == "service") named.push_back(r.get());
  EXPECT_EQ(named.size(), 1u);
}

TEST(Singleton, InstanceIsNullOnceTheApplicationQuitsEvenWithTheObjectAlive) {
  engine::World world;
  Make<QuittingService>(world, "q", false);
  world.Step(0.02f);
  ASSERT_NE(QuittingService::Instance(), nullptr);
  // From here Instance() must give null even though the object can still be found, so callers
  // during shutdown have to expect null.
  world.SendApplicationQuit();
  EXPECT_EQ(QuittingService::Instance(), nullptr);
  EXPECT_NE(world.Find("q"), nullptr);
}

TEST(Singleton, WhenTheRegisteredObjectIsGoneTheSceneIsSearched) {
  engine::World world;
  FoundService* first = Make<FoundService>(world, "first", false);
  FoundService* second = Make<FoundService>(world, "second", false);
  ASSERT_EQ(FoundService::Instance(), first);
  // The second object did not replace the first when it was made, so Instance() can reach it only
  // by searching the scene. With both gone the search ends in null.
  world.DestroyImmediate(&first->gameObject());
  EXPECT_EQ(FoundService::Instance(), second);
  world.DestroyImmediate(&second->gameObject());
  EXPECT_EQ(FoundService::Instance(), nullptr);
}

}  // namespace
