#include "factgrid.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "learnreading.h"
#include "progressgrid.h"

namespace ui {

namespace {

// Cells marked with this role are facts of the class's: outlined inside the cell.
constexpr int ClassFactRole = Qt::UserRole + 1;

class ClassFactOutline : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(ClassFactRole).toBool())
            return;
        painter->save();
        // Black, then white inside it: seen on every colour of both keys.
        const QRect cell = option.rect.adjusted(1, 1, -2, -2);
        painter->setPen(QPen(Qt::black, 2));
        painter->drawRect(cell);
        painter->setPen(QPen(Qt::white, 1));
        painter->drawRect(cell.adjusted(2, 2, -2, -2));
        painter->restore();
    }
};

// "missed 3 times", "missed once", "never missed".
QString MissedText(std::int64_t misses)
{
    if (misses <= 0)
        return FactGrid::tr("never missed");
    if (misses == 1)
        return FactGrid::tr("missed once");
    return FactGrid::tr("missed %1 times").arg(misses);
}

// "92% right": a share short of all or above none is never rounded to 100% or 0%.
QString PercentRight(const core::FactState &state)
{
    int percent = int(std::lround(state.ShareRight() * 100));
    if (state.right < state.answers)
        percent = std::min(percent, 99);
    if (state.right > 0)
        percent = std::max(percent, 1);
    //: The share of a fact's answers that were right.
    return FactGrid::tr("%1% right").arg(percent);
}

// "fluent, 12 answers, 92% right, median 1.8 s, next review 2026-12-18";
// "never answered".
QString FluencyText(const core::FactState *state, std::int64_t fluencyMs)
{
    QStringList parts;
    switch (FluencyOf(state, fluencyMs)) {
    case Fluency::NeverAnswered: return FactGrid::tr("never answered");
    case Fluency::MissedLastTime: parts << FactGrid::tr("missed last time"); break;
    case Fluency::RightButSlow: parts << FactGrid::tr("right but slow"); break;
    case Fluency::Fluent: parts << FactGrid::tr("fluent"); break;
    //: A fact in review box 4 or 5, known for the long term.
    case Fluency::LongTerm: parts << FactGrid::tr("long-term"); break;
    }
    parts << (state->answers == 1 ? FactGrid::tr("1 answer") : FactGrid::tr("%1 answers").arg(state->answers));
    parts << PercentRight(*state);
    const std::int64_t median = state->MedianRightMs();
    // Seconds with the locale's decimal point; never grouped, as the English text has it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (median < 0)
        parts << FactGrid::tr("no right answer yet");
    else
        //: %1 is the median time of the right answers in seconds.
        parts << FactGrid::tr("median %1 s").arg(locale.toString(double(median) / 1000, 'f', 1));
    if (state->due >= 0)
        //: %1 is the day the fact is next due for review.
        parts << FactGrid::tr("next review %1").arg(DayCaption(state->due));
    return parts.join(QStringLiteral(", "));
}

} // namespace

FactGrid::FactGrid(core::FactKind kind, QWidget *parent)
    : QTableWidget(core::GridSize, core::GridSize, parent)
    , kind_(kind)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new ClassFactOutline(this));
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
    //: A row's header as a screen reader says it: %1 is the number.
    const QString down = times ? tr("First factor %1") : tr("Dividend %1");
    //: A column's header as a screen reader says it: %1 is the number.
    const QString across = times ? tr("Second factor %1") : tr("Divisor %1");
    for (int n = 1; n <= core::GridSize; ++n) {
        // The headers show the bare number; a screen reader says what it stands for.
        auto *column = new QTableWidgetItem(QString::number(n));
        column->setData(Qt::AccessibleTextRole, across.arg(n));
        setHorizontalHeaderItem(n - 1, column);
        auto *row = new QTableWidgetItem(QString::number(n));
        row->setData(Qt::AccessibleTextRole, down.arg(n));
        setVerticalHeaderItem(n - 1, row);
    }
    horizontalHeaderItem(0)->setToolTip(times ? tr("Second factor") : tr("Divisor"));
    ShowTallies({});
}

void FactGrid::ShowTallies(const core::MissedTallies &tallies)
{
    for (int row = 1; row <= core::GridSize; ++row) {
        for (int column = 1; column <= core::GridSize; ++column) {
            const core::Fact fact {kind_, row, column};
            const std::int64_t misses = tallies.Count(fact);
            const MissBand &band = BandOf(misses);
            setCell(fact, misses > 0 ? QString::number(misses) : QString(), band.color,
                band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black), MissedText(misses));
        }
    }
}

void FactGrid::ShowFluency(const core::FactStates &states)
{
    for (int row = 1; row <= core::GridSize; ++row) {
        for (int column = 1; column <= core::GridSize; ++column) {
            const core::Fact fact {kind_, row, column};
            const core::FactState *state = states.Of(fact);
            const FluencyBand &band = FluencyBandOf(FluencyOf(state, states.FluencyMs()));
            setCell(fact, QString::fromUtf8(band.mark), band.color, band.text, FluencyText(state, states.FluencyMs()));
        }
    }
}

void FactGrid::setCell(const core::Fact &fact, const QString &text, const QColor &background, const QColor &foreground,
    const QString &state)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(background);
    cell->setForeground(foreground);
    const QString caption = FactCaption(fact);
    cell->setToolTip(
        caption + QStringLiteral(" = ") + QString::fromStdString(fact.ExpectedAnswer()) + QStringLiteral(": ") + state);
    const bool classFact = IsClassFact(fact);
    cell->setData(ClassFactRole, classFact);
    //: Added to a cell's text when the fact is one of those the class works on.
    const QString ofTheClass = classFact ? tr(", a class fact") : QString();
    cell->setToolTip(cell->toolTip() + ofTheClass);
    // The name of Qt's accessible cell: the count or mark alone, or an empty cell, says nothing.
    cell->setData(Qt::AccessibleTextRole, caption + QStringLiteral(": ") + state + ofTheClass);
    setItem(fact.first - 1, fact.second - 1, cell);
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
