#include "ui/ClassicLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

void applyClassicLook()
{
    if (QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
        return;
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
}

} // namespace ui
