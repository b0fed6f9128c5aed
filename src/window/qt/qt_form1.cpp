#include "window/qt/qt_form1.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QScreen>

#include "window/form1_layout.h"
#include "window/qt/drawing_dialog.h"
#include "window/qt/qt_text.h"
#include "window/qt/report_dialog.h"
#include "window/window_texts.h"

namespace koris {

namespace {

// Names a control and places it by its place in twips within its holder.
template <typename Control>
Control* Place(Control* control, const form1::Place& place) {
  control->setObjectName(place.name);
  control->setGeometry(form1::Pixels(place.left), form1::Pixels(place.top),
                       form1::Pixels(place.width), form1::Pixels(place.height));
  return control;
}

QString Caption(const form1::Place& place) { return ToQString(place.caption); }

std::size_t Row(int row) { return static_cast<std::size_t>(row); }

}  // namespace

QtForm1::QtForm1(MessageBoxes& boxes) : boxes_(boxes) {
  setObjectName("Form1");
  setWindowTitle(ToQString(form1::kTitle));
  setFixedSize(form1::Pixels(form1::kWidth), form1::Pixels(form1::kHeight));
  setAcceptDrops(true);
  BuildControls();
  Connect();
  SetTabOrder();
}

void QtForm1::BuildControls() {
  Picture1 = Place(new Background(this), form1::Picture1);
  Label1 = Place(new QLabel(Caption(form1::Label1), Picture1), form1::Label1);
  Text1 = Place(new QLineEdit(Picture1), form1::Text1);
  Label2 = Place(new QLabel(Caption(form1::Label2), Picture1), form1::Label2);
  Text2 = Place(new QLineEdit(Picture1), form1::Text2);

  Frame1 = Place(new QGroupBox(Caption(form1::Frame1), Picture1), form1::Frame1);
  File1 = Place(new QListWidget(Frame1), form1::File1);
  Dir1 = Place(new QListWidget(Frame1), form1::Dir1);
  Drive1 = Place(new QComboBox(Frame1), form1::Drive1);

  Frame2 = Place(new QGroupBox(Caption(form1::Frame2), Picture1), form1::Frame2);
  Dir2 = Place(new QListWidget(Frame2), form1::Dir2);
  Drive2 = Place(new QComboBox(Frame2), form1::Drive2);

  Frame3 = Place(new QGroupBox(Caption(form1::Frame3), Picture1), form1::Frame3);
  Label3 = Place(new QLabel(Frame3), form1::Label3);

  Command1 = Place(new QPushButton(Caption(form1::Command1), Picture1), form1::Command1);
  Command2 = Place(new QPushButton(Caption(form1::Command2), Picture1), form1::Command2);
  // Made last, so it stands above Label3 and comes last in the tab order.
  Registered = Place(new QPushButton(Frame3), form1::Registered);
  Registered->hide();
  Progress = Place(new QProgressBar(Frame3), form1::Progress);
  Progress->setFormat("%v / %m");
  Progress->hide();
  File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void QtForm1::Connect() {
  connect(Drive1, &QComboBox::activated, this, [this](int index) {
    Forward([&](Form1Presenter& p) { p.DrivePicked(Side::Source, Row(index)); });
  });
  connect(Drive2, &QComboBox::activated, this, [this](int index) {
    Forward([&](Form1Presenter& p) { p.DrivePicked(Side::Destination, Row(index)); });
  });
  // A double-click (or Enter) opens the folder of the row.
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    Forward([&](Form1Presenter& p) { p.FolderOpened(Side::Source, Row(Dir1->row(item))); });
  });
  connect(Dir2, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    Forward([&](Form1Presenter& p) { p.FolderOpened(Side::Destination, Row(Dir2->row(item))); });
  });
  // A click picks a file, Ctrl and Shift several; so does Enter for a file reached with the
  // keyboard.
  const auto chooseFiles = [this] {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : File1->selectionModel()->selectedRows()) {
      rows.push_back(Row(index.row()));
    }
    if (!rows.empty()) Forward([&](Form1Presenter& p) { p.File1Chosen(rows); });
  };
  connect(File1, &QListWidget::itemClicked, this, chooseFiles);
  connect(File1, &QListWidget::itemActivated, this, chooseFiles);
  File1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(File1, &QListWidget::customContextMenuRequested, this, &QtForm1::ShowFile1Menu);
  connect(Registered, &QPushButton::clicked, this,
          [this] { Forward([](Form1Presenter& p) { p.RegisteredClick(); }); });
  connect(Command1, &QPushButton::clicked, this,
          [this] { Forward([](Form1Presenter& p) { p.Command1Click(); }); });
  connect(Command2, &QPushButton::clicked, this,
          [this] { Forward([](Form1Presenter& p) { p.Command2Click(); }); });
  Picture1->OnBareMouseMove([this] { Forward([](Form1Presenter& p) { p.Picture1MouseMove(); }); });
}

void QtForm1::SetTabOrder() {
  QWidget* const order[] = {Picture1, Dir1,     Drive1,   File1, Dir2,
                            Drive2,   Command1, Command2, Text1, Text2};
  static_assert(std::size(order) == form1::kTabOrder.size());
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  setTabOrder(Text2, Registered);
}

void QtForm1::ShowFile1Menu(const QPoint& pos) {
  QListWidgetItem* item = File1->itemAt(pos);
  if (item == nullptr) item = File1->currentItem();
  // The sheets are saved for the chosen rows, or for the row under the pointer when it is not
  // among them.
  std::vector<std::size_t> rows;
  if (item != nullptr && !item->isSelected()) {
    rows.push_back(Row(File1->row(item)));
  } else {
    for (const QModelIndex& index : File1->selectionModel()->selectedRows()) {
      rows.push_back(Row(index.row()));
    }
  }
  QMenu menu(File1);
  QAction* check = menu.addAction(ToQString(window_texts::kCheckEntry));
  QAction* drawing = menu.addAction(ToQString(window_texts::kDrawingEntry));
  const QAction* dictionary = menu.addAction(ToQString(window_texts::kDictionaryEntry));
  QAction* sheets = menu.addAction(ToQString(window_texts::kSaveSheetsEntry));
  // The dictionary needs no file; the others have none to go on without one.
  check->setEnabled(item != nullptr);
  drawing->setEnabled(item != nullptr);
  sheets->setEnabled(!rows.empty());
  const QAction* picked = menu.exec(File1->viewport()->mapToGlobal(pos));
  if (picked == dictionary) {
    Forward([](Form1Presenter& p) { p.File1DictionaryClick(); });
  } else if (picked == sheets) {
    Forward([&](Form1Presenter& p) { p.File1SaveSheetsClick(rows); });
  } else if (picked != nullptr && item != nullptr) {
    const std::size_t row = Row(File1->row(item));
    if (picked == check) Forward([&](Form1Presenter& p) { p.File1CheckClick(row); });
    if (picked == drawing) Forward([&](Form1Presenter& p) { p.File1DrawingClick(row); });
  }
}

BoxAnswer QtForm1::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  return boxes_.ShowMessage(text, kind, title);
}

void QtForm1::CentreOnScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void QtForm1::ShowDrives(const std::vector<Text>& names) {
  for (QComboBox* list : {Drive1, Drive2}) {
    list->clear();
    for (const Text& name : names) list->addItem(ToQString(name));
  }
}

void QtForm1::SelectDrive(Side side, std::size_t index) {
  DriveList(side)->setCurrentIndex(static_cast<int>(index));
}

void QtForm1::ShowFolders(Side side, const std::vector<Text>& rows, std::size_t open) {
  QListWidget* list = FolderList(side);
  list->clear();
  for (const Text& row : rows) list->addItem(ToQString(row));
  list->setCurrentRow(static_cast<int>(open));
}

void QtForm1::ShowFiles(const std::vector<Text>& names) {
  File1->clear();
  for (const Text& name : names) File1->addItem(ToQString(name));
}

void QtForm1::SetPathText(Side side, TextView text) {
  QLineEdit* box = PathBox(side);
  box->setText(ToQString(text));
  // From its start, as the system's edit box shows a text set by code: several chosen files show
  // the first of them, not the last.
  box->setCursorPosition(0);
}

Text QtForm1::PathText(Side side) { return FromQString(PathBox(side)->text()); }

void QtForm1::FocusDestination() {
  Text2->setFocus();
  Text2->selectAll();
}

void QtForm1::SetStatus(TextView text) { Label3->setText(ToQString(text)); }

void QtForm1::SetRegisteredLine(TextView text) {
  Registered->setText(ToQString(text));
  Registered->setVisible(!text.empty());
}

void QtForm1::ShowReport(TextView title, const std::vector<Text>& lines) {
  ShowReportDialog(this, title, lines, false);
}

bool QtForm1::ShowReportOfferingDrawing(TextView title, const std::vector<Text>& lines) {
  return ShowReportDialog(this, title, lines, true);
}

void QtForm1::ShowDrawing(TextView title, const LogDrawing& drawing,
                          const std::filesystem::path& proposed,
                          const std::function<void(const std::filesystem::path&)>& save,
                          const SheetPages& pages) {
  ShowDrawingDialog(this, title, drawing, proposed, save, pages);
}

void QtForm1::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtForm1::ProcessPendingEvents() {
  // Paints the status text; clicks made meanwhile wait until the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtForm1::ShowProgress(std::size_t done, std::size_t total) {
  Progress->setVisible(total > 0);
  Progress->setRange(0, static_cast<int>(total));
  Progress->setValue(static_cast<int>(done));
  Command1->setText(total > 0 ? ToQString(window_texts::kStopCaption) : Caption(form1::Command1));
}

void QtForm1::ProcessUserEvents() { QCoreApplication::processEvents(); }

std::optional<std::filesystem::path> QtForm1::ChooseFolder(TextView title) {
  const QString folder = QFileDialog::getExistingDirectory(this, ToQString(title));
  if (folder.isEmpty()) return std::nullopt;
  return std::filesystem::path(folder.toStdU16String());
}

void QtForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void QtForm1::dropEvent(QDropEvent* event) {
  std::vector<std::filesystem::path> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.emplace_back(url.toLocalFile().toStdU16String());
  }
  event->acceptProposedAction();
  if (!paths.empty()) Forward([&](Form1Presenter& p) { p.SourcesDropped(paths); });
}

}  // namespace koris
