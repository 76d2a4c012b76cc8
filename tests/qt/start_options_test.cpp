// start_options_test: the program's command line, read before any window exists.
#include "start_options.h"

#include <QtTest>

class StartOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void commandLineIsRead_data();
  void commandLineIsRead();
};

using Action = StartOptions::Action;
Q_DECLARE_METATYPE(Action)

void StartOptionsTest::commandLineIsRead_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("message");  // a part of it
  const auto args = [](std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("kwadrix")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
  };
  QTest::newRow("nothing") << args({}) << Action::Run << QString() << QString();
  QTest::newRow("a file") << args({"BIN_puz"}) << Action::Run << "BIN_puz" << QString();
  QTest::newRow("a file after --") << args({"--", "-odd"}) << Action::Run << "-odd" << QString();
  QTest::newRow("Qt's options pass") << args({"-platform", "offscreen", "-style", "fusion", "f"})
                                     << Action::Run << "f" << QString();
  QTest::newRow("help") << args({"--help"}) << Action::Help << QString() << "Usage: kwadrix [FILE]";
  QTest::newRow("-h") << args({"-h", "f"}) << Action::Help << QString() << "--version";
  QTest::newRow("version") << args({"--version"}) << Action::Version << QString()
                           << "kwadrix 0.1.0\n";
  QTest::newRow("unknown option") << args({"--bogus"}) << Action::Error << QString() << "bogus";
  QTest::newRow("two files") << args({"a", "b"}) << Action::Error << QString() << "b";
  QTest::newRow("value missing") << args({"-platform"}) << Action::Error << QString() << "platform";
  QTest::newRow("new puzzle") << args({"--new", "14", "--difficulty", "hard", "--seed", "7"})
                              << Action::Run << QString() << QString();
  QTest::newRow("new of no size") << args({"--new", "7"}) << Action::Error << QString() << "7";
  QTest::newRow("no such grade") << args({"--new", "6", "--difficulty", "odd"}) << Action::Error
                                 << QString() << "odd";
  QTest::newRow("seed alone") << args({"--seed", "3"}) << Action::Error << QString() << "--new";
  QTest::newRow("new and a file") << args({"--new", "6", "f"}) << Action::Error << "f"
                                  << "file";
}

void StartOptionsTest::commandLineIsRead() {
  QFETCH(QStringList, args);
  QFETCH(Action, action);
  QFETCH(QString, file);
  QFETCH(QString, message);
  const StartOptions options = readStartOptions(args);
  QCOMPARE(options.action, action);
  if (QTest::currentDataTag() == QByteArray("new puzzle")) {
    QCOMPARE(options.newSize, std::optional<uint8_t>(14));
    QCOMPARE(options.difficulty, Grade::hard);
    QCOMPARE(options.seed, std::optional<uint64_t>(7));
  }
  QCOMPARE(options.file, file);
  QVERIFY2(options.message.contains(message), qPrintable(options.message));
}

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "start_options_test.moc"
