// bare_window: the yardstick of the start-up benchmark. A Qt Widgets program with one empty
// window of Kwadrix's size, built with the same flags and probe as the program. Built a second
// time with BARE_WITH_LABEL, it also shows one line of text, so that the cost of loading fonts
// at all can be told apart from the cost of the window itself.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(706, 704);
#ifdef BARE_WITH_LABEL
  QLabel label(QStringLiteral("Kwadrix"), &window);
#endif
  window.show();
  return QApplication::exec();
}
