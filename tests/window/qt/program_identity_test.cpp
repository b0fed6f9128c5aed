// The Qt window's icon: the desktop's icon theme first (where the package installs it), else the
// copy built into the program at every size.
#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "window/qt/program_identity.h"

namespace koris::test {

class ProgramIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void WithoutAThemeIconTheBuiltInOneAtEverySize() {
    QIcon::setThemeSearchPaths({});
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    QList<QSize> expected;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) expected << QSize(size, size);
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QCOMPARE(sizes, expected);
  }

  void TheInstalledThemeIconComesFirst() {
    // An icon theme as the package leaves it: hicolor with koris2nv at 48 pixels.
    QTemporaryDir icons;
    const QString hicolor = icons.path() + QStringLiteral("/hicolor");
    QVERIFY(QDir().mkpath(hicolor + QStringLiteral("/48x48/apps")));
    QFile index(hicolor + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QVERIFY(QFile::copy(QStringLiteral(":/icons/48/koris2nv.png"),
                        hicolor + QStringLiteral("/48x48/apps/koris2nv.png")));
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.name(), QStringLiteral("koris2nv"));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
  }

  void TheApplicationsWindowsShowIt() {
    UseProgramIdentity();
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("koris2nv"));
  }
};

}  // namespace koris::test

QTEST_MAIN(koris::test::ProgramIdentityTest)
#include "program_identity_test.moc"
