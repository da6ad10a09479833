/*
 * Checks that records are written to JSON in a fixed form and read back leniently. Member names
 * serve as keys unchanged, underscore included. Written text is compared character by character,
 * so order, spacing and number format all count. When reading, missing, unknown or mismatched
 * members leave the defaults in place, while malformed text or a top level other than an object
 * gives an error. The result carries a success flag, an error text and a value, and that value is
 * a default record when reading fails.
 */
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/json_record.h"

using namespace Engine;
using Engine::Json::Deserialize;
using Engine::Json::Serialize;

namespace Project::Test {

// Written as its number, so Defense is stored as 1, but read from either a number or a name.
// Changing a number here would change the meaning of text already stored.
enum class DeckKind { Attack = 0, Defense = 1, King = 2 };
ENGINE_JSON_ENUM(DeckKind, Attack, Defense, King);

// The tests fill it from brace lists such as {true, false, 0}, which depend on the member order
// and on there being no constructor of its own.
class Progress {
 public:
  bool _partOne = false;
  bool _partTwo = false;
  int _winCount = 0;
  ENGINE_JSON_RECORD(Progress, _partOne, _partTwo, _winCount);
};

struct Slot {
  std::string _cardId;
  bool _isLocked = false;
  int _requiredPlayerLevel = 0;
  ENGINE_JSON_RECORD(Slot, _cardId, _isLocked, _requiredPlayerLevel);
};

// Private members, an enum, nested records and a member that is never written.
class Deck {
 public:
  // Has to be declared because the constructor below suppresses the implicit one, and reading
  // starts from a default record.
  Deck() = default;
  Deck(DeckKind kind, std::vector<Slot> slots) : _deckType(kind), _slots(std::move(slots)) {}
  DeckKind Kind() const { return _deckType; }
  const std::vector<Slot>& Slots() const { return _slots; }
  // Missing from the macro's list, so it is neither written nor read and stays 42 in a record that
  // was read.
  int _notSerialised = 42;

 private:
  DeckKind _deckType = DeckKind::Attack;
  std::vector<Slot> _slots;
  ENGINE_JSON_RECORD(Deck, _deckType, _slots);
};

struct Profile {
  std::string _battleId = "Player";
  int _playerLevel = 1;
  std::vector<std::string> _extensionKeys;
  std::vector<std::string> _extensionValues;
  ENGINE_JSON_RECORD(Profile, _battleId, _playerLevel, _extensionKeys, _extensionValues);
};

struct Volume {
  float _music = 0.5f;
  std::vector<int> _levels{1, 2};
  // The range on a list applies to each element, but one bad element rejects the whole list.
  ENGINE_JSON_RECORD(Volume, ENGINE_RANGE(_music, 0, 1), ENGINE_RANGE(_levels, 1, 99));
};

struct Tuning {
  float _speed = 2.f;
  double _precise = 0.25;
  Vector2 _offset{0, 0.05f};
  Color _tint = Color::White();
  // A default that is not empty would show up in the round trip if reading appended to the list
  // instead of replacing it.
  std::vector<int> _levels{0, 3};
  ENGINE_JSON_RECORD(Tuning, _speed, _precise, _offset, _tint, _levels);
};

}  // namespace Project::Test

namespace {

using namespace Project::Test;

TEST(JsonRecordTest, IndentedOutputHasMembersInDeclarationOrderWithFourSpaces) {
  Progress p;
  p._partOne = true;
  p._winCount = 12;
  EXPECT_EQ(Serialize(p, true),
            "{\n"
            "    \"_partOne\": true,\n"
            "    \"_partTwo\": false,\n"
            "    \"_winCount\": 12\n"
            "}");
  EXPECT_EQ(Serialize(p, false), R"({"_partOne":true,"_partTwo":false,"_winCount":12})");

  Deck deck(DeckKind::Defense, {{"Archer", false, 0}, {"", true, 5}});
  EXPECT_EQ(Serialize(deck, false),
            R"({"_deckType":1,"_slots":[{"_cardId":"Archer","_isLocked":false,"_requiredPlayerLevel":0},)"
            R"({"_cardId":"","_isLocked":true,"_requiredPlayerLevel":5}]})");
  EXPECT_EQ(Serialize(Profile{}, true),
            "{\n    \"_battleId\": \"Player\",\n    \"_playerLevel\": 1,\n"
            "    \"_extensionKeys\": [],\n    \"_extensionValues\": []\n}");
}

// The profile carries compact records as strings inside its indented text.
TEST(JsonRecordTest, RecordsNestedAsStringsRoundTrip) {
  // The quotes and the backslash are escaped once in the deck's text and again when that text
  // becomes a string in the profile, so both readings must undo exactly one layer. The last two
  // bytes are one UTF-8 letter.
  Deck deck(DeckKind::King, {{"KingArthur \"the\" \\ first \xC3\xA9", false, 1}});
  Profile profile;
  profile._extensionKeys = {"KingDeck"};
  profile._extensionValues = {Serialize(deck, false)};
  const std::string text = Serialize(profile, true);

  auto readProfile = Deserialize<Profile>(text);
  ASSERT_TRUE(readProfile.Ok) << readProfile.Error;
  ASSERT_EQ(readProfile.Value._extensionValues.size(), 1u);
  EXPECT_EQ(readProfile.Value._extensionValues[0], profile._extensionValues[0]);
  auto readDeck = Deserialize<Deck>(readProfile.Value._extensionValues[0]);
  ASSERT_TRUE(readDeck.Ok);
  EXPECT_EQ(readDeck.Value.Kind(), DeckKind::King);
  EXPECT_EQ(readDeck.Value.Slots()[0]._cardId, deck.Slots()[0]._cardId);
}

TEST(JsonRecordTest, FloatsAreWrittenAsAPersonWouldAndReadBackExactly) {
  struct Case {
    float Value;
    const char* Text;
  };
  // Whole numbers keep a ".0", and the digits are as few as still lead back to the same float:
  // 0.06f is not exactly 0.06, yet "0.06" is enough.
  const Case cases[] = {{1.5f, "1.5"},    {0.1f, "0.1"},   {100.f, "100.0"}, {-2.75f, "-2.75"},
                        {0.06f, "0.06"},  {1e-7f, "1e-07"}, {16777216.f, "16777216.0"},
                        {std::numeric_limits<float>::max(), "3.4028235e+38"}};
  for (const auto& c : cases) {
    Tuning t;
    t._speed = c.Value;
    const std::string text = Serialize(t, false);
    // The comma marks the end of the number; without it "1.5" would also match "1.55". It is there
    // because _speed is not the last member.
    EXPECT_NE(text.find(std::string("\"_speed\":") + c.Text + ","), std::string::npos) << text;
    EXPECT_EQ(Deserialize<Tuning>(text).Value._speed, c.Value) << c.Text;
  }

  // Any finite float, whatever its bits, reads back as the very same float.
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits reach every kind of float, including tiny, huge and negative ones, where random
    // values in a range would not. The fixed seed repeats the same sequence on each run.
    uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(f)) continue;
    Tuning t;
    t._speed = f;
    t._offset = {f, -f};
    auto back = Deserialize<Tuning>(Serialize(t, false)).Value;
    // Compares bits because == would accept 0 in place of -0.
    ASSERT_EQ(std::memcmp(&back._speed, &f, sizeof f), 0) << Serialize(t, false);
    ASSERT_EQ(back._offset.y, -f);
  }
}

TEST(JsonRecordTest, ReadingToleratesMissingUnknownNullAndAnyWhiteSpace) {
  struct Case {
    const char* Name;
    const char* Text;
    Progress Want;
  };
  // An integer member takes 7.0 but not 2.5, and 3000000000 is beyond the largest int, so the
  // default stays and nothing wraps round. A mismatch does not stop the reading: _partTwo is still
  // taken after two bad members.
  const Case cases[] = {
      {"empty object", "{}", {}},
      {"missing members keep defaults", R"({"_partOne":true})", {true, false, 0}},
      {"unknown members are ignored", R"({"_old":{"deep":[1,{"x":null}]},"_winCount":3,"Extra":"x"})", {false, false, 3}},
      {"members in any order", R"({"_winCount":4,"_partTwo":true,"_partOne":true})", {true, true, 4}},
      {"tabs, CRLF and spaces", "\r\n\t{ \"_partOne\" :\ttrue ,\r\n  \"_winCount\"  :  5 }  \n", {true, false, 5}},
      {"a mismatched member keeps its default", R"({"_partOne":"yes","_winCount":2.5,"_partTwo":true})", {false, true, 0}},
      {"a whole float reads as an integer", R"({"_winCount":7.0})", {false, false, 7}},
      {"an integer out of range keeps the default", R"({"_winCount":3000000000})", {false, false, 0}},
  };
  for (const auto& c : cases) {
    auto r = Deserialize<Progress>(c.Text);
    ASSERT_TRUE(r.Ok) << c.Name << ": " << r.Error;
    EXPECT_EQ(r.Value._partOne, c.Want._partOne) << c.Name;
    EXPECT_EQ(r.Value._partTwo, c.Want._partTwo) << c.Name;
    EXPECT_EQ(r.Value._winCount, c.Want._winCount) << c.Name;
  }
}

TEST(JsonRecordTest, NullOrMissingCardIdsReadAsEmptySlots) {
  auto r = Deserialize<Deck>(
      R"({"_deckType":2,"_slots":[{"_cardId":null,"_isLocked":false},{"_isLocked":true,"_requiredPlayerLevel":8},)"
      R"({"_cardId":"Goblin"}]})");
  ASSERT_TRUE(r.Ok) << r.Error;
  ASSERT_EQ(r.Value.Slots().size(), 3u);
  EXPECT_EQ(r.Value.Slots()[0]._cardId, "");
  EXPECT_EQ(r.Value.Slots()[1]._cardId, "");
  EXPECT_TRUE(r.Value.Slots()[1]._isLocked);
  EXPECT_EQ(r.Value.Slots()[1]._requiredPlayerLevel, 8);
  EXPECT_EQ(r.Value.Slots()[2]._cardId, "Goblin");
  EXPECT_EQ(r.Value._notSerialised, 42);

  auto strings = Deserialize<Profile>(R"({"_battleId":null,"_extensionKeys":["A",null,"B"]})");
  EXPECT_EQ(strings.Value._battleId, "");
  // A null in a list becomes an empty string and keeps its place, so the entries after it do not
  // shift.
  EXPECT_EQ(strings.Value._extensionKeys, (std::vector<std::string>{"A", "", "B"}));
}

TEST(JsonRecordTest, StoredValuesOutsideTheirRangeKeepThePreviousValue) {
  auto read = Deserialize<Project::Test::Volume>(R"({"_music": 7, "_levels": [3, 400]})");
  // Unlike in the config database, a value out of range is no error here: the read succeeds and
  // the member keeps its default. The 3 in _levels is lost along with the 400.
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Value._music, 0.5f);
  EXPECT_EQ(read.Value._levels, (std::vector<int>{1, 2}));
  // The upper end itself is allowed.
  EXPECT_EQ(Deserialize<Project::Test::Volume>(R"({"_music": 1})").Value._music, 1.f);
}

TEST(JsonRecordTest, MalformedTextIsAnErrorValueWithAMessage) {
  // The list mixes broken text with valid JSON that is not an object, such as 42; both must fail.
  const char* cases[] = {"", "   ", "{", R"({"_winCount":})", R"({"_winCount":1,})", "{} trailing", "nul",
                         "[1,2]", "42", "\"text\"", R"({'single':1})"};
  for (const char* text : cases) {
    auto r = Deserialize<Progress>(text);
    EXPECT_FALSE(r.Ok) << text;
    EXPECT_FALSE(r.Error.empty()) << text;
    // Holds even for the row where _winCount is 1 before the stray comma: nothing read before the
    // error is kept.
    EXPECT_EQ(r.Value._winCount, 0) << "a failed read gives a default record";
  }
  auto r = Deserialize<Progress>("{\n  \"_winCount\": 1,\n  oops\n}");
  EXPECT_NE(r.Error.find("line 3"), std::string::npos) << r.Error;
  EXPECT_EQ(Deserialize<Progress>("[1,2]").Error, "expected a JSON object");
}

TEST(JsonRecordTest, EnumsVectorsAndColours) {
  Tuning t;
  t._offset = {-1.25f, 0.5f};
  t._tint = {1, 0.5f, 0, 0.25f};
  t._levels = {0, 0, 3, 5};
  EXPECT_EQ(Serialize(t, false),
            R"({"_speed":2.0,"_precise":0.25,"_offset":[-1.25,0.5],"_tint":[1.0,0.5,0.0,0.25],"_levels":[0,0,3,5]})");
  auto back = Deserialize<Tuning>(Serialize(t, true)).Value;
  EXPECT_EQ(back._offset, t._offset);
  EXPECT_EQ(back._tint, t._tint);
  EXPECT_EQ(back._levels, t._levels);

  EXPECT_EQ(Deserialize<Tuning>(R"({"_tint":"#FF8000"})").Value._tint, Color::FromBytes(255, 128, 0));
  // Three numbers are enough for a colour, and alpha is then 1.
  EXPECT_EQ(Deserialize<Tuning>(R"({"_tint":[0,0,1]})").Value._tint, Color(0, 0, 1, 1));
  EXPECT_EQ(Deserialize<Deck>(R"({"_deckType":"Defense"})").Value.Kind(), DeckKind::Defense);
  // An unknown name is not an error here; the member keeps its default, Attack.
  EXPECT_EQ(Deserialize<Deck>(R"({"_deckType":"Nope"})").Value.Kind(), DeckKind::Attack);
}

TEST(JsonRecordTest, InvalidTextInStringsNeverThrows) {
  Profile p;
  // The bytes FF and FE never occur in valid UTF-8. The test asks only that writing does not throw
  // and that the result can be read, not that these bytes come back.
  p._battleId = "bad \xFF\xFE utf8";
  std::string text;
  ASSERT_NO_THROW(text = Serialize(p, false));
  EXPECT_TRUE(Deserialize<Profile>(text).Ok);
}

}  // namespace
