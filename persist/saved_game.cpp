#include "persist/saved_game.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/game.h"
#include "persist/settings_io.h"
#include "persist/stored_text.h"

namespace tavik {
namespace {

constexpr int kCardsLength = 2 * kCardCount;
constexpr int kStoredPiles = 24;  // piles 0..23; the deck's start and the end are fixed
constexpr int kPilesLength = 2 * kStoredPiles;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A group of plain digits; a sign, a blank or a point makes it no number.
std::optional<int> DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int16_t> WholeRound(std::string_view text) {
  const std::optional<double> number = DecimalFromText(text);
  if (!number || *number != std::floor(*number) || *number < std::numeric_limits<int16_t>::min() ||
      *number > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*number);
}

bool ReadCards(std::string_view text, SavedGameSlot& slot) {
  if (text.size() != kCardsLength) return false;
  std::array<bool, kCardCount> seen{};
  for (int i = 0; i < kCardCount; ++i) {
    const std::optional<int> code = DigitsValue(text.substr(2 * i, 2));
    if (!code || *code >= kCardCount || seen[*code]) return false;
    seen[*code] = true;
    slot.PreviewCards[i] = static_cast<int16_t>(*code);
  }
  return true;
}

bool ReadPiles(std::string_view text, SavedGameSlot& slot) {
  if (text.size() != kPilesLength) return false;
  int previous = 0;
  for (int i = 0; i < kStoredPiles; ++i) {
    const std::optional<int> start = DigitsValue(text.substr(2 * i, 2));
    if (!start || *start > kCardCount || *start < previous) return false;
    previous = *start;
    slot.PreviewPileStart[i] = static_cast<int16_t>(*start);
  }
  slot.PreviewPileStart[kEndMarker] = kCardCount;
  return true;
}

int Count(const SavedGameSlot& slot, int first, int last) {
  return slot.PreviewPileStart[last + 1] - slot.PreviewPileStart[first];
}

bool RowPilesFit(const SavedGameSlot& slot) {
  for (int p = RowPile(0, 0, 0); p <= RowPile(1, kRowCount - 1, 1); ++p) {
    if (Count(slot, p, p) > 4) return false;
    if (!PileFaceUp(p)) continue;
    for (int at = slot.PreviewPileStart[p] + 1; at < slot.PreviewPileStart[p + 1]; ++at)
      if (Rank(slot.PreviewCards[at]) != Rank(slot.PreviewCards[slot.PreviewPileStart[p]]))
        return false;
  }
  return true;
}

bool SomeRowHoldsCards(const SavedGameSlot& slot) {
  for (int player = 0; player < 2; ++player)
    if (Count(slot, RowPile(player, 0, 0), RowPile(player, kRowCount - 1, 1)) > 0) return true;
  return false;
}

// A player whose play pile is empty while the other one holds cards and he
// still has a draw pile could never have come to this.
bool PlayPilesPossible(const SavedGameSlot& slot) {
  for (int i = 0; i < 2; ++i) {
    const bool ownEmpty = Count(slot, kPlayPile1 + i, kPlayPile1 + i) == 0;
    const bool otherHolds = Count(slot, kPlayPile2 - i, kPlayPile2 - i) > 0;
    const bool drawHolds = Count(slot, i, i) > 0;
    if (ownEmpty && otherHolds && drawHolds) return false;
  }
  return true;
}

SlotCheck CheckSlot(SettingsStore& store, const std::string& section, SavedGameSlot& slot) {
  const auto read = [&](const char* name, const char* defaultText = "") {
    return store.Read(section, name, defaultText);
  };
  slot.Name = read("Name");
  slot.Player1 = read("Player1");
  slot.Player2 = read("Player2");
  slot.Date = read("Date");
  const std::string cards = read("Cards");
  const std::string piles = read("Piles");
  const std::string round = read("Round");
  const std::string roundStarted = read("RoundStarted");
  const std::string computer = read("Computer");
  slot.SlotHallOfFame = FlagFromText(read("HallOfFame", "No"));

  const std::optional<int16_t> rounds = WholeRound(round);
  if (!rounds) return SlotCheck::Round;
  slot.SlotRound = *rounds;
  slot.SlotRoundStarted = FlagFromText(roundStarted);
  if (slot.SlotRound < 0) return SlotCheck::NegativeRound;
  if (computer.size() != 4) return SlotCheck::ComputerLength;
  const std::optional<int> player = DigitsValue(std::string_view(computer).substr(0, 1));
  if (!player || *player > kNoPlayer) return SlotCheck::ComputerPlayer;
  slot.SlotComputer = static_cast<int16_t>(*player);
  const std::optional<int> speed = DigitsValue(std::string_view(computer).substr(1));
  if (!speed) return SlotCheck::ComputerSpeed;
  slot.SlotSpeed = static_cast<int16_t>(*speed);
  if (!ReadCards(cards, slot)) return SlotCheck::Cards;
  if (!ReadPiles(piles, slot)) return SlotCheck::Piles;
  if (!RowPilesFit(slot)) return SlotCheck::RowSize;
  if (!SomeRowHoldsCards(slot)) return SlotCheck::NoRowCards;
  if (!PlayPilesPossible(slot)) return SlotCheck::PlayPiles;
  if (slot.PreviewPileStart[0] != 0) return SlotCheck::DeckPile;
  return SlotCheck::Valid;
}

// Card codes and pile starts are 0..52: always two digits.
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string ComputerText(int player, int speed) {
  char text[8];
  std::snprintf(text, sizeof text, "%d%03d", player, speed);
  return text;
}

}  // namespace

std::string SavedGameSection(int slot) { return "SaveGame" + std::to_string(slot); }

SlotCheck ReadSavedGame(SettingsStore& store, int slot, SavedGameSlot& out) {
  SavedGameSlot read;
  const SlotCheck check = CheckSlot(store, SavedGameSection(slot), read);
  if (check == SlotCheck::Valid) out = read;
  return check;
}

bool WriteSavedGame(SettingsStore& store, Game& game, int slot, const std::string& name,
                    const std::string& player1, const std::string& player2,
                    const std::string& date) {
  std::string cards;
  for (int16_t code : game.CardOrder()) cards += TwoDigits(code);
  std::string piles;
  for (int p = 0; p < kStoredPiles; ++p) piles += TwoDigits(game.PileStart()[p]);

  const std::string section = SavedGameSection(slot);
  StoreChange change{{section}, {}};
  const auto add = [&](const char* key, const std::string& text) {
    change.values.push_back({section, key, text});
  };
  add("Name", name);
  add("Player1", player1);
  add("Player2", player2);
  add("Date", date);
  add("Cards", cards);
  add("Piles", piles);
  add("Round", NumberText(game.RoundCount));
  add("RoundStarted", FlagText(game.RoundStarted));
  add("Computer", ComputerText(game.ComputerPlayerIndex(), game.settings.ComputerSpeed));
  add("HallOfFame", FlagText(game.HallOfFameEligible));
  if (!store.Apply(change)) return false;
  game.GameName = name;
  game.Player1Name = player1;
  game.Player2Name = player2;
  return true;
}

bool DeleteSavedGame(SettingsStore& store, int slot) {
  return store.DeleteSection(SavedGameSection(slot));
}

}  // namespace tavik
