#include "factgrid.h"

#include <QFocusEvent>
#include <QHeaderView>

#include "learnreading.h"
#include "progressgrid.h"

namespace ui {

namespace {

// "missed 3 times", "missed once", "never missed".
QString MissedText(std::int64_t misses)
{
    if (misses <= 0)
        return QStringLiteral("never missed");
    if (misses == 1)
        return QStringLiteral("missed once");
    return QStringLiteral("missed %1 times").arg(misses);
}

} // namespace

FactGrid::FactGrid(core::FactKind kind, QWidget *parent)
    : QTableWidget(core::GridSize, core::GridSize, parent)
    , kind_(kind)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of walking its 400 cells; the arrows move within.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row in sight without scrolling: the header row and 20 rows of counts.
    const int rowHeight = fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    setMinimumHeight((core::GridSize + 1) * rowHeight + 2 * frameWidth());

    const bool times = kind == core::FactKind::Times;
    const QString down = times ? QStringLiteral("First factor %1") : QStringLiteral("Dividend %1");
    const QString across = times ? QStringLiteral("Second factor %1") : QStringLiteral("Divisor %1");
    for (int n = 1; n <= core::GridSize; ++n) {
        // The headers show the bare number; a screen reader says what it stands for.
        auto *column = new QTableWidgetItem(QString::number(n));
        column->setData(Qt::AccessibleTextRole, across.arg(n));
        setHorizontalHeaderItem(n - 1, column);
        auto *row = new QTableWidgetItem(QString::number(n));
        row->setData(Qt::AccessibleTextRole, down.arg(n));
        setVerticalHeaderItem(n - 1, row);
    }
    horizontalHeaderItem(0)->setToolTip(times ? QStringLiteral("Second factor") : QStringLiteral("Divisor"));
    ShowTallies({});
}

void FactGrid::ShowTallies(const core::MissedTallies &tallies)
{
    for (int row = 1; row <= core::GridSize; ++row) {
        for (int column = 1; column <= core::GridSize; ++column) {
            const core::Fact fact {kind_, row, column};
            const std::int64_t misses = tallies.Count(fact);
            const MissBand &band = BandOf(misses);
            auto *cell = new QTableWidgetItem(misses > 0 ? QString::number(misses) : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(band.color);
            cell->setForeground(band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black));
            const QString caption = FactCaption(fact);
            const QString missed = MissedText(misses);
            cell->setToolTip(caption + QStringLiteral(" = ") + QString::fromStdString(fact.ExpectedAnswer())
                + QStringLiteral(": ") + missed);
            // The name of Qt's accessible cell: the count alone, or an empty cell, says nothing.
            cell->setData(Qt::AccessibleTextRole, caption + QStringLiteral(": ") + missed);
            setItem(row - 1, column - 1, cell);
        }
    }
}

void FactGrid::focusInEvent(QFocusEvent *event)
{
    // Qt's view picks the first cell only for a focus that no click brought and
    // only while no cell was ever made current; here there is one whatever brought
    // the focus, so the arrows start from a cell the user can see.
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    QTableWidget::focusInEvent(event);
}

} // namespace ui
