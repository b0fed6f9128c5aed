#pragma once
// A document of XML told element by element as its bytes come in, by a well-kept parser of each
// system's (expat on Linux, XmlLite on Windows). Nothing outside the document is ever loaded: no
// DTD, no external entity; a document that declares an entity of its own, or names one that is not
// XML's own, is refused, so no expansion can grow without bound.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace koris {

struct XmlAttribute {
  TextView name;
  TextView value;
};

// What the parser tells, in document order. Views are valid for the call only. A handler may
// throw: the exception leaves Feed or Finish as it was thrown.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void StartElement(TextView name, const std::vector<XmlAttribute>& attributes) = 0;
  // Character data of the element open now, in one or more pieces.
  virtual void Characters(TextView text) = 0;
  virtual void EndElement(TextView name) = 0;
};

enum class XmlFault {
  Malformed,  // not well-formed XML (the line of the fault is known)
  CutOff,     // the document ends inside an element
  Entity,     // an entity declared in the document or one that is not XML's own
};

struct XmlError {
  XmlFault fault = XmlFault::Malformed;
  long long line = 0;
};

class XmlReader {
 public:
  virtual ~XmlReader() = default;
  // The next piece of the document, UTF-8 whatever its declaration says. Throws XmlError.
  virtual void Feed(std::string_view piece) = 0;
  // The end of the document. Throws XmlError.
  virtual void Finish() = 0;
};

std::unique_ptr<XmlReader> MakeXmlReader(XmlHandler& handler);

}  // namespace koris
