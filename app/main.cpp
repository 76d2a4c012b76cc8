// kwadrix: the program entry. The application, the window Form1 (whose creation runs
// FormCreate), and the message loop until the window is closed. No options of our own.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "main_window.h"
#include "qt_widgets.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kwadrix"));
  QApplication::setDesktopFileName(QStringLiteral("kwadrix"));
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/kwadrix.bmp")))));
  MainWindow form1;
  form1.show();
  return QApplication::exec();
}
