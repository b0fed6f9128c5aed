#include "window/window_texts.h"

#include "conversion/batch_text.h"
#include "run/messages.h"
#include "text/digits.h"
#include "text/drive_path.h"

namespace koris::window_texts {

Text RegisteredCount(std::size_t count) {
  return u"土質名を " + Digits(static_cast<long long>(count)) + u" 件登録しました…";
}

Text CheckTitle(TextView source) { return u"変換前の確認: " + Text(source); }

Text DrawingTitle(TextView source) { return u"柱状図: " + Text(source); }

Text DrawingFileName(TextView source) { return Text(drive_path::Stem(source)) + u".svg"; }

Text ZoomShown(int percent) { return u"表示倍率 " + Digits(percent) + u"%"; }

Text DictionaryTitle(TextView dataFolder) { return u"土質名辞書の報告: " + Text(dataFolder); }

Text ChosenFiles(const std::vector<Text>& paths, TextView folderShown) {
  // No folder shown stays empty, not the root "\".
  const Text folder = folderShown.empty() ? Text() : drive_path::AsFolder(folderShown);
  Text text;
  for (const Text& path : paths) {
    const TextView name = drive_path::Name(path);
    const bool shownFolder = !name.empty() && drive_path::Folder(path) == folder;
    if (!text.empty()) text += u' ';
    text += u'"' + (shownFolder ? Text(name) : path) + u'"';
  }
  return text;
}

Text BatchStatus(std::size_t index, std::size_t total, TextView source) {
  return Text(messages::kBusy) + u" " + batch_text::Progress(index, total, source);
}

Text SheetsStatus(std::size_t done, std::size_t total, TextView source) {
  return u"柱状図を保存しています " + batch_text::Progress(done - 1, total, source);
}

Text NotDataFiles(const std::vector<Text>& names) {
  Text text =
      u"データファイル（*.jdf）でも交換用データ（BED*.XML）でもフォルダでもないため、外しました:";
  for (const Text& name : names) text += u"\n" + name;
  return text;
}

Text DataFolderNotWritable(TextView folder) {
  return u"このフォルダには書き込めないため、データフォルダにできません。\n" + Text(folder);
}

}  // namespace koris::window_texts
