// to_png: an image file as PNG (a Windows bitmap that the Windows script driver wrote, which has
// no PNG writer), for the README's pictures.
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: to_png IMAGE PNG\n", stderr);
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "to_png: cannot turn %s into %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
