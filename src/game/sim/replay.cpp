/*
 * Saves a run's inputs and results as JSON, reads them back and plays them again. ReplayRecorder
 * collects events and decided matches between Begin and Finish; ReplayPlayback restores the saved
 * store, screen size and seed, then feeds the events through a PlaybackSource. Both count frames
 * from their own start frame, which lets CompareRuns set the two results side by side even if the
 * runs began at different engine frames. Begin must come before Finish, and Finish reads the
 * battlefield as it stands at that moment.
 */
#include "game/sim/replay.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "game/building/building_registry.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"
#include "game/match/king_target.h"
#include "game/scenes/match_outcome_reporter.h"

namespace Project::Sim {

namespace {

using Json = nlohmann::ordered_json;
using Kind = Engine::InputEvent::Type;
constexpr const char* FORMAT = "cannonkeep-replay";
constexpr int VERSION = 1;

// These names are part of the file format: WriteReplay stores them and ReadReplay looks them up.
// Renaming one makes existing replays that use it unreadable.
const std::pair<Kind, const char*> KIND_NAMES[] = {
    {Kind::FingerDown, "FingerDown"}, {Kind::FingerMove, "FingerMove"}, {Kind::FingerUp, "FingerUp"},
    {Kind::FingerCancel, "FingerCancel"}, {Kind::MouseDown, "MouseDown"}, {Kind::MouseUp, "MouseUp"},
    {Kind::MouseMove, "MouseMove"}, {Kind::Scroll, "Scroll"}, {Kind::KeyDown, "KeyDown"}, {Kind::KeyUp, "KeyUp"},
    {Kind::Text, "Text"}};

const char* KindName(Kind k) {
  for (const auto& [kind, name] : KIND_NAMES)
    if (kind == k) return name;
  return "MouseMove";
}

// Leaves `out` untouched when the name is unknown, and ReadReplay then refuses the file.
bool KindFromName(const std::string& name, Kind& out) {
  for (const auto& [kind, n] : KIND_NAMES)
    if (name == n) {
      out = kind;
      return true;
    }
  return false;
}

// Each value is wrapped in an object that names its type, such as {"int": 3}. A bare number would
// not tell whether an int or a float was stored, and playback needs that to call the matching
// setter.
Json StoreJson(const std::map<std::string, Engine::StoreValue, std::less<>>& store) {
  Json j = Json::object();
  for (const auto& [key, value] : store) {
    if (const auto* s = std::get_if<std::string>(&value)) j[key] = Json{{"string", *s}};
    else if (const auto* i = std::get_if<int>(&value)) j[key] = Json{{"int", *i}};
    else j[key] = Json{{"float", std::get<float>(value)}};
  }
  return j;
}

// The recorded events, each due at its own frame counted from `start`.
class PlaybackSource : public Engine::InputSource {
 public:
  PlaybackSource(std::vector<ReplayEvent> events, long long start) : _events(std::move(events)), _start(start) {}
  // Hands over each event that is due and moves on, so an event is delivered once. With a start of
  // 100, an event of frame 1 comes out when frame 101 is collected. The loop stops at the first
  // event that is not yet due, so the list must be in frame order; events of the same frame keep
  // their recorded order.
  void Collect(long long frame, std::vector<Engine::InputEvent>& out) override {
    while (_next < _events.size() && _events[_next].Frame + _start <= frame) out.push_back(_events[_next++].Event);
  }

 private:
  std::vector<ReplayEvent> _events;
  long long _start;
  size_t _next = 0;
};

}  // namespace

std::string WriteReplay(const std::string& path, const ReplayFile& f) {
  Json events = Json::array();
  for (const ReplayEvent& e : f.Events) {
    // An event is a compact array: frame, kind, id, then either the text or x and y. A mouse press
    // could read [12, "MouseDown", 0, 640.0, 360.0]. ReadReplay relies on these positions, so a
    // change here needs the same change there and a new VERSION.
    Json item = Json::array({e.Frame, KindName(e.Event.Kind), e.Event.Id});
    if (e.Event.Kind == Kind::Text) {
      item.push_back(e.Event.Text);
    } else if (e.Event.HasPosition) {
      item.push_back(e.Event.Value.x);
      item.push_back(e.Event.Value.y);
    }
    events.push_back(item);
  }
  Json outcomes = Json::array();
  for (const ReplayOutcome& o : f.Outcomes) outcomes.push_back(Json{{"Frame", o.Frame}, {"Result", o.Result}});
  Json j{{"Format", FORMAT},
         {"Version", VERSION},
         {"ContentVersion", f.ContentVersion},
         {"Seed", f.Seed},
         {"Scene", f.Scene},
         {"Autoplay", f.Autoplay},
         {"AutoplaySkill", f.AutoplaySkill},
         {"Brain", f.Brain},
         {"FrameTime", f.FrameTime},
         {"Screen", Json::array({f.ScreenWidth, f.ScreenHeight})},
         {"Frames", f.Frames},
         {"Outcomes", outcomes},
         {"FinalState", f.FinalState},
         {"Store", StoreJson(f.Store)},
         {"Events", events}};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << j.dump(1) << "\n";
  // Failing to open the file also leaves the stream in a failed state, so this one test covers
  // opening, writing and flushing.
  if (!out.flush()) return "cannot write the replay to \"" + path + "\"";
  return {};
}

std::string ReadReplay(const std::string& path, ReplayFile& f) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the replay \"" + path + "\"";
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value, which the next test
  // catches.
  Json j = Json::parse(text.str(), nullptr, false);
  const std::string bad = "\"" + path + "\" is not a replay of this game";
  if (j.is_discarded() || !j.is_object() || j.value("Format", std::string()) != FORMAT) return bad;
  // Checked before the other members are read, so a file of another version gets its own message
  // instead of a complaint about missing members.
  if (j.value("Version", 0) != VERSION)
    return "\"" + path + "\" is a replay of format version " + std::to_string(j.value("Version", 0)) +
           "; this game reads version " + std::to_string(VERSION);
  // Members read with at() are required and throw when absent; those read with value() fall back
  // to a default. Both a missing member and a wrong type end in the catch below. `f` is filled as
  // reading goes on, so after an error it may hold a mix of old and new values.
  try {
    f.ContentVersion = j.at("ContentVersion").get<std::string>();
    f.Seed = j.at("Seed").get<uint64_t>();
    f.Scene = j.value("Scene", std::string());
    f.Autoplay = j.value("Autoplay", false);
    f.AutoplaySkill = j.value("AutoplaySkill", 3);
    f.Brain = j.value("Brain", std::string());
    f.FrameTime = j.at("FrameTime").get<float>();
    f.ScreenWidth = j.at("Screen").at(0).get<int>();
    f.ScreenHeight = j.at("Screen").at(1).get<int>();
    f.Frames = j.at("Frames").get<long long>();
    f.FinalState = j.value("FinalState", std::string());
    // The lists and the store are cleared first because the caller's object may already hold a
    // run.
    f.Outcomes.clear();
    for (const auto& o : j.at("Outcomes")) f.Outcomes.push_back({o.at("Frame").get<long long>(), o.at("Result").get<std::string>()});
    f.Store.clear();
    for (const auto& [key, value] : j.at("Store").items()) {
      if (value.contains("string")) f.Store[key] = value["string"].get<std::string>();
      else if (value.contains("int")) f.Store[key] = value["int"].get<int>();
      else f.Store[key] = value.at("float").get<float>();
    }
    f.Events.clear();
    for (const auto& e : j.at("Events")) {
      ReplayEvent ev;
      ev.Frame = e.at(0).get<long long>();
      // The kind decides how the rest of the array is read, so an unknown one refuses the whole
      // file.
      if (!KindFromName(e.at(1).get<std::string>(), ev.Event.Kind)) return bad + " (unknown input event)";
      ev.Event.Id = e.at(2).get<int>();
      if (ev.Event.Kind == Kind::Text) {
        ev.Event.Text = e.at(3).get<std::string>();
        ev.Event.HasPosition = false;
        f.Events.push_back(ev);
        continue;
      }
      // Five entries mean x and y are present; three mean an event without a position, such as a
      // key press.
      ev.Event.HasPosition = e.size() >= 5;
      if (ev.Event.HasPosition) ev.Event.Value = {e.at(3).get<float>(), e.at(4).get<float>()};
      f.Events.push_back(ev);
    }
  } catch (const nlohmann::json::exception&) {
    return bad + " (a member is missing or of the wrong type)";
  }
  // Written as a negated comparison so that NaN would be refused along with zero and negative
  // times. A run of 0 frames is accepted.
  if (!(f.FrameTime > 0) || f.Frames < 0 || f.ScreenWidth <= 0 || f.ScreenHeight <= 0) return bad;
  return {};
}

// Index 0 is the player and 1 the enemy throughout. One King is enough for a battle; a missing
// King shows as 0 hit points. The line ends up in FinalState, which CompareRuns compares as text,
// so hit points that differ only beyond the third decimal can count as equal.
std::string BattlefieldState() {
  const Combat::KingTarget* kings[2] = {Combat::KingTarget::PlayerKing(), Combat::KingTarget::EnemyKing()};
  if (!kings[0] && !kings[1]) return {};
  float hp[2] = {0, 0};
  for (int i = 0; i < 2; ++i)
    if (kings[i])
      if (const auto* h = kings[i]->GetGameObject().GetComponent<Combat::UnitHealth>()) hp[i] = h->CurrentHP();
  int units[2] = {0, 0}, buildings[2] = {0, 0};
  // A handle whose unit is gone gives null and is not counted.
  for (const auto& u : Combat::UnitRegistry::ActiveUnits())
    if (const Combat::UnitAI* unit = u.Get()) units[unit->Owner() == Combat::UnitOwner::Player ? 0 : 1] += 1;
  for (const auto& b : Building::BuildingRegistry::ActiveBuildings())
    if (const Building::PlacedBuilding* building = b.Get())
      buildings[building->Owner() == Combat::UnitOwner::Player ? 0 : 1] += 1;
  return Engine::StrFormat("King HP {0:F3} / {1:F3}; units {2} / {3}; defenses {4} / {5} (player / enemy)", hp[0],
                           hp[1], units[0], units[1], buildings[0], buildings[1]);
}

std::string CheckContentVersion(const ReplayFile& file, const std::string& version) {
  if (file.ContentVersion == version) return {};
  return "this replay was recorded against other game content (content version " + file.ContentVersion +
         ", this game's data is " + version + "); it would not play out the same. Play it with the data it was "
         "recorded with (--data-dir)";
}

// Compares frame count, outcomes and final state, the three things that Finish fills in on both
// sides.
std::string CompareRuns(const ReplayFile& recorded, const ReplayFile& played) {
  std::string out;
  if (played.Frames != recorded.Frames)
    out += "the recording lasted " + std::to_string(recorded.Frames) + " frames, the replay " +
           std::to_string(played.Frames) + "; ";
  // Walks the longer list so that an extra or missing match shows up as "nothing" on the other
  // side. With two recorded outcomes and one played, the second line reads "match 2 was frame ...,
  // replayed nothing".
  size_t n = std::max(recorded.Outcomes.size(), played.Outcomes.size());
  for (size_t i = 0; i < n; ++i) {
    std::string want = i < recorded.Outcomes.size() ? "frame " + std::to_string(recorded.Outcomes[i].Frame) + ": " +
                                                          recorded.Outcomes[i].Result
                                                    : "nothing";
    std::string got = i < played.Outcomes.size()
                          ? "frame " + std::to_string(played.Outcomes[i].Frame) + ": " + played.Outcomes[i].Result
                          : "nothing";
    if (want != got) out += "match " + std::to_string(i + 1) + " was " + want + ", replayed " + got + "; ";
  }
  if (played.FinalState != recorded.FinalState)
    out += "the battlefield ended as \"" + recorded.FinalState + "\", replayed \"" + played.FinalState + "\"; ";
  // Drops the trailing "; ". The size test matters when the runs agree, since subtracting 2 from
  // an empty string's size would wrap around.
  if (out.size() >= 2) out.resize(out.size() - 2);
  return out;
}

// ---- Recording ----------------------------------------------------------------------

ReplayRecorder::~ReplayRecorder() {
  // The observer holds `this`, so it must go before the object does. After Finish there is nothing
  // left to remove.
  if (_recording) Engine::Input::SetSampleObserver(nullptr);
}

// Replaces whatever the header carried for the save, screen, events and outcomes. The save is
// taken before anything in the run can change it, because playback has to start from the same
// values.
void ReplayRecorder::Begin(ReplayFile header) {
  _file = std::move(header);
  _file.Store = Engine::Store::Current().Snapshot();
  _file.ScreenWidth = Engine::Screen::Width();
  _file.ScreenHeight = Engine::Screen::Height();
  _file.Events.clear();
  _file.Outcomes.clear();
  _startFrame = Engine::Time::FrameCount();
  _recording = true;
  Engine::Random::Seed(_file.Seed);
  // Frames are stored relative to the start, which is the count PlaybackSource adds its own start
  // to.
  Engine::Input::SetSampleObserver([this](long long frame, const std::vector<Engine::InputEvent>& events) {
    for (const Engine::InputEvent& e : events) _file.Events.push_back({frame - _startFrame, e});
  });
  _outcomes = Engine::Subscription(Scenes::MatchOutcomeReporter::OnAnyDecided(), [this](const Scenes::MatchOutcome& o) {
    _file.Outcomes.push_back({Engine::Time::FrameCount() - _startFrame, Scenes::MatchOutcomeReporter::Describe(o)});
  });
}

// Returns a copy of the record. The state is read here, so call it before the battle is torn down.
ReplayFile ReplayRecorder::Finish() {
  if (_recording) Engine::Input::SetSampleObserver(nullptr);
  _recording = false;
  _outcomes = Engine::Subscription();
  _file.Frames = Engine::Time::FrameCount() - _startFrame;
  _file.FinalState = BattlefieldState();
  return _file;
}

// ---- Playback -----------------------------------------------------------------------

ReplayPlayback::~ReplayPlayback() {
  if (_playing) Engine::Input::SetExclusiveSource(nullptr);
}

// Applies the store, screen size, seed and events only. Scene, Autoplay, AutoplaySkill, Brain and
// FrameTime are not read here, so the run must be set up with them by the caller. The store is
// switched first, so the recorded values go into memory and not into the player's save.
void ReplayPlayback::Begin(const ReplayFile& file) {
  Engine::KeyValueStore& store = Engine::Store::UseMemory();
  for (const auto& [key, value] : file.Store) {
    if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    else if (const auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else store.SetFloat(key, std::get<float>(value));
  }
  store.Save();
  Engine::Screen::SetSize(file.ScreenWidth, file.ScreenHeight);
  Engine::Random::Seed(file.Seed);
  // Starts from an empty record; only the outcomes, frames and final state are filled in, which is
  // all that CompareRuns reads from it.
  _played = ReplayFile{};
  _startFrame = Engine::Time::FrameCount();
  _playing = true;
  // The source takes its own copy of the events, so `file` need not outlive this call.
  Engine::Input::SetExclusiveSource(std::make_shared<PlaybackSource>(file.Events, _startFrame));
  _outcomes = Engine::Subscription(Scenes::MatchOutcomeReporter::OnAnyDecided(), [this](const Scenes::MatchOutcome& o) {
    _played.Outcomes.push_back({Engine::Time::FrameCount() - _startFrame, Scenes::MatchOutcomeReporter::Describe(o)});
  });
}

// Gives input back to the usual sources before the result is read, and clears the flag so that the
// destructor does not do it again.
ReplayFile ReplayPlayback::Finish() {
  if (_playing) Engine::Input::SetExclusiveSource(nullptr);
  _playing = false;
  _outcomes = Engine::Subscription();
  _played.Frames = Engine::Time::FrameCount() - _startFrame;
  _played.FinalState = BattlefieldState();
  return _played;
}

}  // namespace Project::Sim
