#include "ui/MadeAhead.h"

#include "ui/TextBoxStock.h"

#include <vector>

namespace {
template <class Table> std::vector<std::unique_ptr<Table>> &tables()
{
    static std::vector<std::unique_ptr<Table>> held;
    return held;
}
TextBoxStock *&livingStock()
{
    static TextBoxStock *stock = nullptr;
    return stock;
}
} // namespace

TextBoxStock *MadeAhead::boxStock()
{
    return livingStock();
}

void MadeAhead::setBoxStock(TextBoxStock *stock)
{
    livingStock() = stock;
}

void MadeAhead::hold(std::unique_ptr<Table> table)
{
    tables<Table>().push_back(std::move(table));
}

void MadeAhead::clear()
{
    for (const std::unique_ptr<Table> &table : tables<Table>())
        table->clear();
    if (TextBoxStock *stock = livingStock())
        stock->empty();
}
