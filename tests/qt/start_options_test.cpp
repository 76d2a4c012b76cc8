// start_options_test: the program's command line, read before any window exists.
#include "app/start_options.h"

#include <QtTest>

// Both tables hold whole command lines, and each row is given to readStartOptions as main would
// give it, so no process is started.
class StartOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void commandLineIsRead_data();
  void commandLineIsRead();
  void languageIsFoundBeforeReading();
  void refusalsShowWhatWasTypedQuoted_data();
  void refusalsShowWhatWasTypedQuoted();
};

using Action = StartOptions::Action;
// Lets Action be a column type in a Qt Test table; it has to stand before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(Action)

void StartOptionsTest::commandLineIsRead_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("message");  // a part of it
  // Puts the program's name first, as in main's own arguments, so that the first word given here
  // is the first real argument.
  const auto args = [](std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("kwadrix")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
  };
  QTest::newRow("nothing") << args({}) << Action::Run << QString() << QString();
  QTest::newRow("a file") << args({"BIN_puz"}) << Action::Run << "BIN_puz" << QString();
  // After the two dashes nothing is an option any more, so a name that begins with a dash can
  // still be opened.
  QTest::newRow("a file after --") << args({"--", "-odd"}) << Action::Run << "-odd" << QString();
  // Both Qt options take the word after them, so offscreen and fusion must not be counted as
  // files: f is the only one.
  QTest::newRow("Qt's options pass") << args({"-platform", "offscreen", "-style", "fusion", "f"})
                                     << Action::Run << "f" << QString();
  QTest::newRow("help") << args({"--help"}) << Action::Help << QString() << "Usage: kwadrix [FILE]";
  // Help wins over the file, which is not reported although it was given.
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
  // A seed only means something for a new puzzle, so the refusal has to name the option that is
  // lacking.
  QTest::newRow("seed alone") << args({"--seed", "3"}) << Action::Error << QString() << "--new";
  // The file is still filled in here although the action is Error: the two were read before their
  // clash was refused.
  QTest::newRow("new and a file") << args({"--new", "6", "f"}) << Action::Error << "f"
                                  << "file";
  QTest::newRow("a language") << args({"--lang", "en", "f"}) << Action::Run << "f" << QString();
  QTest::newRow("no such language") << args({"--lang=fr"}) << Action::Error << QString() << "fr";
}

void StartOptionsTest::commandLineIsRead() {
  QFETCH(QStringList, args);
  QFETCH(Action, action);
  QFETCH(QString, file);
  QFETCH(QString, message);
  const StartOptions options = readStartOptions(args);
  QCOMPARE(options.action, action);
  // The table has no columns for these fields, so the row is picked by its tag; renaming the row
  // without this line would drop the checks silently. QByteArray makes the comparison one of text,
  // not of pointers.
  if (QTest::currentDataTag() == QByteArray("new puzzle")) {
    QCOMPARE(options.newSize, std::optional<uint8_t>(14));
    QCOMPARE(options.difficulty, Grade::hard);
    QCOMPARE(options.seed, std::optional<uint64_t>(7));
  }
  if (QTest::currentDataTag() == QByteArray("a language"))
    QCOMPARE(options.language, std::optional<std::string>("en"));
  QCOMPARE(options.file, file);
  QVERIFY2(options.message.contains(message), qPrintable(options.message));
}

// The language is chosen from the command line before anything is worded; a language Kwadrix
// does not have is left to readStartOptions to refuse.
void StartOptionsTest::languageIsFoundBeforeReading() {
  // Copies the view found into a QString while args still lives, and turns no result into the word
  // none, so that both outcomes compare as text.
  const auto find = [](std::initializer_list<const char*> words) {
    QStringList args{QStringLiteral("kwadrix")};
    for (const char* word : words) args << QString::fromUtf8(word);
    const std::optional<std::string_view> found = languageOption(args);
    return found ? QString::fromUtf8(found->data(), static_cast<qsizetype>(found->size()))
                 : QStringLiteral("none");
  };
  QCOMPARE(find({"--lang", "nl", "f"}), QStringLiteral("nl"));
  QCOMPARE(find({"f", "--lang=en"}), QStringLiteral("en"));
  // An unknown language and a missing value give the same result as no option at all; the refusal
  // comes later, from readStartOptions.
  QCOMPARE(find({"--lang", "fr"}), QStringLiteral("none"));
  QCOMPARE(find({"--lang"}), QStringLiteral("none"));
  QCOMPARE(find({"--", "--lang", "nl"}), QStringLiteral("none"));  // a file named --lang
  QCOMPARE(find({}), QStringLiteral("none"));
}

// Each row puts the typed word in another place of the command line, so that every one of these
// refusals is tried with every word. For the word odd, the first row types --odd and expects 'odd'
// in the message.
void StartOptionsTest::refusalsShowWhatWasTypedQuoted_data() {
  QTest::addColumn<QStringList>("args");  // '@' stands for the word typed
  QTest::addColumn<QString>("shown");     // as the refusal shows it, the word quoted
  const auto args = [](std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("kwadrix")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
  };
  QTest::newRow("unknown option") << args({"--@"}) << "'@'";
  QTest::newRow("two files") << args({"a", "@"}) << ": @";
  QTest::newRow("new of no size") << args({"--new", "@"}) << "not @";
  QTest::newRow("no such grade") << args({"--new", "6", "--difficulty", "@"}) << "not @";
  QTest::newRow("seed no number") << args({"--new", "6", "--seed", "@"}) << "not @";
  QTest::newRow("no such language") << args({"--lang=@"}) << "not @";
}

// An escape sequence or a newline typed on the command line reaches the terminal quoted as ls
// would quote it, and a stray byte only as the replacement character it was read as; a plain
// word is shown as typed.
void StartOptionsTest::refusalsShowWhatWasTypedQuoted() {
  QFETCH(QStringList, args);
  QFETCH(QString, shown);
  struct Word {
    QByteArray typed;  // as main receives it
    QString quoted;
  };
  // In the second word the escape character and the newline each get a $'...' part of their own,
  // and the plain stretches between them stand in ordinary quotes; the parts adjoin, so a shell
  // would read them as one word.
  const Word words[] = {{"odd", QStringLiteral("odd")},
                        {"\x1b[2Jtwo\nlines", QStringLiteral("$'\\033''[2Jtwo'$'\\n''lines'")},
                        {"byte\xFF", QStringLiteral("byte\uFFFD")}};
  for (const Word& word : words) {
    // A fresh copy for each word, because the replacement below uses up the '@'.
    QStringList typed = args;
    // Decodes the bytes in the local encoding; the replacement character expected for the stray
    // byte supposes that this is UTF-8.
    for (QString& arg : typed) arg.replace(u'@', QString::fromLocal8Bit(word.typed));
    const StartOptions options = readStartOptions(typed);
    QCOMPARE(options.action, Action::Error);
    // Holds for the whole message, not just the quoted word: a refusal may not contain a newline
    // of its own either.
    for (const QChar ch : options.message)
      QVERIFY2(ch.category() != QChar::Other_Control, qPrintable(options.message));
    QVERIFY2(options.message.contains(QString(shown).replace(u'@', word.quoted)),
             qPrintable(options.message));
  }
}

// Runs with a core application only, so the test needs no display, in keeping with options that
// are read before there is a window.
QTEST_GUILESS_MAIN(StartOptionsTest)
#include "start_options_test.moc"
