#pragma once
// Every text the user sees, in one place.
#include <optional>
#include <vector>

#include "platform/file_error.h"
#include "platform/text.h"
#include "run/dictionary_report.h"
#include "run/run_report.h"

namespace koris::messages {

inline constexpr char16_t kNoSetting[] = u" ZOVRIN の設定がありません.";
inline constexpr char16_t kBadPath[] = u"指定されたパスは正しくありません。";
inline constexpr char16_t kNoSource[] = u"変換元ファイルが選択されていません。";
inline constexpr char16_t kCreateFolder[] = u"フォルダがありません。新規作成しますか？";
inline constexpr char16_t kFolderNotMade[] = u"フォルダを作成しなかったため、変換しませんでした。";
inline constexpr char16_t kBusy[] = u"只今変換中！　しばらくお待ちください。";
inline constexpr char16_t kDone[] = u"変換が正常に終了しました。";
inline constexpr char16_t kDoneWithProblems[] = u"変換は終了しましたが、問題がありました。";
inline constexpr char16_t kBadDrive[] =
    u"規定値のドライブ名が正しくありません。ドライブ名は１文字のアルファベットと \":\" "
    u"でなければいけません。  例 \"C:\", \"D:\"...";

// "…できません。" followed by the file, for a failed file operation.
Text FileFailure(const FileError& error);
// A section that ends before its announced records: file, section and line.
Text ShortSection(TextView file, char16_t letter, int line);
// A count on a marker line that does not fit 16 bits.
Text CountTooLarge(TextView file, char16_t letter, int line);
// Anything else that stopped the run, such as memory running out on a huge data file.
Text Unexpected(TextView file);
// A data file without a "$Z" header (or with a count of 0).
Text NoHeader(TextView file);
// Another run holds the dictionary's lock file longer than a run waits.
Text DictionaryBusy(TextView lockFile);
// A new layer name for which no soil code below 4000 is left after the last one registered.
Text NoFreeSoilCode(TextView name, double lastCode, TextView extensionFile);
// A layer name or tag that the dictionary's comma fields cannot carry.
Text UnwritableSoilName(TextView name, TextView dictionaryFile);

// A folder given to a batch that holds no data file.
Text NoDataFiles(TextView folder);
// A batch's destination that is a file.
Text DestinationIsFile(TextView destination);
// How a run ended, as the batch's summary says it.
TextView OutcomeText(RunOutcome outcome);

// One line per item of a run's report (a check's in the future tense): an output file written
// with its lines or why not, a soil name registered with its code and where it came from, a
// problem on one line.
Text OutputLine(const OutputReport& output, bool checkOnly);
Text RegisteredLine(const RegisteredName& registered, bool checkOnly);
Text ProblemLine(const RunProblem& problem);
std::vector<Text> ReportLines(const RunReport& report);
// A line per name registered, then how many codes are left when they are few.
std::vector<Text> RegistrationLines(const std::vector<RegisteredName>& registered,
                                    std::optional<long long> codesLeft, bool checkOnly);

// The dictionary report, one item per line: the records of each file, the codes left for new
// names, each duplicate name, shared code, broken line and variant group, and a summary.
std::vector<Text> DictionaryReportLines(const DictionaryReport& report);
// Why a line is no record.
Text BrokenLineWhy(const BrokenLine& line);

}  // namespace koris::messages
