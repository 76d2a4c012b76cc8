// port: the controls' own behaviour, the same under every toolkit.
#include "ui/port.h"

#include "ui/window_texts.h"

void TControl::setEnabled(bool enabled) {
  enabled_ = enabled;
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

std::optional<std::string> WindowPort::chooseFileToOpen() { return openDialog(texts::openFilter); }

std::optional<std::string> WindowPort::chooseFileToSave() { return saveDialog(texts::saveFilter); }

bool WindowPort::confirmOverwrite() { return confirm(texts::overwriteQuestion); }
