#include "telling/table_words.h"

#include <array>

#include "engine/game.h"

namespace tavik {
namespace {

// clang-format off
constexpr std::array<const char*, 13> kRanks = {
    "ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
constexpr std::array<const char*, 13> kRankWords = {
    "ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen",
    "king"};
// clang-format on
constexpr std::array<const char*, 4> kSuits = {"clubs", "diamonds", "hearts", "spades"};

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Cards(int n) { return Count(n, "card", "cards"); }

// A row's cards, after its name: "7 of hearts on another seven and 2 face-down cards".
std::string RowContents(const Game& game, int player, int row) {
  const int faceDown = game.PileCount(RowPile(player, row, 0));
  const int faceUpPile = RowPile(player, row, 1);
  const int faceUp = game.PileCount(faceUpPile);
  if (faceUp == 0 && faceDown == 0) return "empty";
  const std::string hidden = Count(faceDown, "face-down card", "face-down cards");
  if (faceUp == 0) return hidden;
  const int top = game.TopCard(faceUpPile);
  std::string words = CardName(top);
  std::string under;
  if (faceUp == 2) under = "another " + RankWord(top, false);
  if (faceUp > 2) under = std::to_string(faceUp - 1) + " more " + RankWord(top, true);
  if (faceDown > 0) under += (under.empty() ? "" : " and ") + hidden;
  if (!under.empty()) words += " on " + under;
  if (game.SelectedRow[player] == row) words += ", selected";
  return words;
}

std::string DrawPileContents(const Game& game, int player) {
  const int count = game.PileCount(player);
  std::string words = count == 0 ? "empty" : Cards(count);
  if (game.WantsSpit[player]) words += ", asks for a spit";
  return words;
}

std::string PlayPileContents(const Game& game, int pile) {
  const int count = game.PileCount(pile);
  if (count == 0) return "empty";
  return CardName(game.TopCard(pile)) + ", " + Cards(count);
}

std::string Capitalised(std::string words) {
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = words[0] - 'a' + 'A';
  return words;
}

// "Your draw pile: 11 cards. Your rows: 1, 7 of hearts on 2 face-down cards; 2, empty; ...".
std::string PlayerInWords(const Game& game, int player) {
  std::string words = PileName(game, player) + ". " + PlayerPossessive(game, player) + " rows: ";
  for (int r = 0; r < kRowCount; ++r)
    words += std::to_string(r + 1) + ", " + RowContents(game, player, r) +
             (r + 1 < kRowCount ? "; " : ".");
  return words;
}

// "You" first; Player 1 first when two people play.
std::array<int, 2> PlayersInOrder(const Game& game) {
  const int you = Listener(game);
  if (you == 1) return {1, 0};
  return {0, 1};
}

}  // namespace

std::string CardName(int card) {
  if (card < 0 || card >= kCardCount) return "no card";
  return SpokenRank(Rank(card)) + " of " + kSuits[card % 4];
}

std::string SpokenRank(int rank) {
  if (rank < 0 || rank >= static_cast<int>(kRanks.size())) return {};
  return kRanks[static_cast<size_t>(rank)];
}

std::string RankWord(int card, bool plural) {
  if (card < 0 || card >= kCardCount) return {};
  std::string word = kRankWords[Rank(card)];
  if (!plural) return word;
  return word + (word == "six" ? "es" : "s");
}

int Listener(const Game& game) {
  const int computer = game.ComputerPlayerIndex();
  return computer == kNoPlayer ? kNoPlayer : 1 - computer;
}

std::string PlayerName(const Game& game, int player) {
  if (player == Listener(game)) return "You";
  if (player == game.ComputerPlayerIndex()) return "Computer";
  return "Player " + std::to_string(player + 1);
}

std::string PlayerPossessive(const Game& game, int player) {
  if (player == Listener(game)) return "Your";
  return PlayerName(game, player) + "'s";
}

std::string PlayerDoes(const Game& game, int player, std::string_view verb) {
  const std::string_view first = verb.substr(0, verb.find(' '));
  const std::string_view rest = verb.substr(first.size());
  const bool you = player == Listener(game);
  return PlayerName(game, player) + " " + std::string(first) + (you ? "" : "s") + std::string(rest);
}

std::string PlayPileSide(int pile) { return pile == kPlayPile2 ? "left" : "right"; }

std::string PileName(const Game& game, int pile) {
  if (!IsPile(pile)) return {};
  switch (PileKind(pile)) {
    case kKindDraw:
      return PlayerPossessive(game, pile) + " draw pile: " + DrawPileContents(game, pile);
    case kKindRow: {
      const int player = PileOwner(pile);
      const int row = PileRow(pile);
      return PlayerPossessive(game, player) + " row " + std::to_string(row + 1) + ": " +
             RowContents(game, player, row);
    }
    case kKindPlay:
      return Capitalised(PlayPileSide(pile)) + " play pile: " + PlayPileContents(game, pile);
    default: return {};
  }
}

std::string TableInWords(const Game& game) {
  std::string words = "Play piles: left, " + PlayPileContents(game, kPlayPile2) + "; right, " +
                      PlayPileContents(game, kPlayPile1) + ".";
  for (const int player : PlayersInOrder(game)) words += " " + PlayerInWords(game, player);
  return words;
}

std::string CardsLeftInWords(const Game& game) {
  std::string words;
  if (game.RoundCount > 0) words = "Round " + std::to_string(game.RoundCount) + ". ";
  const char* separator = "";
  for (const int player : PlayersInOrder(game)) {
    words += separator + PlayerName(game, player) + ": " + Cards(game.RowCards(player)) +
             " in the rows, " + std::to_string(game.PileCount(player)) + " in the draw pile";
    separator = "; ";
  }
  return words + ".";
}

}  // namespace tavik
