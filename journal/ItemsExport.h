#pragma once

#include "journal/ItemStats.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <vector>

class QPrinter;

// The page of items as the records' table is exported: the same CSV
// conventions, and a table for printing.
namespace journal {

QByteArray itemsCsvOf(const std::vector<ItemFigure> &figures, const QLocale &locale);
QString itemsHtml(const std::vector<ItemFigure> &figures, const QString &title);
void printItems(const std::vector<ItemFigure> &figures, const QString &title, QPrinter &printer);

} // namespace journal
