#pragma once
// The texts only the window shows: its boxes' title, its menu entries and the titles and lines of
// its dialogs.
#include <cstddef>
#include <vector>

#include "platform/text.h"

namespace koris::window_texts {

inline constexpr char16_t kApplicationTitle[] = u"koris2nv";

// The line in the message frame after a run that registered soil names; it opens their list,
// titled kRegisteredTitle.
Text RegisteredCount(std::size_t count);
inline constexpr char16_t kRegisteredTitle[] = u"登録した土質名";

// The check from File1's context menu, and its report's title.
inline constexpr char16_t kCheckEntry[] = u"変換前の確認…";
Text CheckTitle(TextView source);

// The drawing of a log from File1's context menu and from a run's report, its window's title and
// the button that saves it.
inline constexpr char16_t kDrawingEntry[] = u"柱状図を表示…";
Text DrawingTitle(TextView source);
// The SVG file the save dialog proposes: the log's name with ".svg".
Text DrawingFileName(TextView source);
inline constexpr char16_t kSaveSvg[] = u"SVG で保存…";
inline constexpr char16_t kPrint[] = u"印刷…";
// The box when the printer chosen would not print.
inline constexpr char16_t kPrintFailed[] =
    u"印刷できませんでした。プリンターの状態と設定を確かめてください。";
inline constexpr char16_t kZoomIn[] = u"拡大";
inline constexpr char16_t kZoomOut[] = u"縮小";
inline constexpr char16_t kZoomActual[] = u"100%";
// What both drawing windows say of their zoom, in percent of full size.
Text ZoomShown(int percent);
inline constexpr char16_t kSvgFiles[] = u"SVG 画像 (*.svg)";

// The sheets of the files chosen in File1, from its context menu: the folder dialog's title, the
// status line as each sheet is done, and the report's title at the end.
inline constexpr char16_t kSaveSheetsEntry[] = u"選んだ柱状図を保存…";
inline constexpr char16_t kSheetsFolder[] = u"柱状図を保存するフォルダの選択";
Text SheetsStatus(std::size_t done, std::size_t total, TextView source);
inline constexpr char16_t kSheetsTitle[] = u"柱状図の保存の結果";

// The dictionary report from File1's context menu, and its title.
inline constexpr char16_t kDictionaryEntry[] = u"土質名辞書の報告…";
Text DictionaryTitle(TextView dataFolder);

// Several chosen files as Text1 shows them, each in double quotes: by name when they are in the
// folder shown, else by their whole path.
Text ChosenFiles(const std::vector<Text>& paths, TextView folderShown);
// While several files convert: the status line with the file in hand, Command1's caption that
// stops after it, the status once the stop is asked for, and the report's title at the end.
Text BatchStatus(std::size_t index, std::size_t total, TextView source);
inline constexpr char16_t kStopCaption[] = u"中  止";
inline constexpr char16_t kStopping[] = u"このファイルの変換が終わったら中止します。";
inline constexpr char16_t kBatchTitle[] = u"変換の結果";
// What was dropped, or named on the command line, that is neither a data file nor a folder.
Text NotDataFiles(const std::vector<Text>& names);

// A first start without settings: the offer after the missing-setting message, the folder
// dialog's title, and a folder the program cannot write into.
inline constexpr char16_t kOfferDataFolder[] =
    u"データフォルダ（土質名辞書と参照表のフォルダ）を選んで設定しますか？";
inline constexpr char16_t kChooseDataFolder[] = u"データフォルダの選択";
Text DataFolderNotWritable(TextView folder);

}  // namespace koris::window_texts
