#include "window/form1.h"

#include <QApplication>
#include <QScreen>
#include <system_error>

#include "conversion/conversion_run.h"
#include "window/qt_text.h"

namespace koris {

namespace {

constexpr int kTwipsPerPixel = 15;

// Places a control by its position in twips within its holder.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                       height / kTwipsPerPixel);
  return control;
}

}  // namespace

Form1::Form1(Session& session, MessageBoxes& boxes) : session_(session), boxes_(boxes) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("KORIS柱状図Ⅱ -> Nv 変換プログラム"));
  setFixedSize(9075 / kTwipsPerPixel, 6495 / kTwipsPerPixel);
  BuildControls();
  SetTabOrder();
}

void Form1::BuildControls() {
  const FileSystem& files = session_.files;
  const std::vector<char16_t> letters = session_.files.Drives().Letters();

  Picture1 = Place(new Background(this), "Picture1", 0, 0, 9075, 6495);
  Label1 = Place(new QLabel(QStringLiteral("変換元ファイル名："), Picture1), "Label1", 240, 360,
                 2235, 315);
  Text1 = Place(new QLineEdit(Picture1), "Text1", 2400, 300, 6255, 405);
  Label2 = Place(new QLabel(QStringLiteral("変換先フォルダ名："), Picture1), "Label2", 240, 960,
                 2235, 315);
  Text2 = Place(new QLineEdit(Picture1), "Text2", 2400, 900, 6255, 405);

  Frame1 = Place(new QGroupBox(QStringLiteral("変換元ファイル名選択"), Picture1), "Frame1", 240,
                 1680, 5175, 2895);
  File1 = Place(new FileList(files, Frame1), "File1", 120, 420, 2415, 2190);
  Dir1 = Place(new FolderList(files, Frame1), "Dir1", 2640, 420, 2415, 1530);
  Drive1 = Place(new DriveList(letters, Frame1), "Drive1", 2640, 2220, 2415, 390);

  Frame2 = Place(new QGroupBox(QStringLiteral("変換先フォルダ名選択"), Picture1), "Frame2", 5580,
                 1680, 3135, 2895);
  Dir2 = Place(new FolderList(files, Frame2), "Dir2", 180, 420, 2595, 1530);
  Drive2 = Place(new DriveList(letters, Frame2), "Drive2", 180, 2220, 2595, 390);

  Frame3 =
      Place(new QGroupBox(QStringLiteral("メッセージ"), Picture1), "Frame3", 240, 4740, 8475, 675);
  Label3 = Place(new QLabel(Frame3), "Label3", 180, 240, 8175, 315);

  Command1 =
      Place(new QPushButton(QStringLiteral("実  行"), Picture1), "Command1", 2520, 5580, 1935, 555);
  Command2 =
      Place(new QPushButton(QStringLiteral("終  了"), Picture1), "Command2", 5160, 5580, 2055, 555);

  Drive1->OnChange([this] { Drive1Change(); });
  Drive2->OnChange([this] { Drive2Change(); });
  Dir1->OnChange([this] { Dir1Change(); });
  Dir2->OnChange([this] { Dir2Change(); });
  // A click picks a file; so does Enter for a file reached with the keyboard.
  const auto pickFile = [this](QListWidgetItem* item) { File1Click(FromQString(item->text())); };
  connect(File1, &QListWidget::itemClicked, this, pickFile);
  connect(File1, &QListWidget::itemActivated, this, pickFile);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
  Picture1->OnBareMouseMove([this] { Picture1MouseMove(); });
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {Picture1, Dir1,     Drive1,   File1, Dir2,
                            Drive2,   Command1, Command2, Text1, Text2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::Load(const Text& startFolder) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);

  session_.completionShown = 0;
  const char16_t startDrive = startFolder.empty() ? u'Z' : startFolder.front();
  currentFolders_[startDrive] = startFolder;
  {
    // The lists start on the current drive; the handlers below are run directly, once each.
    const QSignalBlocker block1(Drive1);
    const QSignalBlocker block2(Drive2);
    Drive1->SetDrive(startDrive);
    Drive2->SetDrive(startDrive);
  }
  Drive1Change();
  Drive2Change();
  Text1->setText(ToQString(Dir1->Folder()));
  Text2->setText(ToQString(Dir2->Folder()));
  Dir1Change();
}

void Form1::DriveChange(DriveList& driveList, FolderList& dirList) {
  DriveTable& drives = session_.files.Drives();
  const char16_t drive = driveList.Drive();
  if (!drives.IsReady(drive)) {
    // Back to the drive last picked successfully in either list; that change brings the
    // folder list and LastGoodDrive into line with it.
    if (lastGoodDrive_ && *lastGoodDrive_ != drive) driveList.SetDrive(*lastGoodDrive_);
    return;
  }
  dirList.SetFolder(DriveFolder(drive));
  lastGoodDrive_ = drive;
}

void Form1::Drive1Change() { DriveChange(*Drive1, *Dir1); }

void Form1::Drive2Change() { DriveChange(*Drive2, *Dir2); }

void Form1::Dir1Change() {
  File1->SetPattern(u"*.jdf");
  File1->SetFolder(Dir1->Folder());
  Text1->setText(ToQString(Dir1->Folder()));
  MakeCurrentFolder(Dir1->Folder());
}

void Form1::Dir2Change() {
  Text2->setText(ToQString(Dir2->Folder()));
  MakeCurrentFolder(Dir2->Folder());
}

void Form1::File1Click(const Text& fileName) {
  Text1->setText(ToQString(JoinFolder(Dir1->Folder(), fileName)));
}

void Form1::Command1Click() { ConversionRun(session_, *this); }

void Form1::Command2Click() { close(); }

void Form1::Picture1MouseMove() {
  if (session_.completionShown != 1) return;
  Label3->clear();
  session_.completionShown = 0;
}

Text Form1::DriveFolder(char16_t drive) const {
  const auto remembered = currentFolders_.find(drive);
  if (remembered != currentFolders_.end() && session_.files.IsFolder(remembered->second)) {
    return remembered->second;
  }
  return Text{drive, u':', u'\\'};
}

void Form1::MakeCurrentFolder(const Text& folder) {
  if (folder.empty()) return;
  currentFolders_[folder.front()] = folder;
  if (const auto native = session_.files.Drives().ToNative(folder)) {
    std::error_code ignored;  // a folder that vanished meanwhile keeps the old current folder
    std::filesystem::current_path(*native, ignored);
  }
}

int Form1::ShowMessage(TextView text, int code, const std::optional<Text>& title) {
  return boxes_.ShowMessage(text, code, title);
}

Text Form1::SourceText() { return FromQString(Text1->text()); }

Text Form1::DestinationText() { return FromQString(Text2->text()); }

void Form1::SetStatus(TextView text) { Label3->setText(ToQString(text)); }

void Form1::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void Form1::ProcessPendingEvents() {
  // Paints the status text; clicks made meanwhile wait until the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form1::FocusDestination() {
  Text2->setFocus();
  Text2->selectAll();
}

}  // namespace koris
