/*
 * Runs one celebration at a time. A request opens at once or is parked in _waiting until no
 * registered cover reports true; then one tween sequence brings the pieces in, and a click ends it
 * and leads to Finish. Awake has to run first, since it records the resting places the sequence
 * returns the pieces to. Opening notes what it disturbs (active menu objects, the playing track,
 * the menu's input) and Finish puts it back, so a change to one side needs its match on the other.
 */
#include "game/ui/section_unlock_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/music_manager.h"
#include "game/core/one_shot_sounds.h"
#include "game/ui/section_unlock_config.h"

namespace Project {

using Engine::Vector2;
using Section = SectionUnlockManager::Section;

namespace {
constexpr const char* SECTION_UNLOCK_CONTROLLER_LOG = "SectionUnlockController";
constexpr float CLOSE_FADE_OUT = 0.2f;

void SetActive(const Engine::Handle<Engine::GameObject>& go, bool active) {
  if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

std::string Upper(std::string s) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values other
  // than EOF, and a plain char may be negative beyond ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

SectionUnlockController::SectionUnlockController(const SectionUnlockReferences& refs,
                                                 const SectionUnlockSettings& settings)
    : _refs(refs), _settings(settings) {}

const SectionUnlockConfig& SectionUnlockController::Config() const {
  return _settings.Config ? *_settings.Config : SectionUnlockConfig::Get();
}

void SectionUnlockController::Awake() {
  // Read while the pieces still stand in their layout, before the first MoveOff in Show shifts
  // them.
  _upperFrame = UI::RestingPlace::Of(_refs.UpperFrame.Get());
  _lowerFrame = UI::RestingPlace::Of(_refs.LowerFrame.Get());
  _icon = UI::RestingPlace::Of(_refs.SectionIcon.Get());
  _title = UI::RestingPlace::OfComponent(_refs.TitleText.Get());
  _shadow = UI::RestingPlace::OfComponent(_refs.TitleShadow.Get());
  SetActive(_refs.SectionUnlockCanvas, false);
  if (Engine::Button* close = _refs.CloseButton.Get()) close->OnClick().Add([this] { CloseUnlockPopup(); }, this);
}

void SectionUnlockController::OnDestroy() {
  // The button may outlive this component and its listener captures this, so the listener has to
  // go. The tweens below are killed for the same reason: their callbacks call StartSpinAndBreathe
  // and Finish on this object.
  if (Engine::Button* close = _refs.CloseButton.Get()) close->OnClick().RemoveAllOwner(this);
  _sequence.Kill();
  _closeFade.Kill();
  StopSpinAndBreathe();
}

void SectionUnlockController::CheckForPendingUnlocks() {
  if (_isShowing || _waiting) return;
  // One popup per call, in the order of ALL. With both sections pending, War Room opens and Items
  // stays pending until this is called again, because closing a popup only raises
  // OnUnlockPopupClosed.
  for (Section s : SectionUnlockManager::ALL) {
    if (SectionUnlockManager::IsPendingPopup(s)) {
      ShowUnlockPopup(s);
      return;
    }
  }
}

void SectionUnlockController::UnlockSection(const std::string& sectionName) {
  Section section;
  if (!SectionUnlockManager::TryGetSection(sectionName, section)) {
    Engine::Log::Warning(SECTION_UNLOCK_CONTROLLER_LOG, "Unknown section: " + sectionName);
    return;
  }
  // The flag is saved before the popup is asked for. If ShowUnlockPopup drops the request because
  // another one shows or waits, the section stays pending and CheckForPendingUnlocks can still
  // find it.
  SectionUnlockManager::Unlock(section);
  ShowUnlockPopup(section);
}

void SectionUnlockController::WaitWhileCovered(std::function<bool()> covered) {
  // An empty function is dropped because calling it in IsCovered would throw. Entries stay as long
  // as the controller does, so whatever a predicate captures must stay valid that long.
  if (covered) _covers.push_back(std::move(covered));
}

bool SectionUnlockController::IsCovered() const {
  return std::any_of(_covers.begin(), _covers.end(), [](const std::function<bool()>& covered) { return covered(); });
}

void SectionUnlockController::ShowUnlockPopup(Section section) {
  if (_isShowing || _waiting) return;
  if (!IsCovered()) {
    Show(section);
    return;
  }
  // Set before the coroutine starts: it turns away further requests and is where the coroutine
  // reads its section from.
  _waiting = section;
  StartSequence(ShowWhenUncovered());
}

Engine::Sequence SectionUnlockController::ShowWhenUncovered() {
  // One popup hands over to the next within a frame or two (the level-up to its chest, the
  // last chest to the summary): the menu counts as uncovered only when it stays so.
  std::function<bool()> covered = [this] { return IsCovered(); };
  do {
    co_await Engine::WaitWhile(covered);
    co_await Engine::NextFrame();
  } while (IsCovered());
  // Copied out before the reset, which empties the optional. Show then sets _isShowing straight
  // away, so no other request gets in between.
  Section section = *_waiting;
  _waiting.reset();
  Show(section);
}

// Does not test _isShowing itself, so callers must. A second run during a celebration would clear
// _hiddenObjects and find the menu objects already inactive, and Finish would no longer bring them
// back.
void SectionUnlockController::Show(Section section) {
  _isShowing = true;
  _closing = false;
  if (UI::MainMenuInputBlocker* blocker = UI::MainMenuInputBlocker::Instance()) _menuBlock = blocker->BlockUntilReleased();
  // Only what was showing comes back: the celebration may open over another tab.
  _hiddenObjects.clear();
  for (const auto& go : _refs.MainMenuObjects) {
    if (Engine::GameObject* g = go.Get(); g && g->ActiveSelf()) {
      _hiddenObjects.push_back(go);
      g->SetActive(false);
    }
  }

  const SectionUnlockConfig& c = Config();
  if (MusicManager::HasInstance()) {
    MusicManager* music = MusicManager::Instance();
    // Noted before Stop, so that Finish can tell whether there was music to resume and which track
    // it was.
    _wasMusicPlaying = music->IsPlaying();
    _previousMusicTrack = music->CurrentTrack();
    if (_wasMusicPlaying) music->Stop(c._loopMusicFadeOut);
  }
  SetActive(_refs.NavBar, false);
  Engine::SpriteRef picture = section == Section::Items ? _refs.ItemsIcon : _refs.WarRoomIcon;
  if (Engine::UIImage* image = _refs.SectionIconImage.Get(); image && picture) image->SetSprite(picture);

  std::string title = Upper(SectionUnlockManager::GetDisplayName(section)) + "\nUNLOCKED";
  if (Engine::Text* t = _refs.TitleText.Get()) t->SetText(title);
  if (Engine::Text* t = _refs.TitleShadow.Get()) t->SetText(title);

  // The pieces are moved away while the canvas is still inactive, so they are not seen at their
  // resting places before they drop in.
  _upperFrame.MoveOff(FRAME_OFFSCREEN_OFFSET);
  _lowerFrame.MoveOff(-FRAME_OFFSCREEN_OFFSET);
  _icon.MoveOff(ICON_OFFSCREEN_OFFSET);
  _title.MoveOff(TITLE_OFFSCREEN_OFFSET);
  _shadow.MoveOff(TITLE_OFFSCREEN_OFFSET);

  SetActive(_refs.SectionUnlockCanvas, true);
  if (Engine::Button* close = _refs.CloseButton.Get()) {
    // Guarantees the group that the fade-in further down dereferences without a check.
    auto* group = close->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    close->GetGameObject().SetActive(false);
  }
  if (Engine::UIImage* glow = _refs.VfxImage.Get()) {
    glow->GetGameObject().SetActive(false);
    glow->GetTransform().SetLocalRotation(0);
  }
  Core::OneShotSounds::Play(c._unlockIntroSfx.Name());

  _sequence.Kill();
  Engine::TweenSequence seq = Engine::Tweens::CreateSequence();
  seq.SetLink(this);
  auto drop = [&](const UI::RestingPlace& place, float at, float duration, Engine::Ease ease) {
    place.InsertReturn(seq, at, duration, ease);
  };
  const float framesIn = c._frameSlideInDuration;
  drop(_upperFrame, 0, framesIn, _settings.FrameEase);
  drop(_lowerFrame, 0, framesIn, _settings.FrameEase);
  drop(_icon, framesIn, c._iconDropDuration, _settings.DropEase);
  const MusicTrack* loop = c._unlockLoopMusic.Get();
  float fadeIn = c._loopMusicFadeIn;
  // The callback runs after Show has returned, so it captures copies of the two config values and
  // looks the music manager up again.
  seq.InsertCallback(framesIn, [loop, fadeIn] {
    if (loop && MusicManager::HasInstance()) MusicManager::Instance()->Play(loop, fadeIn);
  });
  drop(_title, framesIn + c._titleDelayAfterIcon, c._titleDropDuration, _settings.DropEase);
  drop(_shadow, framesIn + c._titleDelayAfterIcon, c._titleDropDuration, _settings.DropEase);
  seq.InsertCallback(framesIn + c._iconDropDuration, [this] { StartSpinAndBreathe(); });
  // The close button waits for the slowest piece. With frames 0.5, icon drop 0.8, title delay 0.3
  // and title drop 0.8, the icon lands at 1.3 and the title at 1.6, so the button comes at 1.6
  // plus its delay, or later if the timeline is longer.
  float landed = std::max({framesIn + c._iconDropDuration, framesIn + c._titleDelayAfterIcon + c._titleDropDuration,
                           seq.TimelineLength()});
  float showClose = landed + c._closeButtonDelay;
  if (Engine::Button* close = _refs.CloseButton.Get()) {
    auto* group = close->GetGameObject().GetComponent<Engine::CanvasGroup>();
    Engine::Handle<Engine::Button> closeHandle(close);
    seq.InsertCallback(showClose, [closeHandle] {
      if (Engine::Button* b = closeHandle.Get()) b->GetGameObject().SetActive(true);
    });
    seq.Insert(showClose, Engine::UITweens::Fade(*group, 1, c._closeButtonFadeDuration));
  }
  // The celebration counts as shown from its first frame: quitting now does not show it again.
  SectionUnlockManager::MarkAsShown(section);
  _sequence = seq;
}

void SectionUnlockController::StartSpinAndBreathe() {
  const SectionUnlockConfig& c = Config();
  if (Engine::UIImage* glow = _refs.VfxImage.Get()) {
    glow->GetGameObject().SetActive(true);
    glow->GetTransform().SetLocalRotation(0);
    // One turn lasts 360 / speed seconds, so a speed of 90 gives 4 seconds; the speed must not be
    // zero. Linear easing keeps the pace even from turn to turn.
    _spin = Engine::Tweens::RotateBy(glow->GetTransform(), -360, 360.f / c._vfxRotationSpeed)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Incremental);
  }
  if (Engine::RectTransform* icon = _icon.Rect.Get()) {
    icon->GetTransform().SetLocalScale({1, 1});
    // Half the breath time per loop, because Yoyo plays there and back: a 2 second breath grows
    // for 1 second and shrinks for 1.
    _breathe = Engine::Tweens::Scale(icon->GetTransform(), c._iconBreatheScale, c._iconBreatheDuration * 0.5f)
                   .SetEase(Engine::Ease::InOutSine)
                   .SetLoops(-1, Engine::LoopType::Yoyo);
  }
}

void SectionUnlockController::StopSpinAndBreathe() {
  _spin.Kill();
  _breathe.Kill();
  if (Engine::UIImage* glow = _refs.VfxImage.Get()) glow->GetGameObject().SetActive(false);
  // Killing the tween leaves the icon at whatever size the breath had reached, so the scale is set
  // back by hand.
  if (Engine::RectTransform* icon = _icon.Rect.Get()) icon->GetTransform().SetLocalScale({1, 1});
}

void SectionUnlockController::CloseUnlockPopup() {
  // _isShowing stays true during the closing fade, so _closing is what stops a second click from
  // running Finish twice.
  if (!_isShowing || _closing) return;
  _closing = true;
  // Killed before the spin and music are stopped; otherwise a callback still ahead on the timeline
  // could start them again after an early close.
  _sequence.Kill();
  StopSpinAndBreathe();
  if (MusicManager::HasInstance()) {
    MusicManager* music = MusicManager::Instance();
    if (music->IsPlaying()) music->Stop(0);
  }
  Engine::Button* close = _refs.CloseButton.Get();
  Engine::CanvasGroup* group = close ? close->GetGameObject().GetComponent<Engine::CanvasGroup>() : nullptr;
  // With no button or group there is nothing to fade, and no completion would call Finish, so the
  // menu is given back at once.
  if (!group) {
    Finish();
    return;
  }
  _closeFade = Engine::UITweens::Fade(*group, 0, CLOSE_FADE_OUT).OnComplete([this] { Finish(); });
}

void SectionUnlockController::Finish() {
  SetActive(_refs.SectionUnlockCanvas, false);
  for (const auto& go : _hiddenObjects) SetActive(go, true);
  _hiddenObjects.clear();
  const SectionUnlockConfig& c = Config();
  if (_wasMusicPlaying && _previousMusicTrack && MusicManager::HasInstance())
    MusicManager::Instance()->Play(_previousMusicTrack, c._loopMusicFadeOut);
  SetActive(_refs.NavBar, true);
  _isShowing = false;
  _closing = false;
  _wasMusicPlaying = false;
  _previousMusicTrack = nullptr;
  _menuBlock.Release();
  // Raised last, when all state is reset and the input hold released, so a listener may open the
  // next celebration from here; any earlier, _isShowing would turn it away.
  OnUnlockPopupClosed.Raise();
}

}  // namespace Project
