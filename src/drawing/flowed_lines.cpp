#include "drawing/flowed_lines.h"

#include "drawing/log_drawing.h"

namespace koris {
namespace {

// A word wider than a line is written smaller down to this share of the size, and broken
// between its characters beyond.
constexpr double kLeastShare = 0.8;

// The scripts a line may break between: kanji with the kana that follow them are one word, as a
// run of katakana or of narrow characters is.
enum class Script { Narrow, Kanji, Hiragana, Katakana, Other };

Script ScriptOf(char16_t c) {
  if (EmsOf(TextView(&c, 1)) < 1) return Script::Narrow;
  if ((c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') || c == u'\u3005') {
    return Script::Kanji;
  }
  if (c >= u'\u3040' && c <= u'\u309F') return Script::Hiragana;
  if (c >= u'\u30A0' && c <= u'\u30FF' && c != u'\u30FB') return Script::Katakana;
  return Script::Other;
}

bool BreaksAfter(char16_t c) { return c == u',' || c == u'\u3001' || c == u'\u30FB'; }

// Marks that close what stands before them never begin a line.
bool Closes(char16_t c) { return BreaksAfter(c) || c == u'\u3002' || c == u')' || c == u'\uFF09'; }

bool OneWord(char16_t before, char16_t c) {
  if (BreaksAfter(before)) return false;
  if (Closes(c)) return true;
  const Script a = ScriptOf(before);
  const Script b = ScriptOf(c);
  return (a == b && a != Script::Other) || (a == Script::Kanji && b == Script::Hiragana);
}

// The words of a text: a space between words is a word of its own, so that a line broken there
// drops it.
std::vector<Text> Words(TextView text) {
  std::vector<Text> words;
  Text word;
  const auto finish = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (const char16_t c : text) {
    if (c == u' ') {
      finish();
      words.emplace_back(u" ");
      continue;
    }
    if (!word.empty() && !OneWord(word.back(), c)) finish();
    word += c;
  }
  finish();
  return words;
}

// A word too wide for a line by far, in pieces that fit; one of narrow characters (a number, a
// symbol) stays whole.
std::vector<Text> Pieces(const Text& word, double width, double size) {
  const double wide = EmsOf(word) * size;
  if (wide * kLeastShare <= width || ScriptOf(word.front()) == Script::Narrow) return {word};
  std::vector<Text> pieces(1);
  double used = 0;
  for (const char16_t c : word) {
    const double advance = EmsOf(TextView(&c, 1)) * size;
    if (used + advance > width && !pieces.back().empty() && !Closes(c)) {
      pieces.emplace_back();
      used = 0;
    }
    pieces.back() += c;
    used += advance;
  }
  return pieces;
}

}  // namespace

std::vector<Text> FlowedLines(TextView text, double width, double size) {
  std::vector<Text> lines(1);
  double used = 0;
  std::vector<Text> pieces;
  for (const Text& word : Words(text)) {
    const std::vector<Text> more = Pieces(word, width, size);
    pieces.insert(pieces.end(), more.begin(), more.end());
  }
  for (const Text& word : pieces) {
    const double advance = EmsOf(word) * size;
    if (used + advance > width && !lines.back().empty()) {
      lines.emplace_back();
      used = 0;
    }
    if (lines.back().empty() && word == u" ") continue;
    lines.back() += word;
    used += advance;
  }
  // A text of nothing but spaces has no line.
  if (lines.back().empty()) lines.pop_back();
  for (Text& line : lines) {
    if (line.ends_with(u' ')) line.pop_back();
  }
  return lines;
}

}  // namespace koris
