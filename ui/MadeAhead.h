#pragma once

#include <QHash>

#include <memory>
#include <vector>

class TextBoxStock;

// Everything made ahead for controls not made yet, kept for the rest of the
// run: the lines laid out ahead (KeptText's, a test question's), the pictures
// of large texts (TextPicture's) and the stock of text boxes. One owner for
// all of it, so that it can be dropped at once, as a test does to start clean.
class MadeAhead
{
public:
    // The stock that DesignScreen::addTextBox takes boxes from, while one
    // lives (it sets itself here); none otherwise.
    static TextBoxStock *boxStock();
    static void setBoxStock(TextBoxStock *stock);
    // The table of one kind of thing made ahead, by what it depends on; made
    // empty at the first call.
    template <class Key, class Value> static QHash<Key, Value> &table();
    // Drops everything made ahead, from every table and the box stock.
    static void clear();

private:
    struct Table {
        virtual ~Table() = default;
        virtual void clear() = 0;
    };
    template <class Key, class Value> struct TableOf : Table {
        QHash<Key, Value> items;
        void clear() override { items.clear(); }
    };
    static std::vector<std::unique_ptr<Table>> &tables();
    static void hold(std::unique_ptr<Table> table);
};

template <class Key, class Value> QHash<Key, Value> &MadeAhead::table()
{
    static QHash<Key, Value> &items = []() -> QHash<Key, Value> & {
        auto table = std::make_unique<TableOf<Key, Value>>();
        QHash<Key, Value> &held = table->items;
        hold(std::move(table));
        return held;
    }();
    return items;
}
