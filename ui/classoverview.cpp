#include "classoverview.h"

#include <algorithm>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ansitext.h"
#include "artwork.h"
#include "core/sharedstate.h"
#include "learnreading.h"

namespace ui {

ClassOverviewDialog::ClassOverviewDialog(QWidget *parent)
    : QDialog(parent)
    , cancel_(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("ClassOverview"));
    setWindowTitle(QStringLiteral("Class Overview"));
    setWindowIcon(ProgramIcon());

    tblPupils = new QTableWidget(0, ColumnCount, this);
    tblPupils->setObjectName(QStringLiteral("tblPupils"));
    tblPupils->setAccessibleName(QStringLiteral("Pupils"));
    tblPupils->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Missed"),
        QStringLiteral("Last missed"), QStringLiteral("Most missed")});
    tblPupils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPupils->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPupils->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPupils->verticalHeader()->hide();
    tblPupils->horizontalHeader()->setStretchLastSection(true);
    tblPupils->horizontalHeader()->setSortIndicatorShown(true);
    tblPupils->horizontalHeader()->setToolTip(QStringLiteral("Click a column's title to sort by it"));

    lblStatus = new QLabel(QStringLiteral("Reading..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAccessibleName(QStringLiteral("Status"));
    barReading = new QProgressBar(this);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setAccessibleName(QStringLiteral("Reading the files"));

    // Sorting from the keyboard: the table's header takes no focus of its own.
    auto *buttons = new QDialogButtonBox(this);
    const char *const sortCaptions[] = {"Sort by &Pupil", "Sort by &Missed", "Sort by &Last", "Sort by M&ost missed"};
    for (int column = 0; column < ColumnCount; ++column) {
        QPushButton *sort = buttons->addButton(QString::fromLatin1(sortCaptions[column]), QDialogButtonBox::ActionRole);
        sort->setAutoDefault(false);
        sort->setAccessibleName(QString::fromLatin1(sortCaptions[column]).remove(QLatin1Char('&')));
        connect(sort, &QPushButton::clicked, this, [this, column] {
            const QHeaderView *header = tblPupils->horizontalHeader();
            const Qt::SortOrder order
                = header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
            tblPupils->sortByColumn(column, order);
        });
    }
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("&Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    buttons->setAccessibleName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblPupils, 1);
    layout->addWidget(lblStatus);
    layout->addWidget(barReading);
    layout->addWidget(buttons);
    resize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 90, fontMetrics().height() * 24);

    connect(&watcher_, &QFutureWatcherBase::finished, this, &ClassOverviewDialog::showRows);
    const std::string folder = core::State().AppPath;
    QPointer<QProgressBar> bar(barReading);
    const auto cancel = cancel_;
    watcher_.setFuture(QtConcurrent::run([folder, cancel, bar] {
        core::ReadControl control;
        control.cancel = cancel.get();
        control.progress = [bar](std::int64_t done, std::int64_t total) {
            QMetaObject::invokeMethod(
                bar.data(),
                [bar, done, total] {
                    if (bar) {
                        bar->setMaximum(int(total));
                        bar->setValue(int(done));
                    }
                },
                Qt::QueuedConnection);
        };
        return core::ClassOverview(folder, control);
    }));
    tblPupils->setFocus();
}

ClassOverviewDialog::~ClassOverviewDialog()
{
    *cancel_ = true;
    watcher_.waitForFinished();
}

// Grows the dialog so that the table shows every row, as far as the screen allows
// (a class of thirty pupils was shown eight at a time); it never shrinks.
void ClassOverviewDialog::fitRows()
{
    int tableHeight = tblPupils->horizontalHeader()->sizeHint().height() + 2 * tblPupils->frameWidth();
    for (int row = 0; row < tblPupils->rowCount(); ++row)
        tableHeight += tblPupils->rowHeight(row);
    // What the dialog needs besides the table: the status, the bar, the buttons.
    const int others = std::max(0, sizeHint().height() - tblPupils->sizeHint().height());
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const int room = where ? where->availableGeometry().height() * 9 / 10 : others + tableHeight;
    const int wanted = std::min(others + tableHeight, room);
    if (wanted > height())
        resize(width(), wanted);
}

void ClassOverviewDialog::showRows()
{
    const std::vector<core::PupilOverview> rows = watcher_.result();
    tblPupils->setSortingEnabled(false);
    tblPupils->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const core::PupilOverview &row = rows[std::size_t(i)];
        auto *pupil = new QTableWidgetItem(fromAnsi(row.pupil));
        auto *missed = new QTableWidgetItem;
        missed->setData(Qt::DisplayRole, qlonglong(row.missed));
        missed->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *last = new QTableWidgetItem;
        if (row.missed > 0 && row.modified > 0)
            last->setData(Qt::DisplayRole, QDateTime::fromSecsSinceEpoch(row.modified));
        QStringList facts;
        for (const core::Fact &fact : row.mostMissed)
            facts << FactCaption(fact);
        auto *most = new QTableWidgetItem(facts.join(QStringLiteral(",  ")));
        if (!row.error.empty())
            most->setText(QStringLiteral("(could not be read: %1)").arg(fromAnsi(row.error)));
        tblPupils->setItem(i, PupilColumn, pupil);
        tblPupils->setItem(i, MissedColumn, missed);
        tblPupils->setItem(i, LastColumn, last);
        tblPupils->setItem(i, MostMissedColumn, most);
    }
    tblPupils->setSortingEnabled(true);
    tblPupils->sortByColumn(PupilColumn, Qt::AscendingOrder);
    tblPupils->resizeColumnsToContents();
    barReading->hide();
    lblStatus->setText(rows.size() == 1 ? QStringLiteral("1 pupil") : QStringLiteral("%1 pupils").arg(rows.size()));
    if (tblPupils->rowCount() > 0)
        tblPupils->setCurrentCell(0, 0);
    fitRows();
    emit shown();
}

} // namespace ui
