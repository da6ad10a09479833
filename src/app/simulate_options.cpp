/*
 * Reads the arguments of the simulate command and builds the plan in layers: its defaults, then
 * the plan file, then the options given on the line. Options that change the plan wait in a local
 * record until the file has been read, while those that steer the process, such as jobs, shard and
 * output, go straight into the result. The first problem ends the parse, so a caller checks the
 * error before using the values. ShardRange stands apart: the coordinator and its workers each
 * call it to arrive at the same range of matches.
 */
#include "app/simulate_options.h"

#include <optional>

#include "app/command_line.h"

namespace App {

namespace {

// Empty items are dropped and spaces are kept as they are: "a,,b," gives a and b. A text of commas
// alone gives an empty list, which the callers refuse.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) out.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// All or nothing: the numbers are gathered in a local list, so "1,x" fails without touching the
// caller's.
bool ParseIntList(const std::string& text, long long min, long long max, std::vector<int>& out) {
  std::vector<int> values;
  for (const std::string& item : SplitList(text)) {
    long long v = 0;
    if (!ParseInt(item, min, max, v)) return false;
    values.push_back(static_cast<int>(v));
  }
  if (values.empty()) return false;
  out = values;
  return true;
}

// "K/N" with 1 <= K <= N.
bool ParseFraction(const std::string& text, int& k, int& n) {
  size_t slash = text.find('/');
  long long a = 0, b = 0;
  // The missing slash has to be tested first, because adding 1 to npos wraps to 0 and the second
  // part would be the whole text. "0/4" fails on the lower bound, "5/4" on the comparison, and
  // "2/8/1" because "8/1" is not a number.
  if (slash == std::string::npos || !ParseInt(text.substr(0, slash), 1, 1000000, a) ||
      !ParseInt(text.substr(slash + 1), 1, 1000000, b) || a > b)
    return false;
  k = static_cast<int>(a);
  n = static_cast<int>(b);
  return true;
}

}  // namespace

std::string SimulateHelpText() {
  return "Usage: cannonkeep simulate [options]\n"
         "       cannonkeep simulate --merge FILE... [--out FILE] [--plot FILE.svg]\n"
         "\n"
         "Plays seeded matches headless on every core, the player's side by the autoplayer and the\n"
         "bot's by a brain, writes one JSON line per match and prints the player's win rates.\n"
         "\n"
         "Options:\n"
         "  --matches N           Matches to play (default 100); seeds count up from --seed.\n"
         "  --seed N              The first match's seed (default 1).\n"
         "  --jobs N              Worker processes (default: one per core).\n"
         "  --scene NAME          Battle scene (default \"Desert Lands\"; \"Tutorial\" for the first match).\n"
         "  --brain NAMES         The bot's brain(s), comma-separated, taking turns (default: the scene's).\n"
         "  --skill N[,N...]      Autoplayer skill(s), 1 the lowest (default 3).\n"
         "  --attack-deck IDS     The player's attack cards, comma-separated (default: the starter deck).\n"
         "  --defense-deck IDS    The player's defense cards, comma-separated (default: the starter deck).\n"
         "  --random-decks        Each match draws 3 attack and 3 defense cards from the whole catalogue.\n"
         "  --level N[,N...]      Level of every card the player owns (default 1).\n"
         "  --plan FILE.json      Read the plan (Scene, Brains, Skills, Levels, Decks, RandomDecks, Matches,\n"
         "                        Seed, MaxSeconds) from a file; options given here win over it.\n"
         "  --max-seconds S       Cut each match after S game seconds (a quick look; cut matches count as lost).\n"
         "  --shard K/N           Play only the K-th of N equal, disjoint seed ranges (for many machines).\n"
         "  --out FILE            Where the JSON lines go (default simulate.jsonl).\n"
         "  --plot FILE.svg       Also draw the win rates and match durations as an SVG chart.\n"
         "  --merge FILE...       Summarise the JSON lines of earlier runs (shards) instead of playing.\n"
         "  --data-dir DIR        Read the game's data files from DIR.\n"
         "  --help                Show this help and exit.\n";
}

// The range is half-open and the shard index counts from 1. With 10 matches in 3 shards the ranges
// are 0 to 3, 3 to 6 and 6 to 10; one shard's end is computed like the next one's start, so there
// is no gap or overlap. With more shards than matches some ranges are empty, which the coordinator
// refuses.
void ShardRange(int matches, int shardIndex, int shardCount, int& first, int& end) {
  // The product needs the wider type: 10000000 matches times a shard index of 1000 already exceeds
  // an int.
  long long m = matches;
  first = static_cast<int>(m * (shardIndex - 1) / shardCount);
  end = static_cast<int>(m * shardIndex / shardCount);
}

SimulateParse ParseSimulateCommandLine(const std::vector<std::string>& args) {
  SimulateParse r;
  SimulateOptions& o = r.Values;
  Project::Sim::SimulationPlan& plan = o.Plan;
  // The plan file is read after the loop; explicit options are applied on top of it.
  struct Explicit {
    // An optional tells "not given" from "given with the default value": --matches 100 has to win
    // over a plan file that says 5000, although 100 is the default.
    std::optional<int> Matches;
    std::optional<uint64_t> Seed;
    std::optional<std::string> Scene;
    std::optional<std::vector<std::string>> Brains;
    std::optional<std::vector<int>> Skills, Levels;
    std::optional<std::vector<std::string>> Attack, Defense;
    std::optional<float> MaxSeconds;
    // A plain flag is enough because the option can only switch random decks on; without it the
    // plan file's choice stands.
    bool RandomDecks = false;
  } given;
  bool merging = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    // Puts the next argument into v and steps over it. The message of bad below quotes v, so this
    // has to run first.
    auto value = [&]() -> bool {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.Error = "option " + a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    // Returns a copy of the result with the error filled in, so that a branch can report and leave
    // in one statement.
    auto bad = [&](const std::string& what) {
      r.Error = a + " needs " + what + ", not \"" + v + "\"";
      return r;
    };
    long long n = 0;
    if (a == "--help" || a == "-h") {
      o.Help = true;
    } else if (a == "--merge") {
      // Takes every argument up to the next one that begins with two dashes, which suits a file
      // list expanded by the shell. A second --merge adds to the same list.
      merging = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.MergeFiles.push_back(args[++i]);
      if (o.MergeFiles.empty()) {
        r.Error = "--merge needs at least one file of JSON lines";
        return r;
      }
    } else if (a == "--matches") {
      if (!value()) return r;
      if (!ParseInt(v, 1, 10000000, n)) return bad("a whole number of matches from 1 up");
      given.Matches = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value()) return r;
      // The range of ParseInt would let "-0" through as 0, so the sign is tested separately. The
      // cap of 2 to the power 62 leaves room for the seeds that count up from this one.
      if (v.empty() || v[0] == '-' || !ParseInt(v, 0, (1ll << 62), n)) return bad("a non-negative whole number");
      given.Seed = static_cast<uint64_t>(n);
    } else if (a == "--jobs") {
      if (!value()) return r;
      if (!ParseInt(v, 1, 4096, n)) return bad("a whole number of processes from 1 up");
      o.Jobs = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value()) return r;
      given.Scene = v;
    } else if (a == "--brain") {
      if (!value()) return r;
      if (SplitList(v).empty()) return bad("brain names");
      given.Brains = SplitList(v);
    } else if (a == "--skill") {
      if (!value()) return r;
      std::vector<int> list;
      if (!ParseIntList(v, 0, 1000, list)) return bad("skill numbers such as 1 or 1,3,5");
      given.Skills = list;
    } else if (a == "--level") {
      if (!value()) return r;
      std::vector<int> list;
      if (!ParseIntList(v, 1, 1000, list)) return bad("card levels from 1 up, such as 1 or 1,5,10");
      given.Levels = list;
    } else if (a == "--attack-deck" || a == "--defense-deck") {
      if (!value()) return r;
      // Only the form is checked here; whether the cards exist is not known at this point.
      if (SplitList(v).empty()) return bad("card ids");
      (a == "--attack-deck" ? given.Attack : given.Defense) = SplitList(v);
    } else if (a == "--random-decks") {
      given.RandomDecks = true;
    } else if (a == "--max-seconds") {
      if (!value()) return r;
      float s = 0;
      if (!ParsePositive(v, 1e6f, s)) return bad("a positive number of seconds");
      given.MaxSeconds = s;
    } else if (a == "--shard") {
      if (!value()) return r;
      // The shard index stays counted from 1, as ShardRange expects.
      if (!ParseFraction(v, o.ShardIndex, o.ShardCount)) return bad("K/N with 1 <= K <= N, such as 2/8");
    } else if (a == "--worker") {
      if (!value()) return r;
      int k = 0, count = 0;
      if (!ParseFraction(v, k, count)) return bad("K/N");
      // Unlike the shard, the worker index is turned to count from 0, because RunWorker adds it to
      // the first match of the range: "1/4" starts at the first match itself.
      o.WorkerIndex = k - 1;
      o.WorkerCount = count;
    } else if (a == "--out") {
      if (!value()) return r;
      o.Out = v;
    } else if (a == "--plot") {
      if (!value()) return r;
      o.Plot = v;
    } else if (a == "--plan") {
      if (!value()) return r;
      o.PlanFile = v;
    } else if (a == "--data-dir") {
      if (!value()) return r;
      o.DataDir = v;
    } else {
      r.Error = "unknown simulate option \"" + a + "\" (see cannonkeep simulate --help)";
      return r;
    }
  }
  // Tested after the loop, so it works whether --merge comes first or last. --out and --plot are
  // not in the list, since a merge uses both.
  if (merging && (given.Matches || given.Seed || given.Scene || given.Brains || given.Skills || given.Levels ||
                  given.Attack || given.Defense || given.RandomDecks || !o.PlanFile.empty())) {
    r.Error = "--merge summarises earlier runs; it takes no options of a new run";
    return r;
  }
  if (given.RandomDecks && (given.Attack || given.Defense)) {
    r.Error = "--random-decks draws the decks itself; leave out --attack-deck and --defense-deck";
    return r;
  }
  if (!o.PlanFile.empty()) {
    // The file is read into the plan itself, so a value from it stays unless an option below
    // replaces it.
    r.Error = Project::Sim::ReadPlanFile(o.PlanFile, plan);
    if (!r.Error.empty()) return r;
  }
  auto& p = plan;
  if (given.Matches) p.Matches = *given.Matches;
  if (given.Seed) p.FirstSeed = *given.Seed;
  if (given.Scene) p.Scene = *given.Scene;
  if (given.Brains) p.Brains = *given.Brains;
  if (given.Skills) p.Skills = *given.Skills;
  if (given.Levels) p.Levels = *given.Levels;
  if (given.MaxSeconds) p.MaxSeconds = *given.MaxSeconds;
  if (given.RandomDecks) p.RandomDecks = true;
  // One deck made from the options replaces the whole list of the plan file. If only one of the
  // two halves was given, the other stays as a new DeckChoice has it and is not taken from the
  // file.
  if (given.Attack || given.Defense) {
    Project::Sim::DeckChoice deck;
    deck.Name = "given";
    if (given.Attack) deck.Attack = *given.Attack;
    if (given.Defense) deck.Defense = *given.Defense;
    p.Decks = {deck};
  }
  return r;
}

}  // namespace App
