// port: the controls' own behaviour, the same under every toolkit.
#include "ui/port.h"

#include <utility>

#include "ui/window_texts.h"

// Keeps the controls' state and reports it: a setter stores the new value first and then calls the
// `changed` hook, if one is set, so the hook reads the new state. setVisible alone skips the hook
// when the value is the same. The file dialogs of WindowPort add their texts and pass the answer
// callback on to the toolkit's own dialogs.
void TControl::setEnabled(bool enabled) {
  enabled_ = enabled;
  notify();
}

void TControl::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify();
}

void TControl::notify() const {
  if (changed) changed();
}

void TLabel::setCaption(std::string_view text) {
  caption_ = text;
  notify();
}

void TSpeedButton::setDown(bool down) {
  down_ = down;
  // The peer is raised directly and its hook runs first, so neither hook sees both buttons down.
  // Releasing a button leaves the peer alone.
  if (down && groupPeer_ != nullptr && groupPeer_->down_) {
    groupPeer_->down_ = false;
    groupPeer_->notify();
  }
  notify();
}

void TSpeedButton::clickInGroup() { setDown(!down_); }

void TSpeedButton::group(TSpeedButton& a, TSpeedButton& b) {
  a.groupPeer_ = &b;
  b.groupPeer_ = &a;
}

void TListBox::setItemIndex(int index) {
  itemIndex_ = index;
  notify();
}

void TPaintBox::setSize(int width, int height) {
  Width = width;
  Height = height;
  notify();
}

void WindowPort::chooseFileToOpen(std::function<void(std::optional<TChosenFile>)> answer) {
  openDialog(openDialogFilter(), std::move(answer));
}

void WindowPort::chooseFileToSave(std::string_view suggestedName,
                                  std::function<void(std::optional<std::string>)> answer) {
  saveDialog(texts::saveFilter, suggestedName, std::move(answer));
}

void WindowPort::confirmOverwrite(std::function<void(bool)> answer) {
  confirm(texts::overwriteQuestion, std::move(answer));
}
