/*
 * ContactLog turns physics callbacks into plain rows that a test can count or search once the
 * frames have run. A test builds its objects with StaticBox and Ball, attaches a log through Log
 * before stepping, then advances `driver`; callbacks that came before the log was attached are not
 * in it. The world and the Physics2D settings are global state, so PhysicsTest resets both before
 * and after each test.
 */
#pragma once
// Shared set-up for physics tests: a fresh world per test, one physics step per
// frame, and a component that records every contact and trigger callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"

namespace PhysicsTesting {

using namespace Engine;

class ContactLog : public Component {
 public:
  struct Entry {
    // Names are kept as strings, so a row stays readable after the objects it speaks of are gone.
    std::string What;
    std::string Other;           // the other collider's object
    std::string Own;             // our side's collider's object
    // Stays 0 for trigger rows and for collisions that report no contacts; Point and Normal then
    // hold nothing useful.
    int Points = 0;
    Vector2 Point, Normal;
  };
  std::vector<Entry> Entries;

  // An empty `other` matches any object. With CollisionEnter rows for A and B,
  // Count("CollisionEnter") is 2 and Count("CollisionEnter", "A") is 1. A misspelt `what` simply
  // counts 0.
  int Count(const std::string& what, const std::string& other = "") const {
    int n = 0;
    for (const Entry& e : Entries) n += (e.What == what && (other.empty() || e.Other == other)) ? 1 : 0;
    return n;
  }
  // The pointer leads into Entries, so a callback that adds a row may invalidate it: read it
  // before stepping on.
  const Entry* First(const std::string& what) const {
    for (const Entry& e : Entries)
      if (e.What == what) return &e;
    return nullptr;
  }

 protected:
  void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c); }
  void OnTriggerEnter2D(Collider2D& o) override { Entries.push_back({"TriggerEnter", o.GetGameObject().Name(), "", 0, {}, {}}); }
  void OnTriggerStay2D(Collider2D& o) override { Entries.push_back({"TriggerStay", o.GetGameObject().Name(), "", 0, {}, {}}); }
  void OnTriggerExit2D(Collider2D& o) override { Entries.push_back({"TriggerExit", o.GetGameObject().Name(), "", 0, {}, {}}); }

 private:
  void Add(const char* what, const Collision2D& c) {
    Entry e{what, c.GetGameObject().Name(), c.OwnCollider->GetGameObject().Name(), c.ContactCount, {}, {}};
    // Only the first contact is kept, even when Points is 2.
    if (c.ContactCount > 0) {
      e.Point = c.GetContact(0).Point;
      e.Normal = c.GetContact(0).Normal;
    }
    Entries.push_back(e);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Physics2D::ResetSettings();
  }
  void TearDown() override {
    World::Reset();
    Physics2D::ResetSettings();
  }

  /// A static box (no body) centred at `center`.
  GameObject* StaticBox(const std::string& name, Vector2 center, Vector2 size, int layer = 0) {
    GameObject* go = CreateGameObject(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(center);
    // Layer and position are set before the collider is added, so tests can query the box without
    // a step or sync.
    go->AddComponent<BoxCollider2D>(size);
    return go;
  }
  /// A dynamic ball.
  GameObject* Ball(const std::string& name, Vector2 at, float radius, Rigidbody2DDef def = {}) {
    GameObject* go = CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    // The body goes on before the collider, so the collider finds it when it is added.
    go->AddComponent<Rigidbody2D>(def);
    go->AddComponent<CircleCollider2D>(radius);
    return go;
  }
  static Rigidbody2D& Body(GameObject* go) { return *go->GetComponent<Rigidbody2D>(); }
  // Creates the log on the first call, later calls return the same one.
  static ContactLog& Log(GameObject* go) { return *go->GetOrAddComponent<ContactLog>(); }

  /// One physics step per frame.
  HeadlessDriver driver{Time::FIXED_DELTA_TIME};
};

// The tolerance is inclusive. A NaN coordinate makes the comparison false, so it fails the check.
inline ::testing::AssertionResult Near(Vector2 a, Vector2 b, float tolerance) {
  if (Vector2::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not within " << tolerance << " of (" << b.x << ", "
                                       << b.y << ")";
}

}  // namespace PhysicsTesting
