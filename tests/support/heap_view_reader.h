// Drives and reads the heap view in window tests: F2 pressed as a user
// presses it, and the view's table, log, labels and drawings.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "heapview/model/model.h"
#include "heapview/picture/picture.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/view_window.h"
#include "platform/form.h"

namespace testing_support {

// As a user does: in the window that has the keyboard.
inline void PressF2(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(window, Qt::Key_F2);
    QApplication::processEvents();
}

inline void PressF2(const platform::TForm& form) { PressF2(form.Widget()); }

// The view's list of operations since it opened.
inline QListWidget* HistoryList(const QWidget* view) { return view->findChild<QListWidget*>("heapHistory"); }

struct ViewReader {
    using Lines = std::vector<std::string>;

    QWidget* View;

    QAbstractItemModel* Table() const { return View->findChild<QTableView*>("heapTable")->model(); }
    int Rows() const { return Table()->rowCount(); }
    std::string Cell(int row, int column) const {
        return Table()->data(Table()->index(row, column)).toString().toStdString();
    }
    Lines Column(int column) const {
        Lines cells;
        for (int row = 0; row < Rows(); ++row) cells.push_back(Cell(row, column));
        return cells;
    }
    Lines Headings() const {
        Lines headings;
        for (int c = 0; c < Table()->columnCount(); ++c)
            headings.push_back(Table()->headerData(c, Qt::Horizontal).toString().toStdString());
        return headings;
    }
    // The log is written when it comes into sight: where a small screen
    // folded the table and the log away, they are brought back, and the
    // log's tab is chosen first.
    QStringList LogLines() const {
        auto* log = View->findChild<QPlainTextEdit*>("heapLog");
        View->findChild<QAbstractButton*>("heapShowRecords")->setChecked(true);
        View->findChild<QTabWidget*>("heapLowerTabs")->setCurrentWidget(log);
        QApplication::processEvents();
        return log->toPlainText().split('\n');
    }
    // A label of the view by its object name: "heapCounts", "heapPointers", "heapDestroy".
    // As read: a space that keeps words on one line is a space.
    std::string Text(const char* name) const {
        return View->findChild<QLabel*>(name)->text().replace(QChar(0x00A0), ' ').toStdString();
    }
    std::string Counts() const { return Text("heapCounts"); }
    // A drawing by its object name: "heapPicture", or "heapDestroyPicture" for the freed tree.
    const heapview::HeapPicture& Picture(const char* name = "heapPicture") const {
        return View->findChild<heapview::HeapPictureWidget*>(name)->Picture();
    }
    const heapview::HeapModel& Model() const {
        return static_cast<const heapview::HeapViewWindow*>(View)->Model();
    }
};

}  // namespace testing_support
