// The operations pressed since the view opened, newest first, with when each
// ended ("12:04:31  Přidej prvek"); choosing one replays it from its start.
// The bound is the model's (history.h): a destroy outlasts the steps after it.
#pragma once

#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

#include "heapview/model/history.h"

class QListWidget;

namespace heapview {

class HistoryPanel : public QWidget {
public:
    explicit HistoryPanel(QWidget* parent = nullptr);

    // Brings the list up to the model's operations, oldest first.
    void Refresh(const std::deque<HistoryEntry>& kept);
    // Marks the row of the operation shown, if it is listed; tells nobody.
    void Select(const Replay* shown);
    // Told of the operation chosen, and of the title to show it under.
    void SetOnChoose(std::function<void(const HistoryEntry& entry, const QString& title)> onChoose) {
        onChoose_ = std::move(onChoose);
    }
    QListWidget* List() const { return list_; }

private:
    const HistoryEntry* Row(int row) const;

    const std::deque<HistoryEntry>* kept_ = nullptr;
    std::vector<const Replay*> listed_;  // the operations of the rows, oldest first (the bottom row first)
    QListWidget* list_;
    std::function<void(const HistoryEntry&, const QString&)> onChoose_;
};

}  // namespace heapview
