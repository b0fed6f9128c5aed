#include <objbase.h>
#include <windows.h>
#include <xmllite.h>

#include <algorithm>
#include <deque>
#include <new>

#include "platform/xml_reader.h"

namespace koris {
namespace {

// MinGW-w64 has the header of XmlLite but no import library: the reader comes from the system's
// DLL, loaded once.
using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

CreateXmlReaderFn CreateReaderFunction() {
  static const CreateXmlReaderFn create = [] {
    HMODULE module = LoadLibraryW(L"xmllite.dll");
    FARPROC proc = module ? GetProcAddress(module, "CreateXmlReader") : nullptr;
    return reinterpret_cast<CreateXmlReaderFn>(reinterpret_cast<void (*)()>(proc));
  }();
  if (!create) throw std::bad_alloc();
  return create;
}

// The pieces fed, read by the parser as its stream once the last has come: XmlLite as Wine has it
// loses its place when a stream answers E_PENDING, so the document is parsed whole at its end.
// Wine's parser also garbles the UTF-8 character its reading of a chunk cuts in two, and more
// after it, so each chunk it reads ends with a one-byte character where the chunk holds one,
// else at least on a character's end.
class PieceStream : public ISequentialStream {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == __uuidof(IUnknown) || iid == __uuidof(ISequentialStream)) {
      *object = static_cast<ISequentialStream*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Owned by the reader object, which outlives the parser's use of it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE Read(void* into, ULONG wanted, ULONG* read) override {
    const std::size_t given = ChunkEnd(std::min<std::size_t>(wanted, bytes_.size()));
    std::copy_n(bytes_.begin(), given, static_cast<char*>(into));
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(given));
    if (read) *read = static_cast<ULONG>(given);
    return given > 0 ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

  void Add(std::string_view piece) { bytes_.insert(bytes_.end(), piece.begin(), piece.end()); }

 private:
  static bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
  static bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  }

  // How many of the first most bytes a chunk takes: all at the end of the document, else up to
  // its last one-byte character, else up to the last character's end.
  std::size_t ChunkEnd(std::size_t most) const {
    if (most == bytes_.size()) return most;
    for (std::size_t end = most; end > 0; --end) {
      if (IsAscii(bytes_[end - 1])) return end;
    }
    std::size_t end = most;
    while (end > 0 && IsContinuation(bytes_[end])) --end;
    return end > 0 ? end : most;
  }

  std::deque<char> bytes_;
};

class XmlLiteReader : public XmlReader {
 public:
  explicit XmlLiteReader(XmlHandler& handler) : handler_(handler) {
    IXmlReader* reader = nullptr;
    if (FAILED(CreateReaderFunction()(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader),
                                      nullptr))) {
      throw std::bad_alloc();
    }
    reader_ = reader;
    // No DTD at all (the caller has taken out a declaration that only names one), and nothing
    // resolved from outside.
    reader_->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader_->SetProperty(XmlReaderProperty_XmlResolver, 0);
    // The byte order mark tells the parser UTF-8, which it does not take from a document that
    // begins with a Japanese element name.
    stream_.Add("\xEF\xBB\xBF");
    if (FAILED(reader_->SetInput(&stream_))) {
      reader_->Release();
      throw std::bad_alloc();
    }
  }
  ~XmlLiteReader() override { reader_->Release(); }
  XmlLiteReader(const XmlLiteReader&) = delete;
  XmlLiteReader& operator=(const XmlLiteReader&) = delete;

  void Feed(std::string_view piece) override {
    fed_ = fed_ || !piece.empty();
    stream_.Add(piece);
  }

  void Finish() override {
    // Nothing to parse is no document (and Wine's parser asserts on it).
    if (!fed_) Fail(0);
    for (;;) {
      XmlNodeType type = XmlNodeType_None;
      const HRESULT result = reader_->Read(&type);
      if (result == S_FALSE) break;
      if (FAILED(result)) Fail(static_cast<unsigned long>(result));
      Tell(type);
    }
    // A document without its root, or one that ends inside it.
    if (!started_ || depth_ > 0) Fail(static_cast<unsigned long>(MX_E_INPUTEND));
  }

 private:
  void Tell(XmlNodeType type) {
    switch (type) {
      case XmlNodeType_Element: {
        started_ = true;
        const bool empty = reader_->IsEmptyElement();
        const Text name = Value(&IXmlReader::GetLocalName);
        std::vector<Text> texts;
        for (HRESULT a = reader_->MoveToFirstAttribute(); a == S_OK;
             a = reader_->MoveToNextAttribute()) {
          texts.push_back(Value(&IXmlReader::GetLocalName));
          texts.push_back(Value(&IXmlReader::GetValue));
        }
        reader_->MoveToElement();
        std::vector<XmlAttribute> views;
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
          views.push_back({texts[i], texts[i + 1]});
        handler_.StartElement(name, views);
        if (empty) {
          handler_.EndElement(name);
        } else {
          ++depth_;
        }
        break;
      }
      case XmlNodeType_EndElement:
        --depth_;
        handler_.EndElement(Value(&IXmlReader::GetLocalName));
        break;
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
      case XmlNodeType_Whitespace:
        handler_.Characters(Value(&IXmlReader::GetValue));
        break;
      default:
        break;
    }
  }

  Text Value(HRESULT (STDMETHODCALLTYPE IXmlReader::*get)(LPCWSTR*, UINT*)) {
    LPCWSTR text = nullptr;
    UINT length = 0;
    if (FAILED((reader_->*get)(&text, &length)) || !text) return Text();
    return Text(reinterpret_cast<const char16_t*>(text), length);
  }

  // The parser's result codes, as the header names them.
  [[noreturn]] void Fail(unsigned long code) {
    XmlError error;
    UINT line = 0;
    if (SUCCEEDED(reader_->GetLineNumber(&line))) error.line = line;
    if (code == static_cast<unsigned long>(WC_E_DTDPROHIBITED) ||
        code == static_cast<unsigned long>(WC_E_UNDECLAREDENTITY)) {
      error.fault = XmlFault::Entity;
    } else if (started_ && (code == static_cast<unsigned long>(MX_E_INPUTEND) || depth_ > 0)) {
      error.fault = XmlFault::CutOff;
    }
    throw error;
  }

  XmlHandler& handler_;
  PieceStream stream_;
  IXmlReader* reader_ = nullptr;
  int depth_ = 0;
  bool started_ = false;
  bool fed_ = false;
};

}  // namespace

std::unique_ptr<XmlReader> MakeXmlReader(XmlHandler& handler) {
  return std::make_unique<XmlLiteReader>(handler);
}

}  // namespace koris
