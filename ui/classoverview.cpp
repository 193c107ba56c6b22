#include "classoverview.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ansitext.h"
#include "artwork.h"
#include "classfactsdialog.h"
#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/csv.h"
#include "core/sharedstate.h"
#include "coretext.h"
#include "displayaccessible.h"
#include "language.h"
#include "learnreading.h"
#include "messagebox.h"
#include "ondemand.h"
#include "progressgrid.h"
#include "pupilsettingsdialog.h"

namespace ui {

namespace {

// Where a row's figures are in rows_, kept on the pupil's item as the table sorts.
constexpr int FiguresIndexRole = Qt::UserRole;
// What a cell sorts by when its text would sort wrongly ("85%", dates, blanks).
constexpr int SortKeyRole = Qt::UserRole + 1;

class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(SortKeyRole);
        const QVariant theirs = other.data(SortKeyRole);
        if (mine.isValid() && theirs.isValid())
            return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
        return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
    }
};

QTableWidgetItem *numberItem(qlonglong value, const QString &text)
{
    auto *item = new SortedItem(text);
    item->setData(SortKeyRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A date as the locale writes it, sorted as a date; no day sorts before every day.
QTableWidgetItem *dayItem(core::Day day)
{
    auto *item = new SortedItem;
    item->setData(SortKeyRole, qlonglong(day));
    if (day >= 0) {
        const QDate date = QDate(1970, 1, 1).addDays(day);
        item->setText(QLocale().toString(date, QLocale::ShortFormat));
        item->setToolTip(QLocale().toString(date, QLocale::LongFormat));
    }
    return item;
}

// The column titles, two lines where a column would be wide with one.
const char *const ColumnTitles[] = {
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Pupil"),
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Answers\n(7 days)"),
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Minutes\n(7 days)"),
    //: Column title: the share of the answers that were right.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Right\n(7 days)"),
    //: Column title: the facts known by heart of the 144 of tables 1 to 12.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Fluent\nof 144"),
    //: Column title: the facts known by heart of all facts.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Fluent\nof all"),
    //: Column title: the facts due for review today.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Due\ntoday"),
    //: Column title: the day of the last practice.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Last\npractice"),
    //: Column title: the day of the last wrong answer.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Last\nmiss"),
    //: Column title: the result of the last Timed Check.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Last\ncheck"),
    //: Column title: the facts missed most often.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Most missed"),
    //: Column title: whether the pupil's answer log could be read.
    QT_TRANSLATE_NOOP("ui::ClassOverviewDialog", "Log"),
};
static_assert(std::size(ColumnTitles) == ClassOverviewDialog::ColumnCount);

} // namespace

ClassOverviewDialog::ClassOverviewDialog(QWidget *parent)
    : QDialog(parent)
    , cancel_(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("ClassOverview"));
    setWindowTitle(tr("Class Overview"));
    setWindowIcon(ProgramIcon());

    tblPupils = new QTableWidget(0, ColumnCount, this);
    tblPupils->setObjectName(QStringLiteral("tblPupils"));
    tblPupils->setAccessibleName(tr("Pupils"));
    tblPupils->setAccessibleDescription(tr("Enter opens the pupil's progress grid"));
    QStringList titles;
    for (const char *title : ColumnTitles)
        titles << tr(title);
    tblPupils->setHorizontalHeaderLabels(titles);
    for (int column = 0; column < ColumnCount; ++column) {
        // A screen reader says the title in one line.
        tblPupils->horizontalHeaderItem(column)->setData(
            Qt::AccessibleTextRole, titles[column].replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    tblPupils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPupils->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPupils->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPupils->setTabKeyNavigation(false);
    tblPupils->verticalHeader()->hide();
    tblPupils->horizontalHeader()->setStretchLastSection(true);
    tblPupils->horizontalHeader()->setSortIndicatorShown(true);
    tblPupils->horizontalHeader()->setToolTip(tr("Click a column's title to sort by it"));
    connect(tblPupils, &QTableWidget::activated, this, [this](const QModelIndex &index) { OpenGrid(index.row()); });

    // Sorting from the keyboard: the table's header takes no focus of its own.
    auto *sortLabel = new QLabel(tr("Sort &by:"), this);
    cboSortBy = new QComboBox(this);
    cboSortBy->setObjectName(QStringLiteral("cboSortBy"));
    cboSortBy->setAccessibleName(tr("Sort by"));
    for (const QString &title : titles)
        cboSortBy->addItem(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    sortLabel->setBuddy(cboSortBy);
    chkDescending = new QCheckBox(tr("&Descending"), this);
    chkDescending->setObjectName(QStringLiteral("chkDescending"));
    connect(cboSortBy, &QComboBox::activated, this, [this](int column) { sortBy(column, chkDescending->isChecked()); });
    connect(chkDescending, &QCheckBox::toggled, this,
        [this](bool descending) { sortBy(cboSortBy->currentIndex(), descending); });
    connect(tblPupils->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this](int column, Qt::SortOrder order) {
            const QSignalBlocker keepCombo(cboSortBy), keepBox(chkDescending);
            cboSortBy->setCurrentIndex(column);
            chkDescending->setChecked(order == Qt::DescendingOrder);
        });

    lblStatus = new QLabel(tr("Reading..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    MakeAccessibleStatus(lblStatus, tr("Status"));
    barReading = new QProgressBar(this);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setAccessibleName(tr("Reading the answer logs"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->setAccessibleName(tr("Buttons"));
    // A button's name for a screen reader is its caption without the access key and dots.
    auto addButton = [buttons](const QString &caption, const QString &spoken, const char *name) {
        QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setAccessibleName(spoken);
        return button;
    };
    QPushButton *grid = addButton(tr("Progress &Grid..."), tr("Progress Grid"), "cmdGrid");
    QPushButton *weeks = addButton(tr("&Weeks..."), tr("Weeks"), "cmdWeeks");
    QPushButton *settings = addButton(tr("Pupil Se&ttings..."), tr("Pupil Settings"), "cmdPupilSettings");
    QPushButton *classFacts = addButton(tr("Class &Facts..."), tr("Class Facts"), "cmdClassFacts");
    QPushButton *csv = addButton(tr("Export C&SV..."), tr("Export CSV"), "cmdCsv");
    connect(grid, &QPushButton::clicked, this, [this] { OpenGrid(tblPupils->currentRow()); });
    connect(weeks, &QPushButton::clicked, this, [this] { OpenWeeks(tblPupils->currentRow()); });
    connect(settings, &QPushButton::clicked, this, [this] { OpenSettings(tblPupils->currentRow()); });
    connect(classFacts, &QPushButton::clicked, this, [this] {
        ClassFactsDialog facts(this);
        facts.exec();
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, tr("Export the Class Overview"), QStringLiteral("class-overview.csv"), tr("CSV files (*.csv)"));
        if (path.isEmpty())
            return;
        const QString problem = SaveCsvTo(path);
        if (!problem.isEmpty())
            //: %1 is the file's path, %2 the reason.
            Tell(this, QMessageBox::Warning, windowTitle(), tr("%1 could not be written: %2").arg(path, problem));
    });
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    close->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *sortRow = new QHBoxLayout;
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(cboSortBy);
    sortRow->addWidget(chkDescending);
    sortRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblPupils, 1);
    layout->addLayout(sortRow);
    layout->addWidget(lblStatus);
    layout->addWidget(barReading);
    layout->addWidget(buttons);
    resize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 120, fontMetrics().height() * 24);

    connect(&watcher_, &QFutureWatcherBase::finished, this, &ClassOverviewDialog::showRows);
    const std::string folder = core::State().AppPath;
    QPointer<QProgressBar> bar(barReading);
    const auto cancel = cancel_;
    // A class's facts file that cannot be used counts every fact; the class facts
    // dialog says why.
    const core::ClassFactsRead facts = core::ReadClassFacts(folder);
    const core::Day today = core::TodayLocal();
    watcher_.setFuture(QtConcurrent::run([folder, cancel, bar, facts, today] {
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
        return core::ClassFigures(folder, today, facts.facts ? &*facts.facts : nullptr, control);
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
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    // As wide as the columns need, so that no scroll bar hides the last row.
    int tableWidth = tblPupils->verticalScrollBar()->sizeHint().width() + 2 * tblPupils->frameWidth();
    for (int column = 0; column < ColumnCount; ++column)
        tableWidth += tblPupils->columnWidth(column);
    const int otherWidth = std::max(0, width() - tblPupils->width());
    const int roomWide = where ? where->availableGeometry().width() * 9 / 10 : otherWidth + tableWidth;
    if (otherWidth + tableWidth > width())
        resize(std::min(otherWidth + tableWidth, roomWide), height());

    int tableHeight = tblPupils->horizontalHeader()->sizeHint().height() + 2 * tblPupils->frameWidth();
    for (int row = 0; row < tblPupils->rowCount(); ++row)
        tableHeight += tblPupils->rowHeight(row);
    if (otherWidth + tableWidth > roomWide)
        tableHeight += tblPupils->horizontalScrollBar()->sizeHint().height();
    // What the dialog needs besides the table: the sort line, the status, the buttons.
    const int others = std::max(0, sizeHint().height() - tblPupils->sizeHint().height());
    const int room = where ? where->availableGeometry().height() * 9 / 10 : others + tableHeight;
    const int wanted = std::min(others + tableHeight, room);
    if (wanted > height())
        resize(width(), wanted);
}

void ClassOverviewDialog::showRows()
{
    rows_ = watcher_.result();
    tblPupils->setSortingEnabled(false);
    tblPupils->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const core::PupilFigures &row = rows_[std::size_t(i)];
        auto *pupil = new SortedItem(fromAnsi(row.pupil));
        pupil->setData(FiguresIndexRole, i);
        const int percent = int(std::lround(row.ShareRightWeek() * 100));
        auto *right
            = numberItem(row.answersWeek > 0 ? percent : -1, row.answersWeek > 0 ? PercentText(percent) : QString());
        QStringList facts;
        for (const auto &[fact, count] : row.mostMissed)
            facts << QStringLiteral("%1 (%2)").arg(FactCaption(fact)).arg(count);
        auto *most = new SortedItem(facts.join(QStringLiteral(",  ")));
        most->setData(SortKeyRole, row.mostMissed.empty() ? qlonglong(0) : qlonglong(row.mostMissed.front().second));
        QString log;
        if (!row.error.empty())
            //: %1 is the reason the pupil's answer log could not be read.
            log = tr("could not be read: %1").arg(CoreText(row.error));
        else if (row.unreadable == 1)
            log = tr("1 unreadable line");
        else if (row.unreadable > 1)
            log = tr("%1 unreadable lines").arg(row.unreadable);
        else if (!row.logFound)
            log = tr("no answers yet");
        auto *mark = new SortedItem(log);
        if (!row.error.empty() || row.unreadable > 0) {
            mark->setForeground(QColor(0x8b, 0, 0)); // dark red: 8.9:1 on white
            mark->setToolTip(
                tr("The pupil's answer log %1 holds lines that record no answer.").arg(fromAnsi(row.logPath)));
        }
        tblPupils->setItem(i, PupilColumn, pupil);
        tblPupils->setItem(i, AnswersColumn, numberItem(row.answersWeek, QString::number(row.answersWeek)));
        const double minutes = double(row.msWeek) / 60000.0;
        tblPupils->setItem(i, MinutesColumn, numberItem(qlonglong(row.msWeek), QLocale().toString(minutes, 'f', 1)));
        tblPupils->setItem(i, RightColumn, right);
        tblPupils->setItem(i, FluentCoreColumn,
            //: Facts known by heart: %1 of the %2 facts of tables 1 to 12.
            numberItem(row.fluentCore, tr("%1 of %2", "facts fluent").arg(row.fluentCore).arg(core::CoreFacts)));
        tblPupils->setItem(i, FluentAllColumn, numberItem(row.fluentAll, QString::number(row.fluentAll)));
        tblPupils->setItem(i, DueColumn, numberItem(row.dueToday, QString::number(row.dueToday)));
        tblPupils->setItem(i, LastPracticeColumn, dayItem(row.lastPractice));
        tblPupils->setItem(i, LastMissColumn, dayItem(row.lastMiss));
        if (row.lastCheck) {
            auto *check = numberItem(qlonglong(row.lastCheck->right),
                //: The last Timed Check: %1 answers right of %2 asked.
                tr("%1 of %2", "timed check").arg(row.lastCheck->right).arg(row.lastCheck->asked));
            check->setToolTip(QLocale().toString(QDate(1970, 1, 1).addDays(row.lastCheck->day), QLocale::LongFormat));
            tblPupils->setItem(i, LastCheckColumn, check);
        } else {
            tblPupils->setItem(i, LastCheckColumn, numberItem(-1, QString()));
        }
        tblPupils->setItem(i, MostMissedColumn, most);
        tblPupils->setItem(i, LogColumn, mark);
        // An empty cell says nothing to a screen reader; "none" says it is empty.
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem *cell = tblPupils->item(i, column);
            if (cell->text().isEmpty())
                //: What a screen reader says of an empty cell.
                cell->setData(Qt::AccessibleTextRole, tr("none"));
        }
    }
    tblPupils->setSortingEnabled(true);
    tblPupils->sortByColumn(PupilColumn, Qt::AscendingOrder);
    tblPupils->resizeColumnsToContents();
    barReading->hide();
    SetStatusText(lblStatus, rows_.size() == 1 ? tr("1 pupil") : tr("%1 pupils").arg(rows_.size()));
    if (tblPupils->rowCount() > 0)
        tblPupils->setCurrentCell(0, 0);
    fitRows();
    emit shown();
}

void ClassOverviewDialog::sortBy(int column, bool descending)
{
    if (column >= 0 && column < ColumnCount)
        tblPupils->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

const core::PupilFigures *ClassOverviewDialog::rowFigures(int row) const
{
    const QTableWidgetItem *pupil = row >= 0 ? tblPupils->item(row, PupilColumn) : nullptr;
    if (!pupil)
        return nullptr;
    const int index = pupil->data(FiguresIndexRole).toInt();
    return index >= 0 && index < int(rows_.size()) ? &rows_[std::size_t(index)] : nullptr;
}

void ClassOverviewDialog::OpenGrid(int row)
{
    const core::PupilFigures *figures = rowFigures(row);
    if (!figures)
        return;
    ProgressGrid grid(this, figures->missedPath);
    grid.exec();
}

void ClassOverviewDialog::OpenWeeks(int row)
{
    const core::PupilFigures *figures = rowFigures(row);
    if (!figures)
        return;
    RunWeeklyProgress(figures->pupil, figures->logPath, core::DefaultFluencyMs, this);
}

void ClassOverviewDialog::OpenSettings(int row)
{
    const core::PupilFigures *figures = rowFigures(row);
    if (!figures)
        return;
    PupilSettingsDialog settings(fromAnsi(figures->pupil), figures->missedPath, this);
    settings.exec();
}

QString ClassOverviewDialog::SaveCsvTo(const QString &path)
{
    // The rows in the order the table shows them.
    std::vector<core::PupilFigures> shown;
    for (int row = 0; row < tblPupils->rowCount(); ++row) {
        if (const core::PupilFigures *figures = rowFigures(row))
            shown.push_back(*figures);
    }
    return CoreText(core::WriteCsvFile(QFile::encodeName(path).toStdString(), core::ClassFiguresCsv(shown)));
}

} // namespace ui
