#include <expat.h>

#include <exception>

#include "platform/codec.h"
#include "platform/xml_reader.h"

namespace koris {
namespace {

class ExpatReader : public XmlReader {
 public:
  explicit ExpatReader(XmlHandler& handler) : handler_(handler) {
    // UTF-8 whatever the declaration says: the caller has decoded the bytes already.
    parser_ = XML_ParserCreate("UTF-8");
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &ExpatReader::Start, &ExpatReader::End);
    XML_SetCharacterDataHandler(parser_, &ExpatReader::Characters);
    // An entity of the document's own is refused as soon as it is declared, and a reference to
    // one that an unread DTD might have declared is refused rather than dropped.
    XML_SetEntityDeclHandler(parser_, &ExpatReader::EntityDeclared);
    XML_SetSkippedEntityHandler(parser_, &ExpatReader::EntitySkipped);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  }
  ~ExpatReader() override { XML_ParserFree(parser_); }
  ExpatReader(const ExpatReader&) = delete;
  ExpatReader& operator=(const ExpatReader&) = delete;

  void Feed(std::string_view piece) override {
    // Pieces come from a file read in blocks, far below what an int holds.
    if (XML_Parse(parser_, piece.data(), static_cast<int>(piece.size()), XML_FALSE) ==
        XML_STATUS_ERROR) {
      Fail(false);
    }
  }

  void Finish() override {
    if (XML_Parse(parser_, nullptr, 0, XML_TRUE) == XML_STATUS_ERROR) Fail(true);
  }

 private:
  [[noreturn]] void Fail(bool atEnd) {
    if (thrown_) std::rethrow_exception(thrown_);
    XmlError error;
    error.line = static_cast<long long>(XML_GetCurrentLineNumber(parser_));
    if (entity_) {
      error.fault = XmlFault::Entity;
    } else if (atEnd && started_) {
      error.fault = XmlFault::CutOff;
    }
    throw error;
  }

  // Runs a handler call; an exception stops the parser and is thrown again from Feed or Finish,
  // never through expat's frames.
  template <typename Call>
  static void Guarded(void* data, Call&& call) {
    auto* self = static_cast<ExpatReader*>(data);
    if (self->thrown_) return;
    try {
      call(*self);
    } catch (...) {
      self->thrown_ = std::current_exception();
      XML_StopParser(self->parser_, XML_FALSE);
    }
  }

  static void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    Guarded(data, [&](ExpatReader& self) {
      self.started_ = true;
      std::vector<Text> texts;
      for (const XML_Char** a = attributes; *a; ++a) texts.push_back(DecodeUtf8(*a));
      std::vector<XmlAttribute> views;
      for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        views.push_back({texts[i], texts[i + 1]});
      self.handler_.StartElement(DecodeUtf8(name), views);
    });
  }

  static void XMLCALL End(void* data, const XML_Char* name) {
    Guarded(data, [&](ExpatReader& self) { self.handler_.EndElement(DecodeUtf8(name)); });
  }

  static void XMLCALL Characters(void* data, const XML_Char* text, int length) {
    Guarded(data, [&](ExpatReader& self) {
      self.handler_.Characters(
          DecodeUtf8(std::string_view(text, static_cast<std::size_t>(length))));
    });
  }

  static void XMLCALL EntityDeclared(void* data, const XML_Char*, int, const XML_Char*, int,
                                     const XML_Char*, const XML_Char*, const XML_Char*,
                                     const XML_Char*) {
    RefuseEntity(data);
  }

  static void XMLCALL EntitySkipped(void* data, const XML_Char*, int) { RefuseEntity(data); }

  static void RefuseEntity(void* data) {
    auto* self = static_cast<ExpatReader*>(data);
    self->entity_ = true;
    XML_StopParser(self->parser_, XML_FALSE);
  }

  XmlHandler& handler_;
  XML_Parser parser_ = nullptr;
  std::exception_ptr thrown_;
  bool entity_ = false;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<XmlReader> MakeXmlReader(XmlHandler& handler) {
  return std::make_unique<ExpatReader>(handler);
}

}  // namespace koris
