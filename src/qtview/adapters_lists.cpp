// Lists: the combo box, the list box, the drive, folder and file lists, and
// the list view.
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "qtview/adapter_kinds.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

// Keeps Qt's combo boxes, list widgets and a flat tree in step with the list-like controls of a
// form, in both directions. On the way in, `create` connects a widget's signals, and a pick or an
// edit goes through `user` to a `ui::user` function or to the control itself, after which the
// model's state is shown again. On the way out, `update` reads the control and mostly compares
// before it writes, so that an unchanged list keeps its rows. The typed keys of an editable combo
// and of the folder list take a longer path through `keyPress`, where handlers run before the
// widget reacts. Rows are matched by index, so widget and model must hold the same entries in the
// same order.
class ComboAdapter : public Adapter {
public:
    using Adapter::Adapter;

    // Typing into an editable combo: the key events first; a KeyPress handler
    // may eat the character or change it (to upper case, say).
    bool keyPress(QKeyEvent& e) override {
        // The test for an editable box comes first because a combo that is not editable has no
        // line edit to redo in.
        if (combo_->isEditable() && handleRedoKey(e, [this] { combo_->lineEdit()->redo(); })) return true;
        if (!combo_->isEditable() || !printable(e)) return Adapter::keyPress(e);
        // Held in locals because a handler run below can close the form, after which `control_`
        // may be null.
        ui::Control* c = control_;
        ui::Application& app = host_.app();
        // A combining accent that joins the letter before it is checked, and
        // reported, as the character it makes.
        const QLineEdit* line = combo_->lineEdit();
        // Typing replaces a selection, so the letter a combining accent would join is the one
        // before the selection's start, not the one before the cursor. With "cd" selected in
        // "abcde" that is position 2, after "b", even if the cursor stands at 4.
        const QString joined = composedPrefix(
            line->text(), line->hasSelectedText() ? static_cast<int>(line->selectionStart()) : line->cursorPosition(),
            e.text());
        const QString key = joined.isEmpty() ? e.text() : joined.right(1);
        // `typed` starts equal to `ascii` and carries the outcome out of the event: 0 means the
        // key is used up, the same value means the line edit may type it, another value is the
        // character a handler put in its place.
        int code = keyCodeOf(e), shift = shiftOf(e), ascii = asciiOf(key), typed = ascii;
        // The three key events run as one user event, in the order down, press, up. A handler may
        // unload the form, so that is checked before the next event is raised.
        host_.run([&] {
            if (!ui::user::acceptsText(*c, ss(key))) {
                typed = 0;  // refused with its box: the line edit does not type it
                return;
            }
            app.keyDown(*c, code, shift);
            if (!app.isLoaded(c->form())) return;
            typed = app.keyPress(*c, ascii);
            if (!app.isLoaded(c->form())) return;
            app.keyUp(*c, code, shift);
        });
        // Nothing may be typed once the control is gone, a handler has moved the focus elsewhere
        // or the character was dropped. Returning true keeps the key from the widget in all three
        // cases.
        if (!control_ || app.focused() != c || typed == 0) return true;
        if (typed == ascii) return false;  // the line edit types it; its edit reaches the model
        // A handler that turned "a" (97) into "A" (65) ends here: the new character goes in at the
        // cursor, in place of any selection, and the whole text is then handed to the model.
        combo_->lineEdit()->insert(QString(QChar(typed)));
        std::string t = ss(combo_->lineEdit()->text());
        user([t](ui::Control& ctl) { ui::user::editComboText(static_cast<ui::ComboBox&>(ctl), t); });
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        combo_ = new QComboBox(parent);
        // Otherwise Return in an editable box would add the typed text as an entry that the
        // model's list does not have.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(12);
        // `activated` comes from the user's choice, also when the same entry is chosen again, and
        // not from the `setCurrentIndex` in `update`.
        QObject::connect(combo_, &QComboBox::activated, ctx(), [this](int i) {
            if (i < 0) return;
            user([i](ui::Control& c) { ui::user::choose(static_cast<ui::ListControl&>(c), i); });
        });
        return combo_;
    }

    // The kind of change is ignored and everything is compared. The order matters: editability
    // decides whether there is a line edit, filling the list disturbs the index, and setting the
    // index can change the text.
    void update(ui::Prop, int, int) override {
        const auto& cb = static_cast<const ui::ComboBox&>(*control_);
        // Becoming editable gives the combo a new line edit, so the completer and the connection
        // have to be set up again each time; the old connection went with the old line edit.
        if (combo_->isEditable() != cb.editable()) {
            combo_->setEditable(cb.editable());
            if (cb.editable()) {
                // Qt's default completer would fill in the rest of a matching entry, and the model
                // would receive text the user did not type.
                combo_->setCompleter(nullptr);
                QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, ctx(), [this](const QString& text) {
                    std::string t = ss(composed(text));
                    user([t](ui::Control& c) { ui::user::editComboText(static_cast<ui::ComboBox&>(c), t); });
                });
            }
        }
        QStringList items;
        for (int i = 0; i < cb.listCount(); ++i) items << qs(cb.list(i));
        bool same = combo_->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = combo_->itemText(i) == items[i];
        if (!same) {
            // Clearing and refilling loses the current entry and can select the first one, which
            // is why index and text are set after this.
            combo_->clear();
            combo_->addItems(items);
        }
        if (combo_->currentIndex() != cb.listIndex()) combo_->setCurrentIndex(cb.listIndex());
        // The text of an editable combo need not match an entry, so it is compared separately from
        // the index.
        if (cb.editable() && combo_->currentText() != qs(cb.text())) {
            // `setEditText` leaves the cursor at the end. While the user is typing, it is put
            // back, so that a correction in the middle of the text can go on from there.
            int cursor = combo_->lineEdit()->cursorPosition();
            combo_->setEditText(qs(cb.text()));
            if (combo_->lineEdit()->hasFocus()) combo_->lineEdit()->setCursorPosition(cursor);
        }
    }

private:
    QComboBox* combo_ = nullptr;
};

// Drives are shown in a plain combo that is not editable. A choice is passed on as the entry's
// text, not as its index.
class DriveAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        combo_ = new QComboBox(parent);
        QObject::connect(combo_, &QComboBox::activated, ctx(), [this](int i) {
            if (i < 0) return;
            user([i](ui::Control& c) {
                auto& d = static_cast<ui::DriveList&>(c);
                ui::user::chooseDrive(d, d.list(i));
            });
        });
        return combo_;
    }
    void update(ui::Prop, int, int) override {
        const auto& d = static_cast<const ui::DriveList&>(*control_);
        if (combo_->count() != d.listCount()) {
            combo_->clear();
            for (int i = 0; i < d.listCount(); ++i) combo_->addItem(qs(d.list(i)));
        }
        // Finds the entry equal to the control's drive; with none, -1 leaves the combo without a
        // current entry.
        int cur = -1;
        for (int i = 0; i < d.listCount(); ++i)
            if (d.list(i) == d.drive()) cur = i;
        if (combo_->currentIndex() != cur) combo_->setCurrentIndex(cur);
    }

private:
    QComboBox* combo_ = nullptr;
};

// Shows a list of texts in a QListWidget, rebuilding it only when the texts differ.
void showItems(QListWidget* w, const QStringList& items) {
    bool same = w->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = w->item(i)->text() == items[i];
    if (same) return;
    // Rebuilding drops the current row, the selection and the item data, so callers set these
    // again after this call.
    w->clear();
    w->addItems(items);
}

// In single selection a change of the current row, by mouse or arrow key, is the choice. In
// multiple selection the current row can move without choosing anything, so only clicks count.
class ListBoxAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::currentRowChanged, ctx(), [this](int i) {
            if (i < 0 || lb().multiSelect()) return;
            user([i](ui::Control& c) { ui::user::choose(static_cast<ui::ListControl&>(c), i); });
        });
        QObject::connect(list_, &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* item) {
            if (!lb().multiSelect()) return;
            // Qt has already toggled the item when the click is reported. Row and state are copied
            // out first, because showing the model again may rebuild the list and delete the item.
            int i = list_->row(item);
            bool sel = item->isSelected();
            user([i, sel](ui::Control& c) {
                auto& l = static_cast<ui::ListBox&>(c);
                // When the focus cannot move here the model stays as it was, and the refresh after
                // the action takes back the toggle the widget made.
                if (!ui::user::focus(l)) return;
                l.setSelected(i, sel);
                l.setListIndex(i);
            });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, ctx(),
                         [this](QListWidgetItem*) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        const auto& l = lb();
        // The mode is set before the selected flags: in single selection, selecting row 2 would
        // clear row 0 again.
        auto mode = l.multiSelect() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection;
        if (list_->selectionMode() != mode) list_->setSelectionMode(mode);
        QStringList items;
        for (int i = 0; i < l.listCount(); ++i) items << qs(l.list(i));
        showItems(list_, items);
        // `NoUpdate` moves the current row without touching the selection, which the loop below
        // sets from the model row by row.
        if (list_->currentRow() != l.listIndex()) list_->setCurrentRow(l.listIndex(), QItemSelectionModel::NoUpdate);
        for (int i = 0; i < l.listCount(); ++i)
            if (list_->item(i)->isSelected() != l.selected(i)) list_->item(i)->setSelected(l.selected(i));
    }

private:
    const ui::ListBox& lb() const { return static_cast<const ui::ListBox&>(*control_); }
    QListWidget* list_ = nullptr;
};

class FileListAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::currentRowChanged, ctx(), [this](int i) {
            // A list being emptied reports row -1, which is no choice of a file.
            if (i < 0) return;
            user([i](ui::Control& c) { ui::user::chooseFile(static_cast<ui::FileList&>(c), i); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, ctx(),
                         [this](QListWidgetItem*) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        const auto& f = static_cast<const ui::FileList&>(*control_);
        QStringList items;
        for (int i = 0; i < f.listCount(); ++i) items << qs(f.list(i));
        showItems(list_, items);
        if (list_->currentRow() != f.listIndex()) list_->setCurrentRow(f.listIndex());
    }

private:
    QListWidget* list_ = nullptr;
};

// The folder list: ".." for the parent folder, then the subfolders; a double
// click (or Return) opens one.
class DirListAdapter : public Adapter {
public:
    using Adapter::Adapter;

    // A typed letter moves to the next folder whose name starts with it; Return
    // opens the folder selected.
    bool keyPress(QKeyEvent& e) override {
        const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
            QListWidgetItem* item = list_->currentItem();
            // Return is used up even with no row selected. It never reaches the widget, which
            // could otherwise activate the row and open the folder a second time.
            if (!item) return true;
            chooseTarget(*item);
            return true;
        }
        if (!printable(e)) return Adapter::keyPress(e);
        const QString typed = e.text().left(1);
        // Key handlers run first. If one closed the form, the list must not be touched any more.
        if (Adapter::keyPress(e) || !control_) return true;  // a handler ate the key
        // The search starts after the current row and wraps round: with 4 rows and row 2 current
        // it tries 3, 0, 1, 2, so repeated presses walk through the matches. An empty list skips
        // the loop and with it the division by zero.
        const int n = list_->count(), from = std::max(0, list_->currentRow());
        for (int step = 1; step <= n; ++step) {
            const int i = (from + step) % n;
            // The rows are indented with spaces by `update`, so these are trimmed before
            // comparing.
            if (list_->item(i)->text().trimmed().startsWith(typed, Qt::CaseInsensitive)) {
                // Only the list's current row moves; the model's folder changes when the row is
                // opened.
                list_->setCurrentRow(i);
                break;
            }
        }
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::itemActivated, ctx(),
                         [this](QListWidgetItem* item) { chooseTarget(*item); });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        // As the classic folder list: the current folder's ancestors from the
        // root down to it, each indented one step further, then its subfolders.
        // Each row keeps its folder's name as the file system gives it (bytes
        // that are no UTF-8 included); only the text shown is converted.
        const auto& d = static_cast<const ui::DirList&>(*control_);
        QStringList items;
        std::vector<std::string> targets{"/"};
        const std::string& raw = d.path();
        const QString path = qs(raw);
        std::string sofar = "/";
        items << QStringLiteral("/");
        // For "/home/me" the rows become "/", "home" after 2 spaces and "me" after 4, with targets
        // "/", "/home" and "/home/me". `level` ends at 3, so the subfolders are indented by 6.
        int level = 1;
        for (size_t start = 0, end; start < raw.size(); start = end + 1) {
            end = std::min(raw.find('/', start), raw.size());
            // Skips the empty parts that the leading slash, a doubled one or one at the end would
            // give.
            if (end == start) continue;
            const std::string part = raw.substr(start, end - start);
            // The root already ends in a slash, so none is added after it: "/home", not "//home".
            sofar = sofar == "/" ? sofar + part : sofar + "/" + part;
            items << QString(level * 2, QLatin1Char(' ')) + qs(part);
            targets.push_back(sofar);
            ++level;
        }
        // Taken before the subfolders are added, so it is the row of the current folder; "/" is
        // always there, so it is at least 0.
        const int current = static_cast<int>(items.size()) - 1;
        for (int i = 0; i < d.listCount(); ++i) {
            const std::string& full = d.list(i);
            // Shows the part after the last slash. A name without a slash is shown whole, as `npos
            // + 1` wraps to 0.
            items << QString(level * 2, QLatin1Char(' ')) + qs(full.substr(full.rfind('/') + 1));
            targets.push_back(full);
        }
        showItems(list_, items);
        // Set even when the rows were kept: two names with different undecodable bytes can show
        // the same text, yet must open different folders. `targets` has one entry for each row, in
        // the same order.
        for (int i = 0; i < list_->count(); ++i)
            list_->item(i)->setData(Qt::UserRole, QByteArray::fromStdString(targets[static_cast<size_t>(i)]));
        if (current < list_->count()) {
            QFont f = list_->item(current)->font();
            f.setBold(true);
            list_->item(current)->setFont(f);
            list_->setCurrentRow(current);
        }
        // The tooltip also serves as the memory of the folder last shown, so the scrolling below
        // is done only when the path has changed.
        if (list_->toolTip() != path) {
            list_->setToolTip(path);
            // A new folder: its ancestors stay in view above it.
            list_->scrollToTop();
            // Coming from the top, this scrolls no further than needed to bring the current folder
            // into sight.
            if (list_->currentItem()) list_->scrollToItem(list_->currentItem());
        }
    }

private:
    void chooseTarget(const QListWidgetItem& item) {
        // The path is copied before the action runs, since changing the folder can rebuild the
        // list and delete `item`.
        std::string target = item.data(Qt::UserRole).toByteArray().toStdString();
        user([target](ui::Control& c) { ui::user::chooseDir(static_cast<ui::DirList&>(c), target); });
    }

    QListWidget* list_ = nullptr;
};

// A tree without branches serves as a table: top-level item i is the model's item i. Each change
// of the selection sends the model the full set of selected rows, not just the difference.
class ListViewAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        tree_ = new QTreeWidget(parent);
        tree_->setRootIsDecorated(false);
        tree_->setUniformRowHeights(true);
        tree_->setAllColumnsShowFocus(true);
        tree_->setItemsExpandable(false);
        tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree_->header()->setStretchLastSection(false);
        QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, ctx(), [this] {
            std::vector<int> rows;
            for (int i = 0; i < tree_->topLevelItemCount(); ++i)
                if (tree_->topLevelItem(i)->isSelected()) rows.push_back(i);
            // The current item goes last: it is the one clicked.
            int cur = tree_->indexOfTopLevelItem(tree_->currentItem());
            // With rows 1, 3, 5 selected and 3 current, the order becomes 1, 5, 3. If the current
            // item is not selected, as after a click that deselects it, the order stays ascending.
            if (auto it = std::find(rows.begin(), rows.end(), cur); it != rows.end()) std::rotate(it, it + 1, rows.end());
            user([rows](ui::Control& c) { ui::user::select(static_cast<ui::ListView&>(c), rows); });
        });
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, ctx(),
                         [this](QTreeWidgetItem*, int) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return tree_;
    }

    void update(ui::Prop p, int row, int) override {
        const auto& lv = static_cast<const ui::ListView&>(*control_);
        // A change of one item that both sides already hold redraws that row alone.
        if (p == ui::Prop::Items && row >= 0 && row < tree_->topLevelItemCount() && row < lv.count()) {
            showItem(lv, row);
            return;
        }
        // An item appended to the list as it is shown: only it is drawn.
        if (p == ui::Prop::Items && row >= 0 && row == tree_->topLevelItemCount() && row == lv.count() - 1) {
            // Holds only when the model is exactly one item ahead: 3 rows shown, 4 in the model,
            // row 3 reported. A larger gap falls through to the full pass.
            tree_->addTopLevelItem(new QTreeWidgetItem);
            showItem(lv, row);
            return;
        }
        // A view with no columns defined still gets one, so that the items' own text has a place
        // to show.
        int ncols = std::max<int>(1, static_cast<int>(lv.columns().size()));
        if (tree_->columnCount() != ncols) tree_->setColumnCount(ncols);
        QStringList headers;
        for (const auto& c : lv.columns()) headers << qs(c.text);
        QTreeWidgetItem* head = tree_->headerItem();
        for (int c = 0; c < static_cast<int>(lv.columns().size()); ++c) {
            if (head->text(c) != headers[c]) head->setText(c, headers[c]);
            Qt::Alignment align = qalign(lv.columns()[c].alignment) | Qt::AlignVCenter;
            if (head->textAlignment(c) != static_cast<int>(align)) head->setTextAlignment(c, align);
            int w = px(lv.columns()[c].width);
            if (tree_->columnWidth(c) != w) tree_->setColumnWidth(c, w);
        }
        while (tree_->topLevelItemCount() > lv.count()) delete tree_->takeTopLevelItem(tree_->topLevelItemCount() - 1);
        while (tree_->topLevelItemCount() < lv.count()) tree_->addTopLevelItem(new QTreeWidgetItem);
        // The two loops above have made the row counts equal, so each index has an item for
        // `showItem` to fill.
        for (int i = 0; i < lv.count(); ++i) showItem(lv, i);
    }

private:
    void showItem(const ui::ListView& lv, int i) {
        QTreeWidgetItem* item = tree_->topLevelItem(i);
        const auto& m = lv.item(i);
        int ncols = tree_->columnCount();
        for (int c = 0; c < ncols; ++c) {
            // Column 0 is the item's own text; sub-items are counted from 1, in line with the
            // columns.
            QString t = c == 0 ? qs(m.text) : qs(lv.subItem(i, c));
            if (item->text(c) != t) item->setText(c, t);
            // The one column made for a view without columns has no entry to take an alignment
            // from.
            if (c < static_cast<int>(lv.columns().size())) {
                Qt::Alignment align = qalign(lv.columns()[c].alignment) | Qt::AlignVCenter;
                if (item->textAlignment(c) != static_cast<int>(align)) item->setTextAlignment(c, align);
            }
        }
        if (item->isSelected() != m.selected) item->setSelected(m.selected);
    }

    QTreeWidget* tree_ = nullptr;
};

}  // namespace

// The widget does not exist until `build` is called. `c` must be of the matching kind, here a
// `ui::ComboBox`, because the adapter casts it without a check; the same holds for the functions
// below.
std::unique_ptr<Adapter> makeComboAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ComboAdapter>(host, c);
}

std::unique_ptr<Adapter> makeListBoxAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ListBoxAdapter>(host, c);
}

std::unique_ptr<Adapter> makeDriveAdapter(Host& host, ui::Control& c) {
    return std::make_unique<DriveAdapter>(host, c);
}

std::unique_ptr<Adapter> makeDirListAdapter(Host& host, ui::Control& c) {
    return std::make_unique<DirListAdapter>(host, c);
}

std::unique_ptr<Adapter> makeFileListAdapter(Host& host, ui::Control& c) {
    return std::make_unique<FileListAdapter>(host, c);
}

std::unique_ptr<Adapter> makeListViewAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ListViewAdapter>(host, c);
}

}  // namespace qtview::detail
