// qt_accessibility: roles, names, rows and cells of the window's own widgets for assistive
// technology, and the events that tell it of changes it cannot see for itself.
#include "frontends/qt/qt_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <map>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_widgets.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

namespace {

// The label that carries the window's messages.
constexpr QLatin1String messageLineName("msglabel");
// Where a widget keeps the state it showed when last announced.
constexpr const char* lastShownProperty = "kwadrixLastShown";

bool isMessageLine(const QWidget* widget) { return widget->objectName() == messageLineName; }

// The game of the window the widget belongs to; nullptr outside our window, or while it goes.
const TGame* gameOf(const QWidget* widget) {
  auto* window = widget != nullptr ? dynamic_cast<MainWindow*>(widget->window()) : nullptr;
  return window != nullptr ? &window->form().game : nullptr;
}

int boardSize(const QWidget* board) {
  const TGame* game = gameOf(board);
  return game != nullptr ? game->gameSize : 0;
}

// Where part k of n parts of a length starts: the board's area is split evenly at whatever size
// (zoom) the board has now.
int partStart(int length, int parts, int k) { return length * k / parts; }

// The part of n that the offset falls in, or -1 outside the length.
int partAt(int offset, int length, int parts) {
  if (offset < 0 || offset >= length) return -1;
  for (int k = 0; k < parts; ++k)
    if (offset < partStart(length, parts, k + 1)) return k;
  return -1;
}

// Cell (row, column), counted from 0, of a board of n cells a side, in the board's coordinates.
QRect cellArea(const QRect& board, int n, int row, int column) {
  const QPoint topLeft(board.left() + partStart(board.width(), n, column),
                       board.top() + partStart(board.height(), n, row));
  const QPoint bottomRight(board.left() + partStart(board.width(), n, column + 1) - 1,
                           board.top() + partStart(board.height(), n, row + 1) - 1);
  return QRect(topLeft, bottomRight);
}

// ---- Parts of a widget that are no widgets: the board's cells, the list's rows ----

class WidgetPart : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit WidgetPart(QWidget* owner) : owner_(owner) {}

  QWidget* owner() const { return owner_.data(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  QRect onScreen(const QRect& local) const {
    return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
  }
  bool ownerEnabled() const { return owner_ != nullptr && owner_->isEnabled(); }
  QAccessible::State partState() const {
    QAccessible::State state;
    state.disabled = !ownerEnabled();
    state.invisible = owner_ == nullptr || !owner_->isVisible();
    return state;
  }

 private:
  QPointer<QWidget> owner_;
};

// Parts made when first asked for and registered with Qt, which owns them from then on and hands
// out their ids; deleted with the widget's interface, or when the widget changes shape.
class PartCache {
 public:
  PartCache() = default;
  PartCache(const PartCache&) = delete;
  PartCache& operator=(const PartCache&) = delete;
  ~PartCache() { clear(); }

  template <class Make>
  QAccessibleInterface* get(int key, Make make) {
    auto [at, added] = ids_.try_emplace(key, QAccessible::Id{});
    if (added) at->second = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(at->second);
  }
  void clear() {
    for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
  }

 private:
  std::map<int, QAccessible::Id> ids_;
};

// A cell of the board: its place, its digit and whose it is ("rij 3, kolom 5: 1, gegeven").
class CellAccessible : public WidgetPart, public QAccessibleTableCellInterface {
 public:
  CellAccessible(BoardWidget* board, int row, int column)
      : WidgetPart(board), row_(row), column_(column) {}

  bool isValid() const override { return cell() != nullptr; }
  QString text(QAccessible::Text type) const override {
    const TCell* shown = cell();
    if (shown == nullptr) return {};
    if (type == QAccessible::Name)
      return qText(
          cellText(static_cast<uint8_t>(column_ + 1), static_cast<uint8_t>(row_ + 1), *shown));
    if (type == QAccessible::Value && shown->kind != ckEmpty) return QString::number(shown->digit);
    return {};
  }
  QRect rect() const override {
    if (!isValid()) return {};
    return onScreen(cellArea(owner()->rect(), boardSize(owner()), row_, column_));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override { return partState(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return WidgetPart::interface_cast(type);
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // A press in the middle of the cell, through the board's own mouse handling, which knows how
  // the board is scaled.
  void doAction(const QString& action) override {
    if (action != pressAction() || !isValid() || !ownerEnabled()) return;
    const QPointF at = cellArea(owner()->rect(), boardSize(owner()), row_, column_).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, owner()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(owner(), &press);
  }

 private:
  // The cell on the board, or nullptr when the board is gone or no longer this large.
  const TCell* cell() const {
    const TGame* game = gameOf(owner());
    if (game == nullptr || row_ >= game->gameSize || column_ >= game->gameSize) return nullptr;
    return &game->board[column_ + 1][row_ + 1];
  }

  int row_, column_;  // from 0, as the table counts
};

// The board: a table of the game's size, a cell for each square.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return size() * size(); }
  QAccessibleInterface* child(int index) const override {
    const int n = size();
    return index >= 0 && index < n * n ? cellAt(index / n, index % n) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const CellAccessible*>(child);
    if (cell == nullptr || cell->owner() != widget() || !cell->isValid()) return -1;
    return cell->rowIndex() * size() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QRect area = widget()->rect();
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y)) - area.topLeft();
    const int row = partAt(at.y(), area.height(), size());
    const int column = partAt(at.x(), area.width(), size());
    return cellAt(row, column);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const int n = size();
    if (row < 0 || column < 0 || row >= n || column >= n) return nullptr;
    return cells_.get(row * maxGameSize + column, [this, row, column] {
      return new CellAccessible(static_cast<BoardWidget*>(widget()), row, column);
    });
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // The numbers beside the board.
  QString columnDescription(int column) const override { return QString::number(column + 1); }
  QString rowDescription(int row) const override { return QString::number(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return size(); }
  int rowCount() const override { return size(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // A new size: the cells asked for so far are let go, as Qt's own tables do on a reset.
  void modelChange(QAccessibleTableModelChangeEvent*) override { cells_.clear(); }

 private:
  int size() const { return boardSize(widget()); }

  mutable PartCache cells_;
};

// A row of the size list: its size, selected or not.
class ListRowAccessible : public WidgetPart {
 public:
  ListRowAccessible(ListBoxWidget* list, int row) : WidgetPart(list), row_(row) {}

  int row() const { return row_; }
  bool isValid() const override { return list() != nullptr && row_ < list()->items().size(); }
  QString text(QAccessible::Text type) const override {
    if (!isValid() || type != QAccessible::Name) return {};
    return qText(spokenSizeItem(list()->items()[row_].toStdString()));
  }
  QRect rect() const override { return isValid() ? onScreen(list()->itemRect(row_)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state = partState();
    state.selectable = true;
    state.selected = isValid() && list()->currentRow() == row_;
    return state;
  }
  // The row chosen, as a click on it chooses it.
  void doAction(const QString& action) override {
    if (action != pressAction() || !isValid() || !ownerEnabled()) return;
    list()->setCurrentRow(row_);
    if (list()->itemClicked) list()->itemClicked(row_);
  }

 private:
  ListBoxWidget* list() const { return static_cast<ListBoxWidget*>(owner()); }

  int row_;
};

// The size list: named by its label, its value the size selected.
class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(ListBoxWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

  int childCount() const override { return static_cast<int>(list()->items().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return rows_.get(index, [this, index] { return new ListRowAccessible(list(), index); });
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* row = dynamic_cast<const ListRowAccessible*>(child);
    return row != nullptr && row->owner() == widget() ? row->row() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = list()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < childCount(); ++row)
      if (list()->itemRect(row).contains(at)) return child(row);
    return nullptr;
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value ||
        (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())) {
      const int row = list()->currentRow();
      return row >= 0 ? qText(spokenSizeItem(list()->items()[row].toStdString())) : QString();
    }
    return QAccessibleWidget::text(type);
  }

 private:
  ListBoxWidget* list() const { return static_cast<ListBoxWidget*>(widget()); }

  mutable PartCache rows_;
};

// A speed button, named by its caption; the grouped ones ("nieuw", "play") say whether they are
// down.
class SpeedButtonAccessible : public QAccessibleWidget {
 public:
  explicit SpeedButtonAccessible(SpeedButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text();
    return QAccessibleWidget::text(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // "save" and "open" answer to the release of a mouse button over them, the others to a click.
  void doAction(const QString& action) override {
    if (action != pressAction() || !button()->isEnabled()) return;
    if (button()->mouseUp)
      button()->mouseUp();
    else
      button()->click();
  }

 private:
  SpeedButton* button() const { return static_cast<SpeedButton*>(widget()); }
};

// A picture: a button when it takes clicks (the logo, the hint picture), else a graphic.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureWidget* picture)
      : QAccessibleWidget(picture, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return picture()->clicked ? QAccessible::Button : QAccessible::Graphic;
  }
  QStringList actionNames() const override {
    return picture()->clicked ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && picture()->isEnabled() && picture()->clicked)
      picture()->clicked();
  }

 private:
  PictureWidget* picture() const { return static_cast<PictureWidget*>(widget()); }
};

// A label of the window: static text, and the message line a status line. Asked before the
// label has its name, as Qt may while the widget is made, so the role is looked up each time.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return isMessageLine(widget()) ? QAccessible::StatusBar : QAccessible::StaticText;
  }
  QString text(QAccessible::Text type) const override {
    const bool shownText = (type == QAccessible::Name && widget()->accessibleName().isEmpty()) ||
                           (type == QAccessible::Value && isMessageLine(widget()));
    return shownText ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(type);
  }
};

// Our widgets have no meta-object of their own, so Qt names them by their base class; they are
// told apart by their C++ type. Labels only in the window's client area: a dialog's are Qt's.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardAccessible(board);
  if (auto* button = dynamic_cast<SpeedButton*>(object)) return new SpeedButtonAccessible(button);
  if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
  if (auto* list = dynamic_cast<ListBoxWidget*>(object)) return new ListAccessible(list);
  auto* label = dynamic_cast<QLabel*>(object);
  if (label != nullptr && dynamic_cast<ClientArea*>(label->parentWidget()) != nullptr)
    return new LabelAccessible(label);
  return nullptr;
}

// What the widget shows that assistive technology is told of when it changes; nothing for a
// widget whose changes Qt reports itself.
QVariant announcedState(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && isMessageLine(label))
    return label->text();
  if (auto* list = dynamic_cast<ListBoxWidget*>(widget)) return list->currentRow();
  if (auto* board = dynamic_cast<BoardWidget*>(widget)) return boardSize(board);
  return {};
}

void tell(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

void makeAccessible(QWidget* widget, const TControlSpec& row) {
  // After the application's own factory, so that ours is asked first.
  static const bool installed = (QAccessible::installFactory(interfaceFor), true);
  (void)installed;
  // A button or a label is named by its own text; the others by the program's texts.
  const TAccessibleTexts spoken = accessibleTexts(row);
  if (!spoken.name.empty()) widget->setAccessibleName(qText(spoken.name));
  if (!spoken.description.empty()) widget->setAccessibleDescription(qText(spoken.description));
  widget->setProperty(lastShownProperty, announcedState(widget));
}

void announceChange(QWidget* widget) {
  const QVariant shown = announcedState(widget);
  const QVariant before = widget->property(lastShownProperty);
  if (!shown.isValid() || shown == before) return;
  widget->setProperty(lastShownProperty, shown);
  // Before makeAccessible the widget is still being made: nothing to tell yet. Raised whether
  // or not a client listens, as Qt's own widgets raise theirs: Qt drops them when none does.
  if (!before.isValid()) return;
  if (auto* board = dynamic_cast<BoardWidget*>(widget)) {
    tell(QAccessibleTableModelChangeEvent(board, QAccessibleTableModelChangeEvent::ModelReset));
  } else if (auto* list = dynamic_cast<ListBoxWidget*>(widget)) {
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    if (QAccessibleInterface* row = rows != nullptr ? rows->child(list->currentRow()) : nullptr)
      tell(QAccessibleEvent(row, QAccessible::Selection));
  } else {
    // The message line: QLabel tells of its new name itself; its value is the status that
    // clients watching a status line read out.
    tell(QAccessibleValueChangeEvent(widget, shown));
  }
}
