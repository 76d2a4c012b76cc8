// first_frame_probe: linked into a program for the start-up benchmark. Once the first window has
// been painted it writes "frame" to stdout and ends the process at once, so that the parent sees
// the time to the first frame and the memory peak up to it.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>

namespace {

class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!seen_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
      seen_ = true;
      // Queued: it runs once the whole window is painted and flushed.
      QMetaObject::invokeMethod(
          this,
          [] {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void installProbe() { QCoreApplication::instance()->installEventFilter(new FirstFrame); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
