// The window on the offscreen platform: start-up, the pickers, a run and the status line.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "platform/utility_library.h"
#include "run/messages.h"
#include "window/qt_message_boxes.h"
#include "window/qt_text.h"
#include "window/standard_texts.h"
#include "window_machine.h"

namespace koris::test {
namespace {

constexpr char kGoodSettings[] = "[ZOVRIN]\r\nC:\\DATA\\\r\n";

template <typename Control>
Control* Find(QWidget& form, const char* name) {
  auto* control = form.findChild<Control*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

QString Shown(QWidget& form, const char* name) { return Find<QLineEdit>(form, name)->text(); }

QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text().trimmed();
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

void PickDrive(QWidget& form, const char* list, const QString& drive) {
  auto* combo = Find<QComboBox>(form, list);
  combo->setCurrentIndex(combo->findText(drive));
}

// A pointer move delivered as the platform delivers it: to the control under the pointer,
// passed on to its holders when the control does not track the mouse.
void MoveOver(QWidget* widget, QPoint local) {
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Fails every operation on one folder, as an unreadable folder does.
class UnreadableFolder : public FaultInjector {
 public:
  explicit UnreadableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool ShouldFail(FileOp, const std::filesystem::path& native) override {
    return native == folder_;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { machine_ = std::make_unique<WindowMachine>(); }
  void cleanup() { machine_.reset(); }

  void refusesToStartWithoutUsableSetting_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("settingsFileLeft");
    QTest::newRow("no settings file") << QByteArray() << false;
    QTest::newRow("empty settings file") << QByteArray("") << false;
    QTest::newRow("line 2 blank") << QByteArray("[ZOVRIN]\r\n   \r\n") << true;
    QTest::newRow("folder missing") << QByteArray("[ZOVRIN]\r\nC:\\NODATA\\\r\n") << true;
    QTest::newRow("no trailing backslash") << QByteArray("[ZOVRIN]\r\nC:\\DATA\r\n") << true;
  }
  void refusesToStartWithoutUsableSetting() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, settingsFileLeft);
    if (!settings.isNull()) machine_->WriteSettings(settings.toStdString());

    QVERIFY(machine_->Start() == nullptr);

    QCOMPARE(machine_->boxes.shown.size(), 1u);
    QVERIFY(machine_->boxes.shown[0].text == messages::kNoSetting);
    QCOMPARE(machine_->boxes.shown[0].code, kOk);
    QVERIFY(!machine_->boxes.shown[0].title);
    QCOMPARE(std::filesystem::exists(SystemFolder() / "ZovrinV5.ini"), settingsFileLeft);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  void startsCentredOnTheCurrentFolder() {
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    QVERIFY(program != nullptr);
    QWidget& form = program->form;

    QVERIFY(machine_->boxes.shown.empty());
    QVERIFY(program->session.dataFolder == u"C:\\DATA\\");
    QCOMPARE(program->session.completionShown, 0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form.pos(),
             QPoint((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2));
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK"));
    QCOMPARE(Shown(form, "Text2"), QStringLiteral("C:\\WORK"));
    QCOMPARE(Items(Find<QListWidget>(form, "File1")), QStringList({"a.jdf", "B.JDF"}));
    QCOMPARE(Items(Find<QListWidget>(form, "Dir1")), QStringList({"C:\\", "WORK", "SUB"}));
    QCOMPARE(Find<QComboBox>(form, "Drive1")->currentText(), QStringLiteral("c:"));
    QCOMPARE(Find<QComboBox>(form, "Drive2")->currentText(), QStringLiteral("c:"));
    QVERIFY(Find<QLabel>(form, "Label3")->text().isEmpty());
  }

  void showsEveryControlWithItsCaption() {
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    QWidget& form = program->form;

    QCOMPARE(form.windowTitle(), QStringLiteral("KORIS柱状図Ⅱ -> Nv 変換プログラム"));
    QCOMPARE(Find<QLabel>(form, "Label1")->text(), QStringLiteral("変換元ファイル名："));
    QCOMPARE(Find<QLabel>(form, "Label2")->text(), QStringLiteral("変換先フォルダ名："));
    QCOMPARE(Find<QGroupBox>(form, "Frame1")->title(), QStringLiteral("変換元ファイル名選択"));
    QCOMPARE(Find<QGroupBox>(form, "Frame2")->title(), QStringLiteral("変換先フォルダ名選択"));
    QCOMPARE(Find<QGroupBox>(form, "Frame3")->title(), QStringLiteral("メッセージ"));
    QCOMPARE(Find<QPushButton>(form, "Command1")->text(), QStringLiteral("実  行"));
    QCOMPARE(Find<QPushButton>(form, "Command2")->text(), QStringLiteral("終  了"));
    QCOMPARE(Find<QWidget>(form, "Picture1")->palette().color(QPalette::Window),
             QColor(192, 192, 192));

    const char* tabOrder[] = {"Picture1", "Dir1",     "Drive1",   "File1", "Dir2",
                              "Drive2",   "Command1", "Command2", "Text1", "Text2"};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
      QWidget* next = Find<QWidget>(form, tabOrder[i - 1])->nextInFocusChain();
      while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next->objectName(), QString(tabOrder[i]));
    }
  }

  void fileClickJoinsFolderAndNameWithOneBackslash_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text1");
    QTest::newRow("subfolder") << "SUB"
                               << "C:\\WORK\\SUB"
                               << "deep.jdf"
                               << "C:\\WORK\\SUB\\deep.jdf";
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\"
                                << "ROOT.jdf"
                                << "C:\\ROOT.jdf";
  }
  void fileClickJoinsFolderAndNameWithOneBackslash() {
    QFETCH(QString, folder);
    QFETCH(QString, folderText);
    QFETCH(QString, file);
    QFETCH(QString, text1);
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    QWidget& form = program->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* file1 = Find<QListWidget>(form, "File1");
    Click(file1, "a.jdf");
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK\\a.jdf"));

    // Opening a folder shows the folder alone in Text1 until a file is picked again.
    Open(Find<QListWidget>(form, "Dir1"), folder);
    QCOMPARE(Shown(form, "Text1"), folderText);
    QCOMPARE(Items(file1), QStringList({file}));
    QVERIFY(std::filesystem::equivalent(std::filesystem::current_path(),
                                        *machine_->drives->ToNative(FromQString(folderText))));

    Click(file1, file);
    QCOMPARE(Shown(form, "Text1"), text1);
    QCOMPARE(Shown(form, "Text2"), QStringLiteral("C:\\WORK"));
  }

  void unreadableFolderOpensWithoutFilesOrSubfolders() {
    machine_->WriteSettings(kGoodSettings);
    std::filesystem::create_directories(machine_->driveC / "WORK" / "SUB" / "INNER");
    UnreadableFolder faults(machine_->driveC / "WORK" / "SUB");
    const auto program = machine_->Start(&faults);
    QWidget& form = program->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    Open(Find<QListWidget>(form, "Dir1"), "SUB");

    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK\\SUB"));
    QCOMPARE(Items(Find<QListWidget>(form, "Dir1")), QStringList({"C:\\", "WORK", "SUB"}));
    QVERIFY(Items(Find<QListWidget>(form, "File1")).isEmpty());
  }

  void driveNotReadyFallsBackToTheLastGoodDrive() {
    const auto devices = machine_->settingsFolder / "dosdevices";
    std::filesystem::create_directories(machine_->scratch / "e" / "LOGS");
    std::filesystem::create_directory_symlink(machine_->scratch / "e", devices / "e:");
    std::filesystem::create_directory_symlink(machine_->scratch / "no-disk", devices / "d:");
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    QWidget& form = program->form;

    PickDrive(form, "Drive2", "e:");
    QCOMPARE(Shown(form, "Text2"), QStringLiteral("E:\\"));
    PickDrive(form, "Drive1", "d:");

    QCOMPARE(Find<QComboBox>(form, "Drive1")->currentText(), QStringLiteral("e:"));
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("E:\\"));
    QCOMPARE(Items(Find<QListWidget>(form, "Dir1")), QStringList({"E:\\", "LOGS"}));
    QVERIFY(machine_->boxes.shown.empty());

    PickDrive(form, "Drive1", "c:");  // the start folder is still C:'s current folder
    QCOMPARE(Shown(form, "Text1"), QStringLiteral("C:\\WORK"));
  }

  void mouseOverBareBackgroundClearsCompletionOnce() {
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    Form1& form = program->form;
    auto* label3 = Find<QLabel>(form, "Label3");
    form.SetStatus(messages::kDone);
    program->session.completionShown = 1;

    MoveOver(Find<QLabel>(form, "Label1"), {3, 3});
    MoveOver(Find<QGroupBox>(form, "Frame3"), {3, 30});
    QCOMPARE(label3->text(), ToQString(messages::kDone));

    MoveOver(Find<QWidget>(form, "Picture1"), {3, 3});
    QVERIFY(label3->text().isEmpty());
    QCOMPARE(program->session.completionShown, 0);

    form.SetStatus(u"x");
    MoveOver(Find<QWidget>(form, "Picture1"), {3, 3});
    QCOMPARE(label3->text(), QStringLiteral("x"));
  }

  void runFromCommand1WritesTheOutputAndShowsCompletion() {
    machine_->WriteSettings(kGoodSettings);
    machine_->CopySampleData();
    std::filesystem::copy_file(
        std::filesystem::path(KORIS_TEST_DIR) / ".." / "examples" / "sample.jdf",
        machine_->driveC / "WORK" / "sample.jdf");
    const auto program = machine_->Start();
    QWidget& form = program->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(Find<QListWidget>(form, "File1"), "sample.jdf");
    Find<QLineEdit>(form, "Text2")->setText("C:\\OUT\\SITE");
    machine_->boxes.answers = {kAnswerYes};

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QStringList shown;
    for (const auto& box : machine_->boxes.shown) shown << ToQString(box.text);
    QCOMPARE(shown.join(u'|'), ToQString(messages::kCreateFolder));
    QCOMPARE(machine_->boxes.shown[0].code, kYesNoQuestion);
    for (const char* name : {"CNT.TXT", "Titl01.txt", "Titl02.txt", "X1.TXT", "X3.TXT", "X5.TXT",
                             "X12.TXT", "X6.TXT", "X7.TXT", "N8.TXT", "N9.TXT"}) {
      QVERIFY2(std::filesystem::is_regular_file(machine_->driveC / "OUT" / "SITE" / name), name);
    }
    auto* label3 = Find<QLabel>(form, "Label3");
    QCOMPARE(label3->text(), ToQString(messages::kDone));
    QCOMPARE(program->session.completionShown, 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);

    MoveOver(Find<QWidget>(form, "Picture1"), {3, 3});
    QVERIFY(label3->text().isEmpty());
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
    QCOMPARE(boxes.ShowMessage(messages::kCreateFolder, kYesNoQuestion, std::nullopt), kAnswerNo);
    QVERIFY2(yes.startsWith(QStringLiteral("はい")), qPrintable(yes));
    QVERIFY2(no.startsWith(QStringLiteral("いいえ")), qPrintable(no));
  }

  void messageBoxShowsTheIconAndButtonsOfItsCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("answer");
    const int ok = QMessageBox::Ok;
    QTest::newRow("0") << kOk << false << int(QMessageBox::NoIcon) << ok << ok << kAnswerOk;
    QTest::newRow("36 yes") << kYesNoQuestion << false << int(QMessageBox::Question)
                            << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                            << kAnswerYes;
    QTest::newRow("36 no") << kYesNoQuestion << true << int(QMessageBox::Question)
                           << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                           << kAnswerNo;
    QTest::newRow("48") << kOkExclamation << true << int(QMessageBox::Warning) << ok << ok
                        << kAnswerOk;
    QTest::newRow("64") << kOkInformation << false << int(QMessageBox::Information) << ok << ok
                        << kAnswerOk;
  }
  void messageBoxShowsTheIconAndButtonsOfItsCode() {
    QFETCH(int, code);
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
    const int result =
        boxes.ShowMessage(u"C:data", code, titled ? std::optional<Text>(u"題") : std::nullopt);

    QCOMPARE(result, answer);
    QCOMPARE(text, QStringLiteral("C:data"));
    QCOMPARE(title, titled ? QStringLiteral("題") : ToQString(messages::kApplicationTitle));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownButtons, buttons);
  }

  void command2ClosesTheWindow() {
    machine_->WriteSettings(kGoodSettings);
    const auto program = machine_->Start();
    program->form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program->form));
    QTest::mouseClick(Find<QPushButton>(program->form, "Command2"), Qt::LeftButton);
    QVERIFY(!program->form.isVisible());
  }

 private:
  std::unique_ptr<WindowMachine> machine_;
};

}  // namespace koris::test

QTEST_MAIN(koris::test::WindowTest)
#include "window_test.moc"
