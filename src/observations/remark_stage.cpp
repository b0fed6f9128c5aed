#include "observations/stages.h"
#include "run/data_file.h"
#include "run/output_file.h"
#include "text/fields.h"
#include "text/format.h"

namespace koris {
namespace {

// A record ends at a line that starts with a control character; an empty line is a text line.
bool IsTerminator(TextView line) { return !line.empty() && line.front() < 32; }

// "3.50 )" and "3.50)" both stand for 3.50.
Text CutAtParenthesis(const Text& depth) {
  const std::size_t parenthesis = depth.find(u')');
  if (parenthesis == Text::npos) return depth;
  return TrimTrailingSpaces(TextView(depth).substr(0, parenthesis));
}

// The slots outlive a record: a record without text lines writes the previous text again.
struct RemarkSlots {
  Text previousDepth = u"0.00";
  Text startDepth;
  Text text;
};

// Reads one record up to its terminator; returns the number of text lines it held.
long long ReadRemarkRecord(DataFile& data, RemarkSlots& slots) {
  long long textLines = 0;
  for (long long lineNumber = 1;; ++lineNumber) {
    const TextView line = data.ReadLine();
    if (IsTerminator(line)) break;
    if (lineNumber == 1) {
      slots.startDepth = slots.previousDepth;
      slots.previousDepth = line;
    } else if (lineNumber >= 3) {
      ++textLines;
      Text trimmed = TrimSpaces(line);
      if (trimmed.empty()) trimmed = u" ";
      slots.text = lineNumber == 3 ? trimmed : slots.text + u'\\' + trimmed;
    }
  }
  slots.startDepth = CutAtParenthesis(slots.startDepth);
  return textLines;
}

}  // namespace

void RunRemarkStage(RunContext& ctx) {
  DataFile data = ctx.OpenDataFile();
  const SectionCount count = data.FindSection(u'K');
  if (ctx.SkipsOutputs(count, {OutputFileId::X12})) return;
  OutputFile out = ctx.Output(OutputFileId::X12);
  RemarkSlots slots;
  // The count is of text lines over all records; a record once begun is read to its terminator,
  // and a section that ends too early ends the run through ReadLine.
  for (long long descriptions = 0; descriptions < count.records;) {
    descriptions += ReadRemarkRecord(data, slots);
    if (slots.text.empty()) continue;
    out.WriteLine(JoinedText({RecordNumberField(out.NextRecordNumber()), u",",
                              DepthField(slots.startDepth), u",\"", slots.text, u"\""}));
    if (ctx.reading) ctx.reading->remarks.push_back({TrimSpaces(slots.startDepth), slots.text});
  }
  ctx.Commit(out);
}

}  // namespace koris
