#include "run/messages.h"

#include "text/digits.h"

namespace koris::messages {

namespace {

Text Section(char16_t letter) { return Text{u'$', letter}; }

TextView FailedOperation(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return u"ファイルを開けません。";
    case FileOp::Create:
      return u"ファイルを作成できません。";
    case FileOp::Write:
      return u"ファイルに書き込めません。";
    case FileOp::Rename:
      return u"ファイルの名前を変更できません。";
    case FileOp::Remove:
      return u"ファイルを削除できません。";
    case FileOp::MakeFolder:
      return u"フォルダを作成できません。";
    case FileOp::Lock:
      return u"ファイルをロックできません。";
  }
  return u"ファイルを操作できません。";
}

}  // namespace

Text FileFailure(const FileError& error) {
  return Text(FailedOperation(error.op)) + u"\n" + error.path;
}

Text ShortSection(TextView file, char16_t letter, int line) {
  return u"データファイルの " + Section(letter) + u" セクションが途中で終わっています（" +
         Digits(line) + u" 行目がありません）。\n" + Text(file);
}

Text CountTooLarge(TextView file, char16_t letter, int line) {
  return u"データファイルの " + Section(letter) + u" セクションの件数が大きすぎます（" +
         Digits(line) + u" 行目）。\n" + Text(file);
}

Text NoHeader(TextView file) {
  return u"データファイルに $Z セクションがないか、件数が 0 です。\n" + Text(file);
}

Text DictionaryBusy(TextView lockFile) {
  return u"土質名辞書は他の変換が使用中です。しばらくしてからもう一度変換してください。\n" +
         Text(lockFile);
}

Text NoFreeSoilCode(TextView name, double lastCode, TextView extensionFile) {
  return u"土質名「" + Text(name) + u"」を登録できません。XKISHITU.TXT には、最後に登録された" +
         u"コード " + Digits(static_cast<int>(lastCode)) +
         u" より後に 4000 未満の空きコードがありません。空けられるコードは土質名辞書の報告" +
         u"（koris2nv-cli --dictionary、またはウィンドウの変換元ファイル一覧の右クリックメニュー" +
         u"「土質名辞書の報告…」）で確かめられます。XKISHITU.TXT を編集して 4000 未満の" +
         u"コードを空けてから、もう一度変換してください。土質名辞書には何も登録していません。\n" +
         Text(extensionFile);
}

Text UnwritableSoilName(TextView name, TextView dictionaryFile) {
  return u"土質名「" + Text(name) + u"」は、「\"」を含むため辞書に登録できません。\n" +
         Text(dictionaryFile);
}

Text Unexpected(TextView file) {
  return Text(u"変換中に予期しないエラーが発生しました。\n") + Text(file);
}

Text NoDataFiles(TextView folder) {
  return u"フォルダにデータファイル（*.jdf）も交換用データ（BED*.XML）もありません。\n" +
         Text(folder);
}

Text DestinationIsFile(TextView destination) {
  return u"変換先はフォルダではなくファイルです。\n" + Text(destination);
}

TextView OutcomeText(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return u"正常に終了";
    case RunOutcome::CompletedWithProblems:
      return u"問題あり";
    case RunOutcome::EndedEarly:
      break;
  }
  return u"途中で終了";
}

Text OutputLine(const OutputReport& output, bool checkOnly) {
  const Text section = Section(output.Section());
  Text line = Text(output.File()) + u": ";
  if (output.state == OutputState::Written) {
    line += checkOnly ? u"書き込みます（" : u"書き込みました（";
    line += Digits(output.lines) + u" 行";
    if (output.negativeCount) line += u"、" + section + u" セクションの件数が負です";
    return line + u"）";
  }
  line += checkOnly ? u"書き込みません（" : u"書き込みませんでした（";
  switch (output.state) {
    case OutputState::SectionMissing:
      line += section + u" セクションがありません";
      break;
    case OutputState::CountZero:
      line += section + u" セクションの件数が 0 です";
      break;
    case OutputState::NoEntries:
      line += section + u" セクションに書き込む項目がありません";
      break;
    case OutputState::NotImported:
      line += u"交換用データには " + section + u" セクションに当たるものがありません";
      break;
    case OutputState::NotReached:
    case OutputState::Written:
      line += checkOnly ? u"変換がその前に終わります" : u"変換がその前に終わりました";
      break;
  }
  return line + u"）";
}

Text RegisteredLine(const RegisteredName& registered, bool checkOnly) {
  return Text(checkOnly ? u"土質名を登録します: " : u"土質名を登録しました: ") + registered.name +
         u" " + registered.code +
         (registered.source == NameSource::NewCode ? u"（新しいコード）"
                                                   : u"（XKISHITU.TXT から写しました）");
}

Text ProblemLine(const RunProblem& problem) {
  Text line = u"問題: ";
  for (const char16_t c : problem.message) line += c == u'\n' ? u' ' : c;
  return line;
}

std::vector<Text> RegistrationLines(const std::vector<RegisteredName>& registered,
                                    std::optional<long long> codesLeft, bool checkOnly) {
  std::vector<Text> lines;
  for (const RegisteredName& name : registered) lines.push_back(RegisteredLine(name, checkOnly));
  if (codesLeft) {
    lines.push_back(u"新しい土質名に付けられるコードは、残り " + Digits(*codesLeft) +
                    (checkOnly ? u" 個になります。" : u" 個です。") +
                    u"土質名辞書の報告で辞書の中身を確かめられます。");
  }
  return lines;
}

std::vector<Text> ReportLines(const RunReport& report) {
  std::vector<Text> lines;
  for (const OutputReport& output : report.outputs) {
    lines.push_back(OutputLine(output, report.checkOnly));
  }
  for (Text& line : RegistrationLines(report.registered, report.codesLeft, report.checkOnly)) {
    lines.push_back(std::move(line));
  }
  for (const RunProblem& problem : report.problems) lines.push_back(ProblemLine(problem));
  return lines;
}

namespace {

// The entries of a group after its heading, joined by "、".
template <typename Describe>
Text GroupLine(TextView heading, const std::vector<DictionaryEntry>& entries, Describe describe) {
  Text line(heading);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) line += u"、";
    line += describe(entries[i]);
  }
  return line;
}

}  // namespace

Text BrokenLineWhy(const BrokenLine& line) {
  switch (line.reason) {
    case BrokenLineReason::NoFile:
      return u"ファイルがありません";
    case BrokenLineReason::NotCp932:
      return u"コードページ 932 の文字でないバイトがあります";
    case BrokenLineReason::Blank:
      return u"空行です";
    case BrokenLineReason::FieldCount:
      return u"フィールドが 6 個ではなく " + Digits(static_cast<long long>(line.fields)) +
             u" 個です";
    case BrokenLineReason::CodeNotFourDigits:
      return u"コードが 4 桁の数字ではありません";
    case BrokenLineReason::NoName:
      break;
  }
  return u"土質名が空です";
}

std::vector<Text> DictionaryReportLines(const DictionaryReport& report) {
  // "KISHITU.TXT 12 行目"; the file alone for the file as a whole.
  const auto place = [&report](std::size_t file, long long line) {
    Text text = report.files[file].name;
    if (line != 0) text += u" " + Digits(line) + u" 行目";
    return text;
  };
  std::vector<Text> lines;
  for (const DictionaryFile& file : report.files) {
    lines.push_back(
        file.name + u": " +
        (file.records ? u"記録 " + Digits(*file.records) + u" 件" : Text(u"ファイルがありません")));
  }
  lines.push_back(
      report.nextCode
          ? u"新しい土質名に付けられるコード: 残り " + Digits(report.codesLeft) + u" 個、次は " +
                *report.nextCode
          : Text(u"新しい土質名に付けられるコード: 4000 未満の空きコードはもうありません"));
  for (const auto& group : report.duplicateNames) {
    lines.push_back(GroupLine(u"重複した土質名: " + group.front().name + u" — ", group,
                              [&](const DictionaryEntry& entry) {
                                return place(entry.file, entry.line) + u" " + entry.code;
                              }));
  }
  for (const auto& group : report.sharedCodes) {
    lines.push_back(GroupLine(u"共有されたコード: " + group.front().code + u" — ", group,
                              [&](const DictionaryEntry& entry) {
                                return entry.name + u"（" + place(entry.file, entry.line) + u"）";
                              }));
  }
  for (const BrokenLine& broken : report.brokenLines) {
    lines.push_back(u"記録でない行: " + place(broken.file, broken.line) + u"（" +
                    BrokenLineWhy(broken) + u"）");
  }
  for (const auto& group : report.variantGroups) {
    lines.push_back(GroupLine(u"表記の揺れ: ", group, [&](const DictionaryEntry& entry) {
      return entry.name + u" " + entry.code + u"（" + place(entry.file, entry.line) + u"）";
    }));
  }
  const auto count = [](std::size_t items) { return Digits(static_cast<long long>(items)); };
  lines.push_back(u"まとめ: 重複した土質名 " + count(report.duplicateNames.size()) +
                  u" 件、共有されたコード " + count(report.sharedCodes.size()) +
                  u" 件、記録でない行 " + count(report.brokenLines.size()) + u" 件、表記の揺れ " +
                  count(report.variantGroups.size()) + u" 組");
  return lines;
}

}  // namespace koris::messages
