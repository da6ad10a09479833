// The program uses the system's shared Box2D with its profiling clocks replaced by
// no-ops (see physics_world.cpp). Should the build ever link Box2D another way,
// the replacement would silently stop applying, or stop linking: this says which.
#include <dlfcn.h>

#include <string>

#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

TEST_F(PhysicsTest, StepsRunOnTheSharedBox2DWithoutItsProfilingClocks) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&b2CollideCircles), &info), 0);
  ASSERT_NE(info.dli_fname, nullptr);
  EXPECT_NE(std::string(info.dli_fname).find("libbox2d.so"), std::string::npos) << info.dli_fname;

  StaticBox("Ground", {0, -0.5f}, {20, 1});
  for (int i = 0; i < 20; ++i) Ball("Ball", {static_cast<float>(i) - 10, 1}, 0.4f);
  driver.StepFrames(30);
  // The clocks would report some time for a step with twenty bodies in contact.
  const b2Profile& profile = PhysicsWorld::Get().World().GetProfile();
  EXPECT_EQ(profile.step, 0.f);
  EXPECT_EQ(profile.collide, 0.f);
  EXPECT_EQ(profile.solve, 0.f);
}

}  // namespace
}  // namespace PhysicsTesting
