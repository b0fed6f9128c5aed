#include "exchange/xml_bytes.h"

#include <algorithm>
#include <utility>

namespace koris {
namespace {

// The prolog of a real file lies in its first few hundred bytes.
constexpr std::size_t kHeadBytes = 4096;
// Bytes beyond ASCII looked at before the encoding is decided: enough Japanese characters that
// code page 932 text never passes for UTF-8.
constexpr std::size_t kDecidingBytes = 1024;

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Valid UTF-8, where a sequence cut by the end of the bytes counts.
bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0x80) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= bytes.size()) return true;
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Replaces [from, to) by its line ends and spaces, so the parser counts the same lines.
void Blank(std::string& text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (text[i] != '\n' && text[i] != '\r') text[i] = ' ';
  }
}

std::size_t SkipSpaces(const std::string& text, std::size_t at) {
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
    ++at;
  }
  return at;
}

}  // namespace

std::string NeutralProlog(std::string head) {
  // The parser is told UTF-8 by other means: a byte order mark would only stand in its way.
  if (head.starts_with("\xEF\xBB\xBF")) head.erase(0, 3);
  std::size_t at = 0;
  if (head.compare(at, 5, "<?xml") == 0) {
    const std::size_t end = head.find("?>", at);
    if (end == std::string::npos) return head;
    // The version is all the parser needs; the encoding is the bytes' own by now.
    static constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";
    const std::size_t length = end + 2 - at;
    if (length >= kDeclaration.size()) {
      Blank(head, at, end + 2);
      head.replace(at, kDeclaration.size(), kDeclaration);
    }
    at = end + 2;
  }
  at = SkipSpaces(head, at);
  if (head.compare(at, 9, "<!DOCTYPE") != 0) return head;
  // The root's name ends at a space or the declaration's end (a byte of a Japanese name may be
  // "[" in code page 932, never a space or ">"); after it, outside quotes, a "[" opens
  // declarations of its own.
  std::size_t i = SkipSpaces(head, at + 9);
  while (i < head.size() && head[i] != '>' && SkipSpaces(head, i) == i) ++i;
  char quote = 0;
  for (; i < head.size(); ++i) {
    const char c = head[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      return head;
    } else if (c == '>') {
      Blank(head, at, i + 1);
      return head;
    }
  }
  return head;
}

void XmlBytes::Feed(std::string_view piece) {
  if (prologDone_) {
    Pass(piece);
    return;
  }
  held_.append(piece);
  if (held_.size() < kHeadBytes) return;
  prologDone_ = true;
  Pass(NeutralProlog(std::exchange(held_, {})));
}

void XmlBytes::Finish() {
  if (!prologDone_) {
    prologDone_ = true;
    Pass(NeutralProlog(std::exchange(held_, {})));
  }
  if (encoding_ == Encoding::Undecided) Decide();
  if (encoding_ == Encoding::Cp932) {
    Text text;
    decoder_.Finish(text);
    if (!text.empty()) reader_.Feed(EncodeUtf8(text));
  }
  reader_.Finish();
}

void XmlBytes::Pass(std::string_view bytes) {
  if (encoding_ != Encoding::Undecided) {
    Send(bytes);
    return;
  }
  if (held_.empty()) {
    // ASCII is the same in both encodings: it goes on at once, however much of it comes first.
    const auto firstBeyond = std::find_if_not(bytes.begin(), bytes.end(), IsAscii);
    const auto ascii = static_cast<std::size_t>(firstBeyond - bytes.begin());
    if (ascii > 0) reader_.Feed(bytes.substr(0, ascii));
    bytes.remove_prefix(ascii);
  }
  held_.append(bytes);
  if (held_.size() >= kDecidingBytes) Decide();
}

void XmlBytes::Decide() {
  // A sequence cut by the end counts: a file cut in the middle of a character is still UTF-8,
  // and the parser tells it as cut off.
  encoding_ = IsUtf8(held_) ? Encoding::Utf8 : Encoding::Cp932;
  Send(std::exchange(held_, {}));
}

void XmlBytes::Send(std::string_view bytes) {
  if (bytes.empty()) return;
  if (encoding_ == Encoding::Utf8) {
    reader_.Feed(bytes);
    return;
  }
  Text text;
  decoder_.Decode(bytes, text);
  reader_.Feed(EncodeUtf8(text));
}

}  // namespace koris
