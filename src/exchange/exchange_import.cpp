#include "exchange/exchange_import.h"

#include "exchange/boring_collector.h"
#include "exchange/data_file_sections.h"
#include "exchange/exchange_reading.h"
#include "exchange/import_messages.h"
#include "exchange/xml_bytes.h"
#include "platform/ascii.h"
#include "platform/codec.h"
#include "run/messages.h"
#include "run/run_fault.h"

namespace koris {
namespace {

// The data file's bytes: each section's marker line with its count, then its lines, every line
// ended by CR LF. A line that would begin with "$" gets a space before it, so that no stage takes
// it for a marker: every stage trims what such a line feeds.
std::string DataFileBytes(const std::vector<DataFileSection>& sections) {
  std::string bytes;
  const auto line = [&](TextView text) {
    AppendCp932(text, bytes);
    bytes += "\r\n";
  };
  for (const DataFileSection& section : sections) {
    line(Text{u'$', section.marker} + messages::Number(section.count));
    for (const Text& text : section.lines) line(text.starts_with(u'$') ? u" " + text : text);
  }
  return bytes;
}

}  // namespace

bool IsExchangeFile(TextView path) {
  constexpr TextView kExtension = u".xml";
  if (path.size() < kExtension.size()) return false;
  const TextView tail = path.substr(path.size() - kExtension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (AsciiUpper(tail[i]) != AsciiUpper(kExtension[i])) return false;
  }
  return true;
}

struct ExchangeImport::Parts {
  Parts(const HeaderMap& headerMap, Text source)
      : map(headerMap),
        file(std::move(source)),
        collector(map, file),
        reader(MakeXmlReader(collector)),
        bytes(*reader) {}

  // The parser's faults as the run tells them.
  template <typename Step>
  void Parse(Step&& step) {
    try {
      step();
    } catch (const XmlError& error) {
      switch (error.fault) {
        case XmlFault::CutOff:
          throw RunFault(import_messages::CutOff(file), file);
        case XmlFault::Entity:
          throw RunFault(import_messages::EntityRefused(file, error.line), file);
        case XmlFault::Malformed:
          break;
      }
      throw RunFault(import_messages::NotXml(file, error.line), file);
    }
  }

  HeaderMap map;
  Text file;
  BoringCollector collector;
  std::unique_ptr<XmlReader> reader;
  XmlBytes bytes;
};

ExchangeImport::ExchangeImport(const HeaderMap& map, Text file)
    : parts_(std::make_unique<Parts>(map, std::move(file))) {}

ExchangeImport::~ExchangeImport() = default;

void ExchangeImport::Feed(std::string_view piece) {
  parts_->Parse([&] { parts_->bytes.Feed(piece); });
}

ImportedDataFile ExchangeImport::Finish() {
  parts_->Parse([&] { parts_->bytes.Finish(); });
  ImportedSections sections = SectionsOf(parts_->collector.Log(), parts_->map, parts_->file);
  ImportedDataFile result{DataFileBytes(sections.sections), std::move(parts_->collector.Problems()),
                          ExchangeReadingOf(parts_->collector.Log())};
  for (RunProblem& problem : sections.problems) result.problems.push_back(std::move(problem));
  return result;
}

ImportedDataFile ImportExchangeFile(const FileSystem& files, TextView path) {
  ExchangeImport import(LoadHeaderMap(files), Text(path));
  files.ReadPieces(path, [&](std::string_view piece, std::size_t) { import.Feed(piece); });
  return import.Finish();
}

}  // namespace koris
