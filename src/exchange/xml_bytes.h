#pragma once
// The bytes of an exchange file as the parser gets them: UTF-8, whatever the file's declaration
// says. Many published files are UTF-8 declaring Shift_JIS, so the encoding is decided by the
// bytes: the first stretch with bytes beyond ASCII is UTF-8 when it is valid UTF-8, code page 932
// otherwise. The prolog is made to match: the XML declaration names no encoding, and a DOCTYPE
// that only names the DTD's file (as every delivered file's does) is blanked, as the DTD is
// never read; one with declarations of its own is left for the parser to refuse.
#include <string>
#include <string_view>

#include "platform/codec.h"
#include "platform/xml_reader.h"

namespace koris {

class XmlBytes {
 public:
  explicit XmlBytes(XmlReader& reader) : reader_(reader) {}
  // The next piece of the file. Throws what the parser throws.
  void Feed(std::string_view piece);
  void Finish();

 private:
  enum class Encoding { Undecided, Utf8, Cp932 };
  void Pass(std::string_view bytes);
  void Decide();
  void Send(std::string_view bytes);

  XmlReader& reader_;
  bool prologDone_ = false;
  std::string held_;  // the head before its prolog is seen, or the stretch the encoding waits on
  Encoding encoding_ = Encoding::Undecided;
  Cp932Decoder decoder_;
};

// The head of a file with its prolog made as the parser gets it (see above), without a byte order
// mark; the same lines, so the parser's line numbers are the file's.
std::string NeutralProlog(std::string head);

}  // namespace koris
