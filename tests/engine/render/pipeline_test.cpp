/*
 * Checks the order, culling, clipping and tiling of draws by recording the quads that reach a
 * headless back end. Sprites pass through the pipeline's sorting and the camera before they become
 * quads in pixels; other cases call the renderer directly, opening the frame themselves. The
 * renderer and the sorting layers are shared by the whole process, so they are installed before
 * each test and put back after it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

/// Headless back end that remembers the red channel of each quad it was handed.
class RecordingRenderer : public NullRenderer {
 public:
  std::vector<int> Order;
  std::vector<QuadDraw> Quads;

 protected:
  void SubmitQuad(const QuadDraw& q) override {
    // Rounded, not cut off, since a value such as 0.29 times 100 may come out just under 29.
    Order.push_back(static_cast<int>(std::lround(q.Tint.r * 100)));
    Quads.push_back(q);
  }
};

class PipelineTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto r = std::make_unique<RecordingRenderer>();
    // Taken before the move below hands ownership to the pipeline. The pointer is good until
    // another renderer is set, which TearDown does.
    _rec = r.get();
    RenderPipeline::SetRenderer(std::move(r));
    SortingLayers::Set({"Background", "Default", "Front"});
    GameObject* cam = CreateGameObject("Main Camera");
    cam->GetTransform().SetZ(-10);
    cam->AddComponent<Camera>();
  }
  void TearDown() override {
    RenderPipeline::SetRenderer(nullptr);
    SortingLayers::Set({});
    RenderTest::TearDown();
  }
  // The tint's red channel (in hundredths) names the sprite in the recorded order.
  SpriteRenderer* Add(int id, const char* layer, int order, Vector2 pos = {}) {
    GameObject* go = CreateGameObject("S");
    go->GetTransform().SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    // Four pixels at 4 per unit make a sprite of one world unit.
    sr->SetSprite(Sprite::Create(SolidTexture(4, 4, {255, 255, 255, 255}), {.PixelsPerUnit = 4}));
    sr->SetColor({id / 100.f, 0, 0, 1});
    sr->SetSortingLayerName(layer);
    sr->SetSortingOrder(order);
    return sr;
  }
  RecordingRenderer* _rec = nullptr;
};

TEST_F(PipelineTest, WorldSortsByLayerThenOrderThenCreationAndOverlaysComeLast) {
  Add(1, "Front", -5);
  Add(2, "Default", 10);
  Add(3, "Background", 100);
  Add(4, "Default", 10);  // same layer and order as 2: created later, drawn later
  Add(5, "Default", -1);
  int overlayAt = -1;
  // The handler captures locals by reference, so the subscription must not outlive this test.
  Subscription overlay(RenderPipeline::OnOverlay(), [&](Renderer& r) {
    EXPECT_EQ(r.Space(), RenderSpace::Screen);
    overlayAt = static_cast<int>(_rec->Order.size());
    r.FillRect({0, 0, 10, 10}, {0.99f, 0, 0, 1});
  });
  RenderPipeline::DrawFrame();
  // Layer outranks order: 3 comes first in spite of its order of 100, and 1 comes after the other
  // sprites in spite of -5. Within Default, 5 leads with -1, then 2 and 4 tie.
  EXPECT_EQ(_rec->Order, (std::vector<int>{3, 5, 2, 4, 1, 99}));
  // All five sprites had been submitted when the overlay handler ran.
  EXPECT_EQ(overlayAt, 5);
}

TEST_F(PipelineTest, OffCameraAndDisabledRenderersAreSkippedAndWorldMapsToPixels) {
  SpriteRenderer* centre = Add(1, "Default", 0);
  // A hundred units to the side, far outside a view 540 / 96 = 5.625 units wide.
  Add(2, "Default", 0, {100, 0});
  Add(3, "Default", 0)->SetEnabled(false);
  LogCapture log;
  // The unknown layer is reported as soon as it is set, so the capture has to exist already.
  // Switching the object off keeps it out of the frame.
  Add(4, "Nowhere", 0)->GetGameObject().SetActive(false);
  EXPECT_TRUE(log.Contains("[Renderable] Unknown sorting layer 'Nowhere'"));
  RenderPipeline::DrawFrame();
  ASSERT_EQ(_rec->Order, (std::vector<int>{1}));
  // A 1 x 1 unit sprite at the origin, 96 px per unit, centred on the 540 x 960 screen.
  const QuadDraw& q = _rec->Quads[0];
  EXPECT_FLOAT_EQ(q.Corners[0].x, 270 - 48);
  EXPECT_FLOAT_EQ(q.Corners[0].y, 480 - 48);
  EXPECT_FLOAT_EQ(q.Corners[2].x, 270 + 48);
  centre->SetFlipX(true);
  _rec->Quads.clear();
  RenderPipeline::DrawFrame();
  // Flipping travels as a flag on the quad.
  EXPECT_TRUE(_rec->Quads[0].FlipX);
}

TEST_F(PipelineTest, ClipRectsNestAndCullDraws) {
  Renderer& r = RenderPipeline::Current();
  r.BeginFrame(Color::Black());
  r.PushClipRect({0, 0, 100, 100});
  r.PushClipRect({50, 50, 100, 100});
  Rect clip = r.ClipRect();
  // A nested clip is cut to its parent: [50, 150) within [0, 100) leaves [50, 100), 50 wide.
  EXPECT_FLOAT_EQ(clip.x, 50);
  EXPECT_FLOAT_EQ(clip.width, 50);
  r.FillRect({200, 200, 10, 10}, Color::White());
  // A draw wholly outside the clip is counted as clipped and not as a quad.
  EXPECT_EQ(r.Stats().Quads, 0);
  EXPECT_EQ(r.Stats().Clipped, 1);
  r.PopClipRect();
  r.PopClipRect();
  LogCapture log;
  // One pop more than was pushed is reported and otherwise harmless.
  r.PopClipRect();
  EXPECT_TRUE(log.Contains("[Renderer] PopClipRect without a matching PushClipRect"));
}

TEST_F(PipelineTest, RepeatTexturesDrawOneQuadPerTile) {
  Renderer& r = RenderPipeline::Current();
  r.BeginFrame(Color::Black());
  TextureRef tex = Texture::Create(Image(2, 2, {255, 255, 255, 255}), {"tile", FilterMode::Point, WrapMode::Repeat});
  QuadDraw q;
  // A raw pointer: tex has to stay alive for as long as the quad is drawn.
  q.Tex = tex.get();
  q.SetRect({0, 0, 300, 200});
  q.UV = {0.5f, 0, 3, 2};  // columns [0.5,1) [1,2) [2,3) [3,3.5), two rows
  r.DrawQuad(q);
  // Four columns by two rows. Three texture widths over 300 px make 100 px a tile, so the half
  // tile at the left ends at x = 50.
  EXPECT_EQ(r.Stats().Quads, 8);
  EXPECT_FLOAT_EQ(_rec->Quads[0].UV.x, 0.5f);
  EXPECT_FLOAT_EQ(_rec->Quads[0].Corners[1].x, 50.f);
  for (const QuadDraw& piece : _rec->Quads) {
    // Each piece stays within one copy of the texture, so a back end need not wrap coordinates
    // itself.
    EXPECT_GE(piece.UV.x, 0.f);
    EXPECT_LE(piece.UV.x + piece.UV.width, 1.f + 1e-5f);
  }
}

TEST_F(PipelineTest, TextMeasuresTheSameWithoutAWindow) {
  Renderer& r = RenderPipeline::Current();
  Vector2 one = r.MeasureText("Cannon", FontStyle::Regular, 32);
  Vector2 two = r.MeasureText("CannonCannon", FontStyle::Regular, 32);
  EXPECT_GT(one.x, 0.f);
  EXPECT_NEAR(two.x, 2 * one.x, 2.f);
  // Bold is not required to be wider, only not much narrower than regular.
  EXPECT_GT(r.MeasureText("Cannon", FontStyle::Bold, 32).x, one.x * 0.9f);
  // Width should grow in step with font size; the 4 px allow for rounding.
  EXPECT_NEAR(r.MeasureText("Cannon", FontStyle::Regular, 64).x, 2 * one.x, 4.f);
  EXPECT_GT(r.LineHeight(FontStyle::Regular, 32), 30.f);
  EXPECT_EQ(r.MeasureText("", FontStyle::Regular, 32).x, 0.f);
}

}  // namespace
}  // namespace Engine
