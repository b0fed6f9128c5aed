#include "run/messages.h"

#include <string>

namespace koris::messages {
namespace {

Text Number(int value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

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
         Number(line) + u" 行目がありません）。\n" + Text(file);
}

Text CountTooLarge(TextView file, char16_t letter, int line) {
  return u"データファイルの " + Section(letter) + u" セクションの件数が大きすぎます（" +
         Number(line) + u" 行目）。\n" + Text(file);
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
         u"コード " + Number(static_cast<int>(lastCode)) +
         u" より後に 4000 未満の空きコードがありません。XKISHITU.TXT を編集して 4000 未満の" +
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

}  // namespace koris::messages
