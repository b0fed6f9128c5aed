// The exchange import on any bytes: whole or cut in two anywhere, an input gives the same data
// file and reading or the same refusal, and a data file of whole CR LF lines whose first section
// is the header.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "exchange/exchange_import.h"
#include "fuzz/fuzz_machine.h"
#include "run/run_fault.h"

namespace koris::fuzz {
namespace {

struct Outcome {
  std::string bytes;
  Text fault;
  std::size_t problems = 0;
  Text reading;  // every text of what the sheet shows beyond the data file
};

// The reading's texts in order, each ended by a tab.
Text ReadingText(const ExchangeReading& reading) {
  Text all;
  const auto add = [&](std::initializer_list<const Text*> texts) {
    for (const Text* text : texts) all += *text + u'\t';
  };
  const TitleReading& title = reading.title;
  add({&title.company, &title.chiefEngineer, &title.longitude, &title.latitude, &title.datum});
  for (const auto* intervals : {&reading.soilClasses, &reading.states}) {
    for (const IntervalText& interval : *intervals) {
      add({&interval.top, &interval.bottom, &interval.text});
    }
  }
  for (const SampleReading& sample : reading.samples) {
    add({&sample.top, &sample.bottom, &sample.number, &sample.method, &sample.tests});
  }
  for (const InSituReading& test : reading.inSituTests) {
    add({&test.test, &test.top, &test.bottom, &test.quantity, &test.result, &test.unit});
  }
  for (const DrillingDay& day : reading.drillingDays) add({&day.date, &day.depth, &day.casing});
  for (const auto* texts : {&reading.remarkRules, &reading.notes}) {
    for (const Text& text : *texts) add({&text});
  }
  return all;
}

Outcome ImportInPieces(std::string_view input, std::size_t cut) {
  Outcome outcome;
  try {
    ExchangeImport import(DefaultHeaderMap(), u"C:\\FUZZ.XML");
    import.Feed(input.substr(0, cut));
    import.Feed(input.substr(cut));
    ImportedDataFile imported = import.Finish();
    outcome.bytes = std::move(imported.bytes);
    outcome.problems = imported.problems.size();
    outcome.reading = ReadingText(imported.reading);
  } catch (const RunFault& fault) {
    outcome.fault = fault.message;
  }
  return outcome;
}

void CheckDataFile(const std::string& bytes) {
  Check(bytes.starts_with("$Z33\r\n"), "the data file does not begin with its header");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') Check(i + 1 < bytes.size() && bytes[i + 1] == '\n', "a lone CR");
    if (bytes[i] == '\n') Check(i > 0 && bytes[i - 1] == '\r', "a lone LF");
  }
  Check(bytes.ends_with("\r\n"), "the last line has no line end");
}

}  // namespace
}  // namespace koris::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace koris::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Outcome whole = ImportInPieces(input, input.size());
  const Outcome cut = ImportInPieces(input, size == 0 ? 0 : data[0] % size);
  Check(whole.bytes == cut.bytes && whole.fault == cut.fault && whole.problems == cut.problems &&
            whole.reading == cut.reading,
        "a cut in the input changed the import");
  if (whole.fault.empty()) CheckDataFile(whole.bytes);
  return 0;
}
