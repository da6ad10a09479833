/*
 * Draws UI elements into a renderer that stores what it is given, then checks rectangles, texture
 * windows, tints, clipping and order. A drawing test builds its elements, calls BeginFrame and
 * UIRenderer::DrawAll on a fresh RecordingRenderer, and reads the recorded lists. Expected
 * rectangles are in pixels on a 1080 x 1920 screen unless the test changes its size, with y
 * growing upwards. The last test needs no renderer of its own and asks the Text component for its
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/null_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

/// Keeps what reached the back end, in screen pixels.
class RecordingRenderer : public NullRenderer {
 public:
  struct Quad {
    Rect Bounds;
    Rect UV;
    Color Tint;
    // Whether a clip was in force when the quad arrived, copied from the renderer's state at that
    // moment.
    bool Clipped;
  };
  std::vector<Quad> Quads;
  std::vector<std::string> Texts;
  // Holds the rectangles that were set, in order. Lifting a clip adds no entry, so the list is not
  // a full record of clip changes.
  std::vector<Rect> Clips;

 protected:
  void SubmitQuad(const QuadDraw& q) override {
    // Starting from a real corner and widening gives the enclosing rectangle whatever order the
    // corners come in. A rotated quad would therefore be stored as its upright bounds.
    Vector2 mn = q.Corners[0], mx = q.Corners[0];
    for (Vector2 c : q.Corners) {
      mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
      mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
    }
    Quads.push_back({Rect::FromMinMax(mn, mx), q.UV, q.Tint, _clipped});
  }
  // Kept as a string of its own, in a list apart from the quads, so the order between texts and
  // quads is not recorded.
  void SubmitText(const TextDraw& t) override { Texts.emplace_back(t.Text); }
  void ApplyClip(const Rect* r) override {
    // A null rectangle means no clipping. The state is remembered because it applies to all quads
    // that follow until the next call.
    _clipped = r != nullptr;
    if (r) Clips.push_back(*r);
  }

 private:
  bool _clipped = false;
};

struct FillCase {
  const char* Name;
  FillMethod Method;
  FillOrigin Origin;
  float Amount;
  Rect Drawn;           ///< Screen rectangle of the drawn part (the image is 400 x 100 at (340, 910)).
  // Points for the hit test. Inside is tried only when the amount is above zero, so the empty case
  // fills it with a dummy.
  Vector2 Inside, Outside;
};

TEST_F(UITest, FillAmountCutsTheDrawnRectangleAndTheHits) {
  // The image is centred, so it starts at (1080 - 400) / 2 = 340 and (1920 - 100) / 2 = 910. The
  // right quarter begins at 340 + 300 = 640, and the top half at 910 + 50 = 960.
  const FillCase cases[] = {
      {"quarter from the left", FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.25f, {340, 910, 100, 100}, {350, 960}, {460, 960}},
      {"quarter from the right", FillMethod::Horizontal, FillOrigin::RightOrTop, 0.25f, {640, 910, 100, 100}, {730, 960}, {620, 960}},
      {"half from the top", FillMethod::Vertical, FillOrigin::RightOrTop, 0.5f, {340, 960, 400, 50}, {540, 1000}, {540, 940}},
      {"empty", FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.f, {340, 910, 0, 100}, {-1, -1}, {345, 960}},
  };
  auto texture = Texture::Create(Image(40, 10, Rgba8{255, 0, 0, 255}));
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UIImage* bar = MakeImage(canvasObject, c.Name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100}});
    bar->SetSprite(Sprite::Create(texture));
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(c.Method);
    bar->SetFillOrigin(c.Origin);
    bar->SetFillAmount(c.Amount);

    RecordingRenderer r;
    r.BeginFrame(Color::Black());
    UIRenderer::DrawAll(r);
    if (c.Amount > 0) {
      ASSERT_EQ(r.Quads.size(), 1u);
      // The area of the texture window below equals the amount on either axis: 0.25 x 1 for a
      // quarter across, 1 x 0.5 for half the height.
      ExpectRect(r.Quads[0].Bounds, c.Drawn);
      // The texture is cut the same way, so a bar shows its left quarter rather than a squeezed whole.
      EXPECT_NEAR(r.Quads[0].UV.width * r.Quads[0].UV.height, c.Amount, 1e-4f);
      EXPECT_TRUE(bar->HitTest(c.Inside));
    } else {
      EXPECT_TRUE(r.Quads.empty()) << "nothing to draw";
    }
    // The point is within the whole image but beyond the filled part: x = 460 is past the 440
    // where the left quarter ends.
    EXPECT_FALSE(bar->HitTest(c.Outside));
    World::Current().Destroy(&bar->GetGameObject());
    // Removes the bar now, without running a frame. Left in place, it would be drawn again in the
    // next case and break the count of one quad.
    World::Current().FlushDestroyed();
  }
  EXPECT_EQ(UIImage{}.FillAmount(), 1.f);
}

TEST_F(UITest, CanvasesDrawInSortingOrderAndMasksClipTheirContent) {
  // Half the usual size in both directions, so 100 canvas units become 50 pixels.
  Screen::SetSize(540, 960);
  GameObject* popupObject = World::Current().CreateGameObject("Popup");
  auto* popup = popupObject->AddComponent<Canvas>();
  popup->SetSortingOrder(10);
  UIImage* dialog = MakeImage(popupObject, "Dialog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}});
  dialog->SetColor(Color::Red());
  UIImage* back = MakeImage(canvasObject, "Back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  back->SetColor(Color::Green());
  back->GetGameObject().AddComponent<RectMask>();
  back->GetGameObject().GetComponent<RectTransform>()->SetOffsetMin({100, 100});  // clip from (50, 50) px
  // Its corner is pulled back by the mask's own offset to the canvas corner, so part of it lies
  // outside the mask and really needs the clip.
  UIImage* inside = MakeImage(&back->GetGameObject(), "Inside", {{0, 0}, {0, 0}, {0, 0}, {-100, -100}, {400, 400}});
  inside->SetColor(Color::White().WithAlpha(0.5f));
  UIImage* invisible = MakeImage(canvasObject, "Invisible");
  invisible->SetAlpha(0);
  Text* label = MakeRect(canvasObject, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 80}})
                    ->GetGameObject().AddComponent<Text>();
  label->SetText("Battle");

  RecordingRenderer r;
  r.BeginFrame(Color::Black());
  UIRenderer::DrawAll(r);
  // Back, Inside and Dialog make three; the label is recorded under Texts. Dialog comes last
  // although its canvas was set up first, because sorting order decides.
  ASSERT_EQ(r.Quads.size(), 3u) << "a fully transparent image is skipped";
  EXPECT_EQ(r.Quads[0].Tint, Color::Green());
  EXPECT_FALSE(r.Quads[0].Clipped) << "a mask clips its children, not itself";
  EXPECT_TRUE(r.Quads[1].Clipped);
  // From (50, 50) to the screen's far corner: 540 - 50 = 490 wide and 960 - 50 = 910 high.
  ExpectRect(r.Clips.at(0), {50, 50, 490, 910});
  EXPECT_EQ(r.Quads[2].Tint, Color::Red()) << "the higher sorting order draws last";
  EXPECT_EQ(r.Texts, (std::vector<std::string>{"Battle"}));

  // Hidden by its object's active flag or by disabling the canvas.
  popupObject->SetActive(false);
  canvas->SetEnabled(false);
  // A second renderer starts with empty lists, so what the first one recorded cannot hide a
  // failure.
  RecordingRenderer hidden;
  hidden.BeginFrame(Color::Black());
  UIRenderer::DrawAll(hidden);
  EXPECT_TRUE(hidden.Quads.empty());
  EXPECT_TRUE(hidden.Texts.empty());
}

TEST_F(UITest, PreserveAspectLetterboxesAndRawImagesPassTheirTextureWindow) {
  auto wide = Sprite::Create(Texture::Create(Image(200, 100, Rgba8{1, 2, 3, 255})));
  UIImage* icon = MakeImage(canvasObject, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
  icon->SetSprite(wide);
  icon->SetPreserveAspect(true);
  // A 2:1 sprite in a 100 x 100 box keeps the full width and gets half the height. The rectangle
  // is local to the pivot in the middle, hence the negative corner.
  ExpectRect(icon->DrawnRect(), {-50, -25, 100, 50});
  icon->SetNativeSize();
  EXPECT_EQ(icon->GetGameObject().GetComponent<RectTransform>()->Size(), (Vector2{200, 100}));

  auto* sky = MakeRect(canvasObject, "Sky", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}})->GetGameObject().AddComponent<RawImage>();
  sky->SetTexture(Texture::Create(Image(8, 8, Rgba8{9, 9, 9, 255})));
  sky->SetUvRect({0.25f, 0, 1, 1});
  RecordingRenderer r;
  r.BeginFrame(Color::Black());
  UIRenderer::DrawAll(r);
  ASSERT_EQ(r.Quads.size(), 2u);
  // The icon was created first and is quad 0, so quad 1 is the sky, stretched over the whole
  // screen.
  ExpectRect(r.Quads[1].Bounds, {0, 0, 1080, 1920});
  // The window reaches 1.25 in x and must arrive unclamped, so that a texture can be shifted or
  // repeated.
  ExpectRect(r.Quads[1].UV, {0.25f, 0, 1, 1});
}

TEST_F(UITest, TextWrapsOrCutsWithAnEllipsisAndShowsCharactersByCount) {
  RectTransform* box = MakeRect(canvasObject, "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 400}});
  Text* text = box->GetGameObject().AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("Knights of the northern keep march at dawn");
  // Style and size have to match those of the Text component, or the widths would not be
  // comparable with the box.
  auto widthOf = [](const std::string& s) {
    return RenderPipeline::Current().MeasureText(s, FontStyle::Regular, 40).x;
  };

  auto lines = text->LayoutLines();
  ASSERT_GT(lines.size(), 1u) << "wraps to the width";
  for (const std::string& line : lines) EXPECT_LE(widthOf(line), 300.f) << line;
  std::string joined;
  // A line break takes the place of one space, so putting a space back between lines must restore
  // the text exactly.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, text->GetText()) << "wrapping breaks at spaces and loses nothing";

  // One line, cut with an ellipsis that still fits.
  text->SetWordWrapping(false);
  text->SetOverflowMode(TextOverflowMode::Ellipsis);
  lines = text->LayoutLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with("...")) << lines[0];
  EXPECT_LE(widthOf(lines[0]), 300.f);
  // Without its three dots the line has to be an unchanged beginning of the text. The assertion
  // above makes sure there is a line to index.
  EXPECT_TRUE(text->GetText().starts_with(lines[0].substr(0, lines[0].size() - 3)));
  EXPECT_TRUE(text->IsOverflowing());

  // A label that fits is left alone; a typewriter shows the first characters (code points).
  text->SetText("Lvl 5");
  // Ellipsis mode is still on, so this shows that the dots appear only when the text does not fit.
  EXPECT_EQ(text->LayoutLines(), (std::vector<std::string>{"Lvl 5"}));
  EXPECT_FALSE(text->IsOverflowing());
  text->SetText("Héros");
  text->SetMaxVisibleCharacters(2);
  // Two characters are three bytes here, as é takes two in UTF-8. Counting bytes would cut it in
  // the middle.
  EXPECT_EQ(text->LayoutLines(), (std::vector<std::string>{"Hé"}));
}

}  // namespace
