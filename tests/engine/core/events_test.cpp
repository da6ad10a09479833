#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"

using namespace Engine;

namespace {

TEST(EventTest, SameHandlerTwiceRunsTwiceAndOwnerRemovalTakesOne) {
  Event<int> ev;
  int sum = 0;
  int tag = 0;
  auto h = [&](int v) { sum += v; };
  ev.Add(h, &tag);
  ev.Add(h, &tag);
  ev.Raise(2);
  EXPECT_EQ(sum, 4);
  EXPECT_TRUE(ev.RemoveOwner(&tag));
  ev.Raise(1);
  EXPECT_EQ(sum, 5);
}

TEST(EventTest, HandlersChangedDuringRaise) {
  Event<> ev;
  std::vector<int> order;
  ListenerId second = 0;
  ev.Add([&] {
    order.push_back(1);
    ev.Remove(second);                             // removed later in this raise: skipped
    ev.Add([&] { order.push_back(9); });           // added during raise: next raise
  });
  second = ev.Add([&] { order.push_back(2); });
  ListenerId self = 0;
  self = ev.Add([&] {
    order.push_back(3);
    ev.Remove(self);  // removes itself while running
  });
  ev.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  order.clear();
  ev.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 9}));
}

TEST(EventTest, EventOwnerDestroyedDuringRaise) {
  auto holder = std::make_unique<Event<>>();
  int after = 0;
  holder->Add([&] { holder.reset(); });
  holder->Add([&] { ++after; });
  holder->Raise();  // must not touch freed memory
  EXPECT_EQ(after, 1);
}

TEST(EventTest, SubscriptionOutlivesEvent) {
  Subscription sub;
  int n = 0;
  {
    Event<> ev;
    sub = Subscription(ev, [&] { ++n; });
    ev.Raise();
    {
      Subscription scoped(ev, [&] { n += 10; });
      ev.Raise();
    }
    ev.Raise();
  }
  sub.Reset();  // the event is gone: nothing to remove, no crash
  EXPECT_EQ(n, 13);
}

class Victim : public Component {};

TEST(EventTest, HandlerDestroysObjectDuringRaise) {
  World::Reset();
  Event<> ev;
  GameObject* a = CreateGameObject("A");
  Handle<Victim> va(a->AddComponent<Victim>());
  int calls = 0;
  ev.Add([&] {
    ++calls;
    Destroy(a);
  });
  ev.Add([&] {
    // The object is only marked: still readable during the raise.
    if (va) ++calls;
  });
  ev.Raise();
  EXPECT_EQ(calls, 2);
  HeadlessDriver().StepFrames(1);
  EXPECT_FALSE(va.IsAlive());
}

}  // namespace
