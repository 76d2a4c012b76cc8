// kwadrix: the program entry. The application, the window Form1 (whose creation runs
// FormCreate), and the message loop until the window is closed. No options of our own.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kwadrix"));
  QApplication::setDesktopFileName(QStringLiteral("kwadrix"));
  // Read as the PNG it is: a reader left to guess the format loads every image plugin first.
  QImageReader icon(QStringLiteral(":/pictures/kwadrix.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
  MainWindow form1;
  form1.show();
  return QApplication::exec();
}
