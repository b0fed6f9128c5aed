// The Qt window's wiring on the offscreen platform: its controls, that what the presenter shows
// reaches the widgets and that the user's actions reach the presenter; the message boxes.
#include "window/qt/qt_form1.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdlib>
#include <utility>

#include "run/messages.h"
#include "support/scripted_boxes.h"
#include "window/form1_layout.h"
#include "window/qt/drawing_view.h"
#include "window/qt/qt_message_boxes.h"
#include "window/qt/qt_text.h"
#include "window/qt/standard_texts.h"
#include "window/window_texts.h"
#include "window_machine.h"

namespace koris::test {
namespace {

template <typename Control>
Control* Find(QWidget& form, const char* name) {
  auto* control = form.findChild<Control*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

QString Shown(QWidget& form, const char* name) { return Find<QLineEdit>(form, name)->text(); }

QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QListWidgetItem* Item(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text().trimmed() == text) return list->item(i);
  }
  qFatal("no item %s", qPrintable(text));
}

void Click(QListWidget* list, const QString& text) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(Item(list, text)).center());
}

void Open(QListWidget* list, const QString& text) {
  const QPoint at = list->visualItemRect(Item(list, text)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A pointer move delivered as the platform delivers it: to the control under the pointer,
// passed on to its holders when the control does not track the mouse.
void MoveOver(QWidget* widget, QPoint local) {
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// What the next modal report dialog shows, read once it is up; it is closed then.
struct ReportSeen {
  QString title;
  QString text;
};
// The same for a report that comes up only after events were processed meanwhile (several files
// convert first): it is looked for until it is up.
void ReadReportOnceUp(ReportSeen& seen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->findChild<QPlainTextEdit*>() == nullptr) return;
    seen.title = dialog->windowTitle();
    seen.text = dialog->findChild<QPlainTextEdit*>()->toPlainText();
    dialog->accept();
    poll->deleteLater();
  });
  poll->start(10);
}

// Every output file but CNT.TXT, which names its own folder.
std::map<std::string, std::string> OutputsBesideCnt(const std::filesystem::path& folder) {
  std::map<std::string, std::string> outputs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "CNT.TXT") outputs[name] = ReadBytes(entry.path());
  }
  return outputs;
}

// Acts on the next modal dialog of type Dialog (named name, where one is given) once it is up;
// events run meanwhile, so what opened it may still be on its way.
template <typename Dialog>
void WhenUp(const char* name, std::function<void(Dialog*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || (name != nullptr && dialog->objectName() != name)) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(10);
}

// Right-clicks name in File1 and picks the menu's entry at index; entries gets what the menu
// offers. armed runs while the menu is up, before the pick, to meet what the pick opens.
void PickFromFile1Menu(QListWidget* file1, const QString& name, int entry, QStringList& entries,
                       const std::function<void()>& armed = {}) {
  QTimer::singleShot(0, [&, entry] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    for (const QAction* action : menu->actions()) entries << action->text();
    if (armed) armed();
    menu->setActiveAction(menu->actions()[entry]);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  const QPoint at = file1->visualItemRect(Item(file1, name)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, file1->viewport()->mapToGlobal(at));
  QApplication::sendEvent(file1->viewport(), &event);
}

// The point of the drawing under a point of the view's viewport, in drawing units.
QPointF DrawingPointAt(DrawingView* view, QPoint at) {
  return QPointF(view->horizontalScrollBar()->value() + at.x(),
                 view->verticalScrollBar()->value() + at.y()) /
         view->ZoomScale();
}

// The viewport's pixels left and right of the sheet, along its top row.
std::pair<int, int> RoomBesideTheSheet(DrawingView* view) {
  const QImage shown = view->viewport()->grab().toImage();
  const QRgb room = view->palette().color(QPalette::Dark).rgb();
  const int y = 1;
  int left = 0;
  while (left < shown.width() && shown.pixel(left, y) == room) ++left;
  int right = 0;
  while (right < shown.width() && shown.pixel(shown.width() - 1 - right, y) == room) ++right;
  return {left, right};
}

void ReadNextReport(ReportSeen& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    seen.title = dialog->windowTitle();
    seen.text = dialog->findChild<QPlainTextEdit*>()->toPlainText();
    dialog->accept();
  });
}

}  // namespace

class QtForm1Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    machine_ = std::make_unique<WindowMachine>();
    form_ = std::make_unique<QtForm1>(boxes_);
    boxes_ = {};
  }
  void cleanup() {
    program_.reset();
    form_.reset();
    machine_.reset();
  }

  void showsEveryControlWithItsCaption() {
    QWidget& form = *form_;
    QCOMPARE(form.windowTitle(), QStringLiteral("KORIS柱状図Ⅱ -> Nv 変換プログラム"));
    QCOMPARE(form.size(), QSize(605, 433));
    QCOMPARE(Find<QLabel>(form, "Label1")->text(), QStringLiteral("変換元ファイル名："));
    QCOMPARE(Find<QLabel>(form, "Label2")->text(), QStringLiteral("変換先フォルダ名："));
    QCOMPARE(Find<QGroupBox>(form, "Frame1")->title(), QStringLiteral("変換元ファイル名選択"));
    QCOMPARE(Find<QGroupBox>(form, "Frame2")->title(), QStringLiteral("変換先フォルダ名選択"));
    QCOMPARE(Find<QGroupBox>(form, "Frame3")->title(), QStringLiteral("メッセージ"));
    QCOMPARE(Find<QPushButton>(form, "Command1")->text(), QStringLiteral("実  行"));
    QCOMPARE(Find<QPushButton>(form, "Command2")->text(), QStringLiteral("終  了"));
    QCOMPARE(Find<QWidget>(form, "Picture1")->palette().color(QPalette::Window),
             QColor(192, 192, 192));
    // Frames hold their lists; places are within the holder.
    QCOMPARE(Find<QListWidget>(form, "File1")->parentWidget()->objectName(), QString("Frame1"));
    QCOMPARE(Find<QComboBox>(form, "Drive2")->geometry(), QRect(12, 148, 173, 26));
    QCOMPARE(Find<QPushButton>(form, "Command1")->geometry(), QRect(168, 372, 129, 37));

    const char* tabOrder[] = {"Picture1", "Dir1",     "Drive1", "File1", "Dir2",      "Drive2",
                              "Command1", "Command2", "Text1",  "Text2", "Registered"};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
      QWidget* next = Find<QWidget>(form, tabOrder[i - 1])->nextInFocusChain();
      while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next->objectName(), QString(tabOrder[i]));
    }
  }

  void startUpShowsTheWindowCentredWithWhatThePresenterFilled() {
    Start();
    QWidget& form = *form_;
    QVERIFY(form.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form.pos(),
             QPoint((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2));
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK"));
    QCOMPARE(Shown(form, "Text2"), QStringLiteral("C:\\WORK"));
    QCOMPARE(Items(Find<QListWidget>(form, "File1")), QStringList({"a.jdf", "B.JDF"}));
    QCOMPARE(Items(Find<QListWidget>(form, "Dir1")), QStringList({"C:\\", "  WORK", "    SUB"}));
    QCOMPARE(Find<QListWidget>(form, "Dir2")->currentRow(), 1);
    QCOMPARE(Find<QComboBox>(form, "Drive1")->currentText(), QStringLiteral("c:"));
    QCOMPARE(Find<QComboBox>(form, "Drive2")->currentText(), QStringLiteral("c:"));
    QVERIFY(Find<QLabel>(form, "Label3")->text().isEmpty());
  }

  void picksReachThePresenter() {
    Start();
    QWidget& form = *form_;
    auto* file1 = Find<QListWidget>(form, "File1");
    Click(file1, "a.jdf");
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK\\a.jdf"));

    Open(Find<QListWidget>(form, "Dir1"), "SUB");
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK\\SUB"));
    QCOMPARE(Items(file1), QStringList({"deep.jdf"}));
    QTest::keyClick(file1, Qt::Key_Down);
    QTest::keyClick(file1, Qt::Key_Return);
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK\\SUB\\deep.jdf"));

    Open(Find<QListWidget>(form, "Dir2"), "C:\\");
    QCOMPARE(Shown(form, "Text2"), QStringLiteral("C:\\"));
  }

  void drivePickedWithTheKeyboardFallsBackWhenNotReady() {
    Start({{u'D', machine_->scratch / "no-disk"}});
    QWidget& form = *form_;
    auto* drive1 = Find<QComboBox>(form, "Drive1");
    drive1->setFocus();
    QTest::keyClick(drive1, Qt::Key_Down);

    // The presenter set the list back to c: without the list reporting that as a pick.
    QCOMPARE(drive1->currentText(), QStringLiteral("c:"));
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK"));
    QVERIFY(boxes_.shown.empty());
  }

  void command1RunsAndShowsCompletion() {
    machine_->CopySample();
    Start();
    QWidget& form = *form_;
    Click(Find<QListWidget>(form, "File1"), "sample.jdf");
    Find<QLineEdit>(form, "Text2")->setText("C:\\OUT\\SITE");
    boxes_.answers = {BoxAnswer::Yes};

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QCOMPARE(boxes_.shown.size(), 1u);
    QVERIFY(boxes_.shown[0].text == messages::kCreateFolder);
    QVERIFY(std::filesystem::is_regular_file(machine_->driveC / "OUT" / "SITE" / "X1.TXT"));
    auto* label3 = Find<QLabel>(form, "Label3");
    QCOMPARE(label3->text(), ToQString(messages::kDone));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Only the bare background clears the completion text.
    MoveOver(Find<QLabel>(form, "Label1"), {3, 3});
    MoveOver(Find<QGroupBox>(form, "Frame3"), {3, 30});
    QCOMPARE(label3->text(), ToQString(messages::kDone));
    MoveOver(Find<QWidget>(form, "Picture1"), {3, 3});
    QVERIFY(label3->text().isEmpty());
  }

  void file1sMenuAndTheRegisteredLineReachThePresenter() {
    machine_->CopySample();
    Start();
    QWidget& form = *form_;
    auto* registered = Find<QPushButton>(form, "Registered");
    QCOMPARE(registered->parentWidget()->objectName(), QString("Frame3"));
    QVERIFY(registered->isHidden());

    // The context menu of File1 on a file: its first entry runs the check of that file, its
    // third the dictionary report (its second shows the drawing, its fourth saves the sheets,
    // below).
    auto* file1 = Find<QListWidget>(form, "File1");
    QStringList entries;
    ReportSeen check;
    PickFromFile1Menu(file1, "sample.jdf", 0, entries, [&] { ReadNextReport(check); });
    QCOMPARE(entries, QStringList({"変換前の確認…", "柱状図を表示…", "土質名辞書の報告…",
                                   "選んだ柱状図を保存…"}));
    QCOMPARE(check.title, QStringLiteral("変換前の確認: C:\\WORK\\sample.jdf"));
    QVERIFY2(check.text.contains(QStringLiteral("土質名を登録します: 礫混じり砂")),
             qPrintable(check.text));
    ReportSeen dictionary;
    PickFromFile1Menu(file1, "sample.jdf", 2, entries, [&] { ReadNextReport(dictionary); });
    QCOMPARE(dictionary.title, QStringLiteral("土質名辞書の報告: C:\\DATA\\"));
    QVERIFY2(dictionary.text.startsWith(QStringLiteral("KISHITU.TXT: 記録 6 件\n")),
             qPrintable(dictionary.text));

    // A run that registered names shows how many; a click lists them.
    Click(file1, "sample.jdf");
    Find<QLineEdit>(form, "Text2")->setText("C:\\OUT");
    boxes_.answers = {BoxAnswer::Yes};
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QVERIFY(registered->isVisible());
    QCOMPARE(registered->text(), QStringLiteral("土質名を 2 件登録しました…"));
    ReportSeen list;
    ReadNextReport(list);
    QTest::mouseClick(registered, Qt::LeftButton);
    QCOMPARE(list.title, QStringLiteral("登録した土質名"));
    QCOMPARE(list.text.split(u'\n').size(), 2);
  }

  // File1's menu shows the file's drawing in a window of its own, within the screen: zoomed by its
  // buttons from 25 % to 400 %, by Ctrl and the wheel about the pointer, scrolled by the wheel; a
  // sheet narrower than the view stands in its middle.
  void file1sMenuShowsTheDrawingZoomed() {
    machine_->CopySample();
    Start();
    QString title;
    QString printCaption;
    QStringList zooms;
    double largest = 0;
    double smallest = 0;
    std::pair<int, int> besideNarrowSheet;
    bool tallerThanTheScreen = false;
    QPointF pointed;
    QPointF pointedAfter;
    double wheelZoom = 0;
    int scrolled = 0;
    WhenUp<QDialog>("Drawing", [&](QDialog* dialog) {
      title = dialog->windowTitle();
      printCaption = Find<QPushButton>(*dialog, "Print")->text();
      const int screen = dialog->screen()->availableGeometry().height();
      tallerThanTheScreen = dialog->height() > screen;
      for (const QWidget* child : dialog->findChildren<QWidget*>()) {
        tallerThanTheScreen |= child->height() > screen;
      }
      auto* view = Find<DrawingView>(*dialog, "DrawingView");
      auto* label = Find<QLabel>(*dialog, "Zoom");
      const auto press = [&](const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) {
          QTest::mouseClick(Find<QPushButton>(*dialog, button), Qt::LeftButton);
        }
        zooms << label->text();
      };
      zooms << label->text();
      press("ZoomIn");
      press("ZoomOut", 2);
      press("ZoomActual");
      press("ZoomIn", 12);
      largest = view->ZoomScale();
      press("ZoomOut", 12);
      smallest = view->ZoomScale();
      besideNarrowSheet = RoomBesideTheSheet(view);
      press("ZoomActual");
      press("ZoomIn", 3);

      view->horizontalScrollBar()->setValue(100);
      view->verticalScrollBar()->setValue(300);
      const QPoint at(150, 120);
      pointed = DrawingPointAt(view, at);
      const auto turn = [&](int angle, Qt::KeyboardModifiers keys) {
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
      };
      turn(120, Qt::ControlModifier);
      pointedAfter = DrawingPointAt(view, at);
      wheelZoom = view->ZoomScale();
      const int before = view->verticalScrollBar()->value();
      turn(-120, Qt::NoModifier);
      scrolled = view->verticalScrollBar()->value() - before;
      dialog->reject();
    });
    QStringList entries;
    PickFromFile1Menu(Find<QListWidget>(*form_, "File1"), "sample.jdf", 1, entries);

    QCOMPARE(title, QStringLiteral("柱状図: C:\\WORK\\sample.jdf"));
    QCOMPARE(printCaption, QStringLiteral("印刷…"));
    QVERIFY(!tallerThanTheScreen);
    QCOMPARE(zooms,
             QStringList({"表示倍率 100%", "表示倍率 125%", "表示倍率 75%", "表示倍率 100%",
                          "表示倍率 400%", "表示倍率 25%", "表示倍率 100%", "表示倍率 200%"}));
    QCOMPARE(largest, 4.0);
    QCOMPARE(smallest, 0.25);
    // A sheet narrower than the view stands in its middle.
    const auto [left, right] = besideNarrowSheet;
    QVERIFY2(left > 0 && std::abs(left - right) <= 1,
             qPrintable(QString("%1 | %2").arg(left).arg(right)));
    QCOMPARE(wheelZoom, 3.0);
    QVERIFY2((pointedAfter - pointed).manhattanLength() < 1,
             qPrintable(QString("%1,%2 -> %3,%4")
                            .arg(pointed.x())
                            .arg(pointed.y())
                            .arg(pointedAfter.x())
                            .arg(pointedAfter.y())));
    QVERIFY2(scrolled > 0, qPrintable(QString::number(scrolled)));
    QVERIFY(boxes_.shown.empty());
  }

  // The drawing window's save button asks for a file, proposing the log's name in the current
  // folder, and the drawing is written where the user says, as SVG.
  void drawingWindowSavesTheSvgTheUserNames() {
    machine_->CopySample();
    Start();
    const std::filesystem::path saved = machine_->driveC / "WORK" / "drawn.svg";
    QString proposed;
    WhenUp<QDialog>("Drawing", [&](QDialog* drawing) {
      WhenUp<QFileDialog>(nullptr, [&](QFileDialog* files) {
        proposed = files->selectedFiles().value(0);
        files->selectFile(QString::fromStdString(saved.string()));
        static_cast<QDialog*>(files)->accept();  // as its Save button does
      });
      QTest::mouseClick(Find<QPushButton>(*drawing, "SaveSvg"), Qt::LeftButton);
      drawing->reject();
    });
    QStringList entries;
    PickFromFile1Menu(Find<QListWidget>(*form_, "File1"), "sample.jdf", 1, entries);

    const QFileInfo proposal(proposed);
    QCOMPARE(proposal.fileName(), QStringLiteral("sample.svg"));
    QCOMPARE(QDir(proposal.path()).canonicalPath(),
             QDir(QString::fromStdString((machine_->driveC / "WORK").string())).canonicalPath());
    QVERIFY(boxes_.shown.empty());
    QXmlStreamReader svg(QByteArray::fromStdString(ReadBytes(saved)));
    QStringList texts;
    int elements = 0;
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement) continue;
      if (elements++ == 0) QCOMPARE(svg.name().toString(), QStringLiteral("svg"));
      if (svg.name() == QStringLiteral("text")) texts << svg.readElementText();
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY2(texts.contains(QStringLiteral("礫混じり砂")), qPrintable(texts.join(' ')));
  }

  // The check's report offers the drawing, and its button leaves the report for the drawing's
  // window; the dictionary's report, of no one log, does not.
  void theChecksReportLeadsToTheDrawing() {
    machine_->CopySample();
    Start();
    auto* file1 = Find<QListWidget>(*form_, "File1");
    QString drawingTitle;
    WhenUp<QDialog>("Report", [](QDialog* report) {
      QTest::mouseClick(Find<QPushButton>(*report, "Drawing"), Qt::LeftButton);
    });
    WhenUp<QDialog>("Drawing", [&](QDialog* drawing) {
      drawingTitle = drawing->windowTitle();
      drawing->reject();
    });
    QStringList entries;
    PickFromFile1Menu(file1, "sample.jdf", 0, entries);
    QCOMPARE(drawingTitle, QStringLiteral("柱状図: C:\\WORK\\sample.jdf"));

    bool offered = true;
    WhenUp<QDialog>("Report", [&](QDialog* report) {
      offered = report->findChild<QPushButton*>("Drawing") != nullptr;
      report->accept();
    });
    PickFromFile1Menu(file1, "sample.jdf", 2, entries);
    QVERIFY(!offered);
  }

  // File1's menu saves the sheets of the files chosen into the folder the user picks, as PDF,
  // and reports what it saved.
  void file1sMenuSavesTheChosenFilesSheets() {
    machine_->CopySample();
    Start();
    const std::filesystem::path folder = machine_->driveC / "SHEETS";
    std::filesystem::create_directories(folder);
    ReportSeen report;
    WhenUp<QFileDialog>(nullptr, [&](QFileDialog* folders) {
      folders->selectFile(QString::fromStdString(folder.string()));
      static_cast<QDialog*>(folders)->accept();
      ReadReportOnceUp(report);
    });
    QStringList entries;
    PickFromFile1Menu(Find<QListWidget>(*form_, "File1"), "sample.jdf", 3, entries);
    QTRY_VERIFY(!report.title.isEmpty());
    QCOMPARE(report.title, QStringLiteral("柱状図の保存の結果"));
    QVERIFY2(report.text.endsWith(QStringLiteral("1 / 1 件の柱状図を保存しました。")),
             qPrintable(report.text));
    QVERIFY(ReadBytes(folder / "sample.pdf").starts_with("%PDF"));
  }

  // Opened with two logs from the file manager: both convert into folders of their own under
  // Text2, each with the bytes a single run of it writes.
  void startedWithTwoLogsConvertsEachIntoText2() {
    machine_->CopySample();
    const std::filesystem::path logs = machine_->driveC / "LOGS";
    std::filesystem::create_directories(logs);
    for (const char* name : {"one.jdf", "two.jdf"}) {
      std::filesystem::copy_file(machine_->driveC / "WORK" / "sample.jdf", logs / name);
    }
    program_ = machine_->Start(*form_, {}, nullptr, Text(u"C:\\DATA\\"),
                               {logs / "one.jdf", logs / "two.jdf"});
    QVERIFY(program_ != nullptr);
    form_->Attach(program_->presenter);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QWidget& form = *form_;
    QCOMPARE(Shown(form, "Text1"), QString("\"C:\\LOGS\\one.jdf\" \"C:\\LOGS\\two.jdf\""));
    QCOMPARE(Find<QLineEdit>(form, "Text1")->cursorPosition(), 0);
    QCOMPARE(Shown(form, "Text2"), QString("C:\\WORK"));
    boxes_.answers = {BoxAnswer::Yes};
    ReportSeen report;
    ReadReportOnceUp(report);

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QCOMPARE(report.title, ToQString(window_texts::kBatchTitle));
    QVERIFY2(report.text.endsWith("2 / 2 件が正常に終了しました。"), qPrintable(report.text));
    QCOMPARE(boxes_.shown.size(), 1u);
    QVERIFY(Find<QProgressBar>(form, "Progress")->isHidden());
    QCOMPARE(Find<QPushButton>(form, "Command1")->text(), ToQString(form1::Command1.caption));

    Click(Find<QListWidget>(form, "File1"), "sample.jdf");
    Find<QLineEdit>(form, "Text2")->setText("C:\\SINGLE");
    boxes_.answers = {BoxAnswer::Yes};
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    const auto single = OutputsBesideCnt(machine_->driveC / "SINGLE");
    QVERIFY(single == OutputsBesideCnt(machine_->driveC / "WORK" / "one"));
    QVERIFY(single == OutputsBesideCnt(machine_->driveC / "WORK" / "two"));
  }

  // Several files chosen in File1 with Ctrl, and files dropped on the window.
  void file1ChoosesSeveralAndDropsChooseTheirFiles() {
    Start();
    QWidget& form = *form_;
    auto* file1 = Find<QListWidget>(form, "File1");
    Click(file1, "a.jdf");
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      file1->visualItemRect(Item(file1, "B.JDF")).center());
    QCOMPARE(Shown(form, "Text1"), QString("\"a.jdf\" \"B.JDF\""));

    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString((machine_->driveC / "ROOT.jdf").string())),
         QUrl::fromLocalFile(
             QString::fromStdString((machine_->driveC / "WORK" / "SUB").string()))});
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    QCOMPARE(Shown(form, "Text1"), QString("\"C:\\ROOT.jdf\" \"C:\\WORK\\SUB\\deep.jdf\""));
    QVERIFY(boxes_.shown.empty());
  }

  // While several files convert, Label3's text and the file in hand stand clear of the bar.
  void theFileInHandStaysClearOfTheProgressBar() {
    Start();
    form_->SetStatus(window_texts::BatchStatus(122, 300, u"C:\\LOGS\\B-123.jdf"));
    form_->ShowProgress(122, 300);
    const auto* label3 = Find<QLabel>(*form_, "Label3");
    const int textEnd = label3->x() + label3->contentsRect().left() +
                        label3->fontMetrics().horizontalAdvance(label3->text());
    QVERIFY2(textEnd <= Find<QProgressBar>(*form_, "Progress")->x(),
             qPrintable(QString::number(textEnd)));
  }

  void command2ClosesTheWindow() {
    Start();
    QTest::mouseClick(Find<QPushButton>(*form_, "Command2"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
  }

  void questionBoxButtonsAreJapanese() {
    QVERIFY(UseJapaneseStandardTexts(*QCoreApplication::instance()));
    QString yes;
    QString no;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      yes = box->button(QMessageBox::Yes)->text();
      no = box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    QtMessageBoxes boxes;
    QCOMPARE(boxes.ShowMessage(messages::kCreateFolder, BoxKind::YesNoQuestion, std::nullopt),
             BoxAnswer::No);
    QVERIFY2(yes.startsWith(QStringLiteral("はい")), qPrintable(yes));
    QVERIFY2(no.startsWith(QStringLiteral("いいえ")), qPrintable(no));
  }

  void messageBoxShowsTheIconAndButtonsOfItsKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("answer");
    const int ok = QMessageBox::Ok;
    QTest::newRow("plain") << int(BoxKind::Plain) << false << int(QMessageBox::NoIcon) << ok << ok
                           << int(BoxAnswer::Ok);
    QTest::newRow("question, yes")
        << int(BoxKind::YesNoQuestion) << false << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes) << int(BoxAnswer::Yes);
    QTest::newRow("question, no") << int(BoxKind::YesNoQuestion) << true
                                  << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                                  << int(BoxAnswer::No);
    QTest::newRow("exclamation") << int(BoxKind::Exclamation) << true << int(QMessageBox::Warning)
                                 << ok << ok << int(BoxAnswer::Ok);
    QTest::newRow("information") << int(BoxKind::Information) << false
                                 << int(QMessageBox::Information) << ok << ok << int(BoxAnswer::Ok);
  }
  void messageBoxShowsTheIconAndButtonsOfItsKind() {
    QFETCH(int, kind);
    QFETCH(bool, titled);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(int, answer);
    QString title;
    QString text;
    int shownIcon = -1;
    int shownButtons = -1;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      text = box->text();
      shownIcon = box->icon();
      shownButtons = box->standardButtons();
      box->button(QMessageBox::StandardButton(pressed))->click();
    });

    QtMessageBoxes boxes;
    const BoxAnswer result = boxes.ShowMessage(u"C:data", static_cast<BoxKind>(kind),
                                               titled ? std::optional<Text>(u"題") : std::nullopt);

    QCOMPARE(int(result), answer);
    QCOMPARE(text, QStringLiteral("C:data"));
    QCOMPARE(title, titled ? QStringLiteral("題") : ToQString(window_texts::kApplicationTitle));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownButtons, buttons);
  }

 private:
  void Start(std::map<char16_t, std::filesystem::path> moreDrives = {}) {
    program_ = machine_->Start(*form_, std::move(moreDrives));
    QVERIFY(program_ != nullptr);
    form_->Attach(program_->presenter);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  ScriptedBoxes boxes_;
  std::unique_ptr<WindowMachine> machine_;
  std::unique_ptr<QtForm1> form_;
  std::unique_ptr<Program> program_;
};

}  // namespace koris::test

QTEST_MAIN(koris::test::QtForm1Test)
#include "qt_form1_test.moc"
