#include "ui/MadeAhead.h"

#include "ui/TextBoxStock.h"

namespace {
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

std::vector<std::unique_ptr<MadeAhead::Table>> &MadeAhead::tables()
{
    static std::vector<std::unique_ptr<Table>> held;
    return held;
}

void MadeAhead::hold(std::unique_ptr<Table> table)
{
    tables().push_back(std::move(table));
}

void MadeAhead::clear()
{
    for (const std::unique_ptr<Table> &table : tables())
        table->clear();
    if (TextBoxStock *stock = livingStock())
        stock->empty();
}
