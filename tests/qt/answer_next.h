// answer_next: answers the next modal window of a kind (a file dialog, a question) in a window
// test, from the event loop that the modal window runs.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

// The answer says whether it took, and is tried again while it does not (a file dialog still
// loading its folder may ignore it). Should none come, whatever is modal is closed after a
// while, so that a fault fails the test instead of hanging it.
template <class Modal>
void answerNext(std::function<bool(Modal*)> answer) {
  auto* poll = new QTimer;
  const QDeadlineTimer deadline(std::chrono::seconds(10));
  QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, answer = std::move(answer)] {
    auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    if (modal != nullptr && answer(modal)) {
      poll->deleteLater();
      poll->stop();
    } else if (deadline.hasExpired()) {
      poll->deleteLater();
      poll->stop();
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
    }
  });
  poll->start(10);
}
