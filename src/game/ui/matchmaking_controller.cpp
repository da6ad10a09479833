/*
 * Plays the staged search for an opponent and then loads a random battle scene. A press on Play
 * hides the menu, moves the screen's pieces out of view and starts an intro timeline; its last
 * callback starts the Search coroutine, which shuffles names, settles on one, and awaits the
 * closing of the shutters and the load. No real opponent is looked for: names, levels and waiting
 * time are drawn at random from the configuration. The chosen opponent passes to the battle
 * through the static MatchmakingState.
 */
#include "game/ui/matchmaking_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/music_manager.h"
#include "game/core/one_shot_sounds.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/matchmaking_config.h"
#include "game/ui/matchmaking_state.h"
#include "game/ui/shutter_controller.h"

namespace Project::UI {

using Engine::Vector2;

namespace {
constexpr const char* MATCHMAKING_CONTROLLER_LOG = "MatchmakingController";
constexpr const char* UNKNOWN_NAME = "???";
constexpr const char* UNKNOWN_LEVEL = "?";
// The shake of the title when the opponent is found.
constexpr float FOUND_PUNCH = 0.15f;
constexpr float FOUND_PUNCH_SECONDS = 0.4f;
constexpr int FOUND_PUNCH_VIBRATO = 6;
constexpr float FOUND_PUNCH_ELASTICITY = 0.5f;

// A reference that was not set, or whose object is gone, is skipped, so the screen works with some
// of its pieces missing.
void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->SetText(value);
}

void SetActive(const Engine::Handle<Engine::GameObject>& go, bool active) {
  if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

MatchmakingController::MatchmakingController(const MatchmakingReferences& refs, const MatchmakingSettings& settings)
    : _refs(refs), _settings(settings) {}

// A configuration given in the settings wins over the shared one.
const MatchmakingConfig& MatchmakingController::Config() const {
  return _settings.Config ? *_settings.Config : MatchmakingConfig::Get();
}

void MatchmakingController::DebugLog(const std::string& message) const {
  if (_settings.EnableDebugLogs) Engine::Log::Info(MATCHMAKING_CONTROLLER_LOG, message);
}

void MatchmakingController::Awake() {
  // The resting places must be taken before StartMatchmaking first moves anything, because the
  // intro brings each piece back to exactly these.
  _upperFrame = RestingPlace::Of(_refs.UpperFrame.Get());
  _lowerFrame = RestingPlace::Of(_refs.LowerFrame.Get());
  _title = RestingPlace::OfComponent(_refs.TitleText.Get());
  _shadow = RestingPlace::OfComponent(_refs.TitleShadowText.Get());
  _playerBg = RestingPlace::Of(_refs.PlayerNameBg.Get());
  _enemyBg = RestingPlace::Of(_refs.EnemyNameBg.Get());
  // ShowMatchFound overwrites the title's text and colour; the authored ones are kept so that the
  // next search can start with them.
  if (Engine::Text* t = _refs.TitleText.Get()) {
    _authoredTitle = t->GetText();
    _authoredTitleColor = t->GetColor();
  }
  if (Engine::Text* t = _refs.TitleShadowText.Get()) {
    _authoredShadow = t->GetText();
    _authoredShadowColor = t->GetColor();
  }
  SetActive(_refs.MatchmakingCanvas, false);
  if (Engine::Button* play = _refs.PlayButton.Get()) play->OnClick().Add([this] { OnPlayPressed(); }, this);
}

void MatchmakingController::OnDestroy() {
  if (Engine::Button* play = _refs.PlayButton.Get()) play->OnClick().RemoveAllOwner(this);
  // The intro's last callback captures this controller, and the two beats loop without end, so
  // none of them may outlive it.
  _intro.Kill();
  _titleBeat.Kill();
  _shadowBeat.Kill();
}

void MatchmakingController::OnPlayPressed() {
  // Further presses are ignored while a search is under way.
  if (_isMatchmaking) return;
  _isMatchmaking = true;
  DebugLog("Play button pressed — starting matchmaking.");
  StartMatchmaking();
}

void MatchmakingController::StartMatchmaking() {
  // Set here too, so that a direct call also locks out the Play button.
  _isMatchmaking = true;
  _shuffleCount = 0;
  // Nothing on the menu may react under the search screen.
  if (MainMenuInputBlocker* blocker = MainMenuInputBlocker::Instance()) _menuBlock = blocker->BlockUntilReleased();
  for (const auto& go : _refs.MainMenuObjects) SetActive(go, false);
  SetActive(_refs.NavBar, false);

  // Without a profile manager the name plate keeps the text it has.
  if (Player::PlayerProfileManager::HasInstance()) {
    if (auto* profiles = Player::PlayerProfileManager::Instance()) SetText(_refs.PlayerNameText, profiles->BattleId());
  }
  if (Engine::Text* t = _refs.TitleText.Get()) {
    t->SetText(_authoredTitle);
    t->SetColor(_authoredTitleColor);
  }
  if (Engine::Text* t = _refs.TitleShadowText.Get()) {
    t->SetText(_authoredShadow);
    t->SetColor(_authoredShadowColor);
  }
  // Level 0 stands for unknown and is shown as "?".
  ShowOpponent(UNKNOWN_NAME, 0);

  // Everything is moved away before the canvas is switched on, or the pieces would be seen at rest
  // for a moment. The two frames take opposite signs and so leave on opposite sides.
  _upperFrame.MoveOff(FRAME_OFFSCREEN_OFFSET);
  _lowerFrame.MoveOff(-FRAME_OFFSCREEN_OFFSET);
  _title.MoveOff(TITLE_OFFSCREEN_OFFSET);
  _shadow.MoveOff(TITLE_OFFSCREEN_OFFSET);
  _playerBg.MoveOff(BG_OFFSCREEN_OFFSET);
  _enemyBg.MoveOff(BG_OFFSCREEN_OFFSET);
  SetActive(_refs.MatchmakingCanvas, true);

  if (MusicManager::HasInstance()) {
    MusicManager* music = MusicManager::Instance();
    _wasMusicPlaying = music->IsPlaying();
    _previousMusicTrack = music->CurrentTrack();
    if (_wasMusicPlaying) music->Stop(Config()._menuMusicFadeOut);
  }
  Core::OneShotSounds::Play(Config()._matchmakingStartSfx.Name());
  PlayIntro();
}

void MatchmakingController::PlayIntro() {
  const MatchmakingConfig& c = Config();
  Engine::TweenSequence intro = Engine::Tweens::CreateSequence();
  intro.SetLink(this);
  // Adds one piece's return to its resting place, starting at an absolute time on the timeline.
  auto drop = [&](const RestingPlace& place, float at, float duration, Engine::Ease ease) {
    place.InsertReturn(intro, at, duration, ease);
  };
  drop(_upperFrame, 0, c._frameSlideInDuration, _settings.FrameEase);
  drop(_lowerFrame, 0, c._frameSlideInDuration, _settings.FrameEase);
  // The time at which the next piece starts. With the default timings the frames take 0 to 0.6 s,
  // the title 0.6 to 1.0 s, the player's plate 1.2 to 1.55 s and the opponent's 1.75 to 2.1 s.
  float t = c._frameSlideInDuration;
  const MusicTrack* track = c._matchmakingMusic.Get();
  float fadeIn = c._matchmakingMusicFadeIn;
  // The track and fade are copied into the callback, which looks for the music manager only when
  // it fires, as the frames meet.
  intro.InsertCallback(t, [track, fadeIn] {
    if (track && MusicManager::HasInstance()) MusicManager::Instance()->Play(track, fadeIn);
  });
  drop(_title, t, c._titleDropDuration, _settings.DropEase);
  drop(_shadow, t, c._titleDropDuration, _settings.DropEase);
  t += c._titleDropDuration + c._playerBgDropDelay;
  drop(_playerBg, t, c._playerBgDropDuration, _settings.DropEase);
  t += c._playerBgDropDuration + c._enemyBgDropDelay;
  drop(_enemyBg, t, c._enemyBgDropDuration, _settings.DropEase);
  // The search begins once everything has landed, never before the timeline's last item.
  float end = std::max(t + c._enemyBgDropDuration, intro.TimelineLength());
  // The pulse waits for the landing as well, and the coroutine takes over from the timeline here.
  intro.InsertCallback(end, [this] {
    StartHeartbeat();
    StartSequence(Search());
  });
  _intro = intro;
}

// Each tween covers half a pulse and then runs back: with the defaults 0.3 s up to 1.12 and 0.3 s
// down to 1, repeated until StopHeartbeat kills it.
void MatchmakingController::StartHeartbeat() {
  const MatchmakingConfig& c = Config();
  auto beat = [&](Engine::RectTransform* rt) {
    if (!rt) return Engine::TweenHandle{};
    // The pulse swings between the scale it starts from and the peak, so it has to start from
    // exactly 1.
    rt->GetTransform().SetLocalScale({1, 1});
    return Engine::Tweens::Scale(rt->GetTransform(), c._heartbeatScale, c._heartbeatDuration * 0.5f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  };
  _titleBeat = beat(_title.Rect.Get());
  _shadowBeat = beat(_shadow.Rect.Get());
  DebugLog("Heartbeat animation started.");
}

void MatchmakingController::StopHeartbeat() {
  _titleBeat.Kill();
  _shadowBeat.Kill();
  // Killing a tween leaves the scale wherever the pulse was, so both texts are put back to 1.
  for (const RestingPlace* a : {&_title, &_shadow})
    if (Engine::RectTransform* rt = a->Rect.Get()) rt->GetTransform().SetLocalScale({1, 1});
  DebugLog("Heartbeat animation stopped.");
}

void MatchmakingController::ShowOpponent(const std::string& name, int level) {
  SetText(_refs.EnemyNameText, name);
  SetText(_refs.EnemyLevelText, level > 0 ? std::to_string(level) : UNKNOWN_LEVEL);
}

Engine::Sequence MatchmakingController::Search() {
  const MatchmakingConfig& c = Config();
  float duration = Engine::Random::Range(c._searchMinSeconds, c._searchMaxSeconds);
  // The lowest level offered is the player's own, or 1 without a profile. A player of level 7 with
  // a spread of 2 meets levels 7 to 9.
  int minLevel = 1;
  if (Player::PlayerProfileManager::HasInstance()) {
    if (auto* profiles = Player::PlayerProfileManager::Instance()) minLevel = profiles->PlayerLevel();
  }
  int maxLevel = minLevel + c._opponentLevelSpread;
  DebugLog(Engine::StrFormat("Matchmaking search started. Duration: {0:F1}s. Level range: {1}-{2}.", duration, minLevel,
                             maxLevel));
  const std::vector<std::string>& names = c._fakeUsernames;
  auto pickName = [&names]() -> std::string {
    if (names.empty()) return UNKNOWN_NAME;
    // The upper bound is left out of the draw, so the list's size can be passed as it is; the
    // levels use the inclusive variant instead.
    return names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
  };
  // The count steps by the interval, not by measured time, so the number of names shown
  // depends on the duration alone.
  double elapsed = 0;
  // A duration of 3.05 s with a step of 0.1 s shows 31 names. A duration of 0 shows none and goes
  // straight to the final pick.
  while (elapsed < duration) {
    ShowOpponent(pickName(), Engine::Random::RangeInclusive(minLevel, maxLevel));
    ++_shuffleCount;
    co_await Engine::WaitSeconds(c._shuffleInterval);
    elapsed += c._shuffleInterval;
  }
  // Drawn afresh after the shuffle, so the opponent found need not be the last one flashed by.
  std::string name = pickName();
  int level = Engine::Random::RangeInclusive(minLevel, maxLevel);
  ShowOpponent(name, level);
  // Static state outlives this scene, so the battle can show the same opponent as this screen.
  MatchmakingState::OpponentName = name;
  MatchmakingState::OpponentLevel = level;
  DebugLog(Engine::StrFormat("Match found: {0} (Level {1}).", name, level));
  ShowMatchFound();
  co_await Engine::WaitSeconds(c._matchFoundDelay);
  co_await CloseShuttersAndLoad();
}

void MatchmakingController::ShowMatchFound() {
  // The endless pulse has to stop first: it drives the same scale as the punch below, which should
  // start from 1.
  StopHeartbeat();
  SetText(_refs.TitleText, MATCH_FOUND_TEXT);
  SetText(_refs.TitleShadowText, MATCH_FOUND_TEXT);
  // Only the title changes colour; the shadow keeps its own.
  if (Engine::Text* t = _refs.TitleText.Get()) t->SetColor(_settings.MatchFoundColor);
  for (const RestingPlace* a : {&_title, &_shadow}) {
    if (Engine::RectTransform* rt = a->Rect.Get())
      Engine::Tweens::PunchScale(rt->GetTransform(), {FOUND_PUNCH, FOUND_PUNCH}, FOUND_PUNCH_SECONDS,
                                 FOUND_PUNCH_VIBRATO, FOUND_PUNCH_ELASTICITY);
  }
  Core::OneShotSounds::Play(Config()._matchFoundSfx.Name());
}

Engine::Sequence MatchmakingController::CloseShuttersAndLoad() {
  const MatchmakingConfig& c = Config();
  // Without shutters the load follows at once. With them the screen is fully covered before the
  // pause, the music stop and the load.
  if (ShutterController* shutters = _refs.Shutters.Get()) {
    co_await shutters->CloseCoroutine(c._shutterCloseDuration, _settings.ShutterCloseEase);
    co_await Engine::WaitSeconds(c._sceneLoadDelay);
    if (MusicManager::HasInstance()) {
      MusicManager* music = MusicManager::Instance();
      if (music->IsPlaying()) music->Stop(0);
    }
    // Comes after the awaited close, because it ends every tween, the shutters' own included.
    Engine::Tweens::KillAll();
  }
  // Set before the load so that the new scene finds it from its start; LoadRandomBattleScene takes
  // it back if no scene gets loaded.
  MatchmakingState::CameFromMatchmaking = true;
  LoadRandomBattleScene();
}

void MatchmakingController::LoadRandomBattleScene() {
  const std::vector<std::string>& scenes = Config()._battleScenes;
  // An empty list leaves nothing to draw from, so the draw below is reached only with at least one
  // scene.
  if (scenes.empty()) {
    Engine::Log::Warning(MATCHMAKING_CONTROLLER_LOG, "No battle scenes configured!");
    MatchmakingState::CameFromMatchmaking = false;
    return;
  }
  const std::string& scene = scenes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(scenes.size())))];
  DebugLog("Loading battle scene: " + scene);
  // A name no scene answers to must not leave the next battle thinking it came from here.
  if (!Engine::SceneManager::LoadScene(scene)) MatchmakingState::CameFromMatchmaking = false;
}

}  // namespace Project::UI
